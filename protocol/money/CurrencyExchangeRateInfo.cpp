#include "protocol/money/CurrencyExchangeRateInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("cf", r.cf);
    t.u32("ct", r.ct);
    t.charCode("mtf", r.mtf, asKey(converters::kMoneyType));
    t.charCode("mtt", r.mtt, asKey(converters::kMoneyType));
    t.money("er", r.er, asFunds(r.mtf));
    t.text("cdt", r.cdt);
    t.u32("prec", r.prec);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CurrencyExchangeRateInfo( ");

} // namespace

void CCurrencyExchangeRateInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CCurrencyExchangeRateInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CCurrencyExchangeRateInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CCurrencyExchangeRateInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
