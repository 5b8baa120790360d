// The worker thread of the data model: its cycle, the keep-alive ping and the
// received-message step.

#include "base/datetime/DateTimeText.h"
#include "base/errors/ExceptionReport.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/Connection.h"
#include "cdm/core/DataModelCore.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/TablesStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableEvent.h"
#include "protocol/records/TableInfoPermanent.h"

#include <unistd.h>

#include <ctime>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM");

// Whole seconds from a date-time text to now; never for the zero text.
std::int64_t secondsSince(const CStringUtf8& time, const CStringUtf8& now)
{
    return qal::base::timeDiff64(now, time);
}

void logTermination()
{
    if (s_logger.isEnabled(qal::base::logging::kLogWarn))
        s_logger.write(qal::base::logging::kLogWarn, qal::base::currentExceptionReport("Termination:"));
}

} // namespace

// The table a "TableEvent" names is one of the stored fast-fold tables.
bool CDataModelCore::isFastFoldTable(const CMessage& tableEvent)
{
    const CTableEvent& event = msg::get(tableEvent, msg::TableEvent::event);
    return m_stores.tables().getTableInfoPermanent(event.tableId).hasTableFlags(CTableFlagsMixin::kFlagF);
}

int CDataModelCore::run()
{
    m_random->seed(static_cast<unsigned int>(std::time(nullptr)));
    while (!m_stop.load()) {
        // Every cycle pauses, a failed one too: a failure that repeats must
        // not turn the worker into a busy loop.
        runCycle();
        usleep(kCycleMicros);
    }
    disconnectAtStop();
    return 0;
}

void CDataModelCore::disconnectAtStop() noexcept
{
    try {
        m_lobbyServer->disconnect();
    } catch (...) {
        try {
            logTermination();
        } catch (...) {
        }
    }
}

void CDataModelCore::runCycle()
{
    cycle();
}

void CDataModelCore::cycle()
{
    // Each step runs whatever the one before it threw: a connection that
    // fails every cycle still has its received messages handled and its
    // requests timed out.
    runStep([this] { stepConnection(); });
    runStep([this] { stepReceivedMessages(); });
    runStep([this] { m_dispatcher->checkRequests(); });
    runStep([this] {
        std::lock_guard<std::recursive_mutex> lock(m_externalWorkerMutex);
        if (IExternalWorker* worker = m_externalWorker.load())
            worker->work();
    });
}

void CDataModelCore::setExternalWorker(IExternalWorker* worker)
{
    std::lock_guard<std::recursive_mutex> lock(m_externalWorkerMutex);
    m_externalWorker.store(worker);
}

template <typename Step>
void CDataModelCore::runStep(Step&& step) noexcept
{
    try {
        step();
    } catch (...) {
        try {
            logCycleFailure();
        } catch (...) {
        }
    }
}

void CDataModelCore::stepConnection()
{
    if (m_keepAlive.load())
        pingServer(m_lobbyServer, *m_dispatcher, false);
    m_lobbyServer->step();
}

void CDataModelCore::stepReceivedMessages()
{
    processReceivedMessages(m_lobbyServer, *m_dispatcher);
}

void CDataModelCore::logCycleFailure()
{
    if (s_logger.isEnabled(qal::base::logging::kLogError))
        s_logger.write(qal::base::logging::kLogError, qal::base::currentExceptionReport(CStringUtf8()));
}

void CDataModelCore::sendPing(bool force)
{
    pingServer(m_lobbyServer, *m_dispatcher, force);
}

void CDataModelCore::pingServer(const CServerRef& server, CDispatcher& dispatcher, bool force)
{
    if (!server || !server->isConnected() || dispatcher.isPingPending(server))
        return;
    if (!force) {
        const std::shared_ptr<CConnection> connection = server->connection();
        if (!connection)
            return;
        const CStringUtf8 received = connection->lastReceivedTime();
        const CStringUtf8 sent = connection->lastSentTime();
        const CStringUtf8& never = qal::base::zeroDateTimeString();
        if (received != never && sent != never) {
            const CStringUtf8 now = m_clock->utcNow();
            const int interval = m_pingIntervalSecs.load();
            if (secondsSince(received, now) < interval && secondsSince(sent, now) < interval)
                return;
        }
    }
    requestClientPing(server, dispatcher);
}

void CDataModelCore::processReceivedMessages(const CServerRef& server, CDispatcher& dispatcher)
{
    while (std::shared_ptr<CMessage> message = server->popReceived()) {
        // The ntMessage goes first, so the pump sees it before whatever the
        // message's handler posts.
        auto notification = std::make_unique<CNotification>(ntMessage, server->id());
        notification->setTag(server->name());
        notification->setIds(server->intList());
        notification->setReply(message->clone());
        if (message->typeId() == msg::TableEvent::kType)
            notification->setUIntParam(ntparam::kIsFastFoldTable, isFastFoldTable(*message) ? 1 : 0);
        postNotification(std::move(notification));
        dispatcher.dispatch(server, message);
    }
}

} // namespace Vivor::cdm
