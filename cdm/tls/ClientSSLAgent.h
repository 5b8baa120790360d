#pragma once

// The server certificate agent of the lobby connection. A connection installs
// it on its TLS context when the configuration asks for the server certificate
// to be checked. It hears of every TLS peer once, when the handshake finishes
// or just before the handshake fails for a refused certificate; a peer whose
// certificate did not verify (or that sent none) is logged, announced to the
// forms with notification 47 and disconnected, and the connection reports the
// loss like any other.

#include "base/net/SSLAgent.h"

namespace Vivor::cdm {

class INotificationPoster;

class CClientSSLAgent : public qal::base::net::ISSLAgent
{
public:
    // The data model receives the notification; it outlives every connection.
    explicit CClientSSLAgent(INotificationPoster& owner) : m_owner(owner) {}

    void onHandshakeFinished(qal::base::net::ISocket& socket, const qal::base::net::CSSLPeerInfo& peer) override;

private:
    INotificationPoster& m_owner;
};

} // namespace Vivor::cdm
