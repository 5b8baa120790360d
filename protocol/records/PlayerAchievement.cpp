#include "protocol/records/PlayerAchievement.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferAchievement(TRecord& r, TTransfer& t)
{
    t.i32(r.type);
    t.money(r.value);
    t.text(r.stamp);
}

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32("type", r.type);
    t.money("value", r.value);
    t.text("stamp", r.stamp);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerAchievement( ");

} // namespace

void CPlayerAchievement::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerAchievement::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerAchievement::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerAchievement::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
