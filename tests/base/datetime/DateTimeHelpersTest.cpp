#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"

#include "base/errors/Exception.h"
#include "support/ScopedTimeSource.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace qal::base;
using testsupport::CScopedTimeSource;
using testsupport::CScopedTimeZone;

namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

class DateTimeHelpersTest : public ::testing::Test
{
protected:
    CScopedTimeZone m_zone{"Europe/Berlin"};
};

TEST_F(DateTimeHelpersTest, EmptyMoment)
{
    EXPECT_EQ(str(initZeroDateTime()), "0000-00-00 00:00:00");

    CStringUtf8 text = utcNowAsString();
    setZeroDateTime(text);
    EXPECT_EQ(str(text), "0000-00-00 00:00:00");

    CStringUtf8 longer("a text well beyond the inline buffer of a string");
    setZeroDateTime(longer);
    EXPECT_EQ(str(longer), "0000-00-00 00:00:00");
}

TEST_F(DateTimeHelpersTest, DifferencesInMilliseconds)
{
    EXPECT_EQ(timeDiffMs("2020-01-01 00:01:00", "2020-01-01 00:00:00"), 60000);
    EXPECT_EQ(timeDiffMs("2020-01-01 00:00:00", "2020-01-01 00:01:00"), -60000);
    // Differences beyond 32-bit seconds are kept whole.
    EXPECT_EQ(timeDiffMs(zeroDateTimeString(), "2020-01-01 00:00:00"), -3786912000000LL);
    EXPECT_EQ(timeDiffMs("2040-01-01 00:00:00", "1970-01-01 00:00:00"), 2208988800000LL);
    EXPECT_THROW(timeDiffMs("2019-02-29 00:00:00", "2020-01-01 00:00:00"), ELogicError);
}

TEST_F(DateTimeHelpersTest, MovesByWholeSeconds)
{
    struct Row
    {
        const char* text;
        std::int64_t milliseconds;
        const char* added;
        const char* subtracted;
    };
    const Row rows[] = {
        {"2020-01-01 00:00:00", 1999, "2020-01-01 00:00:01", "2019-12-31 23:59:59"},
        {"2020-01-01 00:00:00", -1, "2020-01-01 00:00:00", "2020-01-01 00:00:00"},
        {"2020-01-01 00:00:00", 999, "2020-01-01 00:00:00", "2020-01-01 00:00:00"},
        {"2020-01-01 00:00:00", -1000, "2019-12-31 23:59:59", "2020-01-01 00:00:01"},
        {"2020-01-01 00:00:00", 6 * 3600 * 1000, "2020-01-01 06:00:00", "2019-12-31 18:00:00"},
        {"0000-00-00 00:00:00", 5000, "0000-00-00 00:00:00", "0000-00-00 00:00:00"},
        // Durations beyond 32-bit seconds are held to that range.
        {"2020-01-01 00:00:00", std::numeric_limits<std::int64_t>::max(), "2088-01-19 03:14:07",
         "1951-12-13 20:45:52"},
        {"2020-01-01 00:00:00", std::numeric_limits<std::int64_t>::min(), "1951-12-13 20:45:52",
         "2088-01-19 03:14:07"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.milliseconds);
        CStringUtf8 added(row.text);
        addMilliseconds(added, row.milliseconds);
        EXPECT_EQ(str(added), row.added);
        CStringUtf8 subtracted(row.text);
        subtractMilliseconds(subtracted, row.milliseconds);
        EXPECT_EQ(str(subtracted), row.subtracted);
    }
}

// The schedule a rolling log appender computes: the next multiple of a period
// counted from the epoch, found with these helpers over the installed clock.
TEST_F(DateTimeHelpersTest, PeriodBoundaryFromTheInstalledClock)
{
    CScopedTimeSource clock("2021-03-28 02:30:00");
    const CStringUtf8 epoch("1970-01-01 00:00:00");
    const std::int64_t period = 6 * 3600;
    const std::int64_t elapsed = timeDiffMs(currentDateTime(), epoch) / 1000;
    CStringUtf8 next = epoch;
    addMilliseconds(next, (elapsed / period + 1) * period * 1000);
    EXPECT_EQ(str(next), "2021-03-28 06:00:00");

    clock.advance(4 * 3600);
    EXPECT_GE(str(currentDateTime()), str(next));
}

} // namespace
