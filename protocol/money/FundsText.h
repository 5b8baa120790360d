#pragma once

// The display text of an amount of a money type: converted to a target money
// type when asked, then written by the money text of its currency.

#include "base/strings/StringUtf8.h"

#include <cstddef>
#include <cstdint>

namespace Vivor {

// Converts to targetMoneyType first when it differs from moneyType, moneyType
// is not tournament chips, the target is not "no money type" and the
// conversion succeeds; the currency of the (resulting) money type comes from
// the installed source, a default record (precision 0, no grouping, "%1")
// when there is none. Never fails.
qal::base::CStringUtf8 formatFunds(long long amount, std::int32_t moneyType, bool withFormat, bool showZeroWhole,
                                   bool showZeroFraction, std::int32_t targetMoneyType);

// For exported files: converted as formatFunds, then without grouping and
// template, the fraction always written.
qal::base::CStringUtf8 formatFundsPlain(long long amount, std::int32_t moneyType, std::int32_t targetMoneyType);

// formatFunds with the template, the leading zero and no zero fraction,
// unconverted, preceded by spaces up to `width` characters (never cut).
qal::base::CStringUtf8 formatFundsPadded(long long amount, std::int32_t moneyType, std::size_t width);

} // namespace Vivor
