#include "protocol/records/Translation.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.text("key", r.key, label(""));
    t.text("text", r.text, label(" := "));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTranslation( ");

} // namespace

CTranslation::CTranslation(const CStringUtf8& key, const CStringUtf8& text) : key(key), text(text) {}

void CTranslation::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTranslation::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTranslation::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTranslation::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
