#pragma once

// The texts in which the player's server-stored options travel (the "value"
// of each CustomOptionsQuery record): a flag as "1" or "0", integers in
// decimal, a floating-point value with at most 13 significant digits ("%0.13g").

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cdm {

qal::base::CStringUtf8 optionValueText(bool value);
qal::base::CStringUtf8 optionValueText(std::int32_t value);
qal::base::CStringUtf8 optionValueText(std::uint32_t value);
qal::base::CStringUtf8 optionValueText(std::int64_t value);
qal::base::CStringUtf8 optionValueText(double value);

} // namespace Vivor::cdm
