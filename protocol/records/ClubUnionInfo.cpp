#include "protocol/records/ClubUnionInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldComparer.h"
#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// Every field once, in wire and log order.
constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("name", r.name);
    t.text("createdStamp", r.createdStamp);
    t.u32("unionOwnerClubId", r.unionOwnerClubId);
    t.character("gamePermissionSchema", r.gamePermissionSchema, asByte);
    t.flag("archived", r.archived);
    t.u32("searchId", r.searchId);
    t.u64AsU32("maxClubsPerUnion", r.maxClubsPerUnion);
    t.f64("tableCreationComissionPart", r.tableCreationComissionPart);
    t.f64("tournamentCreationComissionPart", r.tournamentCreationComissionPart);
    t.u32("groupActivityId", r.groupActivityId);
    t.u32("unionPlayerId", r.unionPlayerId);
    t.character("maxRoleForUnionMembers", r.maxRoleForUnionMembers, asByte);
    t.character("allowClubPurchaseChipsInUnion", r.allowClubPurchaseChipsInUnion, asByte);
    t.character("allowTransferFromUnionToClub", r.allowTransferFromUnionToClub, asByte);
    t.flag("useSeparateJackpotBank", r.useSeparateJackpotBank);
    t.money("badBeatJackpot", r.badBeatJackpot);
    t.money("monteCarloBoardJackpot", r.monteCarloBoardJackpot);
    t.money("smartJackpot", r.smartJackpot);
    t.money("badBeatMonteCarloBoardJackpot", r.badBeatMonteCarloBoardJackpot);
    t.flag("jackpotAutoTopUp", r.jackpotAutoTopUp);
    t.balances("balanceListSize", r.balanceList);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubUnionInfo( ");

} // namespace

CClubUnionInfo::CClubUnionInfo() : createdStamp(qal::base::zeroDateTimeString()) {}

void CClubUnionInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubUnionInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubUnionInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubUnionInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CClubUnionInfo::operator==(const CClubUnionInfo& other) const
{
    return wire::fieldsEqual(*this, other, kFields);
}

} // namespace Vivor
