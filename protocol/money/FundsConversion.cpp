#include "protocol/money/FundsConversion.h"

#include "protocol/money/CurrencySource.h"
#include "protocol/money/MoneyText.h"
#include "protocol/money/MoneyTypes.h"

namespace Vivor {

namespace {

// x moved from one number of minor digits to another, in floating point.
double rescale(double x, std::int64_t sourcePrecision, std::int64_t targetPrecision)
{
    if (targetPrecision > sourcePrecision)
        return x * static_cast<double>(powerOfTen(targetPrecision - sourcePrecision));
    return x / static_cast<double>(powerOfTen(sourcePrecision - targetPrecision));
}

// Wraps instead of overflowing: a shift beyond the 64-bit range has no value.
long long wrappingProduct(long long amount, std::int64_t factor)
{
    return static_cast<long long>(static_cast<std::uint64_t>(amount) * static_cast<std::uint64_t>(factor));
}

} // namespace

long long applyExchangeRate(long long amount, const CCurrencyInfo& from, const CCurrencyInfo& to,
                            const CCurrencyExchangeRateInfo& rate, bool inverse)
{
    const auto scale = static_cast<double>(powerOfTen(rate.prec));
    const double factor = inverse ? scale / static_cast<double>(rate.er) : static_cast<double>(rate.er) / scale;
    return roundHalfUp(rescale(static_cast<double>(amount) * factor, from.prec, to.prec));
}

bool convertFunds(long long amount, std::int32_t fromMoneyType, std::int32_t toMoneyType, bool inverse,
                  long long& converted)
{
    CCurrencyInfo from;
    CCurrencyInfo to;
    if (!resolveCurrencyInfo(from, fromMoneyType) || !resolveCurrencyInfo(to, toMoneyType))
        return false;
    CCurrencyExchangeRateInfo rate;
    const bool found = inverse ? resolveExchangeRate(rate, to.mt, from.mt) : resolveExchangeRate(rate, from.mt, to.mt);
    if (!found)
        return false;
    converted = applyExchangeRate(amount, from, to, rate, inverse);
    return true;
}

long long convertFundsOrKeep(long long amount, std::int32_t fromMoneyType, std::int32_t& toMoneyType)
{
    long long converted = 0;
    if (toMoneyType != fromMoneyType && fromMoneyType != kTournamentMoneyType && toMoneyType != kNoMoneyType &&
        convertFunds(amount, fromMoneyType, toMoneyType, false, converted))
        return converted;
    toMoneyType = fromMoneyType;
    return amount;
}

double toMinorUnits(std::int32_t moneyType, double value)
{
    CCurrencyInfo currency;
    if (moneyType == kTournamentMoneyType || !resolveCurrencyInfo(currency, moneyType))
        return value;
    return value * static_cast<double>(currency.multiplier());
}

double fromMinorUnits(std::int32_t moneyType, double value)
{
    CCurrencyInfo currency;
    if (moneyType == kTournamentMoneyType || !resolveCurrencyInfo(currency, moneyType))
        return value;
    return value / static_cast<double>(currency.multiplier());
}

bool shiftPrecision(long long amount, std::uint64_t sourcePrecision, std::uint64_t targetPrecision, long long& shifted,
                    std::uint64_t extraSourceDigits, std::uint64_t extraTargetDigits)
{
    const std::uint64_t source = sourcePrecision + extraSourceDigits;
    const std::uint64_t target = targetPrecision + extraTargetDigits;
    if (source >= target)
        shifted = amount / powerOfTen(static_cast<std::int64_t>(source - target));
    else
        shifted = wrappingProduct(amount, powerOfTen(static_cast<std::int64_t>(target - source)));
    return true;
}

bool shiftPrecisionByType(long long amount, std::int32_t fromMoneyType, std::int32_t toMoneyType, long long& shifted,
                          std::uint64_t extraSourceDigits, std::uint64_t extraTargetDigits)
{
    CCurrencyInfo from;
    CCurrencyInfo to;
    if (!resolveCurrencyInfo(from, fromMoneyType) || !resolveCurrencyInfo(to, toMoneyType))
        return false;
    return shiftPrecision(amount, static_cast<std::uint64_t>(from.prec), static_cast<std::uint64_t>(to.prec),
                          shifted, extraSourceDigits, extraTargetDigits);
}

bool convertAtInverseRate(long long amount, std::int32_t sourcePrecision, std::int32_t targetPrecision, long long rate,
                          std::int64_t ratePrecision, long long& converted)
{
    const double x =
        static_cast<double>(amount) * (static_cast<double>(powerOfTen(ratePrecision)) / static_cast<double>(rate));
    converted = roundHalfUp(rescale(x, sourcePrecision, targetPrecision));
    return true;
}

bool convertFundsAtInverseRate(std::int32_t fromMoneyType, long long amount, std::int32_t toMoneyType,
                               long long& converted)
{
    CCurrencyInfo to;
    CCurrencyInfo from;
    CCurrencyExchangeRateInfo rate;
    if (!resolveCurrencyInfo(to, toMoneyType) || !resolveCurrencyInfo(from, fromMoneyType) ||
        !resolveExchangeRate(rate, from.mt, to.mt))
        return false;
    return convertAtInverseRate(amount, from.prec, to.prec, rate.er, rate.prec, converted);
}

} // namespace Vivor
