// The notification pump: delivery on the GUI thread from the data model's
// worker, the pause state, and the sinks' queues.

#include "NotificationTestSupport.h"

#include "cdm/core/ClientDataModel.h"
#include "core/notifications/NotificationPump.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/notifications/NotificationSinkBase.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace pumptest {
namespace {

using namespace Vivor;
using namespace notifytest;
using cc::CNotificationPump;
using cc::CNotificationPumpBase;
using cc::CNotificationSinkBase;
using cdm::CClientDataModel;
using cdm::CNotification;

} // namespace

// A sink object that counts the calls and does not take anything.
class CCountingSinkObject : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

public Q_SLOTS:
    void handleCdmNotification() { ++calls; }
};

namespace {

cdm::CDataModelRuntime runtimeWithWorker(bool worker)
{
    cdm::CDataModelRuntime runtime;
    runtime.runWorkerThread = worker;
    return runtime;
}

class NotificationPumpTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { qal::test::CLogCapture::configureAll(); }
};

// Producers on four threads post while the data model's worker runs the
// pump; the sink's owner gets every notification on the GUI thread, in the
// order they entered the data model's queue.
TEST_F(NotificationPumpTest, DeliversOnTheGuiThreadInPostingOrderFromSeveralThreads)
{
    CClientDataModel model("", "", "", runtimeWithWorker(true));
    CNotificationPump pump(&model, false);
    CNotificationSinkBase sink(&model, &pump, false);
    CRecordingOwner owner;
    sink.attachNotifications(&owner);
    pump.resume();

    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::mutex postMutex;
    int ticket = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // The ticket and the post together: the tickets number the queue's order.
                std::lock_guard<std::mutex> lock(postMutex);
                model.postNotification(numbered(cdm::ntTableUpdated, ticket++));
            }
        });
    }
    for (std::thread& producer : producers)
        producer.join();

    ASSERT_TRUE(runEventsUntil([&] { return owner.received.size() >= kThreads * kEach; }));
    drainEvents();
    ASSERT_EQ(owner.received.size(), static_cast<std::size_t>(kThreads * kEach));
    for (int i = 0; i < kThreads * kEach; ++i) {
        EXPECT_EQ(owner.received[i].number, i);
        EXPECT_EQ(owner.received[i].thread, std::this_thread::get_id());
    }
}

// Held while paused, in the data model's queue; delivered in order once the
// pump resumes. Pauses nest; resumes never take the count below zero.
TEST_F(NotificationPumpTest, StartsPausedAndDeliversWhatWaitedOnResume)
{
    CClientDataModel model("", "", "", runtimeWithWorker(true));
    CNotificationPumpBase pump(&model, false);
    CNotificationSinkBase sink(&model, &pump, false);
    CRecordingOwner owner;
    sink.attachNotifications(&owner);
    EXPECT_TRUE(pump.isPaused());

    for (int i = 0; i < 5; ++i)
        model.postNotification(numbered(cdm::ntReady + i, i));
    // Some worker cycles run meanwhile; none delivers.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    drainEvents();
    EXPECT_TRUE(owner.received.empty());
    EXPECT_EQ(model.notifications().size(), 5u);

    pump.resume();
    ASSERT_TRUE(runEventsUntil([&] { return owner.received.size() >= 5; }));
    EXPECT_EQ(owner.numbers(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));

    pump.pause();
    pump.pause();
    pump.resume();
    EXPECT_TRUE(pump.isPaused());
    model.postNotification(numbered(cdm::ntReady, 5));
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    drainEvents();
    EXPECT_EQ(owner.received.size(), 5u);
    pump.resume();
    ASSERT_TRUE(runEventsUntil([&] { return owner.received.size() >= 6; }));

    // A second resume leaves the count at zero: one pause stops delivery.
    pump.resume();
    EXPECT_FALSE(pump.isPaused());
    pump.pause();
    EXPECT_TRUE(pump.isPaused());
}

