#pragma once

// A clock that stands still on one date-time text until it is advanced.
// Safe to advance from one thread while others read it.

#include "base/datetime/DateTimeText.h"
#include "base/datetime/TimeSource.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

namespace testsupport {

class FakeTimeSource : public qal::base::ITimeSource
{
public:
    // An empty text starts the clock at the system's current UTC time.
    explicit FakeTimeSource(const qal::base::CStringUtf8& startTime)
        : m_time(startTime.empty() ? qal::base::utcNowAsString() : startTime)
    {
    }

    qal::base::CStringUtf8 currentTime() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_time;
    }

    std::int64_t timeOffset() const override { return 0; }

    // Moves the clock on by a number of seconds, truncated toward zero and
    // held to the 32-bit range.
    void advance(double seconds) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_time = qal::base::addSecondsToTimeString(m_time, truncatedSeconds(seconds));
    }

private:
    static std::int32_t truncatedSeconds(double seconds)
    {
        if (std::isnan(seconds))
            return 0;
        const double whole = std::trunc(seconds);
        if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(whole);
    }

    mutable std::mutex m_mutex;
    qal::base::CStringUtf8 m_time;
};

} // namespace testsupport
