#include "config/common/MoneyDisplay.h"

#include "game/text/StringBundle.h"
#include "protocol/money/CurrencySource.h"
#include "protocol/money/FundsConversion.h"
#include "protocol/money/MoneyText.h"
#include "protocol/money/MoneyTypes.h"

#include <QLocale>

namespace Vivor::common {

using qal::base::CStringUtf8;

namespace {

CStringUtf8 fromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The separators of the client's language for a currency that asks for them.
void applySystemLocale(CCurrencyInfo& currency)
{
    if (!currency.flag(CCurrencyInfo::kUseSystemLocale) || currency.mt == kTournamentMoneyType)
        return;
    CStringUtf8 language = defaultStringBundle().languageCode();
    if (language.empty())
        language = "en";
    const QLocale locale(QString::fromUtf8(language.c_str()));
    currency.digitGroupSep = fromQString(QString(locale.groupSeparator()));
    if (!currency.decimalSep.empty() && !locale.decimalPoint().isNull())
        currency.decimalSep = fromQString(QString(locale.decimalPoint()));
}

} // namespace

std::int64_t convertFundsForDisplay(std::int64_t amount, std::int32_t moneyType, CCurrencyInfo& currency,
                                    std::int32_t displayMoneyType)
{
    std::int32_t resultType = displayMoneyType;
    const std::int64_t converted = convertFundsOrKeep(amount, moneyType, resultType);
    resolveCurrencyInfo(currency, resultType);
    return converted;
}

CStringUtf8 formatFundsAs(std::int64_t amount, std::int32_t moneyType, std::int32_t displayMoneyType, bool applyFormat,
                          bool showLeadingZero, bool showZeroFraction, const CStringUtf8& thousandsTemplate)
{
    CCurrencyInfo currency;
    const std::int64_t shown = convertFundsForDisplay(amount, moneyType, currency, displayMoneyType);
    applySystemLocale(currency);
    return formatMoneyText(currency, shown, applyFormat, showLeadingZero, showZeroFraction, thousandsTemplate);
}

std::int64_t convertFundsBack(std::int64_t amount, std::int32_t moneyType, std::int32_t displayMoneyType)
{
    if (moneyType == displayMoneyType || moneyType == kTournamentMoneyType || displayMoneyType == kNoMoneyType)
        return amount;
    long long converted = 0;
    if (!convertFunds(amount, displayMoneyType, moneyType, true, converted))
        return amount;
    return converted;
}

std::int64_t displayAmountToFunds(std::int32_t moneyType, std::int32_t displayMoneyType, double displayedAmount)
{
    if (moneyType == kTournamentMoneyType || displayMoneyType == kNoMoneyType)
        displayMoneyType = moneyType;
    const std::int64_t minor = roundHalfUp(toMinorUnits(displayMoneyType, displayedAmount));
    if (displayMoneyType == moneyType)
        return minor;
    long long converted = 0;
    if (!convertFunds(minor, displayMoneyType, moneyType, true, converted))
        return minor;
    return converted;
}

bool isVisibleAmount(std::int64_t amount, std::int32_t moneyType, std::int32_t displayMoneyType)
{
    CCurrencyInfo currency;
    std::int64_t shown = convertFundsForDisplay(amount, moneyType, currency, displayMoneyType);
    if (currency.prec > currency.precShow)
        shown /= powerOfTen(currency.prec - currency.precShow);
    return shown != 0;
}

} // namespace Vivor::common
