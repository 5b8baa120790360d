#pragma once

// One OpenSSL context (SSL_CTX): its role, protocol floor, own certificate and
// key, trusted certificates and revocation lists, peer verification, and the
// agent that hears of finished handshakes. It must outlive its sockets.

#include "base/net/SSLAgent.h"
#include "base/strings/StringUtf8.h"

#include <openssl/ssl.h>

#include <cstddef>
#include <memory>
#include <mutex>

namespace qal::base::net {

class CSSLContext
{
public:
    // server picks the role. The version text "TLSv1_2" excludes everything below
    // TLS 1.2; that is also the floor of every context, whatever the text.
    // A client context verifies the server's chain and name during the handshake.
    CSSLContext(bool server, const CStringUtf8& version);
    ~CSSLContext();
    CSSLContext(const CSSLContext&) = delete;
    CSSLContext& operator=(const CSSLContext&) = delete;

    // PEM bytes: a certificate followed by its private key.
    void setCertificate(const void* data, std::size_t size);
    // A PEM file that holds both the certificate and its key.
    void setCertificateFiles(const CStringUtf8& path);
    // Adds every certificate and revocation list of the PEM bytes to the trust
    // store; returns how many were added. On a server context, trusting anything
    // means asking clients for a certificate.
    int addTrustedItems(const void* data, std::size_t size);
    void allowClientCertificateRequest();
    // SSL_CTX_load_verify_locations with a CA file; its result, unchecked.
    int loadVerifyLocations(const CStringUtf8& path);

    // Client contexts: whether the handshake verifies the server (on by default).
    // Without verification the handshake completes with any peer and the agent
    // is told afterwards whether the peer verified.
    void setVerifyServerCertificate(bool on);
    bool verifyServerCertificate() const noexcept { return m_verifyServer; }

    void setAgent(const std::shared_ptr<ISSLAgent>& agent) { m_agent = agent; }
    void resetAgent() { m_agent.reset(); }
    void notifyAgent(ISocket& socket, const CSSLPeerInfo& peer);

    bool isServer() const noexcept { return m_server; }
    SSL_CTX* native() const noexcept { return m_context; }

    // Called by a client socket before its handshake: a verifying context with no
    // trust of its own configured falls back to the system's trust store.
    void prepareClientHandshake();

private:
    const SSL_METHOD* m_method;
    SSL_CTX* m_context;
    bool m_server;
    std::shared_ptr<ISSLAgent> m_agent;
    bool m_verifyServer = true;
    bool m_trustConfigured = false;
    bool m_systemTrustLoaded = false;
    std::mutex m_trustMutex;
};

} // namespace qal::base::net
