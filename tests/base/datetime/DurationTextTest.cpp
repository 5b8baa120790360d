#include "base/datetime/DurationText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace qal::base;

namespace {

constexpr std::int32_t kDayHourMinuteSecond = 86400 + 3600 + 60 + 1;

TEST(DurationTextTest, FullAndCompactForms)
{
    struct Row
    {
        std::int32_t seconds;
        const char* full;
        const char* compact;
    };
    const Row rows[] = {
        {0, "00:00:00", "0"},
        {5, "00:00:05", "5"},
        {59, "00:00:59", "59"},
        {65, "00:01:05", "1:05"},
        {600, "00:10:00", "10:00"},
        {3605, "01:00:05", "1:00:05"},
        {36000, "10:00:00", "10:00:00"},
        {86399, "23:59:59", "23:59:59"},
        {86400, "1d 00:00:00", "1d 00:00:00"},
        {kDayHourMinuteSecond, "1d 01:01:01", "1d 01:01:01"},
        // Negative counts keep their leading zero groups.
        {-65, "-00:01:05", "-00:01:05"},
        {-kDayHourMinuteSecond, "-1d 01:01:01", "-1d 01:01:01"},
        {std::numeric_limits<std::int32_t>::max(), "24855d 03:14:07", "24855d 03:14:07"},
        {std::numeric_limits<std::int32_t>::min(), "-24855d 03:14:08", "-24855d 03:14:08"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(std::string(durationText(row.seconds).c_str()), row.full);
        EXPECT_EQ(std::string(compactDurationText(row.seconds).c_str()), row.compact);
    }
}

TEST(DurationTextTest, MinutesAndSeconds)
{
    struct Row
    {
        std::int32_t seconds;
        const char* text;
    };
    const Row rows[] = {
        {125, "2:05"},
        {0, "0:00"},
        {3600, "60:00"}, // minutes are not carried into hours
        {-65, "-1:-05"}, // both parts truncated toward zero
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(std::string(minutesSecondsText(row.seconds).c_str()), row.text);
    }
}

} // namespace
