#include "base/net/SimpleSocket.h"

#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"
#include "base/net/NetUtils.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>

namespace qal::base::net {

namespace {

// The calls of this socket never block: these codes only say "not yet".
bool wouldBlock(int code)
{
    return code == EAGAIN || code == EWOULDBLOCK || code == EINPROGRESS;
}

int clampedLength(std::size_t length)
{
    return length > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

CStringUtf8 endpointText(const char* operation, const CStringUtf8& host, int port)
{
    CStringUtf8 text(operation);
    text.append(host);
    text.append(":");
    text.append(CStringUtf8::fromUInt32(static_cast<std::uint32_t>(port)));
    return text;
}

} // namespace

CSimpleSocket::CSimpleSocket(bool ipv6) : m_ipv6(ipv6)
{
    init();
}

CSimpleSocket::CSimpleSocket(bool ipv6, int descriptor, const sockaddr_storage& peer)
    : m_state(ssConnected), m_descriptor(descriptor), m_writeShutDown(false), m_ipv6(ipv6)
{
    CNetUtils::addressToText(peer, m_peerAddress, m_peerPort);
}

CSimpleSocket::~CSimpleSocket()
{
    if (m_state == ssConnected || m_state == ssClosed) {
        ::shutdown(m_descriptor, SHUT_RDWR);
        m_state = ssClosed;
    }
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void CSimpleSocket::init()
{
    m_descriptor = ::socket(family(), SOCK_STREAM, 0);
    if (m_descriptor < 0)
        throw ENetStatusException("CSimpleSocket::init failed", lastErrorCode());
    // Linux has no per-socket SO_NOSIGPIPE: send() passes MSG_NOSIGNAL instead,
    // and the socket initialiser ignores SIGPIPE for the writes TLS makes itself.
    m_state = ssNew;
}

int CSimpleSocket::family() const
{
    return m_ipv6 ? AF_INET6 : AF_INET;
}

void CSimpleSocket::becomeConnected()
{
    m_state = ssConnected;
    m_writeShutDown = false;
}

void CSimpleSocket::refreshPeer()
{
    if (!m_peerAddress.empty() || m_state != ssConnected)
        return;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        CNetUtils::addressToText(address, m_peerAddress, m_peerPort);
}

void CSimpleSocket::refreshLocal()
{
    if (!m_localAddress.empty())
        return;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        CNetUtils::addressToText(address, m_localAddress, m_localPort);
}

CStringUtf8 CSimpleSocket::peerAddress()
{
    refreshPeer();
    return m_peerAddress;
}

int CSimpleSocket::peerPort()
{
    refreshPeer();
    return m_peerPort;
}

CStringUtf8 CSimpleSocket::localAddress()
{
    refreshLocal();
    return m_localAddress;
}

int CSimpleSocket::localPort()
{
    refreshLocal();
    return m_localPort;
}

void CSimpleSocket::bind(const CStringUtf8& host, int port)
{
    if (m_state != ssNew && m_state != ssListening)
        throw ENetException("CSimpleSocket: Only new or listening socket can be binded");

    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(family(), address, host, port);
    const int reuse = 1;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address), CNetUtils::addressLength(family())) != 0)
        throw ENetStatusException(endpointText("CSimpleSocket::bind failed for ", host, port), lastErrorCode());

    m_localAddress = host;
    m_localPort = port;
    m_bound = true;
}

void CSimpleSocket::setLinger(bool on, int seconds)
{
    linger value{};
    value.l_onoff = on ? 1 : 0;
    value.l_linger = seconds;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

void CSimpleSocket::setNonBlockMode(bool on)
{
    const int flags = ::fcntl(m_descriptor, F_GETFL, 0);
    if (flags < 0)
        throw ENetStatusException("CSimpleSocket::setNonBlockMode failed", lastErrorCode());
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(m_descriptor, F_SETFL, wanted) != 0) {
        const int code = lastErrorCode();
        if (code != 0 && !wouldBlock(code))
            throw ENetStatusException("CSimpleSocket::setNonBlockMode failed", code);
    }
}

bool CSimpleSocket::connect(const CStringUtf8& host, int port)
{
    if (m_state != ssNew)
        throw ENetException("CSimpleSocket::connect only new socket can connect");

    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(family(), address, host, port);

    m_peerAddress = host;
    m_peerPort = port;
    m_state = ssConnecting;

    if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), CNetUtils::addressLength(family())) == 0) {
        becomeConnected();
        return true;
    }
    const int code = lastErrorCode();
    if (wouldBlock(code))
        return false;
    m_state = ssClosed;
    throw ENetStatusException(endpointText("CSimpleSocket::connect failed for ", host, port), code);
}

