#include "core/notifications/NotificationPumpBase.h"

#include "base/errors/ExceptionReport.h"
#include "base/logging/Logger.h"
#include "cdm/core/DataModelCore.h"
#include "core/notifications/NotificationTypeNames.h"
#include "core/notifications/QueuedNotificationSink.h"

#include <unistd.h>

#include <exception>
#include <vector>

namespace Vivor::cc {

using qal::base::CMutexLock;

namespace {

qal::base::logging::CLogger s_logger("CC.NotificationPumpBase");

constexpr const char* kHandlerFailure = "Exception in notification handle";

} // namespace

CNotificationPumpBase::CNotificationPumpBase(cdm::CDataModelCore* dataModel, bool ownThread)
    : CNotificationPumpBase(dataModel, ownThread, CDeferredStart{})
{
    startPump();
}

CNotificationPumpBase::CNotificationPumpBase(cdm::CDataModelCore* dataModel, bool ownThread, CDeferredStart)
    : m_dataModel(dataModel),
      m_ownThread(ownThread)
{
}

void CNotificationPumpBase::startPump()
{
    if (m_ownThread) {
        m_thread = std::make_unique<qal::base::system::CThread>(this);
        m_thread->start();
    } else if (m_dataModel != nullptr) {
        m_dataModel->setExternalWorker(this);
    }
}

CNotificationPumpBase::~CNotificationPumpBase()
{
    shutDown();
    clear();
}

void CNotificationPumpBase::shutDown() noexcept
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    stop();
    if (m_thread) {
        // A thread that cannot be joined would run on in a freed pump: the
        // failure escapes this noexcept function and ends the program.
        m_thread->join();
        m_thread.reset();
    } else if (m_dataModel != nullptr && m_dataModel->externalWorker() == this) {
        // Waits for a cycle that runs on the data model's worker right now.
        m_dataModel->setExternalWorker(nullptr);
    }
}

int CNotificationPumpBase::run()
{
    while (!m_stopped.load()) {
        doWork();
        if (!m_stopped.load())
            usleep(kCycleMicros);
    }
    return 0;
}

void CNotificationPumpBase::doWork()
{
    if (m_stopped.load())
        return;
    while (!m_paused.load()) {
        std::unique_ptr<cdm::CNotification> next = nextNotification();
        if (!next)
            return;
        const std::shared_ptr<cdm::CNotification> notification(std::move(next));
        deliver(notification);
        if (m_stopped.load())
            return;
    }
}

std::unique_ptr<cdm::CNotification> CNotificationPumpBase::nextNotification()
{
    if (std::unique_ptr<cdm::CNotification> released = takeReleasedNotification())
        return released;
    if (m_dataModel == nullptr)
        return nullptr;
    while (std::unique_ptr<cdm::CNotification> head = m_dataModel->notifications().take()) {
        if (!holdBackNotification(head))
            return head;
    }
    return nullptr;
}

void CNotificationPumpBase::deliver(const std::shared_ptr<cdm::CNotification>& notification)
{
    CMutexLock lock(m_mutex.native());
    callDirectHandlers(*notification);
    // The sinks are asked while the lock is held: a sink unregisters itself
    // under this lock before its Qt object goes, so no call is ever posted to
    // an object that is being destroyed.
    std::vector<const QObject*> unreachable;
    bool anyGone = false;
    for (const auto& [address, guarded] : m_sinks) {
        QObject* sink = guarded.data();
        if (sink == nullptr) {
            anyGone = true;
            continue;
        }
        m_sinkQueues[address].push_back(notification);
        if (!QMetaObject::invokeMethod(sink, "handleCdmNotification", Qt::QueuedConnection))
            unreachable.push_back(address);
    }
    for (const QObject* address : unreachable) {
        m_sinks.erase(address);
        m_sinkQueues.erase(address);
    }
    if (anyGone)
        removeSink(nullptr);
}

void CNotificationPumpBase::callDirectHandlers(const cdm::CNotification& notification)
{
    for (IQueuedNotificationSink* handler : m_directHandlers) {
        try {
            handler->handleNotification(&notification);
        } catch (const std::exception& e) {
            QAL_LOG_WARN(s_logger, qal::base::exceptionReport(kHandlerFailure, e));
        } catch (...) {
            QAL_LOG_WARN(s_logger, qal::base::unknownExceptionReport(kHandlerFailure));
        }
    }
}

void CNotificationPumpBase::pause()
{
    CMutexLock lock(m_mutex.native());
    m_paused.store(true);
    ++m_pauseCount;
}

void CNotificationPumpBase::resume()
{
    CMutexLock lock(m_mutex.native());
    if (m_pauseCount-- <= 1) {
        m_pauseCount = 0;
        m_paused.store(false);
    }
}

void CNotificationPumpBase::addDirectHandler(IQueuedNotificationSink* handler)
{
    CMutexLock lock(m_mutex.native());
    m_directHandlers.insert(handler);
}

void CNotificationPumpBase::removeDirectHandler(IQueuedNotificationSink* handler)
{
    CMutexLock lock(m_mutex.native());
    m_directHandlers.erase(handler);
}

void CNotificationPumpBase::addSink(QObject* sink)
{
    if (sink == nullptr)
        return;
    CMutexLock lock(m_mutex.native());
    auto found = m_sinks.find(sink);
    if (found != m_sinks.end() && !found->second.isNull())
        return;
    // A dead entry at the same address belonged to an object that is gone:
    // its notifications are not the new sink's.
    m_sinkQueues.erase(sink);
    m_sinks[sink] = QPointer<QObject>(sink);
}

void CNotificationPumpBase::removeSink(QObject* sink)
{
    CMutexLock lock(m_mutex.native());
    if (sink != nullptr) {
        m_sinks.erase(sink);
        m_sinkQueues.erase(sink);
        return;
    }
    for (auto it = m_sinks.begin(); it != m_sinks.end();) {
        if (it->second.isNull()) {
            m_sinkQueues.erase(it->first);
            it = m_sinks.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<cdm::CNotification> CNotificationPumpBase::takeSinkNotification(QObject* sink)
{
    CMutexLock lock(m_mutex.native());
    auto found = m_sinkQueues.find(sink);
    if (found == m_sinkQueues.end())
        return nullptr;
    std::shared_ptr<cdm::CNotification> oldest = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty())
        m_sinkQueues.erase(found);
    return oldest;
}

void CNotificationPumpBase::clear()
{
    CMutexLock lock(m_mutex.native());
    m_directHandlers.clear();
    m_sinks.clear();
    m_sinkQueues.clear();
}

qal::base::CStringUtf8 CNotificationPumpBase::notificationTypeName(int type)
{
    return cc::notificationTypeName(type);
}

} // namespace Vivor::cc
