#pragma once

// The core of the client data model: time and chance, the worker thread with
// its 20 ms cycle (the keep-alive ping, the connection step, the received
// messages, each posted as ntMessage and then dispatched, the request
// time-outs and the attached external worker), the notification queue, the
// dispatcher, the lobby server reference with its connection quality, and the
// stores. It is what connections, server references and the dispatcher call
// back (IModelHost) and the channel through which requests go out
// (CRequestChannel). The domains of the model are built on top of it.

#include "base/strings/StringUtf8.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"
#include "cdm/connection/ServerEndpoint.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/core/ExternalWorker.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/ModelHost.h"
#include "cdm/core/ModelStores.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/RandomSource.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/quality/ConnectionIndicator.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Vivor {
class CMessage;
}

namespace testsupport {
class CModelTestAccess;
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

class CDataModelCore : public qal::base::system::IRunnable, public IModelHost, public CRequestChannel
{
public:
    // The pause between two worker cycles.
    static constexpr int kCycleMicros = 20000;
    // The keep-alive interval before any is set.
    static constexpr int kDefaultPingIntervalSecs = 30;

    CDataModelCore(const CDataModelCore&) = delete;
    CDataModelCore& operator=(const CDataModelCore&) = delete;

    // Gives the lobby server its endpoint; a new connection is made unless the
    // endpoint is empty or unchanged while connected.
    void setLobbyServer(const CServerEndpoint& endpoint);

    // Keep-alive: on or off, and the interval (stored randomised: a whole
    // number of seconds from the value to 1.25 times it).
    void setKeepAlive(bool on) noexcept { m_keepAlive.store(on); }
    bool keepAlive() const noexcept { return m_keepAlive.load(); }
    void setPingInterval(int seconds);
    int pingIntervalSecs() const noexcept override { return m_pingIntervalSecs.load(); }

    // The notification pump attaches itself here when it has no thread of its
    // own. When this returns, the worker it replaces is not running (unless
    // it is called from that worker's own cycle), so a worker may be
    // destroyed right after it has detached itself.
    void setExternalWorker(IExternalWorker* worker);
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
    // "ClientPing" through the server, registered with the dispatcher.
    void requestClientPing(const CServerRef& server, CDispatcher& dispatcher);

    // IModelHost.
    IModelClock& clock() const noexcept override { return *m_clock; }
    IRandomSource& random() const noexcept override { return *m_random; }
    const qal::base::CStringUtf8& clientCertificate() const noexcept override { return m_clientCertificate; }
    const qal::base::CStringUtf8& caCertificate() const noexcept override { return m_caCertificate; }
    void installCertificateAgent(qal::base::net::CSSLContext& context) override;
    // Called by a connection when its socket changes state (3, 4 or 6).
    void onServerStateChanged(const CServerEndpoint& endpoint, int state) override;
    void onConnectionMessageSent(const CMessage& message) override;
    void onConnectionMessageReceived(const CMessage& message) override;
    const std::shared_ptr<CDispatcher>& dispatcher() const noexcept override { return m_dispatcher; }

    // Appends a notification to the queue, which owns it from then on.
    void postNotification(std::unique_ptr<CNotification> notification) override;
    CNotificationQueue& notifications() noexcept { return m_notifications; }

    // CRequestChannel.
    const CServerRef& lobbyServer() const noexcept override { return m_lobbyServer; }
    int serverProtocolVersion() const noexcept override { return m_serverProtocolVersion.load(); }
    void setServerProtocolVersion(int version) noexcept { m_serverProtocolVersion.store(version); }

    CConnectionIndicator& connectionIndicator() noexcept { return m_connectionIndicator; }

protected:
    // Builds the stores, the lobby server reference and the dispatcher; the
    // worker does not run before startWorker.
    CDataModelCore(const qal::base::CStringUtf8& clientCertificate, const qal::base::CStringUtf8& caCertificate,
                   CDataModelRuntime runtime);
    // The worker must have been stopped by the derived model (stopWorker).
    ~CDataModelCore() override;

    // Starts the worker thread when the runtime asks for one.
    void startWorker();
    // Stops and joins the worker (whose last act disconnects the lobby
    // server), or disconnects here when the model was driven without its
    // thread; then drops the pending requests without posting anything.
    // Every model calls it first in its destructor, while its handlers live.
    void stopWorker() noexcept;

    // The stores, for the worker side and the domains built on the core. Tests
    // that seed a model's stores reach them through the test access class.
    friend class testsupport::CModelTestAccess;
    CModelStores& stores() noexcept { return m_stores; }
    const CModelStores& stores() const noexcept { return m_stores; }

    std::uint32_t throttleIntervalSecs(const char* intervalOption) const override;

private:
    void cycle();
    // Runs one step of the cycle; what it throws is logged.
    template <typename Step>
    void runStep(Step&& step) noexcept;
    void logCycleFailure();
    // The table a "TableEvent" names is one of the stored fast-fold tables.
    bool isFastFoldTable(const CMessage& tableEvent);
    // The worker's last act: disconnect the lobby server (failures are logged).
    void disconnectAtStop() noexcept;

    // Time and chance come first: the dispatcher and the connections draw from
    // them while the model is being built.
    std::shared_ptr<IModelClock> m_clock;
    std::shared_ptr<IRandomSource> m_random;
    bool m_runWorkerThread;
    qal::base::system::CThread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_stopped = false;

    CNotificationQueue m_notifications;
    CModelStores m_stores;
    CConnectionIndicator m_connectionIndicator;
    qal::base::CStringUtf8 m_clientCertificate;
    qal::base::CStringUtf8 m_caCertificate;
    CServerRef m_lobbyServer;
    std::shared_ptr<CDispatcher> m_dispatcher;
    std::atomic<IExternalWorker*> m_externalWorker{nullptr};
    // Held while the worker runs the external worker's cycle and while it is
    // replaced; recursive, so the worker's cycle may detach itself.
    std::recursive_mutex m_externalWorkerMutex;
    std::atomic<int> m_pingIntervalSecs{kDefaultPingIntervalSecs};
    std::atomic<bool> m_keepAlive{false};
    std::atomic<int> m_serverProtocolVersion{0};
};

} // namespace Vivor::cdm
