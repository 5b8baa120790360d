#include "protocol/records/PlayerOptionInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.text("key", r.key);
    t.text("value", r.value);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerOptionInfo( ");

} // namespace

void CPlayerOptionInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerOptionInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerOptionInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerOptionInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
