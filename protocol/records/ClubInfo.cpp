#include "protocol/records/ClubInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldComparer.h"
#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The union jackpot sums travel from 189 but are logged at every version.
constexpr auto kJackpotSums = since(189).dumpedAlways();
constexpr std::uint32_t kSumInTournamentSince = 198;
constexpr std::uint32_t kWeekSumsOnTableSince = 209;
constexpr std::uint32_t kPlayerAgentTypeSince = 247;

// Every field once, in wire and log order.
constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("name", r.name);
    t.text("createdStamp", r.createdStamp);
    t.u32("groupActivityId", r.groupActivityId);
    t.u32("ownerPlayerId", r.ownerPlayerId);
    t.u32("clubPlayerId", r.clubPlayerId);
    t.f64("tableBuyinCommission", r.tableBuyinCommission);
    t.f64("tournamentBuyinCommission", r.tournamentBuyinCommission);
    t.f64("transferCommission", r.transferCommission);
    t.flag("archived", r.archived);
    t.u32("searchId", r.searchId);
    t.u64AsU32("numberOfClubMembers", r.numberOfClubMembers);
    t.u64AsU32("numberOfClubTables", r.numberOfClubTables);
    t.u64AsU32("numberOfClubAndUnionTables", r.numberOfClubAndUnionTables);
    t.u64AsU32("numberOfClubTournaments", r.numberOfClubTournaments);
    t.u64AsU32("numberOfClubAndUnionTournaments", r.numberOfClubAndUnionTournaments);
    t.u32("avatarId", r.avatarId);
    t.text("ownerNick", r.ownerNick);
    t.u64AsU32("maxTablesPerClub", r.maxTablesPerClub);
    t.u64AsU32("maxTournamentsPerClub", r.maxTournamentsPerClub);
    t.text("lastPlayerActivity", r.lastPlayerActivity);
    t.character("playerRole", r.playerRole, asByte);
    t.character("playerAgentType", r.playerAgentType, asByte, since(kPlayerAgentTypeSince, clubrole::kNone));
    t.u32("unionId", r.unionId);
    t.flag("levelIsOn", r.levelIsOn);
    t.u64AsU32("level", r.level);
    t.text("levelExpirationDate", r.levelExpirationDate);
    t.money("unionSumToTable", r.unionSumToTable);
    t.money("unionSumCommission", r.unionSumCommission);
    t.money("unionSumFromTable", r.unionSumFromTable);
    t.money("unionSumRake", r.unionSumRake);
    t.u64AsU32("unionSumGames", r.unionSumGames);
    t.u64AsU32("unionSumHands", r.unionSumHands);
    t.money("unionSumInsurance", r.unionSumInsurance);
    t.money("unionSumJackpot", r.unionSumJackpot, kJackpotSums);
    t.money("unionSumJackpotFee", r.unionSumJackpotFee, kJackpotSums);
    t.money("unionTrnClubEarnings", r.unionTrnClubEarnings);
    t.money("unionWeekSumToTable", r.unionWeekSumToTable);
    t.money("unionWeekSumCommission", r.unionWeekSumCommission);
    t.money("unionWeekSumFromTable", r.unionWeekSumFromTable);
    t.money("unionWeekSumRake", r.unionWeekSumRake);
    t.u64AsU32("unionWeekSumGames", r.unionWeekSumGames);
    t.u64AsU32("unionWeekSumHands", r.unionWeekSumHands);
    t.money("unionWeekSumInsurance", r.unionWeekSumInsurance);
    t.money("unionWeekSumJackpot", r.unionWeekSumJackpot, kJackpotSums);
    t.money("unionWeekSumJackpotFee", r.unionWeekSumJackpotFee, kJackpotSums);
    t.money("unionWeekTrnClubEarnings", r.unionWeekTrnClubEarnings);
    t.text("unionWeekSumCheckStamp", r.unionWeekSumCheckStamp);
    t.money("unionLastWeekSumToTable", r.unionLastWeekSumToTable);
    t.money("unionLastWeekSumCommission", r.unionLastWeekSumCommission);
    t.money("unionLastWeekSumFromTable", r.unionLastWeekSumFromTable);
    t.money("unionLastWeekSumRake", r.unionLastWeekSumRake);
    t.u64AsU32("unionLastWeekSumGames", r.unionLastWeekSumGames);
    t.u64AsU32("unionLastWeekSumHands", r.unionLastWeekSumHands);
    t.money("unionLastWeekSumInsurance", r.unionLastWeekSumInsurance);
    t.money("unionLastWeekSumJackpot", r.unionLastWeekSumJackpot, kJackpotSums);
    t.money("unionLastWeekSumJackpotFee", r.unionLastWeekSumJackpotFee, kJackpotSums);
    t.money("unionLastWeekTrnClubEarnings", r.unionLastWeekTrnClubEarnings);
    t.text("unionLastWeekSumCheckStamp", r.unionLastWeekSumCheckStamp);
    t.money("sumOnTable", r.sumOnTable);
    t.money("sumInTournament", r.sumInTournament, since(kSumInTournamentSince));
    t.money("weekSumOnTable", r.weekSumOnTable, since(kWeekSumsOnTableSince));
    t.money("lastWeekSumOnTable", r.lastWeekSumOnTable, since(kWeekSumsOnTableSince));
    t.balances("balanceListSize", r.balanceList);
    t.balances("unionBalanceListSize", r.unionBalanceList);
    t.balances("playerBalanceListSize", r.playerBalanceList);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubInfo( ");

} // namespace

CClubInfo::CClubInfo()
    : createdStamp(qal::base::zeroDateTimeString()),
      unionWeekSumCheckStamp(qal::base::zeroDateTimeString()),
      unionLastWeekSumCheckStamp(qal::base::zeroDateTimeString())
{
}

void CClubInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CClubInfo::operator==(const CClubInfo& other) const
{
    return wire::fieldsEqual(*this, other, kFields);
}

} // namespace Vivor
