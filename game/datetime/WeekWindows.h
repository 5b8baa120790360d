#pragma once

// Calendar weeks of date-time texts (UTC, "year-month-day hour:minute:second"):
// club and union figures are shown per week, Monday 00:00:00 to Sunday
// 23:59:59. The zero date-time text and "1000-01-01 00:00:00" stand for a
// missing date in the two window tests.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {

struct SWeekStarts
{
    // Seconds since the start of the date's week, and since the start of the
    // week before it.
    std::int64_t secondsSinceWeekStart = 0;
    std::int64_t secondsSincePreviousWeekStart = 0;
    // Those two starts as date-time texts.
    qal::base::CStringUtf8 weekStart;
    qal::base::CStringUtf8 previousWeekStart;
};

// Where the date's week and the week before it start. A malformed date throws
// as the date-time parser does.
SWeekStarts weekStartTexts(const qal::base::CStringUtf8& date);

// True when the date lies at or after the reference and less than seven days
// after it; a missing date counts as within.
bool isWithinNextWeek(const qal::base::CStringUtf8& date, const qal::base::CStringUtf8& reference);

// True when the date lies before the reference and less than seven days before
// it; a missing date never does.
bool isWithinPreviousWeek(const qal::base::CStringUtf8& date, const qal::base::CStringUtf8& reference);

// True when `later` lies in a later week than `earlier`. Meant for a `later`
// that is not before `earlier`.
bool isInLaterWeek(const qal::base::CStringUtf8& later, const qal::base::CStringUtf8& earlier);

} // namespace Vivor
