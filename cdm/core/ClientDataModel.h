#pragma once

// The client's mirror of the lobby server. It owns the lobby server reference
// with its connection, the message dispatcher, the notification queue and its
// own worker thread. Every 20 ms the worker runs one cycle: the keep-alive
// ping, the connection step, the received messages (each posted as ntMessage
// and then dispatched), the request time-outs and the attached external
// worker (the notification pump). The GUI thread makes requests, asks
// queries and reads notifications; the worker thread runs every handler.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"
#include "cdm/connection/ServerEndpoint.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/core/ExternalWorker.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/RandomSource.h"
#include "cdm/quality/ConnectionIndicator.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace qal::base::net {
class CSSLContext;
}

namespace Vivor::cdm {

class CDispatcher;

// How a data model reads time and chance, and whether it runs its own thread.
// The defaults are the program's: system clocks, the C generator, a worker
// thread. A caller that drives the model itself (runCycle) passes false.
struct CDataModelRuntime
{
    std::shared_ptr<IModelClock> clock;
    std::shared_ptr<IRandomSource> random;
    bool runWorkerThread = true;
};

class CClientDataModel : public qal::base::system::IRunnable
{
public:
    // The pause between two worker cycles.
    static constexpr int kCycleMicros = 20000;
    // The keep-alive interval before any is set.
    static constexpr int kDefaultPingIntervalSecs = 30;

    // Builds every member, registers the handlers, connects to the lobby
    // endpoint and starts the worker thread. The text is not read.
    CClientDataModel(const CServerEndpoint& lobbyEndpoint, const qal::base::CStringUtf8& text,
                     const qal::base::CStringUtf8& clientCertificate, const qal::base::CStringUtf8& caCertificate,
                     CDataModelRuntime runtime = {});
    // The same without an endpoint; setLobbyServer gives it later.
    CClientDataModel(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& clientCertificate,
                     const qal::base::CStringUtf8& caCertificate, CDataModelRuntime runtime = {});
    // Stops and joins the worker (whose last act disconnects the lobby server),
    // then drops the pending requests without posting anything.
    ~CClientDataModel() override;

    CClientDataModel(const CClientDataModel&) = delete;
    CClientDataModel& operator=(const CClientDataModel&) = delete;

    // Gives the lobby server its endpoint; a new connection is made unless the
    // endpoint is empty or unchanged while connected.
    void setLobbyServer(const CServerEndpoint& endpoint);

    // Keep-alive: on or off, and the interval (stored randomised: a whole
    // number of seconds from the value to 1.25 times it).
    void setKeepAlive(bool on) noexcept { m_keepAlive.store(on); }
    bool keepAlive() const noexcept { return m_keepAlive.load(); }
    void setPingInterval(int seconds);
    int pingIntervalSecs() const noexcept { return m_pingIntervalSecs.load(); }

    // The notification pump attaches itself here when it has no thread of its own.
    void setExternalWorker(IExternalWorker* worker) noexcept { m_externalWorker.store(worker); }
    IExternalWorker* externalWorker() const noexcept { return m_externalWorker.load(); }

    // The worker thread body.
    int run() override;

    // One worker cycle without the pause, for a caller driving the model
    // without its thread. Exceptions are logged like the worker's.
    void runCycle();
    // The keep-alive and connection step, and the received-message step.
    void stepConnection();
    void stepReceivedMessages();

    // The keep-alive step for a server; force sends a ping whatever the times.
    void pingServer(const CServerRef& server, CDispatcher& dispatcher, bool force);
    void sendPing(bool force);
    // Posts every received message as ntMessage and dispatches it.
    void processReceivedMessages(const CServerRef& server, CDispatcher& dispatcher);
    // Called by a connection when its socket changes state (3, 4 or 6).
    void onServerStateChanged(const CServerEndpoint& endpoint, int state);

    // Traffic of the lobby connection, for the connection quality indicator.
    void onConnectionMessageSent(const CMessage& message);
    void onConnectionMessageReceived(const CMessage& message);
    // Installs the server certificate agent on a connection's TLS context.
    void installCertificateAgent(qal::base::net::CSSLContext& context);

    // Appends a notification to the queue, which owns it from then on.
    void postNotification(std::unique_ptr<CNotification> notification);
    CNotificationQueue& notifications() noexcept { return m_notifications; }

    // Requests.
    // "ClientPing" through the server, registered with the dispatcher.
    void requestClientPing(const CServerRef& server, CDispatcher& dispatcher);
    // Registers a request with the dispatcher for the lobby server and sends
    // it there (or keeps it until the connection can take it).
    void sendRequest(const std::shared_ptr<CMessage>& request, void* requester);

    // Request-pending queries (fields compare as 32-bit integers).
    bool hasPendingRequests();
    bool isRequestPending(int type);
    bool isRequestPendingFor(int type, std::int32_t value, const char* fieldName);
    bool isRequestPendingFor(int type, std::int32_t value1, const char* fieldName1, std::int32_t value2,
                             const char* fieldName2);
    bool isRequestPendingForField(int type, std::int32_t value, const char* fieldName);
    bool isTableRequestPending(int type, std::uint32_t tableId);
    bool isTableRequestPendingFor(int type, std::uint32_t tableId, std::uint32_t playerEntryIdx);
    bool isTableRequestPendingWith(int type, std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                   std::int32_t value, const char* fieldName);
    bool isTournamentRequestPending(int type, std::uint32_t tournamentId);
    void getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list);

    const CServerRef& lobbyServer() const noexcept { return m_lobbyServer; }
    const std::shared_ptr<CDispatcher>& dispatcher() const noexcept { return m_dispatcher; }
    const qal::base::CStringUtf8& clientCertificate() const noexcept { return m_clientCertificate; }
    const qal::base::CStringUtf8& caCertificate() const noexcept { return m_caCertificate; }
    IModelClock& clock() const noexcept { return *m_clock; }
    IRandomSource& random() const noexcept { return *m_random; }
    CConnectionIndicator& connectionIndicator() noexcept { return m_connectionIndicator; }

private:
    CClientDataModel(const CServerEndpoint* lobbyEndpoint, const qal::base::CStringUtf8& clientCertificate,
                     const qal::base::CStringUtf8& caCertificate, CDataModelRuntime runtime);

    void registerHandlers();
    void cycle();
    void logCycleFailure();
    // The worker's last act: disconnect the lobby server (failures are logged).
    void disconnectAtStop() noexcept;

    // Message handlers.
    void onConnectionOpened(const CServerRef& server, const std::shared_ptr<CMessage>& message);

    // Time and chance come first: the dispatcher and the connections draw from
    // them while the model is being built.
    std::shared_ptr<IModelClock> m_clock;
    std::shared_ptr<IRandomSource> m_random;
    bool m_runWorkerThread;

    qal::base::system::CThread m_thread;
    std::atomic<bool> m_stop{false};
    qal::base::CRecursiveMutex m_mutex;
    std::shared_ptr<CDispatcher> m_dispatcher;
    CServerRef m_lobbyServer;
    std::atomic<IExternalWorker*> m_externalWorker{nullptr};
    std::atomic<int> m_pingIntervalSecs{kDefaultPingIntervalSecs};
    CNotificationQueue m_notifications;
    std::atomic<bool> m_keepAlive{false};
    qal::base::CStringUtf8 m_clientCertificate;
    qal::base::CStringUtf8 m_caCertificate;
    CConnectionIndicator m_connectionIndicator;
};

} // namespace Vivor::cdm
