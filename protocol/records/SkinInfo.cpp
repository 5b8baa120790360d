#include "protocol/records/SkinInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("flags", r.flags, notDumped);
    t.text("key", r.key);
    t.text("name", r.name);
    t.shown("externalLogin", [&r] { return (r.flags & CSkinInfo::kExternalLogin) != 0; });
    t.shown("enabled", [&r] { return (r.flags & CSkinInfo::kEnabled) != 0; });
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CSkinInfo( ").closedBy(")");

} // namespace

void CSkinInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CSkinInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CSkinInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CSkinInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
