#include "protocol/money/FundsText.h"

#include "protocol/money/CurrencySource.h"
#include "protocol/money/FundsConversion.h"
#include "protocol/money/MoneyText.h"
#include "protocol/money/MoneyTypes.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The amount and money type to show, converted when that is asked and
// possible, and the currency record of that money type.
CCurrencyInfo prepareFunds(long long& amount, std::int32_t& moneyType, std::int32_t targetMoneyType)
{
    long long converted = 0;
    if (targetMoneyType != moneyType && moneyType != kTournamentMoneyType && targetMoneyType != kNoMoneyType &&
        convertFunds(amount, moneyType, targetMoneyType, false, converted)) {
        amount = converted;
        moneyType = targetMoneyType;
    }
    CCurrencyInfo currency;
    resolveCurrencyInfo(currency, moneyType);
    return currency;
}

} // namespace

CStringUtf8 formatFunds(long long amount, std::int32_t moneyType, bool withFormat, bool showZeroWhole,
                        bool showZeroFraction, std::int32_t targetMoneyType)
{
    const CCurrencyInfo currency = prepareFunds(amount, moneyType, targetMoneyType);
    return formatMoneyText(currency, amount, withFormat, showZeroWhole, showZeroFraction, CStringUtf8());
}

CStringUtf8 formatFundsPlain(long long amount, std::int32_t moneyType, std::int32_t targetMoneyType)
{
    CCurrencyInfo currency = prepareFunds(amount, moneyType, targetMoneyType);
    currency.digitGroupType = '_';
    return formatMoneyText(currency, amount, false, true, true, CStringUtf8());
}

CStringUtf8 formatFundsPadded(long long amount, std::int32_t moneyType, std::size_t width)
{
    const CStringUtf8 text = formatFunds(amount, moneyType, true, true, false, kNoMoneyType);
    const std::size_t length = text.length();
    if (length >= width)
        return text;
    CStringUtf8 padded(width - length + text.size() + 1);
    padded.assign(width - length, ' ');
    padded.append(text);
    return padded;
}

} // namespace Vivor
