#pragma once

// The program's replaceable clock. currentTimeString() asks the installed time
// source when there is one and the system clock otherwise. The client installs
// none; tests install a clock of their own to drive time-dependent code (schedules,
// time-outs) without waiting.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace qal::base {

class ITimeSource
{
public:
    virtual ~ITimeSource();
    // The current UTC date-time text.
    virtual CStringUtf8 currentTime() const = 0;
    // Seconds between this clock and the system clock.
    virtual std::int64_t timeOffset() const = 0;
    // Moves the clock on by a number of seconds (truncated toward zero).
    virtual void advance(double seconds) = 0;
};

// Installs the program's time source, destroying the previous one; nullptr
// goes back to the system clock. The installed source is freed at exit.
void setTimeSource(std::unique_ptr<ITimeSource> source);

} // namespace qal::base
