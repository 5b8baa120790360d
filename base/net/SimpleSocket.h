#pragma once

// A non-blocking TCP socket. Its owner switches it to non-blocking mode right
// after construction; from then on nothing blocks except name resolution.

#include "base/net/Socket.h"

#include <sys/socket.h>

namespace qal::base::net {

class CSimpleSocket : public ISocket
{
public:
    // A new stream socket of the family (IPv6 when ipv6 is set); state new.
    explicit CSimpleSocket(bool ipv6);
    // Adopts a descriptor returned by accept: connected, with the peer taken from the address.
    CSimpleSocket(bool ipv6, int descriptor, const sockaddr_storage& peer);
    // Shuts a connected or closed socket down in both directions, then closes the descriptor.
    ~CSimpleSocket() override;

    int descriptor() const override { return m_descriptor; }
    CStringUtf8 peerAddress() override;
    int peerPort() override;
    CStringUtf8 localAddress() override;
    int localPort() override;
    bool isBound() const override { return m_bound; }
    void bind(const CStringUtf8& host, int port) override;
    void setLinger(bool on, int seconds) override;
    void setNonBlockMode(bool on) override;

    bool connect(const CStringUtf8& host, int port) override;
    bool checkConnect() override;
    // Shuts the write direction down; never closes the descriptor.
    void disconnect() override;

    int send(const void* data, std::size_t length) override;
    // 0 when nothing has arrived yet or when the peer has closed (then isClosed()).
    int recv(void* buffer, std::size_t size) override;

    int lastSslResult() const override { return 0; }
    int lastSslError() const override { return 0; }

    void listen() override;
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override { return true; }

    int state() const override { return m_state; }
    bool isClosed() const override { return m_state == ssClosed; }
    bool isClosing() const override { return m_state == ssClosing; }
    bool isConnected() const override { return m_state == ssConnected; }
    bool isConnecting() const override { return m_state == ssConnecting; }
    bool isIPv6() const override { return m_ipv6; }
    CStringUtf8 compressionName() const override { return CStringUtf8(); }
    bool isDataToReadAvailable() const override;

    // The TLS layer marks the socket closing once its own close handshake has completed.
    void markClosing() { m_state = ssClosing; }

private:
    void init();
    int family() const;
    void becomeConnected();
    void refreshPeer();
    void refreshLocal();

    int m_state = ssNoDescriptor;
    int m_descriptor = -1;
    bool m_writeShutDown = true;
    bool m_bound = false;
    CStringUtf8 m_peerAddress;
    int m_peerPort = 0;
    CStringUtf8 m_localAddress;
    int m_localPort = 0;
    bool m_ipv6;
};

} // namespace qal::base::net
