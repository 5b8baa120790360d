#pragma once

// The money text of an amount by the rules of its currency, with the digit
// grouping and rounding it is built from.

#include "base/strings/StringUtf8.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>

namespace Vivor {

// The text of an amount in minor units of the currency: "-" for a negative
// amount, the whole part, the fraction cut (not rounded) to precShow digits,
// the currency's digit grouping, and with applyFormat the currency's template.
// A zero fraction is left out unless showZeroFraction; a zero whole part before
// a fraction is left out unless showLeadingZero. A non-empty thousandsTemplate
// ("%1K") shows amounts of more than 999 whole units in thousands with one
// rounded decimal ("1,234.6K").
qal::base::CStringUtf8 formatMoneyText(const CCurrencyInfo& currency, long long amount, bool applyFormat,
                                       bool showLeadingZero, bool showZeroFraction,
                                       const qal::base::CStringUtf8& thousandsTemplate);

// The text with the separator put into its first run of decimal digits:
// 'A' before every group of three counted from the right (1,234,567), 'B' only
// before the last three (1234,567), 'C' before the last three and every pair
// left of them (12,34,567); any other type changes nothing.
qal::base::CStringUtf8 groupDigits(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& separator,
                                   char groupType);

// The nearest whole number; an exact half goes to the greater one (-2.5 gives
// -2). Values beyond the 64-bit range give its ends, NaN gives 0.
long long roundHalfUp(double value) noexcept;

} // namespace Vivor
