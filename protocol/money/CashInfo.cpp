#include "protocol/money/CashInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.charCode("mt", r.mt, asKey(converters::kMoneyType));
    t.money("ma", r.ma);
    t.money("bma", r.bma, since(kCashBonusSinceVersion), label(" bma="));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("cashInfo( ");

} // namespace

CCashInfo::CCashInfo(std::int32_t moneyType, long long amount, long long bonusAmount)
    : mt(moneyType), ma(amount), bma(bonusAmount)
{
}

void CCashInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CCashInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CCashInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CCashInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
