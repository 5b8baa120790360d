#include "base/datetime/DateTimeText.h"

#include "base/errors/Exception.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace qal::base;
using testsupport::CScopedTimeZone;

namespace datetimetexttest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// Every test runs with the local zone pinned to one with daylight-saving
// rules, so that any use of local time shows up as a wrong result.
class DateTimeTextTest : public ::testing::Test
{
protected:
    CScopedTimeZone m_zone{"Europe/Berlin"};
};

// 2021-03-28 02:30:00 does not exist as local time in Berlin (clocks jump from
// 02:00 to 03:00); as UTC it is an ordinary moment.
constexpr const char* kBerlinGapText = "2021-03-28 02:30:00";
constexpr std::time_t kBerlinGapMoment = 1616898600;

TEST_F(DateTimeTextTest, ParsesFieldsWeekdayAndDayOfYear)
{
    struct Row
    {
        const char* text;
        int year, mon, mday, hour, min, sec, wday, yday;
    };
    const Row rows[] = {
        {"2020-02-29 12:34:56", 120, 1, 29, 12, 34, 56, 6, 59},
        {"2020-12-31 23:59:59", 120, 11, 31, 23, 59, 59, 4, 365},
        {"1901-01-01 00:00:00", 1, 0, 1, 0, 0, 0, 2, 0},
        {"2000-02-29 00:00:00", 100, 1, 29, 0, 0, 0, 2, 59},
        {kBerlinGapText, 121, 2, 28, 2, 30, 0, 0, 86},
        // Hours, minutes and seconds beyond their range roll over.
        {"2020-01-01 25:00:00", 120, 0, 2, 1, 0, 0, 4, 1},
        {"2020-12-31 23:59:60", 121, 0, 1, 0, 0, 0, 5, 0},
        {"2020-01-31 00:99:00", 120, 0, 31, 1, 39, 0, 5, 30},
        // The stamp form of rolled log file names: only the date's "-" are checked.
        {"2020-01-02_03-04-05", 120, 0, 2, 3, 4, 5, 4, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::tm t = parseDateTime(row.text);
        EXPECT_EQ(t.tm_year, row.year);
        EXPECT_EQ(t.tm_mon, row.mon);
        EXPECT_EQ(t.tm_mday, row.mday);
        EXPECT_EQ(t.tm_hour, row.hour);
        EXPECT_EQ(t.tm_min, row.min);
        EXPECT_EQ(t.tm_sec, row.sec);
        EXPECT_EQ(t.tm_wday, row.wday);
        EXPECT_EQ(t.tm_yday, row.yday);
    }
}

TEST_F(DateTimeTextTest, RejectsMalformedTextsNamingThem)
{
    const char* const texts[] = {
        "2019-02-29 00:00:00", // not a leap year
        "2100-02-29 00:00:00", // divisible by 100, not by 400
        "2020-13-01 00:00:00", // month 13
        "2020-00-10 00:00:00", // month 0
        "2020-04-31 00:00:00", // beyond a 30-day month
        "2020-01-00 00:00:00", // day 0
        "1900-01-01 00:00:00", // before 1901
        "2020-01-01 00:00:0",  // 18 characters
        "2020-01-01 00:00:000", // 20 characters
        "2020-01-0x 00:00:00", // a day written 0x
        "2020-01-01 00:0x:00", // a minute written 0x
        "2020/01/01 00:00:00", // wrong date separator
        "2020-+1-01 00:00:00", // a sign is not a digit
        "2020-01- 1 00:00:00", // nor a space
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        try {
            parseDateTime(text);
            ADD_FAILURE() << "accepted";
        } catch (const ELogicError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Wrong date time format: ") + text);
        }
        EXPECT_THROW(dateTimeToTime(text), ELogicError);
        EXPECT_THROW(addSecondsToTimeString(text, 1), ELogicError);
    }
}

TEST_F(DateTimeTextTest, ZeroTextIsTheAllZeroTime)
{
    EXPECT_EQ(str(zeroDateTimeString()), "0000-00-00 00:00:00");
    EXPECT_EQ(&zeroDateTimeString(), &zeroDateTimeString());

    const std::tm zero = parseDateTime(zeroDateTimeString());
    const std::tm allZero{};
    EXPECT_EQ(zero.tm_year, 0);
    EXPECT_EQ(zero.tm_mon, 0);
    EXPECT_EQ(zero.tm_mday, 0);
    EXPECT_EQ(zero.tm_hour + zero.tm_min + zero.tm_sec + zero.tm_wday + zero.tm_yday, 0);
    EXPECT_EQ(str(formatDateTime(allZero)), "0000-00-00 00:00:00");
    // Its moment is the day before 1900-01-01.
    EXPECT_EQ(str(timeToDateTimeString(dateTimeToTime(zeroDateTimeString()))), "1899-12-31 00:00:00");
}

TEST_F(DateTimeTextTest, FormatsUtcMoments)
{
    struct Row
    {
        std::time_t moment;
        const char* text;
    };
    const Row rows[] = {
        {0, "1970-01-01 00:00:00"},
        {-1, "1969-12-31 23:59:59"},
        {kBerlinGapMoment, kBerlinGapText},
        {1583020799, "2020-02-29 23:59:59"},
        {253402300800, "10000-01-01 00:00:00"}, // the year is not padded or cut
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(str(timeToDateTimeString(row.moment)), row.text);
    }
    // A moment whose year does not fit the broken-down time gives the zero text.
    EXPECT_EQ(str(timeToDateTimeString(std::numeric_limits<std::time_t>::max())), "0000-00-00 00:00:00");

    std::tm early{};
    early.tm_year = 5 - 1900;
    early.tm_mon = 0;
    early.tm_mday = 2;
    early.tm_hour = 3;
    EXPECT_EQ(str(formatDateTime(early)), "5-01-02 03:00:00");
}

TEST_F(DateTimeTextTest, TextInLocalDaylightSavingGapKeepsItsMoment)
{
    EXPECT_EQ(dateTimeToTime(kBerlinGapText), kBerlinGapMoment);
    const std::tm t = parseDateTime(kBerlinGapText);
    EXPECT_EQ(t.tm_hour, 2);
    EXPECT_EQ(t.tm_min, 30);
    EXPECT_EQ(str(addSecondsToTimeString(kBerlinGapText, 0)), kBerlinGapText);
    EXPECT_EQ(str(addSecondsToTimeString("2021-03-28 01:59:59", 1)), "2021-03-28 02:00:00");
    // One hour of UTC across the local jump is still one hour.
    EXPECT_EQ(timeDiff("2021-03-28 03:00:00", "2021-03-28 02:00:00"), 3600);
    // Autumn: 02:30 local happens twice in Berlin, once in UTC.
    EXPECT_EQ(timeDiff("2021-10-31 03:00:00", "2021-10-31 02:00:00"), 3600);
}

TEST_F(DateTimeTextTest, ResultsDoNotDependOnTheLocalZone)
{
    // Zones with a daylight-saving gap, a half-hour shift, a day-line offset
    // and none at all.
    const char* const zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe",
                                 "Pacific/Kiritimati", "CET-1CEST,M3.5.0,M10.5.0/3"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        CScopedTimeZone pinned(zone);
        EXPECT_EQ(dateTimeToTime(kBerlinGapText), kBerlinGapMoment);
        EXPECT_EQ(dateTimeToTime("2021-03-14 02:30:00"), 1615689000); // New York's gap
        EXPECT_EQ(str(addHoursToTimeString("2021-03-27 02:30:00", 24)), kBerlinGapText);
        EXPECT_EQ(parseDateTime("2021-10-03 02:15:00").tm_hour, 2); // Lord Howe's half-hour gap
        EXPECT_EQ(timeDiff("2021-11-01 00:00:00", "2021-03-01 00:00:00"), 245 * 86400);
    }
}

