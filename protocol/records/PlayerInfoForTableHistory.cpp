#include "protocol/records/PlayerInfoForTableHistory.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kPlayerOnTableIdSinceVersion = 294;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.u64AsU32("playerEntryIdx", r.playerEntryIdx);
    t.text("playerNick", r.playerNick);
    t.money("toTable", r.toTable);
    t.money("fromTable", r.fromTable);
    t.text("startedStamp", r.startedStamp);
    t.text("endedStamp", r.endedStamp);
    t.u32("avatarId", r.avatarId);
    t.text("displayName", r.displayName);
    t.money("sumRake", r.sumRake);
    t.u64AsU32("sumHands", r.sumHands);
    t.character("leaveMethod", r.leaveMethod);
    t.money("leaveAmount", r.leaveAmount);
    t.money("maxPot", r.maxPot);
    t.money("sumOnTable", r.sumOnTable);
    t.money("sumInsuranceFee", r.sumInsuranceFee, since(kTableHistoryInsuranceSinceVersion));
    t.money("sumInsuranceClaimback", r.sumInsuranceClaimback, since(kTableHistoryInsuranceSinceVersion));
    t.u32("playerOnTableId", r.playerOnTableId, since(kPlayerOnTableIdSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerInfoForTableHistory(").closedBy(")");

} // namespace

void CPlayerInfoForTableHistory::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerInfoForTableHistory::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerInfoForTableHistory::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerInfoForTableHistory::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
