// Calendar weeks of date-time texts, at the week's boundaries and in several
// local time zones: the texts are UTC and the zone must change nothing.

#include "support/ScopedTimeZone.h"

#include "base/errors/Exception.h"
#include "base/datetime/DateTimeText.h"
#include "game/datetime/WeekWindows.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vivor;
using qal::base::CStringUtf8;

namespace {

std::string text(const CStringUtf8& value)
{
    return value.c_str();
}

std::string moved(const char* date, std::int32_t seconds)
{
    return text(qal::base::addSecondsToTimeString(date, seconds));
}

// UTC, far east and far west of it, and a zone with daylight saving.
const char* const kZones[] = {"UTC0", "ZZZ-13", "YYY+11", "EST5EDT,M3.2.0,M11.1.0"};

class WeekWindows : public ::testing::TestWithParam<const char*>
{
protected:
    testsupport::CScopedTimeZone m_zone{GetParam()};
};

TEST_P(WeekWindows, WeekStarts)
{
    struct SRow
    {
        const char* date;
        std::int64_t sinceStart;
        const char* weekStart;
        const char* previousWeekStart;
    };
    // 2024-03-11 is a Monday.
    const SRow rows[] = {
        {"2024-03-11 00:00:00", 0, "2024-03-11 00:00:00", "2024-03-04 00:00:00"},
        {"2024-03-17 23:59:59", 604799, "2024-03-11 00:00:00", "2024-03-04 00:00:00"},
        {"2024-03-18 00:00:00", 0, "2024-03-18 00:00:00", "2024-03-11 00:00:00"},
        {"2024-03-13 10:30:20", 2 * 86400 + 10 * 3600 + 30 * 60 + 20, "2024-03-11 00:00:00", "2024-03-04 00:00:00"},
        // Across a month and a year end.
        {"2024-01-03 12:00:00", 2 * 86400 + 12 * 3600, "2024-01-01 00:00:00", "2023-12-25 00:00:00"},
        {"2023-01-01 08:00:00", 6 * 86400 + 8 * 3600, "2022-12-26 00:00:00", "2022-12-19 00:00:00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.date);
        const SWeekStarts starts = weekStartTexts(row.date);
        EXPECT_EQ(starts.secondsSinceWeekStart, row.sinceStart);
        EXPECT_EQ(starts.secondsSincePreviousWeekStart, row.sinceStart + 604800);
        EXPECT_EQ(text(starts.weekStart), row.weekStart);
        EXPECT_EQ(text(starts.previousWeekStart), row.previousWeekStart);
    }
}

TEST_P(WeekWindows, NextAndPreviousWeekBoundaries)
{
    const char* const reference = "2024-03-11 00:00:00";
    struct SRow
    {
        std::string date;
        bool next;
        bool previous;
    };
    const SRow rows[] = {
        {reference, true, false},
        {moved(reference, 1), true, false},
        {moved(reference, 604799), true, false},
        {moved(reference, 604800), false, false},
        {moved(reference, -1), false, true},
        {moved(reference, -604799), false, true},
        {moved(reference, -604800), false, false},
        // Missing dates: within the next week, never within the previous one.
        {"0000-00-00 00:00:00", true, false},
        {"1000-01-01 00:00:00", true, false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.date);
        EXPECT_EQ(isWithinNextWeek(row.date.c_str(), reference), row.next);
        EXPECT_EQ(isWithinPreviousWeek(row.date.c_str(), reference), row.previous);
    }
}

TEST_P(WeekWindows, LaterWeek)
{
    struct SRow
    {
        const char* later;
        const char* earlier;
        bool laterWeek;
    };
    const SRow rows[] = {
        {"2024-03-11 00:00:00", "2024-03-10 23:59:59", true},  // Monday after Sunday
        {"2024-03-17 23:59:59", "2024-03-11 00:00:00", false}, // Sunday, Monday of its week
        {"2024-03-17 23:59:59", "2024-03-17 00:00:00", false}, // same day
        {"2024-03-12 10:00:00", "2024-03-05 11:00:00", true},  // same weekday, six days and more apart
        {"2024-03-12 10:00:00", "2024-03-12 09:00:00", false}, // same weekday, same day
        {"2024-03-18 00:00:00", "2024-03-11 00:00:00", true},  // a week apart
        {"2024-03-13 00:00:00", "2024-03-12 00:00:00", false}, // Wednesday after Tuesday
    };
    for (const SRow& row : rows)
        EXPECT_EQ(isInLaterWeek(row.later, row.earlier), row.laterWeek) << row.later << " / " << row.earlier;
}

INSTANTIATE_TEST_SUITE_P(Zones, WeekWindows, ::testing::ValuesIn(kZones));

TEST(WeekWindowsErrors, MalformedDatesThrow)
{
    EXPECT_THROW(weekStartTexts("2024-13-01 00:00:00"), qal::base::ELogicError);
    EXPECT_THROW(isWithinNextWeek("not a date", "2024-03-11 00:00:00"), qal::base::ELogicError);
    EXPECT_THROW(isInLaterWeek("2024-03-11 00:00:00", "2024-02-30 00:00:00"), qal::base::ELogicError);
}

} // namespace
