#pragma once

// Amounts shown in a display money type: the money text of an amount after
// converting it by the exchange rate, the conversions the stake and balance
// texts need, and back from a displayed number. A currency marked
// "use-sys-locale" is written with the separators of the client's language.
// 'T' (tournament chips) is never converted; display type '_' means no conversion.

#include "base/strings/StringUtf8.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>

namespace Vivor::common {

qal::base::CStringUtf8 formatFundsAs(std::int64_t amount, std::int32_t moneyType, std::int32_t displayMoneyType,
                                     bool applyFormat, bool showLeadingZero, bool showZeroFraction,
                                     const qal::base::CStringUtf8& thousandsTemplate);

// The amount in the display type when it converts, else unchanged; the record
// is filled for the money type the result is in.
std::int64_t convertFundsForDisplay(std::int64_t amount, std::int32_t moneyType, CCurrencyInfo& currency,
                                    std::int32_t displayMoneyType);

// An amount in minor units of the display type back in the money type.
std::int64_t convertFundsBack(std::int64_t amount, std::int32_t moneyType, std::int32_t displayMoneyType);

// A displayed number (major units of the display type) as an amount of the
// money type, halves rounded up.
std::int64_t displayAmountToFunds(std::int32_t moneyType, std::int32_t displayMoneyType, double displayedAmount);

// Whether the amount shows as something other than zero in the display type.
bool isVisibleAmount(std::int64_t amount, std::int32_t moneyType, std::int32_t displayMoneyType);

} // namespace Vivor::common
