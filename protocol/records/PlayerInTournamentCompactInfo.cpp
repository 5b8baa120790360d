#include "protocol/records/PlayerInTournamentCompactInfo.h"

#include "protocol/records/FieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferCompactFields(TRecord& r, TTransfer& t)
{
    t.u32(r.tournamentId);
    t.flag(r.playerWaitApproval);
    t.flag(r.playerRegistered);
    t.flag(r.playerReEntryPossible);
    t.flag(r.playerRegisteredWithTicket);
    t.varU32(r.entryCnt);
    t.text(r.registeredStamp);
}

} // namespace

void CPlayerInTournamentCompactInfo::write(CBinaryOutStream& out) const
{
    wire::CFieldWriter writer(out);
    transferCompactFields(*this, writer);
}

void CPlayerInTournamentCompactInfo::read(CBinaryInStream& in)
{
    wire::CFieldReader reader(in);
    transferCompactFields(*this, reader);
}

std::uint64_t CPlayerInTournamentCompactInfo::serializedSize(std::uint32_t version) const
{
    wire::CFieldSizer sizer(version);
    transferCompactFields(*this, sizer);
    return sizer.size();
}

CStringUtf8 CPlayerInTournamentCompactInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerInTournamentCompactInfo(")
        .number("tournamentId=", tournamentId)
        .digit(", playerWaitApproval=", playerWaitApproval)
        .digit(", playerRegistered=", playerRegistered)
        .digit(", playerReEntryPossible=", playerReEntryPossible)
        .digit(", playerRegisteredWithTicket=", playerRegisteredWithTicket)
        .number(", entryCnt=", entryCnt)
        .text(", registeredStamp=", registeredStamp)
        .raw(" )")
        .take();
}

bool CPlayerInTournamentCompactInfo::operator==(const CPlayerInTournamentCompactInfo& o) const
{
    return tournamentId == o.tournamentId && playerWaitApproval == o.playerWaitApproval &&
        playerRegistered == o.playerRegistered && playerReEntryPossible == o.playerReEntryPossible &&
        playerRegisteredWithTicket == o.playerRegisteredWithTicket && entryCnt == o.entryCnt &&
        registeredStamp == o.registeredStamp;
}

} // namespace Vivor
