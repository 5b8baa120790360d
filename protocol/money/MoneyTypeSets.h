#pragma once

// The money-type codes: '_' (no or an unknown money type), 'T' (tournament
// chips) and the 59 money codes of the currencies, in the order of their keys
// "mt.money-01" to "mt.money-59".

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// True for the 61 money-type codes.
bool isMoneyType(std::int32_t code) noexcept;
// True for the 59 money codes ('_' and 'T' excluded).
bool isCurrencyMoneyType(std::int32_t code) noexcept;
// The first byte of the text when it is a money-type code; '_' otherwise.
std::int32_t moneyTypeFromText(const qal::base::CStringUtf8& text) noexcept;

// Every money-type code: '_', 'T', then the money codes in their order.
const std::vector<std::int32_t>& allMoneyTypes();

} // namespace Vivor
