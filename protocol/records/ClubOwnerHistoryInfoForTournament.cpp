#include "protocol/records/ClubOwnerHistoryInfoForTournament.h"

#include "protocol/records/IndexedLinesText.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferOwnerTournamentRow(TRecord& r, TTransfer& t)
{
    t.u32(r.tournamentId);
    t.text(r.tournamentName);
    t.u32(r.clubId);
    t.text(r.clubName);
    t.charCode(r.gameType);
    t.charCode(r.potType);
    t.charCode(r.moneyType);
    t.text(r.startedStamp);
    t.text(r.endedStamp);
    t.charCode(r.tourType);
    t.money(r.initialFunds);
    t.money(r.sumBuyIn);
    t.money(r.sumCommission);
    t.money(r.sumEntryFee);
    t.money(r.sumBountyKnockoutValue);
    t.u64AsU32(r.sumNumberAddon);
    t.money(r.sumAddon);
    t.money(r.sumAddonFee);
    t.u64AsU32(r.sumNumberRebuy);
    t.money(r.sumRebuy);
    t.money(r.sumRebuyFee);
    t.money(r.sumMainPrizeAmount);
    t.money(r.sumSecondPrizeAmount);
    t.money(r.sumBountyPrizeAmount);
    t.money(r.sumBountyKnockoutWinnerReward);
    t.money(r.sumTicketPrice);
    t.listReplaced(wire::u32Count(), r.playersInfo);
}

} // namespace

void CClubOwnerHistoryInfoForTournament::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferOwnerTournamentRow(*this, writer);
}

void CClubOwnerHistoryInfoForTournament::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferOwnerTournamentRow(*this, reader);
}

std::uint64_t CClubOwnerHistoryInfoForTournament::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferOwnerTournamentRow(*this, sizer);
    return sizer.size();
}

// The head names the player's table row, as the server's log texts do; the
// tournament type follows the money type.
CStringUtf8 CClubOwnerHistoryInfoForTournament::dump(std::uint32_t version) const
{
    CRecordText text("CClubPlayerHistoryInfoForTable( ");
    text.number("tournamentId=", tournamentId)
        .text(", tournamentName=", tournamentName)
        .number(", clubId=", clubId)
        .text(", clubName=", clubName)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .valueKey(", potType=", converters::kPotType, potType)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .valueKey(", tourType=", converters::kTournamentType, tourType)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .number(", initialFunds=", initialFunds)
        .number(", sumBuyIn=", sumBuyIn)
        .number(", sumCommission=", sumCommission)
        .number(", sumEntryFee=", sumEntryFee)
        .number(", sumBountyKnockoutValue=", sumBountyKnockoutValue)
        .number(", sumNumberAddon=", sumNumberAddon)
        .number(", sumAddon=", sumAddon)
        .number(", sumAddonFee=", sumAddonFee)
        .number(", sumNumberRebuy=", sumNumberRebuy)
        .number(", sumRebuy=", sumRebuy)
        .number(", sumRebuyFee=", sumRebuyFee)
        .number(", sumMainPrizeAmount=", sumMainPrizeAmount)
        .number(", sumSecondPrizeAmount=", sumSecondPrizeAmount)
        .number(", sumBountyPrizeAmount=", sumBountyPrizeAmount)
        .number(", sumBountyKnockoutWinnerReward=", sumBountyKnockoutWinnerReward)
        .number(", sumTicketPrice=", sumTicketPrice);
    appendIndexedLines(text, playersInfo, version);
    text.raw(" )");
    return text.take();
}

} // namespace Vivor
