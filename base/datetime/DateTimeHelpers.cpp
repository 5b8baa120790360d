#include "base/datetime/DateTimeHelpers.h"

#include "base/datetime/DateTimeText.h"

#include <cmath>
#include <limits>

namespace qal::base {

namespace {

// Whole seconds of a duration in milliseconds, truncated toward zero and held
// within the 32-bit range that the seconds arithmetic takes.
std::int32_t wholeSeconds(std::int64_t milliseconds)
{
    const double seconds = std::trunc(static_cast<double>(milliseconds) / 1000.0);
    if (seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

} // namespace

CStringUtf8 initZeroDateTime()
{
    return zeroDateTimeString();
}

void setZeroDateTime(CStringUtf8& text)
{
    const CStringUtf8& zero = zeroDateTimeString();
    text.assign(zero.c_str(), zero.size());
}

std::int64_t timeDiffMs(const CStringUtf8& a, const CStringUtf8& b)
{
    // The full 64-bit difference: 32-bit seconds would wrap for moments more
    // than 68 years apart (the empty moment against any current time).
    return timeDiff64(a, b) * 1000;
}

void addMilliseconds(CStringUtf8& text, std::int64_t milliseconds)
{
    text = addSecondsToTimeString(text, wholeSeconds(milliseconds));
}

void subtractMilliseconds(CStringUtf8& text, std::int64_t milliseconds)
{
    const std::int64_t negated = milliseconds == std::numeric_limits<std::int64_t>::min()
        ? std::numeric_limits<std::int64_t>::max()
        : -milliseconds;
    text = addSecondsToTimeString(text, wholeSeconds(negated));
}

CStringUtf8 currentDateTime()
{
    return currentTimeString();
}

} // namespace qal::base
