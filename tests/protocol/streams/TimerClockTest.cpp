#include "protocol/timing/TimerClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(TimerClock, MicrosecondsOverFrequencyAreUnixSeconds)
{
    const std::time_t before = std::time(nullptr);
    const std::int64_t seconds = Vivor::currentTimeMicros() / Vivor::timerFrequency();
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(Vivor::timerFrequency(), 1000000);
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
}

} // namespace
