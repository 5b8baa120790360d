#include "protocol/records/NameTranslation.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.text("skin", r.skin);
    t.text("lang", r.lang);
    t.text("text", r.text, label(", text = \""));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CNameTranslation( ").assignedBy(" = ").closedBy("\" )");

} // namespace

void CNameTranslation::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CNameTranslation::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CNameTranslation::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CNameTranslation::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
