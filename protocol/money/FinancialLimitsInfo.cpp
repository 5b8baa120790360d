#include "protocol/money/FinancialLimitsInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.charCode("mt", r.mt, asKey(converters::kMoneyType));
    t.money("lcsh", r.lcsh, asFunds(r.mt));
    t.money("lsng", r.lsng, asFunds(r.mt));
    t.money("lmtt", r.lmtt, asFunds(r.mt));
    t.money("lp2p", r.lp2p, asFunds(r.mt));
    t.money("lwd", r.lwd, asFunds(r.mt));
    t.money("la", r.la, asFunds(r.mt));
    t.money("tranml", r.tranml, asFunds(r.mt));
    t.money("tournml", r.tournml, asFunds(r.mt));
    t.flag("isBonusBalanceLimit", r.isBonusBalanceLimit, since(kLimitsBonusFlagSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("finLimInfo( ");

} // namespace

void CFinancialLimitsInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CFinancialLimitsInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CFinancialLimitsInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CFinancialLimitsInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
