#pragma once

// Percentages as text: a fraction written as its percentage in fixed notation
// ("12.3" for 0.1234), as records carry them for peers of older protocol
// versions, and read back. Both directions ignore the program's locale.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {

// fraction x 100 with max(decimals, 1) decimals: (0.1234, 1) gives "12.3",
// (0.5, 2) "50.00", (0.5, 0) "50.0".
qal::base::CStringUtf8 percentToText(double fraction, int decimals);

// The fraction of a percentage text: 0 for the empty text, else the number the
// text begins with (after white space) divided by 100. Texts come from the
// wire, so failures stay in the library's exception family: EConversionException
// "percentFromText: not a number: <text>" when the text does not begin with a
// number, "percentFromText: out of range: <text>" when it lies beyond a double.
double percentFromText(const qal::base::CStringUtf8& text);

// The same two under the names the game rules give them.
inline qal::base::CStringUtf8 percentText(int precision, double fraction)
{
    return percentToText(fraction, precision);
}
inline double parsePercent(const qal::base::CStringUtf8& text)
{
    return percentFromText(text);
}

// percentToText(a / b, 1); "0.0" when b is 0.
qal::base::CStringUtf8 ratioPercentText(std::uint64_t a, std::uint64_t b);

} // namespace Vivor
