#include "protocol/records/InterserverAchievement.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferInterserverAchievement(TRecord& r, TTransfer& t)
{
    t.i32(r.command);
    t.u32(r.playerId);
    t.i32(r.type);
    t.money(r.value);
    t.text(r.stamp);
    t.u32(r.tableId);
}

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32("command", r.command);
    t.u32("playerId", r.playerId);
    t.i32("type", r.type);
    t.money("value", r.value);
    t.text("stamp", r.stamp);
    t.u32("tableId", r.tableId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CInterserverAchievement( ");

} // namespace

void CInterserverAchievement::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CInterserverAchievement::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CInterserverAchievement::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CInterserverAchievement::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
