#include "cdm/core/ClientDataModel.h"

#include "catalog/TypedFields.h"
#include "cdm/chat/ChatHandlers.h"
#include "cdm/clubs/ClubsHandlers.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/stores/RematchOffers.h"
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
      CClubsRequests(*this, stores().myPlayer(), stores().unions()),
      CTournamentsRequests(*this, *this, clock(), stores().tournaments(), stores().tables(), stores().myPlayer(),
                           stores().lobby(), stores().servers(), stores().miniConfig(), stores().tournamentOwnPlayers(),
                           stores().subscribedTournaments(), stores().rematchOffers(),
                           static_cast<ITournamentGpsCheck&>(*this)),
      m_chatHandlers(std::make_unique<CChatHandlers>(stores().chatMessages())),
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
        postSeatedNotification(request);
}

const ICurrencyInfoSource& CClientDataModel::currencySource() const noexcept
{
    return stores().currencySource();
}

} // namespace Vivor::cdm