bool CSimpleSocket::checkConnect()
{
    if (m_state == ssConnected)
        return true;
    if (m_state != ssConnecting)
        throw ENetStatusException("CSimpleSocket::checkConnect allowed only in connecting state", m_state);

    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        becomeConnected();
        return true;
    }
    int code = lastErrorCode();
    if (wouldBlock(code))
        return false;
    if (code == ENOTCONN) {
        // Not connected yet, or never will be: a refused or failed attempt leaves
        // its reason in SO_ERROR, and the caller hears of it now rather than at
        // the end of its own time-out.
        int pending = 0;
        socklen_t pendingLength = sizeof pending;
        if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &pendingLength) != 0)
            pending = lastErrorCode();
        if (pending == 0)
            return false;
        code = pending;
    }
    m_state = ssClosed;
    throw ENetStatusException("CSimpleSocket: getpeername() failed", code);
}

void CSimpleSocket::disconnect()
{
    switch (m_state) {
    case ssConnected:
    case ssClosing:
        if (!m_writeShutDown) {
            if (::shutdown(m_descriptor, SHUT_WR) != 0) {
                const int code = lastErrorCode();
                if (code != 0 && !wouldBlock(code))
                    throw ENetStatusException("CSimpleSocket::disconnect failed", code);
            }
            m_writeShutDown = true;
        }
        m_state = ssClosed;
        break;
    case ssNew:
    case ssConnecting:
        m_state = ssClosed;
        break;
    case ssClosed:
        break;
    default:
        throw ENetStatusException("CSimpleSocket: Try to disconnect not connected socket", m_state);
    }
}

int CSimpleSocket::send(const void* data, std::size_t length)
{
    assert(data != nullptr);
    if (m_state != ssConnected)
        throw ENetException("CSimpleSocket::send only connected socket can send");
    if (length == 0)
        return 0;

    const ssize_t sent = ::send(m_descriptor, data, static_cast<std::size_t>(clampedLength(length)), MSG_NOSIGNAL);
    if (sent >= 0)
        return static_cast<int>(sent);
    const int code = lastErrorCode();
    if (wouldBlock(code))
        return 0;
    m_state = ssClosed;
    throw ENetStatusException("CSimpleSocket::send failed", code);
}

int CSimpleSocket::recv(void* buffer, std::size_t size)
{
    assert(buffer != nullptr);
    if (m_state != ssConnected && m_state != ssClosing)
        throw ENetException("CSimpleSocket::recv only connected socket can receive");
    if (size == 0)
        return 0;

    const ssize_t received = ::recv(m_descriptor, buffer, static_cast<std::size_t>(clampedLength(size)), 0);
    if (received > 0)
        return static_cast<int>(received);
    if (received == 0) {
        m_state = ssClosed;
        return 0;
    }
    const int code = lastErrorCode();
    if (wouldBlock(code))
        return 0;
    m_state = ssClosed;
    throw ENetStatusException("CSimpleSocket::recv failed", code);
}

void CSimpleSocket::listen()
{
    if (m_state != ssNew)
        throw ENetException("CSimpleSocket: Only new socket can listen");
    if (!m_bound)
        throw ENetException("CSimpleSocket: Socket should be binded before listen");
    if (::listen(m_descriptor, 128) != 0)
        throw ENetStatusException("CSimpleSocket: listen() failed", lastErrorCode());
    m_state = ssListening;
}

std::shared_ptr<ISocket> CSimpleSocket::accept()
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int descriptor = ::accept(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    if (descriptor < 0) {
        const int code = lastErrorCode();
        if (wouldBlock(code))
            return nullptr;
        throw ENetStatusException("CSimpleSocket: accept() failed", code);
    }
    auto socket = std::make_shared<CSimpleSocket>(m_ipv6, descriptor, address);
    socket->setNonBlockMode(true);
    return socket;
}

bool CSimpleSocket::isDataToReadAvailable() const
{
    int waiting = 0;
    if (::ioctl(m_descriptor, FIONREAD, &waiting) != 0)
        throw ENetException("isDataToReadAvailable ioctlsocket failed");
    return waiting > 0;
}

} // namespace qal::base::net
