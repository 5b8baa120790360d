#pragma once

// A TLS socket: OpenSSL runs directly on the descriptor of an inner plain
// socket. It is polled like the plain socket; the handshake advances on every
// connect, checkConnect, send and recv (checkAccept on the server side).

#include "base/net/SSLContext.h"
#include "base/net/SimpleSocket.h"

#include <openssl/ssl.h>

namespace qal::base::net {

class CSSLSocket : public ISocket
{
public:
    // Over a new plain socket of the family.
    CSSLSocket(bool ipv6, CSSLContext& context);
    // Over a socket made elsewhere (an accepted one).
    CSSLSocket(CSSLContext& context, const std::shared_ptr<CSimpleSocket>& socket);
    ~CSSLSocket() override;

    int descriptor() const override { return m_socket->descriptor(); }
    CStringUtf8 peerAddress() override { return m_socket->peerAddress(); }
    int peerPort() override { return m_socket->peerPort(); }
    CStringUtf8 localAddress() override { return m_socket->localAddress(); }
    int localPort() override { return m_socket->localPort(); }
    bool isBound() const override { return m_socket->isBound(); }
    void bind(const CStringUtf8& host, int port) override { m_socket->bind(host, port); }
    void setLinger(bool on, int seconds) override { m_socket->setLinger(on, seconds); }
    void setNonBlockMode(bool on) override { m_socket->setNonBlockMode(on); }

    bool connect(const CStringUtf8& host, int port) override;
    // While handshaking: one handshake step once the transport is up. Any other
    // state answers false, a connected TLS socket included.
    bool checkConnect() override;
    // Sends the TLS close notification when it can; always ends closed.
    void disconnect() override;

    // 0 unless connected. A write that would block writes nothing visible to the
    // caller and must be retried later with the same data.
    int send(const void* data, std::size_t length) override;
    int recv(void* buffer, std::size_t size) override;

    int lastSslResult() const override { return m_lastResult; }
    int lastSslError() const override { return m_lastError; }

    void listen() override { m_socket->listen(); }
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override;

    int state() const override { return m_state; }
    bool isClosed() const override { return m_state == ssClosed; }
    bool isClosing() const override { return m_state == ssClosing; }
    bool isConnected() const override { return m_state == ssConnected; }
    bool isConnecting() const override { return m_state == ssConnecting; }
    bool isIPv6() const override;
    CStringUtf8 compressionName() const override { return m_compressionName; }
    bool isDataToReadAvailable() const override { return m_socket->isDataToReadAvailable(); }

private:
    void init();
    bool clientHandshakeStep();
    bool serverHandshakeStep();
    // Acts on a result of SSL_connect, SSL_accept, SSL_read or SSL_write that is not above 0.
    void judgeResult(int result, int systemError, const char* operation, bool readOrWrite);
    CStringUtf8 ioFailureText(const char* operation, int result, int code, int systemError);
    void enterClosing();
    void refreshCompressionName();
    bool failedPeerVerification() const;
    CSSLPeerInfo peerInfo() const;
    void reportPeer();
    void reportFinishedHandshake();

    std::shared_ptr<CSimpleSocket> m_socket;
    CSSLContext& m_context;
    SSL* m_ssl = nullptr;
    bool m_shutdownSent = false;
    bool m_handshakeReported = false;
    int m_lastResult = 0;
    int m_lastError = 0;
    int m_state = ssNew;
    CStringUtf8 m_compressionName;
};

} // namespace qal::base::net
