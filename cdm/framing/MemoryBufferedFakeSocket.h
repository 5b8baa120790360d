#pragma once

// A socket over two memory buffers: send appends to the outgoing buffer and
// accepts every byte it is given, recv takes from the incoming buffer. It is
// always connected. The WebSocket framing runs its inner framing over one:
// frame payloads go in as incoming bytes, serialized messages come out as
// outgoing bytes.

#include "base/buffers/MemoryBuffer.h"
#include "base/net/Socket.h"

namespace Vivor {

class CMemoryBufferedFakeSocket : public qal::base::net::ISocket
{
public:
    explicit CMemoryBufferedFakeSocket(
        qal::base::net::CBigBuffersPool& pool = qal::base::net::CBigBuffersPool::instance());
    ~CMemoryBufferedFakeSocket() override;

    qal::base::net::CMemoryBuffer& incoming() noexcept { return m_incoming; }
    qal::base::net::CMemoryBuffer& outgoing() noexcept { return m_outgoing; }

    int descriptor() const override { return 0; }
    qal::base::CStringUtf8 peerAddress() override { return {}; }
    int peerPort() override { return 0; }
    qal::base::CStringUtf8 localAddress() override { return {}; }
    int localPort() override { return 0; }
    bool isBound() const override { return false; }
    void bind(const qal::base::CStringUtf8& /*host*/, int /*port*/) override {}
    void setLinger(bool /*on*/, int /*seconds*/) override {}
    void setNonBlockMode(bool /*on*/) override {}
    bool connect(const qal::base::CStringUtf8& /*host*/, int /*port*/) override { return true; }
    bool checkConnect() override { return true; }
    void disconnect() override {}

    // Appends every byte (the outgoing buffer's limit applies) and returns the count.
    int send(const void* data, std::size_t length) override;
    // Up to size bytes of the incoming buffer; 0 when it is empty.
    int recv(void* buffer, std::size_t size) override;

    int lastSslResult() const override { return 0; }
    int lastSslError() const override { return 0; }
    void listen() override {}
    // Throws qal::base::ELogicError "should never be called".
    std::shared_ptr<qal::base::net::ISocket> accept() override;
    bool checkAccept() override { return true; }

    int state() const override { return qal::base::net::ssConnected; }
    bool isClosed() const override { return false; }
    bool isClosing() const override { return false; }
    bool isConnected() const override { return true; }
    bool isConnecting() const override { return false; }
    bool isIPv6() const override { return false; }
    qal::base::CStringUtf8 compressionName() const override { return {}; }
    bool isDataToReadAvailable() const override { return m_incoming.unreadSize() > 0; }

private:
    qal::base::net::CMemoryBuffer m_incoming;
    qal::base::net::CMemoryBuffer m_outgoing;
};

} // namespace Vivor
