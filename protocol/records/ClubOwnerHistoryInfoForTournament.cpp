#include "protocol/records/ClubOwnerHistoryInfoForTournament.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/IndexedLinesText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The tournament type follows the money type.
constexpr const char* kDumpOrder[] = {"tournamentId", "tournamentName", "clubId",    "clubName",
                                      "gameType",     "potType",        "moneyType", "tourType"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tournamentId", r.tournamentId);
    t.text("tournamentName", r.tournamentName);
    t.u32("clubId", r.clubId);
    t.text("clubName", r.clubName);
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.text("startedStamp", r.startedStamp);
    t.text("endedStamp", r.endedStamp);
    t.charCode("tourType", r.tourType, asKey(converters::kTournamentType));
    t.money("initialFunds", r.initialFunds);
    t.money("sumBuyIn", r.sumBuyIn);
    t.money("sumCommission", r.sumCommission);
    t.money("sumEntryFee", r.sumEntryFee);
    t.money("sumBountyKnockoutValue", r.sumBountyKnockoutValue);
    t.u64AsU32("sumNumberAddon", r.sumNumberAddon);
    t.money("sumAddon", r.sumAddon);
    t.money("sumAddonFee", r.sumAddonFee);
    t.u64AsU32("sumNumberRebuy", r.sumNumberRebuy);
    t.money("sumRebuy", r.sumRebuy);
    t.money("sumRebuyFee", r.sumRebuyFee);
    t.money("sumMainPrizeAmount", r.sumMainPrizeAmount);
    t.money("sumSecondPrizeAmount", r.sumSecondPrizeAmount);
    t.money("sumBountyPrizeAmount", r.sumBountyPrizeAmount);
    t.money("sumBountyKnockoutWinnerReward", r.sumBountyKnockoutWinnerReward);
    t.money("sumTicketPrice", r.sumTicketPrice);
    t.listReplaced("playersInfo", r.playersInfo, wire::u32Count(), asIndexedLines);
};

// The head names the player's table row, as the server's log texts do.
constexpr wire::SDumpStyle kDump = wire::dumpStyle("CClubPlayerHistoryInfoForTable( ").ordered(kDumpOrder);

} // namespace

void CClubOwnerHistoryInfoForTournament::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubOwnerHistoryInfoForTournament::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubOwnerHistoryInfoForTournament::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubOwnerHistoryInfoForTournament::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
