#include "cdm/core/ClientDataModel.h"

#include "base/errors/Exception.h"
#include "base/net/Socket.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <cstdlib>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kClientPingType = 277;

std::shared_ptr<IModelClock> orSystemClock(std::shared_ptr<IModelClock> clock)
{
    return clock ? std::move(clock) : std::make_shared<CSystemModelClock>();
}

std::shared_ptr<IRandomSource> orCRandom(std::shared_ptr<IRandomSource> random)
{
    return random ? std::move(random) : std::make_shared<CCRandomSource>();
}

} // namespace

CClientDataModel::CClientDataModel(const CServerEndpoint& lobbyEndpoint, const CStringUtf8& /*text*/,
                                   const CStringUtf8& clientCertificate, const CStringUtf8& caCertificate,
                                   CDataModelRuntime runtime)
    : CClientDataModel(&lobbyEndpoint, clientCertificate, caCertificate, std::move(runtime))
{
}

CClientDataModel::CClientDataModel(const CStringUtf8& /*text*/, const CStringUtf8& clientCertificate,
                                   const CStringUtf8& caCertificate, CDataModelRuntime runtime)
    : CClientDataModel(nullptr, clientCertificate, caCertificate, std::move(runtime))
{
}

CClientDataModel::CClientDataModel(const CServerEndpoint* lobbyEndpoint, const CStringUtf8& clientCertificate,
                                   const CStringUtf8& caCertificate, CDataModelRuntime runtime)
    : m_clock(orSystemClock(std::move(runtime.clock))),
      m_random(orCRandom(std::move(runtime.random))),
      m_runWorkerThread(runtime.runWorkerThread),
      m_thread(this),
      m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate),
      m_connectionIndicator(m_clock)
{
    m_lobbyServer = CServerRef(std::make_shared<CServerCB>(*this, "lobby"));
    registerHandlers();
    if (lobbyEndpoint != nullptr)
        setLobbyServer(*lobbyEndpoint);
    if (m_runWorkerThread)
        m_thread.start();
}

CClientDataModel::~CClientDataModel()
{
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
}

void CClientDataModel::setLobbyServer(const CServerEndpoint& endpoint)
{
    m_lobbyServer->setEndpoint(endpoint, false);
}

void CClientDataModel::setPingInterval(int seconds)
{
    m_pingIntervalSecs.store(randomisedInterval(seconds, *m_random));
}

void CClientDataModel::postNotification(std::unique_ptr<CNotification> notification)
{
    m_notifications.post(std::move(notification));
}

void CClientDataModel::onServerStateChanged(const CServerEndpoint& endpoint, int state)
{
    if (state != qal::base::net::ssClosed || endpoint.isEmpty() || !m_dispatcher)
        return;
    // Requests that went out on the lost connection can get no answer: each
    // ends with a made-up failure, so that its form learns it failed. Those
    // still waiting in the server's own list go out with the next connection.
    std::vector<std::uint32_t> ids;
    m_dispatcher->getSentRequestIds(endpoint, ids);
    m_dispatcher->failRequestsById(ids, kConnectionLostTextKey);
}

void CClientDataModel::requestClientPing(const CServerRef& server, CDispatcher& dispatcher)
{
    std::shared_ptr<CMessage> ping = CMessageFactory::instance().createInstance(kClientPingType);
    dispatcher.registerRequest(server, ping, nullptr);
    server->send(ping);
}

void CClientDataModel::sendRequest(const std::shared_ptr<CMessage>& request, void* requester)
{
    m_dispatcher->registerRequest(m_lobbyServer, request, requester);
    m_lobbyServer->send(request);
}

bool CClientDataModel::hasPendingRequests()
{
    return m_dispatcher->hasPendingRequests();
}

bool CClientDataModel::isRequestPending(int type)
{
    double age = 0;
    return m_dispatcher->isRequestPending(type, age);
}

bool CClientDataModel::isRequestPendingFor(int type, std::int32_t value, const char* fieldName)
{
    double age = 0;
    return m_dispatcher->isRequestPendingFor(type, value, fieldName, age);
}

bool CClientDataModel::isRequestPendingFor(int type, std::int32_t value1, const char* fieldName1,
                                           std::int32_t value2, const char* fieldName2)
{
    double age = 0;
    return m_dispatcher->isRequestPendingFor(type, value1, fieldName1, value2, fieldName2, age);
}

bool CClientDataModel::isRequestPendingForField(int type, std::int32_t value, const char* fieldName)
{
    double age = 0;
    return m_dispatcher->isRequestPendingForField(type, value, fieldName, age);
}

bool CClientDataModel::isTableRequestPending(int type, std::uint32_t tableId)
{
    return isRequestPendingFor(type, static_cast<std::int32_t>(tableId), "tableId");
}

bool CClientDataModel::isTableRequestPendingFor(int type, std::uint32_t tableId, std::uint32_t playerEntryIdx)
{
    return isRequestPendingFor(type, static_cast<std::int32_t>(tableId), "tableId",
                               static_cast<std::int32_t>(playerEntryIdx), "playerEntryIdx");
}

bool CClientDataModel::isTableRequestPendingWith(int type, std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                 std::int32_t value, const char* fieldName)
{
    double age = 0;
    return m_dispatcher->isRequestPendingFor(type, static_cast<std::int32_t>(tableId), "tableId",
                                             static_cast<std::int32_t>(playerEntryIdx), "playerEntryIdx", value,
                                             fieldName, age);
}

bool CClientDataModel::isTournamentRequestPending(int type, std::uint32_t tournamentId)
{
    return isRequestPendingFor(type, static_cast<std::int32_t>(tournamentId), "tournamentId");
}

void CClientDataModel::getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list)
{
    m_dispatcher->getPendingRequests(type, list);
}

} // namespace Vivor::cdm