// A sink object deleted without unregistering is removed on the next
// notification; the other sink still gets it. Without any sink the
// notifications are consumed.
TEST_F(NotificationPumpTest, TwoSinksEachGetEverythingAndAGoneSinkIsDropped)
{
    CClientDataModel model("", "", "", runtimeWithWorker(false));
    CNotificationPumpBase pump(&model, false);
    pump.resume();

    model.postNotification(numbered(cdm::ntReady, 0));
    pump.doWork();
    EXPECT_EQ(model.notifications().size(), 0u);

    CNotificationSinkBase first(&model, &pump, false);
    CNotificationSinkBase second(&model, &pump, false);
    CRecordingOwner firstOwner;
    CRecordingOwner secondOwner;
    first.attachNotifications(&firstOwner);
    second.attachNotifications(&secondOwner);
    auto* counting = new CCountingSinkObject;
    pump.addSink(counting);
    // An object without the slot is unregistered at its first notification.
    QObject noSlot;
    pump.addSink(&noSlot);

    for (int i = 1; i <= 3; ++i)
        model.postNotification(numbered(cdm::ntTableUpdated, i));
    pump.doWork();
    drainEvents();
    EXPECT_EQ(firstOwner.numbers(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(secondOwner.numbers(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(counting->calls, 3);
    EXPECT_EQ(pump.takeSinkNotification(&noSlot), nullptr);

    const QObject* gone = counting;
    delete counting;
    model.postNotification(numbered(cdm::ntTableUpdated, 4));
    pump.doWork();
    drainEvents();
    EXPECT_EQ(firstOwner.numbers().back(), 4);
    EXPECT_EQ(secondOwner.numbers().back(), 4);
    // The queue of the deleted object went with it.
    EXPECT_EQ(pump.takeSinkNotification(const_cast<QObject*>(gone)), nullptr);
}

// Detaching drops what the sink had not taken yet; a new owner attached
// afterwards never sees it.
TEST_F(NotificationPumpTest, DetachDropsTheQueueAndANewOwnerStartsAfresh)
{
    CClientDataModel model("", "", "", runtimeWithWorker(false));
    CNotificationPumpBase pump(&model, false);
    pump.resume();
    CNotificationSinkBase sink(&model, &pump, false);
    CRecordingOwner before;
    CRecordingOwner after;
    sink.attachNotifications(&before);

    model.postNotification(numbered(cdm::ntTableUpdated, 1));
    pump.doWork();
    sink.detachNotifications();
    sink.attachNotifications(&after);
    model.postNotification(numbered(cdm::ntTableUpdated, 2));
    pump.doWork();
    drainEvents();
    EXPECT_TRUE(before.received.empty());
    EXPECT_EQ(after.numbers(), (std::vector<std::int32_t>{2}));
}

// A direct handler runs on the pump's thread before the sinks; what it
// throws is logged and the next handler and the sinks still get it.
TEST_F(NotificationPumpTest, DirectHandlerFailureIsLoggedAndDeliveryGoesOn)
{
    CClientDataModel model("", "", "", runtimeWithWorker(false));
    CNotificationPumpBase pump(&model, false);
    pump.resume();
    CRecordingOwner failing;
    failing.throwOn = [](const CNotification&) { return true; };
    CRecordingOwner quiet;
    pump.addDirectHandler(&failing);
    pump.addDirectHandler(&quiet);
    CNotificationSinkBase sink(&model, &pump, false);
    CRecordingOwner owner;
    sink.attachNotifications(&owner);

    model.postNotification(numbered(cdm::ntReady, 1));
    pump.doWork();
    EXPECT_EQ(failing.received.size(), 1u);
    EXPECT_EQ(quiet.received.size(), 1u);
    drainEvents();
    EXPECT_EQ(owner.received.size(), 1u);
    const auto records = qal::test::CLogCapture::records("CC.NotificationPumpBase");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, "WARN ");
    EXPECT_NE(records[0].message.find("Exception in notification handle Exception "), std::string::npos);
    EXPECT_NE(records[0].message.find("caught. Message: handler failed"), std::string::npos);
}

// The pump in its own thread delivers without the data model's worker.
TEST_F(NotificationPumpTest, OwnThreadModeDelivers)
{
    CClientDataModel model("", "", "", runtimeWithWorker(false));
    CNotificationPumpBase pump(&model, true);
    EXPECT_EQ(model.externalWorker(), nullptr);
    CNotificationSinkBase sink(&model, &pump, false);
    CRecordingOwner owner;
    sink.attachNotifications(&owner);
    pump.resume();
    model.postNotification(numbered(cdm::ntReady, 7));
    ASSERT_TRUE(runEventsUntil([&] { return !owner.received.empty(); }));
    EXPECT_EQ(owner.received[0].number, 7);
}

// A pump destroyed while the data model's worker runs it detaches first and
// waits for the cycle: the worker never runs a freed pump.
TEST_F(NotificationPumpTest, DestroyedWhileTheWorkerRunsIt)
{
    CClientDataModel model("", "", "", runtimeWithWorker(true));
    for (int round = 0; round < 20; ++round) {
        auto pump = std::make_unique<CNotificationPump>(&model, false);
        EXPECT_EQ(model.externalWorker(), pump.get());
        pump->resume();
        for (int i = 0; i < 50; ++i)
            model.postNotification(numbered(cdm::ntTableUpdated, i));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pump.reset();
        EXPECT_EQ(model.externalWorker(), nullptr);
    }
}

} // namespace
} // namespace pumptest

#include "NotificationPumpTest.moc"
