#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"
#include "base/datetime/TimeSource.h"

#include "support/ScopedTimeSource.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace qal::base;
using testsupport::CScopedTimeSource;
using testsupport::FakeTimeSource;
using testsupport::CScopedTimeZone;

namespace timesourcetest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// True when the text is within a few seconds of the system's UTC clock.
bool isSystemNow(const CStringUtf8& text)
{
    const std::time_t moment = dateTimeToTime(text);
    const std::time_t now = std::time(nullptr);
    return moment <= now && moment >= now - 2;
}

class TimeSourceTest : public ::testing::Test
{
protected:
    CScopedTimeZone m_zone{"Europe/Berlin"};
};

TEST_F(TimeSourceTest, SystemClockWhenNoneIsInstalled)
{
    EXPECT_TRUE(isSystemNow(currentTimeString()));
    EXPECT_TRUE(isSystemNow(currentDateTime()));
}

TEST_F(TimeSourceTest, InstalledFakeClockDrivesCurrentTime)
{
    {
        CScopedTimeSource clock("2020-02-28 23:59:30");
        EXPECT_EQ(str(currentTimeString()), "2020-02-28 23:59:30");
        EXPECT_EQ(str(currentDateTime()), "2020-02-28 23:59:30");
        EXPECT_EQ(clock.source().timeOffset(), 0);

        struct Step
        {
            double seconds;
            const char* after;
        };
        const Step steps[] = {
            {60.9, "2020-02-29 00:00:30"},  // fractions are dropped
            {-0.9, "2020-02-29 00:00:30"},  // toward zero, not down
            {-31.5, "2020-02-28 23:59:59"},
            {86400, "2020-02-29 23:59:59"},
            {1e300, "2088-03-19 03:14:06"}, // held to the 32-bit range
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.seconds);
            clock.advance(step.seconds);
            EXPECT_EQ(str(currentTimeString()), step.after);
        }
    }
    EXPECT_TRUE(isSystemNow(currentTimeString()));
}

TEST_F(TimeSourceTest, FakeClockWithoutStartTextStartsNow)
{
    FakeTimeSource clock("");
    EXPECT_TRUE(isSystemNow(clock.currentTime()));
}

TEST_F(TimeSourceTest, FakeClockOnTheZeroTextStaysThere)
{
    FakeTimeSource clock(zeroDateTimeString());
    clock.advance(3600);
    EXPECT_EQ(str(clock.currentTime()), "0000-00-00 00:00:00");
}

TEST_F(TimeSourceTest, ReplacingTheSourceDestroysThePreviousOne)
{
    struct CCountedSource : FakeTimeSource
    {
        explicit CCountedSource(int& destroyed) : FakeTimeSource("2001-01-01 00:00:00"), m_destroyed(destroyed) {}
        ~CCountedSource() override { ++m_destroyed; }
        int& m_destroyed;
    };
    int destroyed = 0;
    setTimeSource(std::make_unique<CCountedSource>(destroyed));
    EXPECT_EQ(str(currentTimeString()), "2001-01-01 00:00:00");
    setTimeSource(std::make_unique<FakeTimeSource>("2002-02-02 00:00:00"));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(str(currentTimeString()), "2002-02-02 00:00:00");
    setTimeSource(nullptr);
    EXPECT_TRUE(isSystemNow(currentTimeString()));
}

TEST_F(TimeSourceTest, ReadersSeeWholeTextsWhileTheClockMoves)
{
    CScopedTimeSource clock("2020-01-01 00:00:00");
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back([&] {
            while (!stop) {
                const CStringUtf8 now = currentTimeString();
                if (now.size() != 19 || timeDiff(now, "2020-01-01 00:00:00") < 0)
                    ++badReads;
            }
        });
    }
    for (int i = 0; i < 2000; ++i)
        clock.advance(1);
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(str(currentTimeString()), "2020-01-01 00:33:20");
}

} // namespace
} // namespace timesourcetest
