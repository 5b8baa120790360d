#include "protocol/money/CashInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

CCashInfo::CCashInfo(std::int32_t moneyType, long long amount, long long bonusAmount)
    : mt(moneyType), ma(amount), bma(bonusAmount)
{
}

void CCashInfo::write(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, mt);
    wire::money().write(out, ma);
    wire::money().writeSince(out, bma, kCashBonusSinceVersion);
}

void CCashInfo::read(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, mt);
    wire::money().read(in, ma);
    wire::money().readSince(in, bma, 0, kCashBonusSinceVersion);
}

std::uint64_t CCashInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 1 + wire::money().size(ma);
    if (version >= kCashBonusSinceVersion)
        size += wire::money().size(bma);
    return size;
}

qal::base::CStringUtf8 CCashInfo::dump(std::uint32_t version) const
{
    CRecordText text("cashInfo( ");
    text.valueKey("mt=", converters::kMoneyType, mt).number(", ma=", ma);
    if (version >= kCashBonusSinceVersion)
        text.number(" bma=", bma);
    return text.raw(" )").take();
}

} // namespace Vivor
