#include "cdm/core/ClientDataModel.h"

#include "cdm/chat/ChatHandlers.h"
#include "cdm/clubs/ClubsHandlers.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"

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
      m_chatHandlers(std::make_unique<CChatHandlers>(stores().chatMessages())),
      m_clubsHandlers(std::make_unique<CClubsHandlers>(*this, stores().clubs(), stores().unions(), stores().referrals(),
                                                       stores().tables(), stores().tournaments(), stores().myPlayer(),
                                                       stores().miniConfig(),
                                                       static_cast<IClubTournamentsList&>(*this)))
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
    applyTournamentsList(rows, clubId);
}

const ICurrencyInfoSource& CClientDataModel::currencySource() const noexcept
{
    return stores().currencySource();
}

} // namespace Vivor::cdm
