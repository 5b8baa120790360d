#include "protocol/records/PlayerInTournamentCompactInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tournamentId", r.tournamentId);
    t.flag("playerWaitApproval", r.playerWaitApproval);
    t.flag("playerRegistered", r.playerRegistered);
    t.flag("playerReEntryPossible", r.playerReEntryPossible);
    t.flag("playerRegisteredWithTicket", r.playerRegisteredWithTicket);
    t.varU32("entryCnt", r.entryCnt);
    t.text("registeredStamp", r.registeredStamp);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerInTournamentCompactInfo(");

} // namespace

void CPlayerInTournamentCompactInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerInTournamentCompactInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerInTournamentCompactInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerInTournamentCompactInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CPlayerInTournamentCompactInfo::operator==(const CPlayerInTournamentCompactInfo& o) const
{
    return tournamentId == o.tournamentId && playerWaitApproval == o.playerWaitApproval &&
        playerRegistered == o.playerRegistered && playerReEntryPossible == o.playerReEntryPossible &&
        playerRegisteredWithTicket == o.playerRegisteredWithTicket && entryCnt == o.entryCnt &&
        registeredStamp == o.registeredStamp;
}

} // namespace Vivor
