#include "protocol/records/HistoryPlayerInTournamentRec.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kEntryIdxSinceVersion = 326;
constexpr std::uint32_t kTemplateTournamentSinceVersion = 404;

template <typename TRecord, typename TTransfer>
void transferTournamentHistoryLine(TRecord& r, TTransfer& t)
{
    t.u32(r.tournamentId);
    t.text(r.startDate);
    t.text(r.tournamentName);
    t.charCode(r.tournamentType);
    t.charCode(r.moneyType);
    t.money(r.totalBuyIn);
    t.money(r.mainPrizeAmount);
    t.charCode(r.secondPrizeMoneyType);
    t.money(r.secondPrizeAmount);
    t.i32(r.placeFrom);
    t.i32(r.placeTo);
    t.flag(r.isTicket);
    if (t.version() >= kEntryIdxSinceVersion)
        t.u64AsU8(r.playerEntryIdx);
    else
        t.absent(r.playerEntryIdx, std::uint64_t(0));
    if (t.version() >= kTemplateTournamentSinceVersion)
        t.u32(r.templateTournamentId);
    else
        t.absent(r.templateTournamentId, 0u);
}

} // namespace

void CHistoryPlayerInTournamentRec::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferTournamentHistoryLine(*this, writer);
}

void CHistoryPlayerInTournamentRec::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferTournamentHistoryLine(*this, reader);
}

std::uint64_t CHistoryPlayerInTournamentRec::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferTournamentHistoryLine(*this, sizer);
    return sizer.size();
}

CStringUtf8 CHistoryPlayerInTournamentRec::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CHistoryPlayerInTournamentRec(")
        .number("tournamentId=", tournamentId)
        .text(",startDate=", startDate)
        .text(",tournamentName=", tournamentName)
        .number(",tournamentType=", tournamentType)
        .number(",moneyType=", moneyType)
        .number(",totalBuyIn=", totalBuyIn)
        .number(",mainPrizeAmount=", mainPrizeAmount)
        .number(",secondPrizeMoneyType=", secondPrizeMoneyType)
        .number(",secondPrizeAmount=", secondPrizeAmount)
        .number(",placeFrom=", placeFrom)
        .number(",placeTo=", placeTo)
        .digit(",isTicket=", isTicket)
        .number(",playerEntryIdx=", playerEntryIdx)
        .number(",templateTournamentId=", templateTournamentId)
        .raw(",)")
        .take();
}

} // namespace Vivor
