#include "cdm/tls/ClientSSLAgent.h"

#include "base/logging/LogLevel.h"
#include "base/logging/Logger.h"
#include "base/net/Socket.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"

#include <memory>

namespace Vivor::cdm {

using qal::base::CStringUtf8;
namespace logging = qal::base::logging;

namespace {

qal::base::logging::CLogger s_logger("Qal.ClientSSLAgent");

} // namespace

void CClientSSLAgent::onHandshakeFinished(qal::base::net::ISocket& socket, const qal::base::net::CSSLPeerInfo& peer)
{
    if (peer.hasCertificate && peer.verified)
        return;

    if (s_logger.isEnabled(logging::kLogInfo)) {
        CStringUtf8 text("Session with sid=");
        text += CStringUtf8::fromInt32(socket.descriptor());
        text += " will be disconnected due to certificate violation";
        s_logger.write(logging::kLogInfo, text);
    }
    m_owner.postNotification(std::make_unique<CNotification>(ntServerCertificateViolation));
    socket.disconnect();
}

} // namespace Vivor::cdm
