#include "cdm/core/ClientDataModel.h"

#include "cdm/cashier/CashierHandlers.h"
#include "cdm/chat/ChatHandlers.h"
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
      CCashierRequests(*this, stores().currencies(), stores().myPlayer(), stores().moneyQueries(),
                       stores().currencySource()),
      m_chatHandlers(std::make_unique<CChatHandlers>(stores().chatMessages())),
      m_cashierHandlers(std::make_unique<CCashierHandlers>(*this, stores().currencies(), stores().exchangeRates(),
                                                           stores().myPlayer(), stores().lobby(), *this))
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

} // namespace Vivor::cdm
