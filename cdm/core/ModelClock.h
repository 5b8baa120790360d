#pragma once

// The clocks the data model reads: UTC date-time texts for the connection's
// times, the microsecond wall clock for request ages, and a monotonic clock
// for spacing notifications. The data model hands one clock to its connection
// and dispatcher, so a test can move all of them at once.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cdm {

class IModelClock
{
public:
    virtual ~IModelClock() = default;

    // The current UTC date-time text (whole seconds).
    virtual qal::base::CStringUtf8 utcNow() const = 0;
    // Microseconds since the Unix epoch.
    virtual std::int64_t wallMicros() const = 0;
    // Microseconds of a clock that never goes back.
    virtual std::int64_t monotonicMicros() const = 0;
};

// The program's clocks: the date-time text comes from the base library (and
// so follows an installed time source), the rest from the system.
class CSystemModelClock : public IModelClock
{
public:
    qal::base::CStringUtf8 utcNow() const override;
    std::int64_t wallMicros() const override;
    std::int64_t monotonicMicros() const override;
};

} // namespace Vivor::cdm
