// The pump's hold-back of "TableEvent" messages for table windows that are
// not open yet, on a clock of the test's.

#include "NotificationTestSupport.h"

#include "cdm/core/ClientDataModel.h"
#include "core/notifications/NotificationPump.h"
#include "core/notifications/NotificationSinkBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace holdbacktest {
namespace {

using namespace Vivor;
using namespace notifytest;
using cc::CNotificationPump;
using cc::CNotificationSinkBase;
using cdm::CClientDataModel;

constexpr std::int64_t kStart = 1709294400;

// A model driven by the test, the pump on the test's clock, one sink.
class TableEventHoldBackTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    TableEventHoldBackTest()
        : m_model("", "", "", noWorker()),
          m_pump(&m_model, false, [this] { return m_now.load(); }),
          m_sink(&m_model, &m_pump, false)
    {
        m_sink.attachNotifications(&m_owner);
        m_pump.resume();
    }

    static cdm::CDataModelRuntime noWorker()
    {
        cdm::CDataModelRuntime runtime;
        runtime.runWorkerThread = false;
        return runtime;
    }

    void post(std::unique_ptr<cdm::CNotification> notification) { m_model.postNotification(std::move(notification)); }
    // One pump cycle, and what it delivered reaches the owner.
    void cycle()
    {
        m_pump.doWork();
        drainEvents();
    }
    void advance(std::int64_t seconds) { m_now += seconds; }
    std::vector<std::int32_t> numbers() const { return m_owner.numbers(); }

    std::atomic<std::int64_t> m_now{kStart};
    CClientDataModel m_model;
    CNotificationPump m_pump;
    CNotificationSinkBase m_sink;
    CRecordingOwner m_owner;
};

TEST_F(TableEventHoldBackTest, WindowNames)
{
    EXPECT_EQ(CNotificationPump::tableWindowName(5, false, 3), "5_e");
    EXPECT_EQ(CNotificationPump::tableWindowName(5, true, 3), "5_e_3");
    EXPECT_EQ(CNotificationPump::tableWindowName(4294967295u, true, 0), "4294967295_e_0");
}

// Held until the window opens; then released in arrival order, one per
// fetch, ahead of what the queue holds after the mark. Other notifications
// are not delayed meanwhile.
TEST_F(TableEventHoldBackTest, HeldUntilTheWindowOpensThenReleasedInArrivalOrder)
{
    post(tableEvent(5, 1));
    post(numbered(cdm::ntTableUpdated, 2));
    post(tableEvent(5, 3));
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2}));

    advance(9);
    m_pump.setTableWindowOpened("5_e");
    post(numbered(cdm::ntGameUpdated, 4));
    post(tableEvent(5, 5));
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2, 1, 3, 4, 5}));
}

// More than 10 s without the window: dropped at the next fetch, and not
// delivered when the window opens later. Exactly 10 s still waits.
TEST_F(TableEventHoldBackTest, DroppedAfterTenSecondsWithoutTheWindow)
{
    post(tableEvent(7, 1));
    post(tableEvent(8, 2));
    cycle();
    advance(10);
    cycle();
    m_pump.setTableWindowOpened("8_e");
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2}));

    post(tableEvent(7, 3));
    advance(1);
    cycle();
    m_pump.setTableWindowOpened("7_e");
    cycle();
    // The event of the first second was dropped at 11 s; the later one waited.
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2, 3}));
}

// The entries of one fast-fold table are separate windows.
TEST_F(TableEventHoldBackTest, FastFoldEntriesAreHeldSeparately)
{
    post(tableEvent(9, 1, true, 0));
    post(tableEvent(9, 2, true, 1));
    post(tableEvent(9, 3, false));
    cycle();
    m_pump.setTableWindowOpened("9_e_1");
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2}));
    m_pump.setTableWindowOpened("9_e");
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2, 3}));
}

// Opened and closed before the held events went out: they are dropped; a
// later event is delivered while the opened mark lasts. A window closed and
// then opened again still counts as closed for what was held.
TEST_F(TableEventHoldBackTest, ClosedWindowDropsWhatWasHeld)
{
    post(tableEvent(3, 1));
    cycle();
    m_pump.setTableWindowOpened("3_e");
    m_pump.setTableWindowClosed("3_e");
    post(tableEvent(3, 2));
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2}));

    post(tableEvent(4, 3));
    cycle();
    m_pump.setTableWindowClosed("4_e");
    m_pump.setTableWindowOpened("4_e");
    post(tableEvent(4, 4));
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{2, 4}));
}

// Marks expire after 600 s, but only when another name is marked in the
// same map.
TEST_F(TableEventHoldBackTest, MarksExpireWhenAnotherWindowIsMarked)
{
    m_pump.setTableWindowOpened("1_e");
    advance(600);
    post(tableEvent(1, 1));
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{1}));

    m_pump.setTableWindowOpened("2_e");
    post(tableEvent(1, 2));
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{1}));
    m_pump.setTableWindowOpened("1_e");
    cycle();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{1, 2}));
}

} // namespace
} // namespace holdbacktest