TEST_F(DateTimeTextTest, ShiftsTextsBySecondsAndHours)
{
    struct Row
    {
        const char* text;
        std::int32_t seconds;
        const char* expected;
    };
    const Row bySeconds[] = {
        {"2020-02-28 23:59:30", 60, "2020-02-29 00:00:30"},
        {"2020-12-31 23:59:59", 1, "2021-01-01 00:00:00"},
        {"2021-03-01 00:00:00", -1, "2021-02-28 23:59:59"},
        {"1970-01-01 00:00:00", -1, "1969-12-31 23:59:59"},
        // Its moment is -1, which timegm also answers on failure.
        {"1969-12-31 23:59:59", 1, "1970-01-01 00:00:00"},
        {"2020-01-01 25:00:00", 0, "2020-01-02 01:00:00"},
        {"2020-01-01 00:00:00", std::numeric_limits<std::int32_t>::max(), "2088-01-19 03:14:07"},
        {"2020-01-01 00:00:00", std::numeric_limits<std::int32_t>::min(), "1951-12-13 20:45:52"},
        {"0000-00-00 00:00:00", 3600, "0000-00-00 00:00:00"},
        {"0000-00-00 00:00:00", -3600, "0000-00-00 00:00:00"},
    };
    for (const Row& row : bySeconds) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(str(addSecondsToTimeString(row.text, row.seconds)), row.expected);
    }

    EXPECT_EQ(str(addHoursToTimeString("2020-02-28 12:00:00", 24)), "2020-02-29 12:00:00");
    EXPECT_EQ(str(addHoursToTimeString("2020-03-01 12:00:00", -48)), "2020-02-28 12:00:00");
    // 2100 is no leap year.
    EXPECT_EQ(str(addHoursToTimeString("2020-01-01 00:00:00", 24LL * 36524)), "2120-01-01 00:00:00");
    EXPECT_EQ(str(addHoursToTimeString(zeroDateTimeString(), 5)), "0000-00-00 00:00:00");
    // Moves that no time can represent give the zero text instead of wrapping.
    EXPECT_EQ(str(addHoursToTimeString("2020-01-01 00:00:00", std::numeric_limits<std::int64_t>::max())),
              "0000-00-00 00:00:00");
    EXPECT_EQ(str(addHoursToTimeString("2020-01-01 00:00:00", std::numeric_limits<std::int64_t>::min())),
              "0000-00-00 00:00:00");
    EXPECT_EQ(str(addHoursToTimeString("2020-01-01 00:00:00", 1LL << 50)), "0000-00-00 00:00:00");
}

