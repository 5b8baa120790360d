#pragma once

// The microsecond wall clock of the table timers.

#include <cstdint>

namespace Vivor {

// Seconds times 1,000,000 plus microseconds since the Unix epoch.
std::int64_t currentTimeMicros();

// Ticks per second of currentTimeMicros.
constexpr std::int64_t timerFrequency()
{
    return 1000000;
}

} // namespace Vivor
