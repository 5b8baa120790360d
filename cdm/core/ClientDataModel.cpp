#include "cdm/core/ClientDataModel.h"

#include "base/errors/Exception.h"
#include "base/net/Socket.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ChatAccountAdapter.h"
#include "cdm/core/ClubsStoreServicesAdapter.h"
#include "cdm/core/GamesStoreContextAdapter.h"
#include "cdm/core/PlayNowSourcesAdapter.h"
#include "cdm/core/TablesStoreServicesAdapter.h"
#include "cdm/core/TournamentsStoreServicesAdapter.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/games/Games.h"
#include "cdm/stores/ChatMessages.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MoneyQueries.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "cdm/stores/PlayerTablesLookups.h"
#include "cdm/stores/ServersStore.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/records/ServerInfo.h"

#include <cstdlib>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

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
      m_miniConfig(std::make_unique<CMiniConfig>()),
      m_lobbyStore(std::make_unique<CLobbyStore>(m_clock)),
      m_servers(std::make_unique<CServersStore>(m_clock)),
      m_myPlayer(std::make_unique<CMyPlayerStore>()),
      m_tablesServices(std::make_unique<CModelTablesServices>(*this)),
      m_tables(std::make_unique<CTablesStore>(*m_tablesServices, m_notifications,
                                              common::CVivorConfiguration::instance())),
      m_tournamentsServices(std::make_unique<CModelTournamentsServices>(*m_myPlayer)),
      m_tournaments(std::make_unique<CTournamentsStore>(*m_tournamentsServices, m_notifications, *m_clock,
                                                        common::CVivorConfiguration::instance())),
      m_clubsServices(std::make_unique<CModelClubsServices>(*m_myPlayer)),
      m_clubs(std::make_unique<CClubsStore>(*m_clubsServices, m_notifications, *m_clock)),
      m_gamesContext(std::make_unique<CModelGamesContext>(*this)),
      m_games(std::make_unique<CGames>(*m_gamesContext)),
      m_playerTables(std::make_unique<CPlayerTablesLookups>()),
      m_subscribedTournaments(std::make_unique<CTournamentSubscriptions>()),
      m_currencies(std::make_unique<CCurrencies>()),
      m_exchangeRates(std::make_unique<CCurrencyExchangeRates>()),
      m_currencySource(
          std::make_unique<CCClientDataModelCurrencySource>(*m_currencies, *m_exchangeRates, *m_miniConfig)),
      m_moneyQueries(std::make_unique<CMoneyQueries>(*m_currencies, *m_exchangeRates, *m_myPlayer, *m_miniConfig,
                                                     [this] { return m_lobbyStore->isLoggedIn(); })),
      m_countries(std::make_unique<CCountries>()),
      m_connectionIndicator(m_clock),
      m_playerLevels(std::make_unique<CPlayerLevelsStore>()),
      m_tournamentOwnPlayers(std::make_unique<CTournamentPlayersAccumulator>()),
      m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate),
      m_chatAccount(std::make_unique<CModelChatAccount>(*m_myPlayer)),
      m_chatMessages(std::make_unique<CChatMessages>(*m_chatAccount, *m_clock)),
      m_playNowSources(std::make_unique<CModelPlayNowSources>(*m_currencies, *m_myPlayer)),
      m_playNow(std::make_unique<CPlayNowParameters>(*m_playNowSources))
{
    // The first model of the program answers the money helpers' questions.
    setCurrencyInfoSource(m_currencySource.get());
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
    resetCurrencyInfoSource();
}

void CClientDataModel::setLobbyServer(const CServerEndpoint& endpoint)
{
    m_servers->setServer(CServerInfo(), CServersStore::kLobbyName, endpoint);
    m_lobbyServer->setEndpoint(endpoint, false);
}

const ICurrencyInfoSource& CClientDataModel::currencySource() const noexcept
{
    return *m_currencySource;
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
    m_servers->setConnectionState(endpoint, state);
    if (state == qal::base::net::ssConnected)
        m_lobbyStore->setOnline(true);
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
    std::shared_ptr<CMessage> ping = msg::create<msg::ClientPing>();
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

void CClientDataModel::getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list)
{
    m_dispatcher->getPendingRequests(type, list);
}

} // namespace Vivor::cdm
