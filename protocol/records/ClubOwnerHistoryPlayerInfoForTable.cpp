#include "protocol/records/ClubOwnerHistoryPlayerInfoForTable.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSumIsVpipSinceVersion = 219;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.text("playerNick", r.playerNick);
    t.money("toTable", r.toTable);
    t.money("commission", r.commission);
    t.money("fromTable", r.fromTable);
    t.text("startedStamp", r.startedStamp);
    t.text("endedStamp", r.endedStamp);
    t.u32("avatarId", r.avatarId);
    t.text("displayName", r.displayName);
    t.money("sumRake", r.sumRake);
    t.u64AsU32("sumHands", r.sumHands);
    t.money("sumIns", r.sumIns);
    t.money("sumOnTable", r.sumOnTable);
    t.money("sumBuyIn", r.sumBuyIn);
    t.u64AsU32("sumIsVpip", r.sumIsVpip, since(kSumIsVpipSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CClubPlayerHandHistoryPlayerInfoForTable(").closedBy(")");

} // namespace

void CClubOwnerHistoryPlayerInfoForTable::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubOwnerHistoryPlayerInfoForTable::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubOwnerHistoryPlayerInfoForTable::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubOwnerHistoryPlayerInfoForTable::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
