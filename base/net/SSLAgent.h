#pragma once

// What a TLS socket tells its context's agent about the peer of a handshake.

#include "base/strings/StringUtf8.h"

namespace qal::base::net {

class ISocket;

struct CSSLPeerInfo
{
    CSSLPeerInfo() = default;
    CSSLPeerInfo(bool hasCertificate, bool verified, bool expired, const CStringUtf8& commonName)
        : hasCertificate(hasCertificate), verified(verified), expired(expired), commonName(commonName)
    {
    }

    bool hasCertificate = false; // the peer presented a certificate
    bool verified = false;       // its chain verified (X509_V_OK)
    bool expired = false;        // the verification failed because it has expired
    CStringUtf8 commonName;      // the subject's first common name; empty when absent or holding a NUL
};

// The observer of finished handshakes. It hears of every peer once: after the
// handshake, or just before the socket throws for a peer that failed verification.
class ISSLAgent
{
public:
    virtual void onHandshakeFinished(ISocket& socket, const CSSLPeerInfo& peer) = 0;
    virtual ~ISSLAgent() = default;
};

} // namespace qal::base::net
