#include "protocol/records/ClubOwnerHistoryPlayerInfoForTournament.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferOwnerTournamentLine(TRecord& r, TTransfer& t)
{
    t.u32(r.playerId);
    t.text(r.playerNick);
    t.u32(r.avatarId);
    t.text(r.displayName);
    t.text(r.finishedStamp);
    t.u64AsU32(r.place);
    t.u64AsU32(r.sumHands);
    t.money(r.finishStack);
    t.money(r.buyIn);
    t.money(r.commission);
    t.money(r.entryFee);
    t.money(r.bountyKnockoutValue);
    t.u64AsU32(r.numberAddon);
    t.money(r.sumAddon);
    t.money(r.sumAddonFee);
    t.u64AsU32(r.numberRebuy);
    t.money(r.sumRebuy);
    t.money(r.sumRebuyFee);
    t.money(r.mainPrizeAmount);
    t.money(r.secondPrizeAmount);
    t.money(r.bountyPrizeAmount);
    t.money(r.bountyKnockoutWinnerReward);
    t.money(r.ticketPrice);
}

} // namespace

void CClubOwnerHistoryPlayerInfoForTournament::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferOwnerTournamentLine(*this, writer);
}

void CClubOwnerHistoryPlayerInfoForTournament::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferOwnerTournamentLine(*this, reader);
}

std::uint64_t CClubOwnerHistoryPlayerInfoForTournament::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferOwnerTournamentLine(*this, sizer);
    return sizer.size();
}

CStringUtf8 CClubOwnerHistoryPlayerInfoForTournament::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubPlayerHandHistoryPlayerInfoForTournament(")
        .number("playerId=", playerId)
        .text(", playerNick=", playerNick)
        .number(", avatarId=", avatarId)
        .text(", displayName=", displayName)
        .text(", finishedStamp=", finishedStamp)
        .number(", place=", place)
        .number(", sumHands=", sumHands)
        .number(", finishStack=", finishStack)
        .number(", buyIn=", buyIn)
        .number(", commission=", commission)
        .number(", entryFee=", entryFee)
        .number(", bountyKnockoutValue=", bountyKnockoutValue)
        .number(", numberAddon=", numberAddon)
        .number(", sumAddon=", sumAddon)
        .number(", sumAddonFee=", sumAddonFee)
        .number(", numberRebuy=", numberRebuy)
        .number(", sumRebuy=", sumRebuy)
        .number(", sumRebuyFee=", sumRebuyFee)
        .number(", mainPrizeAmount=", mainPrizeAmount)
        .number(", secondPrizeAmount=", secondPrizeAmount)
        .number(", bountyPrizeAmount=", bountyPrizeAmount)
        .number(", bountyKnockoutWinnerReward=", bountyKnockoutWinnerReward)
        .number(", ticketPrice=", ticketPrice)
        .raw(")")
        .take();
}

} // namespace Vivor
