#include "protocol/records/CountryInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kMainCurrencySince = 386;

} // namespace

void CCountryInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::text().write(out, isoCode);
    wire::text().write(out, phoneFormat);
    wire::text().write(out, name);
    wire::flag().write(out, registrationEnabled);
    wire::flag().write(out, loginEnabled);
    wire::u32().write(out, minAgeToPlay);
    wire::u32().write(out, dialCode);
    wire::text().writeSince(out, mainCurrency, kMainCurrencySince);
}

void CCountryInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::text().read(in, isoCode);
    wire::text().read(in, phoneFormat);
    wire::text().read(in, name);
    wire::flag().read(in, registrationEnabled);
    wire::flag().read(in, loginEnabled);
    wire::u32().read(in, minAgeToPlay);
    wire::u32().read(in, dialCode);
    wire::text().readSince(in, mainCurrency, CStringUtf8(), kMainCurrencySince);
}

std::uint64_t CCountryInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + wire::text().size(isoCode) + wire::text().size(phoneFormat) + wire::text().size(name) +
        1 + 1 + 4 + 4;
    if (version >= kMainCurrencySince)
        size += wire::text().size(mainCurrency);
    return size;
}

CStringUtf8 CCountryInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CCountryInfo(")
        .number(" id = ", id)
        .text(", name = ", name)
        .text(", isoCode = ", isoCode)
        .text(", phoneFormat = ", phoneFormat)
        .digit(", registrationEnabled = ", registrationEnabled)
        .digit(", loginEnabled = ", loginEnabled)
        .number(", minAgeToPlay = ", minAgeToPlay)
        .number(", dialCode = ", dialCode)
        .text(", mainCurrency=", mainCurrency)
        .raw(" )")
        .take();
}

} // namespace Vivor
