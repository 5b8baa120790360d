#include "scl/timers/Timer.h"
#include "scl/timers/TimerEvents.h"
#include "scl/timers/TimersHolder.h"

#include "support/QtEventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using namespace Vivor::scl;

namespace timerstest {
namespace {

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An owner of one timer that records what it hears.
struct RecordingOwner : ITimerEvents
{
    std::vector<std::int32_t> fired;
    std::vector<std::int32_t> removed;
    std::function<void(CTimer&)> onFire;

    void onTimerFired(CTimer& timer) override
    {
        fired.push_back(timer.id());
        if (onFire)
            onFire(timer);
    }
    void timerRemoved(CTimer& timer) override { removed.push_back(timer.id()); }
};

// A holder that records its timers' turns and passes them on.
struct RecordingHolder : CTimersHolder
{
    std::map<std::int32_t, int> fired;
    std::vector<std::int32_t> removed;
    std::function<void(CTimer&)> onFire;

    void onTimerFired(CTimer& timer) override
    {
        ++fired[timer.id()];
        if (onFire)
            onFire(timer);
        else
            CTimersHolder::onTimerFired(timer);
    }
    void timerRemoved(CTimer& timer) override
    {
        removed.push_back(timer.id());
        CTimersHolder::timerRemoved(timer);
    }
};

class TimersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testsupport::ensureCoreApplication("scl_tests"); }
};

TEST_F(TimersTest, SingleShotFiresOnceAndRepeatingKeepsFiring)
{
    RecordingOwner owner;
    CTimer once(&owner, 1);
    CTimer again(&owner, 2);
    once.start(5, false);
    again.start(5, true);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return std::count(owner.fired.begin(), owner.fired.end(), 2) >= 4; }));
    runEventsFor(30);
    EXPECT_EQ(std::count(owner.fired.begin(), owner.fired.end(), 1), 1);
    EXPECT_TRUE(owner.removed.empty());
    EXPECT_TRUE(again.isAlive());
}

TEST_F(TimersTest, KillingTwiceReportsTheEndOnceAndNothingFiresAfter)
{
    RecordingOwner owner;
    CTimer timer(&owner, 3);
    timer.start(5, true);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !owner.fired.empty(); }));
    timer.kill();
    timer.kill();
    const auto firedBefore = owner.fired.size();
    runEventsFor(40);
    EXPECT_EQ(owner.fired.size(), firedBefore);
    EXPECT_EQ(owner.removed, std::vector<std::int32_t>{3});
    EXPECT_FALSE(timer.isAlive());
}

TEST_F(TimersTest, RestartReplacesTheQtTimerAndReportsTheOldOneGone)
{
    RecordingOwner owner;
    CTimer timer(&owner, 4);
    timer.start(10000, true);
    timer.start(5, false);
    EXPECT_EQ(owner.removed, std::vector<std::int32_t>{4});
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !owner.fired.empty(); }));
    runEventsFor(30);
    EXPECT_EQ(owner.fired.size(), 1u);
}

TEST_F(TimersTest, KilledFromItsOwnCallbackStopsAtOnce)
{
    RecordingOwner owner;
    CTimer timer(&owner, 5);
    owner.onFire = [](CTimer& fired) { fired.kill(); };
    timer.start(5, true);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !owner.fired.empty(); }));
    runEventsFor(40);
    EXPECT_EQ(owner.fired.size(), 1u);
    EXPECT_EQ(owner.removed.size(), 1u);
}

TEST_F(TimersTest, DestroyingARunningTimerReportsItsEnd)
{
    RecordingOwner owner;
    {
        CTimer timer(&owner, 6);
        timer.start(5, true);
    }
    runEventsFor(30);
    EXPECT_TRUE(owner.fired.empty());
    EXPECT_EQ(owner.removed, std::vector<std::int32_t>{6});
}

TEST_F(TimersTest, PausedTimerWaitsAndResumesWithAFullInterval)
{
    RecordingOwner owner;
    CTimer timer(&owner, 7);
    timer.start(20, true);
    timer.pause();
    EXPECT_TRUE(timer.isAlive());
    runEventsFor(60);
    EXPECT_TRUE(owner.fired.empty());
    timer.resume();
    EXPECT_TRUE(testsupport::runEventsUntil([&] { return !owner.fired.empty(); }));
}

TEST_F(TimersTest, HolderSettingAnIdTwiceKeepsOnlyTheSecondTimer)
{
    RecordingHolder holder;
    CTimer* first = holder.setTimer(7, 10000, true);
    CTimer* second = holder.setTimer(7, 5, true);
    EXPECT_EQ(holder.removed, std::vector<std::int32_t>{7});
    EXPECT_EQ(holder.findTimer(7), second);
    (void)first; // deleted by now
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return holder.fired[7] >= 2; }));
    EXPECT_EQ(holder.removed.size(), 1u);
}

TEST_F(TimersTest, HolderDropsASingleShotTimerAfterItFired)
{
    RecordingHolder holder;
    holder.setTimer(1, 5, false);
    holder.setTimer(2, 5, true);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return holder.fired[1] == 1 && holder.fired[2] >= 2; }));
    EXPECT_EQ(holder.findTimer(1), nullptr);
    EXPECT_NE(holder.findTimer(2), nullptr);
    runEventsFor(30);
    EXPECT_EQ(holder.fired[1], 1);
}

TEST_F(TimersTest, HolderTimerKilledOrReplacedInsideItsOwnCallback)
{
    struct Row
    {
        const char* name;
        bool replace;
    };
    for (const Row row : {Row{"killTimer", false}, Row{"setTimer", true}}) {
        SCOPED_TRACE(row.name);
        RecordingHolder holder;
        holder.onFire = [&holder, &row](CTimer& timer) {
            if (timer.id() != 9)
                return;
            holder.onFire = nullptr;
            if (row.replace)
                holder.setTimer(9, 10000, true);
            else
                holder.killTimer(9);
        };
        holder.setTimer(9, 5, true);
        ASSERT_TRUE(testsupport::runEventsUntil([&] { return holder.fired[9] == 1; }));
        runEventsFor(40);
        EXPECT_EQ(holder.fired[9], 1);
        EXPECT_EQ(holder.removed, std::vector<std::int32_t>{9});
        EXPECT_EQ(holder.findTimer(9) != nullptr, row.replace);
    }
}

TEST_F(TimersTest, HolderPauseResumeAndUnknownIds)
{
    RecordingHolder holder;
    holder.killTimer(42);
    EXPECT_TRUE(holder.removed.empty());
    holder.setTimer(1, 15, true);
    holder.setTimer(2, 15, true);
    holder.pauseAllTimers();
    runEventsFor(50);
    EXPECT_TRUE(holder.fired.empty());
    holder.resumeAllTimers();
    EXPECT_TRUE(testsupport::runEventsUntil([&] { return holder.fired[1] >= 1 && holder.fired[2] >= 1; }));
}

TEST_F(TimersTest, DestroyedHolderStopsEveryTimer)
{
    int fired = 0;
    {
        RecordingHolder holder;
        holder.onFire = [&fired](CTimer&) { ++fired; };
        holder.setTimer(1, 5, true);
        holder.setTimer(2, 5, false);
    }
    runEventsFor(40);
    EXPECT_EQ(fired, 0);
}

} // namespace
} // namespace timerstest
