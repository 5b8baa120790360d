#include "protocol/records/CountryInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kMainCurrencySince = 386;

using namespace fields;

constexpr const char* kDumpOrder[] = {"id", "name"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("isoCode", r.isoCode);
    t.text("phoneFormat", r.phoneFormat);
    t.text("name", r.name);
    t.flag("registrationEnabled", r.registrationEnabled);
    t.flag("loginEnabled", r.loginEnabled);
    t.u32("minAgeToPlay", r.minAgeToPlay);
    t.u32("dialCode", r.dialCode);
    t.text("mainCurrency", r.mainCurrency, since(kMainCurrencySince), label(", mainCurrency="));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CCountryInfo( ").assignedBy(" = ").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CCountryInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CCountryInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CCountryInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CCountryInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
