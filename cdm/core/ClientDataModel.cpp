#include "cdm/core/ClientDataModel.h"

#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierHandlers.h"
#include "cdm/chat/ChatHandlers.h"
#include "cdm/clubs/ClubsHandlers.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/lobby/LobbyHandlers.h"
#include "cdm/results/ResultsHandlers.h"
#include "cdm/session/SessionHandlers.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/stores/RematchOffers.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/tables/HandHistoryWriting.h"
#include "cdm/tables/TablesHandlers.h"
#include "cdm/tournaments/TournamentsHandlers.h"

#include <utility>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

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
    : CDataModelCore(clientCertificate, caCertificate, std::move(runtime)),
      CChatRequests(*this, stores().chatMessages()),
      CTablesRequests(*this, *this, stores().tables(), stores().tournaments(), stores().games(), stores().lobby(),
                      stores().myPlayer()),
      CResultsRequests(*this, stores().myPlayer(), stores().playerTables()),
      CCashierRequests(*this, stores().currencies(), stores().myPlayer(), stores().moneyQueries(),
                       stores().currencySource()),
      CLobbyRequests(*this, stores().countries(), stores().playerLevels(), stores().myPlayer(), stores().playNow()),
      CSessionRequests(*this, stores().lobby(), stores().myPlayer(), stores().miniConfig(), stores().currencies(),
                       stores().countries(), *this, *this),
      CClubsRequests(*this, stores().myPlayer(), stores().unions()),
      CTournamentsRequests(*this, *this, clock(), stores().tournaments(), stores().tables(), stores().myPlayer(),
                           stores().lobby(), stores().servers(), stores().miniConfig(), stores().tournamentOwnPlayers(),
                           stores().subscribedTournaments(), stores().rematchOffers(),
                           static_cast<ITournamentGpsCheck&>(*this)),
      m_chatHandlers(std::make_unique<CChatHandlers>(stores().chatMessages())),
      m_tablesHandlers(std::make_unique<CTablesHandlers>(
          *this, *this, *this, static_cast<IHandHistoryOutput&>(*this), static_cast<void*>(this), stores().tables(),
          stores().tournaments(), stores().clubs(), stores().games(), stores().myPlayer())),
      m_resultsHandlers(std::make_unique<CResultsHandlers>(*this, stores().tables(), stores().playerTables())),
      m_cashierHandlers(std::make_unique<CCashierHandlers>(*this, stores().currencies(), stores().exchangeRates(),
                                                           stores().myPlayer(), stores().lobby(), *this)),
      m_lobbyHandlers(std::make_unique<CLobbyHandlers>(*this, *this, stores().miniConfig(), stores().lobby(),
                                                       stores().countries(), stores().playerLevels())),
      m_sessionHandlers(std::make_unique<CSessionHandlers>(*this, *this, clock(), connectionIndicator(), *this,
                                                           stores().miniConfig(), stores().lobby(),
                                                           stores().myPlayer(), *this, *this, *this, *this, *this)),
      m_clubsHandlers(std::make_unique<CClubsHandlers>(*this, stores().clubs(), stores().unions(), stores().referrals(),
                                                       stores().tables(), stores().tournaments(), stores().myPlayer(),
                                                       stores().miniConfig(),
                                                       static_cast<IClubTournamentsList&>(*this))),
      m_tournamentsHandlers(std::make_unique<CTournamentsHandlers>(
          *this, clock(), static_cast<CTournamentsRequests&>(*this), stores().tournaments(), stores().tables(),
          stores().clubs(), stores().myPlayer(), stores().tournamentOwnPlayers(), stores().subscribedTournaments(),
          stores().rematchOffers(), static_cast<void*>(this)))
{
    registerHandlers();
    if (lobbyEndpoint != nullptr)
        setLobbyServer(*lobbyEndpoint);
    startWorker();
}

CClientDataModel::~CClientDataModel()
{
    // The worker runs the handlers below: it stops while they still exist.
    stopWorker();
}

void CClientDataModel::applyClubTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId)
{
    m_tournamentsHandlers->applyTournamentsList(rows, clubId);
}

void CClientDataModel::checkTournamentGps(std::uint32_t tournamentId)
{
    checkTournamentGpsRestriction(tournamentId);
}

void CClientDataModel::noteTableOpenedForClub(std::uint32_t tableId, std::uint32_t clubId)
{
    stores().clubs().setTableClub(tableId, clubId);
}

void CClientDataModel::setTablePassword(std::uint32_t tableId, const CStringUtf8& password)
{
    stores().tables().setTablePassword(tableId, password);
}

void CClientDataModel::postTournamentConnectionNotifications(const CServerEndpoint& endpoint, int type,
                                                             const CStringUtf8& tag, bool firstDisconnect)
{
    CTournamentsRequests::postTournamentConnectionNotifications(endpoint, type, tag, firstDisconnect);
}

void CClientDataModel::applyRequestSuccess(const CMessage& request)
{
    if (request.typeId() == msg::TournamentConfirm::kType)
        applyTournamentConfirmSuccess(request);
    else if (request.typeId() == msg::SitDown::kType)
        m_tablesHandlers->postSeatedNotification(request);
}

void CClientDataModel::sendDevicePositionIf(const std::function<bool()>& restricted)
{
    // Only whether a position is known; the send reads the position itself.
    double latitude = 0;
    double longitude = 0;
    if (!getGeoPosition(latitude, longitude))
        return;
    if (restricted())
        sendDeviceLocation();
}

void CClientDataModel::writeGameHandHistory(const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                                            std::uint32_t gameId, const CStringUtf8& folder)
{
    writeHandHistory(*this, table, tournament, gameId, folder);
}

} // namespace Vivor::cdm
