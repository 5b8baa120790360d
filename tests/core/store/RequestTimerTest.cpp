#include "core/store/RequestTimer.h"

#include "support/QtEventWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Vivor::cc;

namespace requesttimertest {
namespace {

TEST(RequestTimerTest, FiresOnceOnTheEventLoopAndNeverAfterItsEnd)
{
    testsupport::ensureCoreApplication("core_store_tests");
    std::unique_ptr<IRequestTimer> timer = qtRequestTimerFactory()();
    int fired = 0;
    timer->start(std::chrono::milliseconds(20), [&] { ++fired; });
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(testsupport::runEventsUntil([&] { return fired == 1; }, 5000));
    testsupport::runEventsUntil([] { return false; }, 100);
    EXPECT_EQ(1, fired);
    EXPECT_FALSE(timer->isActive());

    // Stopped, or destroyed while running: the callback is not called.
    timer->start(std::chrono::milliseconds(20), [&] { ++fired; });
    timer->stop();
    auto dropped = qtRequestTimerFactory()();
    dropped->start(std::chrono::milliseconds(20), [&] { ++fired; });
    dropped.reset();
    testsupport::runEventsUntil([] { return false; }, 150);
    EXPECT_EQ(1, fired);

    // A callback may end its own timer.
    timer->start(std::chrono::milliseconds(10), [&] {
        ++fired;
        timer.reset();
    });
    EXPECT_TRUE(testsupport::runEventsUntil([&] { return timer == nullptr; }, 5000));
    EXPECT_EQ(2, fired);
}

} // namespace
} // namespace requesttimertest
