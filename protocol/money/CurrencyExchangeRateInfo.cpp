#include "protocol/money/CurrencyExchangeRateInfo.h"

#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CCurrencyExchangeRateInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::u32().write(out, cf);
    wire::u32().write(out, ct);
    wire::i32AsI8().write(out, mtf);
    wire::i32AsI8().write(out, mtt);
    wire::money().write(out, er);
    wire::text().write(out, cdt);
    wire::u32().write(out, prec);
}

void CCurrencyExchangeRateInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::u32().read(in, cf);
    wire::u32().read(in, ct);
    wire::i32AsI8().read(in, mtf);
    wire::i32AsI8().read(in, mtt);
    wire::money().read(in, er);
    wire::text().read(in, cdt);
    wire::u32().read(in, prec);
}

std::uint64_t CCurrencyExchangeRateInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + 4 + 1 + 1 + wire::money().size(er) + wire::text().size(cdt) + 4;
}

CStringUtf8 CCurrencyExchangeRateInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CurrencyExchangeRateInfo( ")
        .number("id=", id)
        .number(", cf=", cf)
        .number(", ct=", ct)
        .valueKey(", mtf=", converters::kMoneyType, mtf)
        .valueKey(", mtt=", converters::kMoneyType, mtt)
        .text(", er=", formatFunds(er, mtf, true, true, false, kNoMoneyType))
        .text(", cdt=", cdt)
        .number(", prec=", prec)
        .raw(" )")
        .take();
}

} // namespace Vivor
