#include "base/datetime/DateTimeText.h"

#include "base/errors/Exception.h"

#include <cstdio>
#include <limits>

namespace qal::base {

namespace {

constexpr std::size_t kDateTimeTextLength = 19;

[[noreturn]] void throwWrongFormat(const CStringUtf8& text)
{
    throw ELogicError(concatenate("Wrong date time format: ", text));
}

// Reads count characters as a decimal number; false when any of them is not a digit.
bool readDigits(const char* text, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isLastSecondBefore1970(const std::tm& time)
{
    return time.tm_year == 69 && time.tm_mon == 11 && time.tm_mday == 31 && time.tm_hour == 23
        && time.tm_min == 59 && time.tm_sec == 59;
}

// timegm answers -1 both for failure and for 1969-12-31 23:59:59; only the
// first is a failure.
bool utcTimeOf(std::tm time, std::time_t& result)
{
    result = timegm(&time);
    return result != -1 || isLastSecondBefore1970(time);
}

// The moment of a date-time text; parse errors propagate, false when the
// moment cannot be represented.
bool momentOf(const CStringUtf8& text, std::time_t& result)
{
    return utcTimeOf(parseDateTime(text), result);
}

CStringUtf8 movedText(const CStringUtf8& text, std::int64_t seconds)
{
    if (text == zeroDateTimeString())
        return zeroDateTimeString();
    std::time_t moment = 0;
    std::time_t moved = 0;
    if (!momentOf(text, moment) || __builtin_add_overflow(moment, seconds, &moved))
        return zeroDateTimeString();
    return timeToDateTimeString(moved);
}

} // namespace

const CStringUtf8& zeroDateTimeString()
{
    // Never destroyed, so that code running at exit (logging) can still use it.
    static const CStringUtf8* const zero = new CStringUtf8("0000-00-00 00:00:00");
    return *zero;
}

CStringUtf8 utcNowAsString()
{
    const std::time_t now = std::time(nullptr);
    std::tm broken{};
    if (gmtime_r(&now, &broken) == nullptr)
        throw ELogicError("The call to gmtime_r in utcNowAsString() has failed.");
    return formatDateTime(broken);
}

CStringUtf8 formatDateTime(const std::tm& time)
{
    if (time.tm_year == 0 && time.tm_mon == 0 && time.tm_mday == 0 && time.tm_hour == 0 && time.tm_min == 0
        && time.tm_sec == 0) {
        return zeroDateTimeString();
    }
    // Wide enough for every field at its int extreme.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%lld-%02lld-%02d %02d:%02d:%02d", 1900LL + time.tm_year,
                  static_cast<long long>(time.tm_mon) + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return CStringUtf8(buffer);
}

CStringUtf8 timeToDateTimeString(std::time_t time)
{
    std::tm broken{};
    if (gmtime_r(&time, &broken) == nullptr)
        return zeroDateTimeString();
    return formatDateTime(broken);
}

std::tm parseDateTime(const CStringUtf8& text)
{
    std::tm result{};
    if (text == zeroDateTimeString())
        return result;

    const char* p = text.c_str();
    if (text.size() != kDateTimeTextLength || p[4] != '-' || p[7] != '-')
        throwWrongFormat(text);
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!readDigits(p, 4, year) || !readDigits(p + 5, 2, month) || !readDigits(p + 8, 2, day)
        || !readDigits(p + 11, 2, hour) || !readDigits(p + 14, 2, minute) || !readDigits(p + 17, 2, second)) {
        throwWrongFormat(text);
    }
    if (year < 1901 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throwWrongFormat(text);

    result.tm_year = year - 1900;
    result.tm_mon = month - 1;
    result.tm_mday = day;
    result.tm_hour = hour;
    result.tm_min = minute;
    result.tm_sec = second;
    // Normalised as UTC: fills the weekday and the day of the year and rolls
    // hours, minutes and seconds over. The local zone must not take part, or a
    // text inside a daylight-saving gap would move by an hour.
    timegm(&result);
    return result;
}

std::time_t dateTimeToTime(const CStringUtf8& text)
{
    std::tm broken = parseDateTime(text);
    return timegm(&broken);
}

CStringUtf8 addSecondsToTimeString(const CStringUtf8& text, std::int32_t seconds)
{
    return movedText(text, seconds);
}

CStringUtf8 addHoursToTimeString(const CStringUtf8& text, std::int64_t hours)
{
    // A product beyond 64 bits saturates; the move then fails like any other
    // moment that cannot be represented.
    std::int64_t seconds = 0;
    if (__builtin_mul_overflow(hours, std::int64_t{3600}, &seconds))
        seconds = hours > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return movedText(text, seconds);
}

std::int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b)
{
    const std::tm brokenA = parseDateTime(a);
    const std::tm brokenB = parseDateTime(b);
    std::time_t momentA = 0;
    std::time_t momentB = 0;
    if (!utcTimeOf(brokenA, momentA))
        throw EInvalidArgument(concatenate("timeDiff wrong argument: ", a));
    if (!utcTimeOf(brokenB, momentB))
        throw EInvalidArgument(concatenate("timeDiff wrong argument: ", b));
    return static_cast<std::int64_t>(momentA) - static_cast<std::int64_t>(momentB);
}

std::int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b)
{
    const std::int64_t difference = timeDiff64(a, b);
    if (difference > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (difference < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}

long localTimeZoneOffset()
{
    tzset();
    return timezone;
}

bool isDaylightSavingZone()
{
    tzset();
    return daylight != 0;
}

std::int32_t timeDiffSeconds(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b);
}

std::tm clockTimeFromSeconds(std::int32_t seconds)
{
    std::tm result{};
    result.tm_hour = seconds / 3600;
    result.tm_min = seconds % 3600 / 60;
    result.tm_sec = seconds % 60;
    return result;
}

std::int32_t secondsOfClockTime(const std::tm& time)
{
    const std::int64_t seconds = std::int64_t{time.tm_hour} * 3600 + std::int64_t{time.tm_min} * 60 + time.tm_sec;
    return static_cast<std::int32_t>(seconds);
}

} // namespace qal::base
