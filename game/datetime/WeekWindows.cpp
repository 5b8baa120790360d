#include "game/datetime/WeekWindows.h"

#include "base/datetime/DateTimeText.h"

#include <ctime>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::int64_t kSecondsOfDay = 86400;
constexpr std::int64_t kSecondsOfWeek = 7 * kSecondsOfDay;

bool isNoDate(const CStringUtf8& date)
{
    return date == qal::base::zeroDateTimeString() || date == "1000-01-01 00:00:00";
}

// Monday 1 to Sunday 7.
int isoWeekday(const std::tm& time)
{
    return time.tm_wday == 0 ? 7 : time.tm_wday;
}

// date minus reference in seconds; 0 for a missing date.
std::int64_t secondsFrom(const CStringUtf8& date, const CStringUtf8& reference)
{
    return isNoDate(date) ? 0 : qal::base::timeDiff64(date, reference);
}

} // namespace

SWeekStarts weekStartTexts(const CStringUtf8& date)
{
    const std::tm time = qal::base::parseDateTime(date);
    SWeekStarts starts;
    starts.secondsSinceWeekStart = time.tm_sec + time.tm_min * 60 + time.tm_hour * 3600 +
        (isoWeekday(time) - 1) * kSecondsOfDay;
    starts.secondsSincePreviousWeekStart = starts.secondsSinceWeekStart + kSecondsOfWeek;
    starts.weekStart =
        qal::base::addSecondsToTimeString(date, -static_cast<std::int32_t>(starts.secondsSinceWeekStart));
    starts.previousWeekStart =
        qal::base::addSecondsToTimeString(date, -static_cast<std::int32_t>(starts.secondsSincePreviousWeekStart));
    return starts;
}

bool isWithinNextWeek(const CStringUtf8& date, const CStringUtf8& reference)
{
    const std::int64_t seconds = secondsFrom(date, reference);
    return seconds >= 0 && seconds < kSecondsOfWeek;
}

bool isWithinPreviousWeek(const CStringUtf8& date, const CStringUtf8& reference)
{
    const std::int64_t seconds = secondsFrom(date, reference);
    return seconds < 0 && seconds > -kSecondsOfWeek;
}

bool isInLaterWeek(const CStringUtf8& later, const CStringUtf8& earlier)
{
    const std::int64_t seconds = qal::base::timeDiff64(later, earlier);
    if (seconds >= kSecondsOfWeek)
        return true;
    const int laterDay = isoWeekday(qal::base::parseDateTime(later));
    const int earlierDay = isoWeekday(qal::base::parseDateTime(earlier));
    return laterDay < earlierDay || (laterDay == earlierDay && seconds >= kSecondsOfDay);
}

} // namespace Vivor
