#include "protocol/records/PlayerLevelInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr const char* kDumpOrder[] = {"id", "order", "name"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.varU32("id", r.id);
    t.varU32("order", r.order, label(", order="));
    t.varU32("permissions", r.permissions, notDumped);
    t.money("minCashAmount", r.minCashAmount);
    t.text("name", r.name);
    t.shown("allowUseChat", [&r] { return (r.permissions & CPlayerLevelInfo::kAllowUseChat) != 0; });
    t.shown("allowChangeChatColor", [&r] { return (r.permissions & CPlayerLevelInfo::kAllowChangeChatColor) != 0; });
    t.shown("allowChangeAvatar", [&r] { return (r.permissions & CPlayerLevelInfo::kAllowChangeAvatar) != 0; });
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerLevelInfo( ").assignedBy(" = ").ordered(kDumpOrder);

} // namespace

void CPlayerLevelInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerLevelInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerLevelInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerLevelInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
