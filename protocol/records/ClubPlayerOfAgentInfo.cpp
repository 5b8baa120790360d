#include "protocol/records/ClubPlayerOfAgentInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr std::uint32_t kSumInTournamentSince = 198;
constexpr std::uint32_t kLastLoginSince = 203;
constexpr std::uint32_t kWeekSumOnTableSince = 209;

// Every field once, in wire order, with its log label; the gated fields come
// last, in ascending order of their bounds.
constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("agentPlayerId", r.agentPlayerId);
    t.u32("playerId", r.playerId);

    t.money("sumToTable", r.sumToTable);
    t.money("sumCommission", r.sumCommission);
    t.money("sumFromTable", r.sumFromTable);
    t.money("sumRake", r.sumRake);
    t.u64AsU32("sumGames", r.sumGames);
    t.u64AsU32("sumHands", r.sumHands);
    t.money("sumInsurance", r.sumInsurance);
    t.money("sumJackpot", r.sumJackpot);
    t.money("sumJackpotFee", r.sumJackpotFee);
    t.money("trnClubResult", r.trnClubResult);
    t.money("trnClubFee", r.trnClubFee);

    t.money("weekSumToTable", r.weekSumToTable);
    t.money("weekSumCommission", r.weekSumCommission);
    t.money("weekSumFromTable", r.weekSumFromTable);
    t.money("weekSumRake", r.weekSumRake);
    t.u64AsU32("weekSumGames", r.weekSumGames);
    t.u64AsU32("weekSumHands", r.weekSumHands);
    t.money("weekSumInsurance", r.weekSumInsurance);
    t.money("weekSumJackpot", r.weekSumJackpot);
    t.money("weekSumJackpotFee", r.weekSumJackpotFee);
    t.money("weekTrnClubResult", r.weekTrnClubResult);
    t.money("weekTrnClubFee", r.weekTrnClubFee);
    t.text("weekCheckStamp", r.weekCheckStamp);

    t.money("lastWeekSumToTable", r.lastWeekSumToTable);
    t.money("lastWeekSumCommission", r.lastWeekSumCommission);
    t.money("lastWeekSumFromTable", r.lastWeekSumFromTable);
    t.money("lastWeekSumRake", r.lastWeekSumRake);
    t.u64AsU32("lastWeekSumGames", r.lastWeekSumGames);
    t.u64AsU32("lastWeekSumHands", r.lastWeekSumHands);
    t.money("lastWeekSumInsurance", r.lastWeekSumInsurance);
    t.money("lastWeekSumJackpot", r.lastWeekSumJackpot);
    t.money("lastWeekSumJackpotFee", r.lastWeekSumJackpotFee);
    t.money("lastWeekTrnClubResult", r.lastWeekTrnClubResult);
    t.money("lastWeekTrnClubFee", r.lastWeekTrnClubFee);
    t.text("lastWeekCheckStamp", r.lastWeekCheckStamp);

    t.money("sumOnTable", r.sumOnTable);
    t.money("sumInTournament", r.sumInTournament, since(kSumInTournamentSince));
    t.text("lastLogin", r.lastLogin, since(kLastLoginSince, qal::base::zeroDateTimeString().c_str()));
    t.u32("lastLoginSessionId", r.lastLoginSessionId, since(kLastLoginSince));
    t.text("lastActivity", r.lastActivity, since(kLastLoginSince, qal::base::zeroDateTimeString().c_str()));
    t.money("weekSumOnTable", r.weekSumOnTable, since(kWeekSumOnTableSince));
    t.money("lastWeekSumOnTable", r.lastWeekSumOnTable, since(kWeekSumOnTableSince));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubPlayerOfAgentInfo( ");

} // namespace

CClubPlayerOfAgentInfo::CClubPlayerOfAgentInfo()
    : weekCheckStamp(qal::base::zeroDateTimeString()), lastWeekCheckStamp(qal::base::zeroDateTimeString())
{
}

void CClubPlayerOfAgentInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubPlayerOfAgentInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubPlayerOfAgentInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubPlayerOfAgentInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