TEST_F(DateTimeTextTest, DifferencesInSeconds)
{
    EXPECT_EQ(timeDiff("2020-01-01 00:01:00", "2020-01-01 00:00:00"), 60);
    EXPECT_EQ(timeDiff("2020-01-01 00:00:00", "2020-01-01 00:01:00"), -60);
    EXPECT_EQ(timeDiff("2020-03-01 00:00:00", "2020-02-28 00:00:00"), 2 * 86400);
    EXPECT_EQ(timeDiff("2020-01-01 25:00:00", "2020-01-02 00:00:00"), 3600);
    EXPECT_EQ(timeDiff(zeroDateTimeString(), zeroDateTimeString()), 0);

    // The zero text lies in 1899: against 2020 the difference is beyond 32
    // bits and must not wrap to the opposite sign.
    EXPECT_EQ(timeDiff64(zeroDateTimeString(), "2020-01-01 00:00:00"), -3786912000LL);
    EXPECT_EQ(timeDiff(zeroDateTimeString(), "2020-01-01 00:00:00"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(timeDiff("2020-01-01 00:00:00", zeroDateTimeString()), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(timeDiff("2038-01-19 03:14:07", "1970-01-01 00:00:00"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(timeDiff("2038-01-19 03:14:08", "1970-01-01 00:00:00"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(timeDiff("1970-01-01 00:00:00", "2038-01-19 03:14:08"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(timeDiff("1970-01-01 00:00:00", "2038-01-19 03:14:07"), -2147483647);
}

TEST_F(DateTimeTextTest, DifferenceNamesTheFirstMalformedText)
{
    try {
        timeDiff("2020-01-01 00:00:0x", "2019-02-29 00:00:00");
        FAIL() << "accepted";
    } catch (const ELogicError& e) {
        EXPECT_EQ(std::string(e.what()), "Wrong date time format: 2020-01-01 00:00:0x");
    }
    try {
        timeDiff("2020-01-01 00:00:00", "2019-02-29 00:00:00");
        FAIL() << "accepted";
    } catch (const ELogicError& e) {
        EXPECT_EQ(std::string(e.what()), "Wrong date time format: 2019-02-29 00:00:00");
    }
}

TEST_F(DateTimeTextTest, NowIsTheUtcClock)
{
    const std::time_t before = std::time(nullptr);
    const CStringUtf8 now = utcNowAsString();
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(now.size(), 19u);
    const std::time_t moment = dateTimeToTime(now);
    EXPECT_GE(moment, before);
    EXPECT_LE(moment, after);
}

TEST_F(DateTimeTextTest, LocalZoneQueries)
{
    EXPECT_EQ(localTimeZoneOffset(), -3600);
    EXPECT_TRUE(isDaylightSavingZone());
    CScopedTimeZone::set("America/New_York");
    EXPECT_EQ(localTimeZoneOffset(), 5 * 3600);
    EXPECT_TRUE(isDaylightSavingZone());
    CScopedTimeZone::set("UTC");
    EXPECT_EQ(localTimeZoneOffset(), 0);
    EXPECT_FALSE(isDaylightSavingZone());
}

TEST_F(DateTimeTextTest, ClockTimesOfSecondCounts)
{
    struct Row
    {
        std::int32_t seconds;
        int hour, min, sec;
    };
    const Row rows[] = {
        {3725, 1, 2, 5},
        {90000, 25, 0, 0}, // hours are not carried into days
        {-3725, -1, -2, -5},
        {0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        const std::tm t = clockTimeFromSeconds(row.seconds);
        EXPECT_EQ(t.tm_hour, row.hour);
        EXPECT_EQ(t.tm_min, row.min);
        EXPECT_EQ(t.tm_sec, row.sec);
        EXPECT_EQ(t.tm_year + t.tm_mon + t.tm_mday + t.tm_wday + t.tm_yday, 0);
        EXPECT_EQ(secondsOfClockTime(t), row.seconds);
    }
    // The date fields do not count.
    std::tm dated = parseDateTime("2020-06-15 01:02:05");
    EXPECT_EQ(secondsOfClockTime(dated), 3725);
}

TEST_F(DateTimeTextTest, DifferenceOfSecondCountsIsModular)
{
    EXPECT_EQ(timeDiffSeconds(10, 70), -60);
    EXPECT_EQ(timeDiffSeconds(70, 10), 60);
    EXPECT_EQ(timeDiffSeconds(0, 0xFFFFFFFFu), 1);
    EXPECT_EQ(timeDiffSeconds(0x80000000u, 0), std::numeric_limits<std::int32_t>::min());
}

} // namespace
} // namespace datetimetexttest
