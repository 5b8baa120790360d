#include "protocol/records/ClubOwnerHistoryPlayerInfoForTournament.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.text("playerNick", r.playerNick);
    t.u32("avatarId", r.avatarId);
    t.text("displayName", r.displayName);
    t.text("finishedStamp", r.finishedStamp);
    t.u64AsU32("place", r.place);
    t.u64AsU32("sumHands", r.sumHands);
    t.money("finishStack", r.finishStack);
    t.money("buyIn", r.buyIn);
    t.money("commission", r.commission);
    t.money("entryFee", r.entryFee);
    t.money("bountyKnockoutValue", r.bountyKnockoutValue);
    t.u64AsU32("numberAddon", r.numberAddon);
    t.money("sumAddon", r.sumAddon);
    t.money("sumAddonFee", r.sumAddonFee);
    t.u64AsU32("numberRebuy", r.numberRebuy);
    t.money("sumRebuy", r.sumRebuy);
    t.money("sumRebuyFee", r.sumRebuyFee);
    t.money("mainPrizeAmount", r.mainPrizeAmount);
    t.money("secondPrizeAmount", r.secondPrizeAmount);
    t.money("bountyPrizeAmount", r.bountyPrizeAmount);
    t.money("bountyKnockoutWinnerReward", r.bountyKnockoutWinnerReward);
    t.money("ticketPrice", r.ticketPrice);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CClubPlayerHandHistoryPlayerInfoForTournament(").closedBy(")");

} // namespace

void CClubOwnerHistoryPlayerInfoForTournament::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubOwnerHistoryPlayerInfoForTournament::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubOwnerHistoryPlayerInfoForTournament::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubOwnerHistoryPlayerInfoForTournament::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
