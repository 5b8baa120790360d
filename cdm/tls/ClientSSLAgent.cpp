#include "cdm/tls/ClientSSLAgent.h"

#include "base/logging/LogLevel.h"
#include "base/logging/Logger.h"
#include "base/net/Socket.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"

#include <memory>

namespace qal::base::net {

namespace {

qal::base::logging::CLogger s_logger("Qal.ClientSSLAgent");

} // namespace

void CClientSSLAgent::onHandshakeFinished(ISocket& socket, const CSSLPeerInfo& peer)
{
    if (peer.hasCertificate && peer.verified)
        return;

    if (s_logger.isEnabled(logging::kLogInfo)) {
        CStringUtf8 text("Session with sid=");
        text += CStringUtf8::fromInt32(socket.descriptor());
        text += " will be disconnected due to certificate violation";
        s_logger.write(logging::kLogInfo, text);
    }
    m_owner.postNotification(std::make_unique<Vivor::cdm::CNotification>(Vivor::cdm::ntServerCertificateViolation));
    socket.disconnect();
}

} // namespace qal::base::net
