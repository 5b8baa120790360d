#pragma once

// Moments in time as texts: UTC, "year-month-day hour:minute:second" in 19
// characters, with "0000-00-00 00:00:00" standing for no time at all. These
// functions make such texts from the clock and from system times, read them
// back with validation, move them by seconds or hours and measure the seconds
// between two of them. Every conversion is UTC; the local time zone never
// changes a result.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <ctime>

namespace qal::base {

// The zero text "0000-00-00 00:00:00": one program-wide constant.
const CStringUtf8& zeroDateTimeString();

// The system clock's current UTC time as a date-time text. Throws ELogicError
// when the C library cannot break the time down.
CStringUtf8 utcNowAsString();

// The installed time source's text when one is installed (see TimeSource.h),
// else utcNowAsString().
CStringUtf8 currentTimeString();

// The date-time text of a broken-down time; the all-zero broken-down time
// gives the zero text. The year is written without padding, the other fields
// with two digits.
CStringUtf8 formatDateTime(const std::tm& time);

// The date-time text of a time_t; the zero text when it cannot be broken down.
CStringUtf8 timeToDateTimeString(std::time_t time);

// Reads a date-time text into a broken-down UTC time, weekday (0 Sunday) and
// day of the year included; hours, minutes and seconds beyond their range roll
// over into the next unit. The zero text gives the all-zero broken-down time.
// Only the two "-" of the date are checked among the separators. Throws
// ELogicError "Wrong date time format: <text>" for a field that is not all
// digits, a year below 1901, a month outside 1..12 or a day outside the month.
std::tm parseDateTime(const CStringUtf8& text);

// The time_t of a date-time text (the zero text gives 1899-12-31 00:00:00).
// Malformed texts throw as parseDateTime does.
std::time_t dateTimeToTime(const CStringUtf8& text);

// The text moved by a number of seconds or hours. The zero text, and a text
// whose moment cannot be represented, give the zero text.
CStringUtf8 addSecondsToTimeString(const CStringUtf8& text, std::int32_t seconds);
CStringUtf8 addHoursToTimeString(const CStringUtf8& text, std::int64_t hours);

// a minus b in seconds. Malformed texts throw as parseDateTime does; a moment
// that cannot be represented throws EInvalidArgument "timeDiff wrong argument:
// <text>" (a is checked before b).
std::int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b);
// The same, saturated to the 32-bit range (the zero text against a current
// time lies beyond it).
std::int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b);

// The C library's view of the local zone: seconds west of UTC, and whether the
// zone has daylight-saving rules.
long localTimeZoneOffset();
bool isDaylightSavingZone();

// a minus b for 32-bit second counts, taken modulo 2^32.
std::int32_t timeDiffSeconds(std::uint32_t a, std::uint32_t b);

// A broken-down time holding only a clock reading: hours (not carried into
// days), minutes and seconds of a second count, truncated toward zero, so a
// negative count gives negative fields. Every other field is 0.
std::tm clockTimeFromSeconds(std::int32_t seconds);
// hour x 3600 + minute x 60 + second; the date fields are ignored.
std::int32_t secondsOfClockTime(const std::tm& time);

} // namespace qal::base
