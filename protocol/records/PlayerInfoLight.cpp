#include "protocol/records/PlayerInfoLight.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.varU32("avatar", r.avatar);
    t.text("nick", r.nick);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerInfoLight( ");

} // namespace

void CPlayerInfoLight::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerInfoLight::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerInfoLight::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerInfoLight::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
