#include "cdm/core/DataModelCore.h"

#include "base/net/Socket.h"
#include "catalog/TypedFields.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/ServersStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ServerInfo.h"

#include <cstdlib>
#include <ctime>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The interval of a throttled request whose option the mini config lacks.
constexpr std::int32_t kDefaultThrottleSecs = 30;

std::shared_ptr<IModelClock> orSystemClock(std::shared_ptr<IModelClock> clock)
{
    return clock ? std::move(clock) : std::make_shared<CSystemModelClock>();
}

std::shared_ptr<IRandomSource> orCRandom(std::shared_ptr<IRandomSource> random)
{
    return random ? std::move(random) : std::make_shared<CCRandomSource>();
}

} // namespace

CDataModelCore::CDataModelCore(const CStringUtf8& clientCertificate, const CStringUtf8& caCertificate,
                               CDataModelRuntime runtime)
    : m_clock(orSystemClock(std::move(runtime.clock))),
      m_random(orCRandom(std::move(runtime.random))),
      m_runWorkerThread(runtime.runWorkerThread),
      m_thread(this),
      m_stores(m_clock, m_notifications, *this),
      m_connectionIndicator(m_clock),
      m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate)
{
    // The first model of the program answers the money helpers' questions.
    setCurrencyInfoSource(&m_stores.currencySource());
    m_lobbyServer = CServerRef(std::make_shared<CServerCB>(*this, "lobby"));
    m_random->seed(static_cast<unsigned int>(std::time(nullptr)));
    // The dispatcher draws its request time-out from the freshly seeded
    // generator, then the keep-alive interval is drawn.
    m_dispatcher = std::make_shared<CDispatcher>(*this);
    m_pingIntervalSecs.store(randomisedInterval(m_pingIntervalSecs.load(), *m_random));
}

CDataModelCore::~CDataModelCore()
{
    stopWorker();
}

void CDataModelCore::startWorker()
{
    if (m_runWorkerThread)
        m_thread.start();
}

void CDataModelCore::stopWorker() noexcept
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_stop.store(true);
    if (m_thread.isStarted()) {
        try {
            m_thread.join();
        } catch (...) {
            std::abort();
        }
    } else {
        // Driven without a thread: the disconnect that would have been the
        // worker's last act happens here.
        disconnectAtStop();
    }
    if (m_dispatcher)
        m_dispatcher->clear();
    resetCurrencyInfoSource();
}

void CDataModelCore::setLobbyServer(const CServerEndpoint& endpoint)
{
    m_stores.servers().setServer(CServerInfo(), CServersStore::kLobbyName, endpoint);
    m_lobbyServer->setEndpoint(endpoint, false);
}

void CDataModelCore::setPingInterval(int seconds)
{
    m_pingIntervalSecs.store(randomisedInterval(seconds, *m_random));
}

void CDataModelCore::postNotification(std::unique_ptr<CNotification> notification)
{
    m_notifications.post(std::move(notification));
}

void CDataModelCore::onServerStateChanged(const CServerEndpoint& endpoint, int state)
{
    m_stores.servers().setConnectionState(endpoint, state);
    if (state == qal::base::net::ssConnected)
        m_stores.lobby().setOnline(true);
    if (state != qal::base::net::ssClosed || endpoint.isEmpty() || !m_dispatcher)
        return;
    // Requests that went out on the lost connection can get no answer: each
    // ends with a made-up failure, so that its form learns it failed. Those
    // still waiting in the server's own list go out with the next connection.
    std::vector<std::uint32_t> ids;
    m_dispatcher->getSentRequestIds(endpoint, ids);
    m_dispatcher->failRequestsById(ids, kConnectionLostTextKey);
}

void CDataModelCore::requestClientPing(const CServerRef& server, CDispatcher& dispatcher)
{
    std::shared_ptr<CMessage> ping = msg::create<msg::ClientPing>();
    dispatcher.registerRequest(server, ping, nullptr);
    server->send(ping);
}

std::uint32_t CDataModelCore::throttleIntervalSecs(const char* intervalOption) const
{
    return m_stores.miniConfig().getUIntValue(intervalOption, kDefaultThrottleSecs);
}

} // namespace Vivor::cdm
