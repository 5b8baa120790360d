// What the data model does for its connections besides notifications: the
// quality indicator hears of their traffic, and TLS contexts get the server
// certificate agent.

#include "base/net/SSLContext.h"
#include "cdm/core/DataModelCore.h"
#include "cdm/tls/ClientSSLAgent.h"

namespace Vivor::cdm {

void CDataModelCore::onConnectionMessageSent(const CMessage& message)
{
    m_connectionIndicator.onRequestSent(message);
}

void CDataModelCore::onConnectionMessageReceived(const CMessage& message)
{
    m_connectionIndicator.onMessageReceived(message);
}

void CDataModelCore::installCertificateAgent(qal::base::net::CSSLContext& context)
{
    context.setAgent(std::make_shared<Vivor::cdm::CClientSSLAgent>(*this));
}

} // namespace Vivor::cdm
