#include "protocol/records/ClubPlayerHistoryInfoForTournament.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tournamentId", r.tournamentId);
    t.text("tournamentName", r.tournamentName);
    t.u32("clubId", r.clubId);
    t.text("clubName", r.clubName);
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.text("startedStamp", r.startedStamp);
    t.text("endedStamp", r.endedStamp);
    t.money("buyin", r.buyin);
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.i32("place", r.place);
    t.charCode("tournamentType", r.tournamentType);
    t.money("entryFee", r.entryFee);
    t.money("sumRebuyFee", r.sumRebuyFee);
    t.money("sumAddonFee", r.sumAddonFee);
    t.money("commission", r.commission);
    t.money("mainPrizeAmount", r.mainPrizeAmount);
    t.money("secondPrizeAmount", r.secondPrizeAmount);
    t.money("bountyPrizeAmount", r.bountyPrizeAmount);
    t.money("bountyKnockoutWinnerReward", r.bountyKnockoutWinnerReward);
    t.money("ticketPrice", r.ticketPrice);
    t.money("sumAddon", r.sumAddon);
    t.money("sumRebuy", r.sumRebuy);
    t.money("bountyKnockoutValue", r.bountyKnockoutValue);
    t.u32("playerInTournamentId", r.playerInTournamentId, since(kClubHistoryEntryIdsSinceVersion));
};

// The head names the table row: the log texts of both player rows start alike.
constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CClubPlayerHistoryInfoForTable( ").closedBy(")").showingAbsentFields();

} // namespace

void CClubPlayerHistoryInfoForTournament::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubPlayerHistoryInfoForTournament::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubPlayerHistoryInfoForTournament::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubPlayerHistoryInfoForTournament::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

// The head names the table row: the log texts of both player rows start alike.
} // namespace Vivor
