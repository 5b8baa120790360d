#pragma once

// The polled, never-blocking socket interface shared by the plain TCP socket
// and the TLS socket. A socket belongs to the one thread that polls it.

#include "base/strings/StringUtf8.h"

#include <cstddef>
#include <memory>

namespace qal::base::net {

// Socket states; the numbers are reported in status exceptions.
enum ESocketState {
    ssNoDescriptor = 0,
    ssNew = 1,
    ssListening = 2,
    ssConnecting = 3,
    ssConnected = 4,
    ssClosing = 5,
    ssClosed = 6
};

class ISocket
{
public:
    virtual ~ISocket() = default;

    virtual int descriptor() const = 0;
    virtual CStringUtf8 peerAddress() = 0;
    virtual int peerPort() = 0;
    virtual CStringUtf8 localAddress() = 0;
    virtual int localPort() = 0;
    virtual bool isBound() const = 0;
    virtual void bind(const CStringUtf8& host, int port) = 0;
    virtual void setLinger(bool on, int seconds) = 0;
    virtual void setNonBlockMode(bool on) = 0;

    // Starts a connection; true when it completed at once. A connection still in
    // progress is no error: poll checkConnect until it answers true.
    virtual bool connect(const CStringUtf8& host, int port) = 0;
    virtual bool checkConnect() = 0;
    virtual void disconnect() = 0;

    // Whatever fits without blocking; 0 when nothing could be moved now.
    virtual int send(const void* data, std::size_t length) = 0;
    virtual int recv(void* buffer, std::size_t size) = 0;

    virtual int lastSslResult() const = 0;
    virtual int lastSslError() const = 0;

    virtual void listen() = 0;
    // The next pending connection, or an empty pointer when there is none.
    virtual std::shared_ptr<ISocket> accept() = 0;
    virtual bool checkAccept() = 0;

    virtual int state() const = 0;
    virtual bool isClosed() const = 0;
    virtual bool isClosing() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isConnecting() const = 0;
    virtual bool isIPv6() const = 0;
    virtual CStringUtf8 compressionName() const = 0;
    virtual bool isDataToReadAvailable() const = 0;

protected:
    ISocket() = default;
    ISocket(const ISocket&) = delete;
    ISocket& operator=(const ISocket&) = delete;
};

} // namespace qal::base::net
