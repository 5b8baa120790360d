#pragma once

// Whole numbers in skin texts: the leading decimal integer, as atoi reads it
// ("12px" is 12, "abc" is 0), with out-of-range values clamped instead of
// overflowing.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::gui {

std::int32_t leadingSkinInt(const qal::base::CStringUtf8& text);

} // namespace Vivor::gui
