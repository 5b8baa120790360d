#pragma once

// Short texts of second counts, as timers and tables show them.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace qal::base {

// "m:ss": 125 gives "2:05".
CStringUtf8 minutesSecondsText(std::int32_t seconds);

// "[-][<days>d ]hh:mm:ss": 90061 gives "1d 01:01:01", -65 gives "-00:01:05".
CStringUtf8 durationText(std::int32_t seconds);

// durationText without its leading zero groups and leading zero: 65 gives
// "1:05", 5 gives "5", 0 gives "0"; negative counts keep the full form.
CStringUtf8 compactDurationText(std::int32_t seconds);

} // namespace qal::base
