#include "cdm/core/ClientDataModel.h"

#include "cdm/chat/ChatHandlers.h"
#include "cdm/results/ResultsHandlers.h"
#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/tables/HandHistoryWriting.h"
#include "cdm/tables/TablesHandlers.h"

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
      m_chatHandlers(std::make_unique<CChatHandlers>(stores().chatMessages())),
      m_tablesHandlers(std::make_unique<CTablesHandlers>(
          *this, *this, *this, static_cast<IHandHistoryOutput&>(*this), static_cast<void*>(this), stores().tables(),
          stores().tournaments(), stores().clubs(), stores().games(), stores().myPlayer())),
      m_resultsHandlers(std::make_unique<CResultsHandlers>(*this, stores().tables(), stores().playerTables()))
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

const ICurrencyInfoSource& CClientDataModel::currencySource() const noexcept
{
    return stores().currencySource();
}

void CClientDataModel::sendDevicePositionIf(const std::function<bool()>& restricted)
{
    // Held across the check and the send, so the position cannot change in between.
    qal::base::CMutexLock lock(m_mutex.native());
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
