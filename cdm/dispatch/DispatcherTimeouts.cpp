// The dispatcher's time-out check: requests that waited too long fail with a
// made-up "Result"; a server that has stopped answering gets its other
// requests denied and its connection re-established.

#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/Connection.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/ModelHost.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/dispatch/DispatcherLog.h"
#include "protocol/messages/Message.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;
using qal::base::logging::kLogInfo;
using qal::base::logging::kLogWarn;

namespace {

constexpr double kMicrosPerSecond = 1000000.0;

// "%0.13g", as seconds are written in the log.
CStringUtf8 secondsText(double seconds)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.13g", seconds);
    return CStringUtf8(buffer);
}

} // namespace

double CDispatcher::ageOf(const CPendingRequest& request) const
{
    return static_cast<double>(m_dataModel.clock().wallMicros() - request.m_sentAt) / kMicrosPerSecond;
}

void CDispatcher::checkRequests()
{
    CMutexLock lock(m_mutex.native());
    auto& logger = dispatcherLogger();
    const std::int64_t now = m_dataModel.clock().wallMicros();

    std::vector<std::pair<std::uint32_t, CServerRef>> failures;
    std::vector<CServerRef> timedOut;
    const auto isTimedOut = [&timedOut](const CServerRef& server) {
        return std::find(timedOut.begin(), timedOut.end(), server) != timedOut.end();
    };

    // 1. Requests past their own time-out.
    for (const auto& [id, entry] : m_pendingRequests) {
        int limit = m_timeoutSecs;
        if (entry.m_request->typeId() == msg::ClientPing::kType)
            limit = std::min(m_timeoutSecs, m_dataModel.pingIntervalSecs());
        if (static_cast<double>(now - entry.m_sentAt) / kMicrosPerSecond <= limit)
            continue;

        QAL_LOG_WARN(logger, concat(CStringUtf8("Request timeout "), entry.m_request->dumpShort(kClientProtocolVersion)));
        failures.emplace_back(id, entry.m_server);
        if (!entry.m_server || isTimedOut(entry.m_server))
            continue;

        const std::shared_ptr<CConnection> connection = entry.m_server->connection();
        const CStringUtf8 lastReceived =
            connection ? connection->lastReceivedTime() : qal::base::zeroDateTimeString();
        if (lastReceived == qal::base::zeroDateTimeString()) {
            timedOut.push_back(entry.m_server);
            if (logger.isEnabled(kLogWarn)) {
                CStringUtf8 text("Timeouted server: ");
                text += entry.m_server->description();
                text += ", no messages received yet";
                logger.write(kLogWarn, text);
            }
            continue;
        }
        const double silence =
            static_cast<double>(qal::base::timeDiffMs(m_dataModel.clock().utcNow(), lastReceived)) / 1000.0;
        if (silence >= m_timeoutSecs) {
            timedOut.push_back(entry.m_server);
            if (logger.isEnabled(kLogWarn)) {
                CStringUtf8 text("Timeouted server: ");
                text += entry.m_server->description();
                text += ", last msg received ";
                text += secondsText(silence);
                text += " seconds ago";
                logger.write(kLogWarn, text);
            }
        }
    }

    // 2. The other requests of a server that stopped answering.
    for (const auto& [id, entry] : m_pendingRequests) {
        if (!entry.m_server || !isTimedOut(entry.m_server))
            continue;
        const bool listed = std::any_of(failures.begin(), failures.end(),
                                        [id = id](const auto& failure) { return failure.first == id; });
        if (listed)
            continue;
        if (logger.isEnabled(kLogWarn)) {
            CStringUtf8 text("Request denied because other request timeout has been occurred before\n");
            text += entry.m_request->dump(static_cast<std::uint32_t>(-1));
            logger.write(kLogWarn, text);
        }
        failures.emplace_back(id, entry.m_server);
    }

    // 3. Each fails with a made-up "Result". A failing response handler is
    // logged inside and still ends its request, so a request never fails
    // twice and nothing here keeps the reconnect below from running.
    for (const auto& [id, server] : failures)
        dispatchResponse(id, server, makeClientFailureResult(id, kRequestTimeoutTextKey));

    // 4. Re-establish the connections of the servers that stopped answering.
    for (const CServerRef& server : timedOut) {
        const std::shared_ptr<CConnection> connection = server->connection();
        if (!connection || !connection->isConnected())
            continue;
        if (logger.isEnabled(kLogInfo)) {
            CStringUtf8 text("Before connection->reconnect() from checkRequests. server=");
            text += server->description();
            logger.write(kLogInfo, text);
        }
        connection->reconnect();
    }
}

} // namespace Vivor::cdm
