#pragma once

// Conversion of amounts between money types by the exchange rates of the
// installed currency source, and moves between minor and whole units.

#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>

namespace Vivor {

// amount * rate (or / rate when inverse), rescaled from the source's precision
// to the target's, rounded half up.
long long applyExchangeRate(long long amount, const CCurrencyInfo& from, const CCurrencyInfo& to,
                            const CCurrencyExchangeRateInfo& rate, bool inverse);

// Converts by the rate between the two money types (with inverse: the rate
// asked from `to` to `from`, applied inversely). False, with `converted`
// untouched, when a currency record or the rate is missing.
bool convertFunds(long long amount, std::int32_t fromMoneyType, std::int32_t toMoneyType, bool inverse,
                  long long& converted);

// The amount converted when the types differ, the source is not tournament
// chips, the target is not "no money type" and the conversion succeeds;
// otherwise the amount unchanged, and toMoneyType becomes fromMoneyType.
long long convertFundsOrKeep(long long amount, std::int32_t fromMoneyType, std::int32_t& toMoneyType);

// value * 10^prec and value / 10^prec of the money type's currency; unchanged
// for tournament chips and for a money type the source does not know.
double toMinorUnits(std::int32_t moneyType, double value);
double fromMinorUnits(std::int32_t moneyType, double value);

// Moves an amount from one number of minor digits to another (each increased
// by its extra digits); dividing truncates toward zero. Always true.
bool shiftPrecision(long long amount, std::uint64_t sourcePrecision, std::uint64_t targetPrecision,
                    long long& shifted, std::uint64_t extraSourceDigits = 0, std::uint64_t extraTargetDigits = 0);
// shiftPrecision with the precisions of two money types; false, with `shifted`
// untouched, when either currency record is missing.
bool shiftPrecisionByType(long long amount, std::int32_t fromMoneyType, std::int32_t toMoneyType, long long& shifted,
                          std::uint64_t extraSourceDigits = 0, std::uint64_t extraTargetDigits = 0);

// amount * 10^ratePrecision / rate, rescaled between the precisions, rounded
// half up. Always true.
bool convertAtInverseRate(long long amount, std::int32_t sourcePrecision, std::int32_t targetPrecision,
                          long long rate, std::int64_t ratePrecision, long long& converted);
// convertAtInverseRate with the rate asked in the forward order, from the
// source's money type to the target's; false, with `converted` untouched, when
// a record or the rate is missing.
bool convertFundsAtInverseRate(std::int32_t fromMoneyType, long long amount, std::int32_t toMoneyType,
                               long long& converted);

} // namespace Vivor
