#include "protocol/records/ClubPlayerHistoryInfoForTournament.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferPlayerTournamentRow(TRecord& r, TTransfer& t)
{
    t.u32(r.tournamentId);
    t.text(r.tournamentName);
    t.u32(r.clubId);
    t.text(r.clubName);
    t.charCode(r.gameType);
    t.charCode(r.potType);
    t.text(r.startedStamp);
    t.text(r.endedStamp);
    t.money(r.buyin);
    t.charCode(r.moneyType);
    t.i32(r.place);
    t.charCode(r.tournamentType);
    t.money(r.entryFee);
    t.money(r.sumRebuyFee);
    t.money(r.sumAddonFee);
    t.money(r.commission);
    t.money(r.mainPrizeAmount);
    t.money(r.secondPrizeAmount);
    t.money(r.bountyPrizeAmount);
    t.money(r.bountyKnockoutWinnerReward);
    t.money(r.ticketPrice);
    t.money(r.sumAddon);
    t.money(r.sumRebuy);
    t.money(r.bountyKnockoutValue);
    if (t.version() >= kClubHistoryEntryIdsSinceVersion)
        t.u32(r.playerInTournamentId);
    else
        t.absent(r.playerInTournamentId, 0u);
}

} // namespace

void CClubPlayerHistoryInfoForTournament::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferPlayerTournamentRow(*this, writer);
}

void CClubPlayerHistoryInfoForTournament::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferPlayerTournamentRow(*this, reader);
}

std::uint64_t CClubPlayerHistoryInfoForTournament::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferPlayerTournamentRow(*this, sizer);
    return sizer.size();
}

// The head names the table row: the log texts of both player rows start alike.
CStringUtf8 CClubPlayerHistoryInfoForTournament::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubPlayerHistoryInfoForTable( ")
        .number("tournamentId=", tournamentId)
        .text(", tournamentName=", tournamentName)
        .number(", clubId=", clubId)
        .text(", clubName=", clubName)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .valueKey(", potType=", converters::kPotType, potType)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .number(", buyin=", buyin)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .number(", place=", place)
        .number(", tournamentType=", tournamentType)
        .number(", entryFee=", entryFee)
        .number(", sumRebuyFee=", sumRebuyFee)
        .number(", sumAddonFee=", sumAddonFee)
        .number(", commission=", commission)
        .number(", mainPrizeAmount=", mainPrizeAmount)
        .number(", secondPrizeAmount=", secondPrizeAmount)
        .number(", bountyPrizeAmount=", bountyPrizeAmount)
        .number(", bountyKnockoutWinnerReward=", bountyKnockoutWinnerReward)
        .number(", ticketPrice=", ticketPrice)
        .number(", sumAddon=", sumAddon)
        .number(", sumRebuy=", sumRebuy)
        .number(", bountyKnockoutValue=", bountyKnockoutValue)
        .number(", playerInTournamentId=", playerInTournamentId)
        .raw(")")
        .take();
}

} // namespace Vivor
