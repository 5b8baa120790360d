#include "protocol/money/FinancialLimitsInfo.h"

#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

void CFinancialLimitsInfo::write(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, mt);
    forEachAmount([&out](const long long& amount) { wire::money().write(out, amount); });
    wire::flag().writeSince(out, isBonusBalanceLimit, kLimitsBonusFlagSinceVersion);
}

void CFinancialLimitsInfo::read(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, mt);
    for (long long* amount : {&lcsh, &lsng, &lmtt, &lp2p, &lwd, &la, &tranml, &tournml})
        wire::money().read(in, *amount);
    wire::flag().readSince(in, isBonusBalanceLimit, false, kLimitsBonusFlagSinceVersion);
}

std::uint64_t CFinancialLimitsInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 1;
    forEachAmount([&size](const long long& amount) { size += wire::money().size(amount); });
    if (version >= kLimitsBonusFlagSinceVersion)
        size += 1;
    return size;
}

qal::base::CStringUtf8 CFinancialLimitsInfo::dump(std::uint32_t version) const
{
    static constexpr const char* kLabels[] = {", lcsh=", ", lsng=", ", lmtt=",   ", lp2p=",
                                              ", lwd=",  ", la=",   ", tranml=", ", tournml="};
    CRecordText text("finLimInfo( ");
    text.valueKey("mt=", converters::kMoneyType, mt);
    const char* const* label = kLabels;
    forEachAmount([&](const long long& amount) {
        text.text(*label++, formatFunds(amount, mt, true, true, false, kNoMoneyType));
    });
    if (version >= kLimitsBonusFlagSinceVersion)
        text.digit(", isBonusBalanceLimit=", isBonusBalanceLimit);
    return text.raw(" )").take();
}

} // namespace Vivor
