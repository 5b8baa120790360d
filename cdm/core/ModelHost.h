#pragma once

// What the connections, the server references and the dispatcher call back on
// the data model that owns them: its clock and random source, the TLS
// settings, the notification queue, the changes of a connection's state and
// traffic, the dispatcher itself and what a successful reply changes. They
// hold this, not the model.

#include "base/strings/StringUtf8.h"
#include "cdm/core/NotificationPoster.h"

#include <memory>

namespace qal::base::net {
class CSSLContext;
}

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CDispatcher;
class CServerEndpoint;
class IModelClock;
class IRandomSource;

class IModelHost : public INotificationPoster
{
public:
    virtual IModelClock& clock() const noexcept = 0;
    virtual IRandomSource& random() const noexcept = 0;

    // The client certificate and the certificate authority of TLS connections.
    virtual const qal::base::CStringUtf8& clientCertificate() const noexcept = 0;
    virtual const qal::base::CStringUtf8& caCertificate() const noexcept = 0;
    // Installs the server certificate agent on a connection's TLS context.
    virtual void installCertificateAgent(qal::base::net::CSSLContext& context) = 0;

    // A connection's socket changed state (connecting, connected or closed).
    virtual void onServerStateChanged(const CServerEndpoint& endpoint, int state) = 0;
    // Traffic of a connection, for the connection quality indicator.
    virtual void onConnectionMessageSent(const CMessage& message) = 0;
    virtual void onConnectionMessageReceived(const CMessage& message) = 0;
    // A connection notification once more for every tournament played on the
    // server of the endpoint.
    virtual void postTournamentConnectionNotifications(const CServerEndpoint& endpoint, int type,
                                                       const qal::base::CStringUtf8& tag, bool firstDisconnect) = 0;

    virtual const std::shared_ptr<CDispatcher>& dispatcher() const noexcept = 0;
    // The keep-alive interval, which also bounds the time-out of a ping.
    virtual int pingIntervalSecs() const noexcept = 0;
    // What a successful reply to a request changes in the stores before its
    // response handler runs.
    virtual void applyRequestSuccess(const CMessage& request) = 0;

protected:
    ~IModelHost() = default;
};

} // namespace Vivor::cdm
