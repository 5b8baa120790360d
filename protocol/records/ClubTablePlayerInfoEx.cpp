#include "protocol/records/ClubTablePlayerInfoEx.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/TablePlayerInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;
using namespace clubmemberversions;

namespace {

using namespace fields;

// The table player with the chat flag, then the club member's part.
constexpr auto kFields = [](auto& r, auto& t) {
    tableplayerfields::kPlayerEx(r, t);
    t.u8("clubPlayerRole", r.clubPlayerRole);
    t.u8("clubPlayerAgentType", r.clubPlayerAgentType, since(kAgentTypeAndAccess, CClubTablePlayerInfoEx::kUnsetRole));
    t.u32("clubAgentPlayerId", r.clubAgentPlayerId);
    t.text("clubAgentPlayerNick", r.clubAgentPlayerNick);
    t.flag("clubCanApproveMemberRequests", r.clubCanApproveMemberRequests, asTrueFalse);
    t.flag("clubAccessToAllGames", r.clubAccessToAllGames, since(kAgentTypeAndAccess), asTrueFalse);
    t.money("clubSumToTable", r.clubSumToTable);
    t.money("clubSumCommission", r.clubSumCommission);
    t.money("clubSumFromTable", r.clubSumFromTable);
    t.money("clubSumRake", r.clubSumRake);
    t.text("clubLastLogin", r.clubLastLogin);
    t.u32("clubSumGames", r.clubSumGames);
    t.u32("clubSumHands", r.clubSumHands);
    t.money("clubSumResult", r.clubSumResult, since(kResultAndFee));
    t.money("clubSumFee", r.clubSumFee, since(kResultAndFee));
    t.money("clubSumOnTable", r.clubSumOnTable, since(kOnTableAndInTournament));
    t.money("clubSumInTournament", r.clubSumInTournament, since(kOnTableAndInTournament));
    t.balances("balanceListSize", r.balanceList);
};

} // namespace

CClubTablePlayerInfoEx::CClubTablePlayerInfoEx() : clubLastLogin(qal::base::zeroDateTimeString()) {}

void CClubTablePlayerInfoEx::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubTablePlayerInfoEx::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubTablePlayerInfoEx::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubTablePlayerInfoEx::dump(std::uint32_t version) const
{
    return dumpNamed("CClubTablePlayerInfoEx( ", version);
}

CStringUtf8 CClubTablePlayerInfoEx::dumpCompact(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, tableplayerfields::kCompactDump, kFields);
}

} // namespace Vivor
