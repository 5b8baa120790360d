#pragma once

// The notification pump: carries the data model's notifications from its
// queue to the receivers on the GUI thread. Each cycle takes the queued
// notifications one by one, calls the direct handlers on the pump's own
// thread, appends the notification to the queue of every registered sink and
// asks each sink, by a queued call of its slot "handleCdmNotification", to
// take it on the sink's thread. The pump runs either on a thread of its own
// (a 20 ms loop) or as the data model's external worker, once per data-model
// cycle after the request time-outs; the client uses the latter.
//
// The pump starts paused: it delivers only between a resume that brings the
// pause count to zero and the next pause. Notifications queued meanwhile wait
// in the data model's queue.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"
#include "cdm/core/ExternalWorker.h"
#include "cdm/core/Notification.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>

namespace Vivor::cdm {
class CDataModelCore;
}

namespace Vivor::cc {

class IQueuedNotificationSink;

class CNotificationPumpBase : public qal::base::system::IRunnable, public cdm::IExternalWorker
{
public:
    // The pause between two cycles of the pump's own thread.
    static constexpr int kCycleMicros = 20000;

    // With ownThread the pump starts its own thread; without it the pump
    // attaches itself to the data model as its external worker.
    CNotificationPumpBase(cdm::CDataModelCore* dataModel, bool ownThread);
    ~CNotificationPumpBase() override;

    CNotificationPumpBase(const CNotificationPumpBase&) = delete;
    CNotificationPumpBase& operator=(const CNotificationPumpBase&) = delete;

    // The own thread's body: a cycle every 20 ms until stopped.
    int run() override;
    // One cycle: every queued notification, unless paused or stopped midway.
    virtual void doWork();
    void work() override { doWork(); }

    void stop() noexcept { m_stopped.store(true); }
    bool isStopped() const noexcept { return m_stopped.load(); }

    // Pauses nest; the pump delivers when the count is back at zero.
    void pause();
    void resume();
    bool isPaused() const noexcept { return m_paused.load(); }

    // Handlers called synchronously by the cycle, with the pump's lock held.
    void addDirectHandler(IQueuedNotificationSink* handler);
    void removeDirectHandler(IQueuedNotificationSink* handler);

    // A sink is a Qt object with the slot "handleCdmNotification"; each
    // call of the slot takes one notification with takeSinkNotification.
    void addSink(QObject* sink);
    // Unregisters the sink and drops its undelivered notifications; with
    // null, every sink whose object is gone.
    void removeSink(QObject* sink);
    // The oldest notification not yet taken by the sink; empty when none.
    std::shared_ptr<cdm::CNotification> takeSinkNotification(QObject* sink);

    // The notification the next cycle would deliver (taken over by the caller).
    std::unique_ptr<cdm::CNotification> nextNotification();

    // Forgets the direct handlers, the sinks and their queues.
    void clear();

    static qal::base::CStringUtf8 notificationTypeName(int type);

protected:
    // For a derived pump: it attaches (startPump) once it is fully built, so
    // that no cycle runs through a half-built object.
    struct CDeferredStart
    {
    };
    CNotificationPumpBase(cdm::CDataModelCore* dataModel, bool ownThread, CDeferredStart);
    void startPump();

    // A notification released from hold-back, delivered before the queue's head.
    virtual std::unique_ptr<cdm::CNotification> takeReleasedNotification() { return nullptr; }
    // True when the pump has taken the notification over (it is moved out)
    // and the cycle must not deliver it now.
    virtual bool holdBackNotification(std::unique_ptr<cdm::CNotification>& /*notification*/) { return false; }

    // Stops the pump and waits until no cycle runs: joins the own thread, or
    // detaches from the data model. A derived pump calls it first in its
    // destructor, before the state its overrides use is gone.
    void shutDown() noexcept;

private:
    // Delivers one notification to the direct handlers and the sinks.
    void deliver(const std::shared_ptr<cdm::CNotification>& notification);
    void callDirectHandlers(const cdm::CNotification& notification);

    qal::base::CRecursiveMutex m_mutex;
    std::unique_ptr<qal::base::system::CThread> m_thread;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_paused{true};
    std::int32_t m_pauseCount = 1;
    cdm::CDataModelCore* m_dataModel;
    bool m_ownThread;
    bool m_shutDown = false;
    std::set<IQueuedNotificationSink*> m_directHandlers;
    // Keyed by the object's address at registration; a dead entry is one
    // whose guarded pointer became null.
    std::map<const QObject*, QPointer<QObject>> m_sinks;
    std::map<const QObject*, std::deque<std::shared_ptr<cdm::CNotification>>> m_sinkQueues;
};

} // namespace Vivor::cc
