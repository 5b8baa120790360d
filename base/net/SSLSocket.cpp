#include "base/net/SSLSocket.h"

#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"
#include "base/net/NetUtils.h"
#include "base/net/SSLErrors.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstring>

namespace qal::base::net {

namespace {

const char* const kConnectOperation = "CSSLSocket: SSL_connect() failed";
const char* const kAcceptOperation = "CSSLSocket: SSL_accept() failed";

int clampedLength(std::size_t length)
{
    return length > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

CStringUtf8 resultCodeText(int code, int systemError)
{
    switch (code) {
    case SSL_ERROR_NONE:
        return "ResultCode(SSL_ERROR_NONE)";
    case SSL_ERROR_SSL:
        return "ResultCode(SSL_ERROR_SSL)";
    case SSL_ERROR_WANT_READ:
        return "ResultCode(SSL_ERROR_WANT_READ)";
    case SSL_ERROR_WANT_WRITE:
        return "ResultCode(SSL_ERROR_WANT_WRITE)";
    case SSL_ERROR_WANT_X509_LOOKUP:
        return "ResultCode(SSL_ERROR_WANT_X509_LOOKUP)";
    case SSL_ERROR_SYSCALL:
        return concat(CStringUtf8("ResultCode(SSL_ERROR_SYSCALL) "), errorCodeText(systemError));
    case SSL_ERROR_ZERO_RETURN:
        return "ResultCode(SSL_ERROR_ZERO_RETURN)";
    case SSL_ERROR_WANT_CONNECT:
        return "ResultCode(SSL_ERROR_WANT_CONNECT)";
    case SSL_ERROR_WANT_ACCEPT:
        return "ResultCode(SSL_ERROR_WANT_ACCEPT)";
    default: {
        CStringUtf8 text("ResultCode(");
        text.append(CStringUtf8::fromInt32(code));
        text.append(")");
        return text;
    }
    }
}

struct X509Deleter
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// The subject's first common name as UTF-8; empty when there is none or when it
// holds a NUL byte (a name that would compare as something it is not).
CStringUtf8 commonNameOf(X509* certificate)
{
    const X509_NAME* subject = X509_get_subject_name(certificate);
    if (subject == nullptr)
        return CStringUtf8();
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return CStringUtf8();
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char* text = nullptr;
    const int length = ASN1_STRING_to_UTF8(&text, data);
    if (length < 0)
        return CStringUtf8();
    CStringUtf8 name;
    const char* begin = reinterpret_cast<const char*>(text);
    if (std::strlen(begin) == static_cast<std::size_t>(length) && CStringUtf8::isValidUtf8(begin, begin + length))
        name = CStringUtf8(begin, static_cast<std::size_t>(length));
    OPENSSL_free(text);
    return name;
}

} // namespace

CSSLSocket::CSSLSocket(bool ipv6, CSSLContext& context)
    : m_socket(std::make_shared<CSimpleSocket>(ipv6)), m_context(context)
{
    init();
}

CSSLSocket::CSSLSocket(CSSLContext& context, const std::shared_ptr<CSimpleSocket>& socket)
    : m_socket(socket), m_context(context)
{
    assert(m_socket != nullptr);
    init();
}

CSSLSocket::~CSSLSocket()
{
    disconnect();
    SSL_free(m_ssl);
}

void CSSLSocket::init()
{
    m_socket->setNonBlockMode(true);
    m_ssl = SSL_new(m_context.native());
    if (m_ssl == nullptr)
        throwSSLError("CSSLSocket: SSL_new() failed");
    ERR_clear_error();
    if (SSL_set_fd(m_ssl, m_socket->descriptor()) == 0) {
        const CStringUtf8 text = sslErrorText("CSSLSocket: SSL_set_fd() failed");
        SSL_free(m_ssl);
        m_ssl = nullptr;
        throw ENetException(text);
    }
    m_state = ssNew;
}

bool CSSLSocket::isIPv6() const
{
    if (!m_socket)
        throw ENetException("CSSLSocket: a socket storage hasn't been initialized");
    return m_socket->isIPv6();
}

bool CSSLSocket::connect(const CStringUtf8& host, int port)
{
    m_context.prepareClientHandshake();

    if (SSL_set_tlsext_host_name(m_ssl, host.c_str()) == 0)
        throwSSLError("SSL_set_tlsext_host_name failed");

    // The server must prove the name we dialled: its IP address when the host
    // is numeric, the DNS name otherwise. The context decides whether a
    // mismatch stops the handshake; the agent is told either way.
    if (!m_context.isServer()) {
        const bool numeric = CNetUtils::addressFamilyOfText(host) != 0;
        const int set = numeric ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), host.c_str())
                                : SSL_set1_host(m_ssl, host.c_str());
        if (set != 1)
            throwSSLError("CSSLSocket: setting the server name to verify failed");
        SSL_set_hostflags(m_ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    }

    m_state = ssConnecting;
    SSL_set_connect_state(m_ssl);
    if (m_socket->connect(host, port))
        return clientHandshakeStep();
    return false;
}

bool CSSLSocket::checkConnect()
{
    if (m_state != ssConnecting)
        return false;
    if (!m_socket->checkConnect())
        return false;
    return clientHandshakeStep();
}

bool CSSLSocket::clientHandshakeStep()
{
    ERR_clear_error();
    errno = 0;
    const int result = SSL_connect(m_ssl);
    const int systemError = errno;
    if (result == 1) {
        m_state = ssConnected;
        refreshCompressionName();
        return true;
    }
    if (result == 0)
        throw ENetException("CSSLSocket: SSL_connect() error");

    if (failedPeerVerification()) {
        // The agent hears of every peer, the refused ones too, before the failure is thrown.
        const CStringUtf8 text = ioFailureText(kConnectOperation, result, SSL_get_error(m_ssl, result), systemError);
        enterClosing();
        reportPeer();
        throw ENetException(text);
    }
    judgeResult(result, systemError, kConnectOperation, false);
    return false;
}

bool CSSLSocket::serverHandshakeStep()
{
    if (!m_socket->isDataToReadAvailable())
        return false;
    ERR_clear_error();
    errno = 0;
    const int result = SSL_accept(m_ssl);
    const int systemError = errno;
    if (result < 1) {
        judgeResult(result, systemError, kAcceptOperation, false);
        return false;
    }
    m_state = ssConnected;
    refreshCompressionName();
    return true;
}

bool CSSLSocket::failedPeerVerification() const
{
    return !m_context.isServer() && !m_handshakeReported && (SSL_get_verify_mode(m_ssl) & SSL_VERIFY_PEER) != 0 &&
           SSL_get_verify_result(m_ssl) != X509_V_OK;
}

void CSSLSocket::judgeResult(int result, int systemError, const char* operation, bool readOrWrite)
{
    if (result > 0)
        return;
    if (result == 0) {
        enterClosing();
        return;
    }
    const int code = SSL_get_error(m_ssl, result);
    if (readOrWrite)
        m_lastError = code;
    switch (code) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return;
    case SSL_ERROR_SYSCALL:
        if (systemError == EAGAIN || systemError == EWOULDBLOCK || systemError == EINPROGRESS ||
            systemError == EINTR)
            return;
        [[fallthrough]];
    case SSL_ERROR_SSL: {
        const CStringUtf8 text = ioFailureText(operation, result, code, systemError);
        enterClosing();
        throw ENetException(text);
    }
    default:
        throw ENetException(ioFailureText(operation, result, code, systemError));
    }
}

CStringUtf8 CSSLSocket::ioFailureText(const char* operation, int result, int code, int systemError)
{
    CStringUtf8 text(operation);
    text.append(" failed. SSL IOReturnCode(");
    text.append(CStringUtf8::fromInt32(result));
    text.append(") ");
    text.append(resultCodeText(code, systemError));
    text.append("\n");
    text.append(sslErrorQueueLines());
    return text;
}

void CSSLSocket::enterClosing()
{
    m_state = ssClosing;
    refreshCompressionName();
}

void CSSLSocket::refreshCompressionName()
{
    m_compressionName.clear();
    if (const COMP_METHOD* method = SSL_get_current_compression(m_ssl)) {
        if (const char* name = SSL_COMP_get_name(method))
            m_compressionName = name;
    }
}

CSSLPeerInfo CSSLSocket::peerInfo() const
{
    std::unique_ptr<X509, X509Deleter> certificate(SSL_get1_peer_certificate(m_ssl));
    if (!certificate && !m_context.isServer()) {
        // After a failed verification OpenSSL keeps the server's chain, leaf first,
        // but not the peer certificate itself.
        const STACK_OF(X509)* chain = SSL_get_peer_cert_chain(m_ssl);
        if (chain != nullptr && sk_X509_num(chain) > 0) {
            X509* leaf = sk_X509_value(chain, 0);
            if (X509_up_ref(leaf) == 1)
                certificate.reset(leaf);
        }
    }
    if (!certificate)
        return CSSLPeerInfo();
    const long result = SSL_get_verify_result(m_ssl);
    return CSSLPeerInfo(true, result == X509_V_OK, result == X509_V_ERR_CERT_HAS_EXPIRED,
                        commonNameOf(certificate.get()));
}

void CSSLSocket::reportPeer()
{
    m_handshakeReported = true;
    m_context.notifyAgent(*this, peerInfo());
}

void CSSLSocket::reportFinishedHandshake()
{
    if (!m_handshakeReported && SSL_is_init_finished(m_ssl))
        reportPeer();
}

int CSSLSocket::send(const void* data, std::size_t length)
{
    if (m_state != ssConnected)
        return 0;
    assert(data != nullptr);
    if (m_socket->state() != ssConnected)
        throw ENetException("CSSLSocket: Only connected socket can send.");
    if (length == 0)
        return 0;

    ERR_clear_error();
    errno = 0;
    const int result = SSL_write(m_ssl, data, clampedLength(length));
    const int systemError = errno;
    m_lastResult = result;
    m_lastError = 0;
    judgeResult(result, systemError, "SSL_write()", true);
    reportFinishedHandshake();
    return result > 0 ? result : 0;
}

int CSSLSocket::recv(void* buffer, std::size_t size)
{
    if (m_state != ssConnected)
        return 0;
    assert(buffer != nullptr);
    if (m_socket->state() != ssConnected)
        throw ENetException("CSSLSocket: Only connected socket can recv.");
    if (size == 0)
        return 0;

    ERR_clear_error();
    errno = 0;
    const int result = SSL_read(m_ssl, buffer, clampedLength(size));
    const int systemError = errno;
    m_lastResult = result;
    m_lastError = 0;
    judgeResult(result, systemError, "SSL_read()", true);
    reportFinishedHandshake();
    return result > 0 ? result : 0;
}

void CSSLSocket::disconnect()
{
    try {
        switch (m_state) {
        case ssNew:
            m_socket->disconnect();
            break;
        case ssConnecting:
        case ssConnected:
        case ssClosing:
            if (!m_shutdownSent) {
                ERR_clear_error();
                const int result = SSL_shutdown(m_ssl);
                if (result == 1) {
                    // Both close notifications exchanged: the transport is left for the destructor.
                    m_socket->markClosing();
                    break;
                }
                if (result < 0)
                    throwSSLError("CSSLSocket: SSL_shutdown failed");
                m_shutdownSent = true;
            }
            m_socket->disconnect();
            break;
        default:
            break;
        }
    } catch (const ENetException&) {
        // Closing always succeeds from the caller's point of view.
    }
    m_state = ssClosed;
}

std::shared_ptr<ISocket> CSSLSocket::accept()
{
    const std::shared_ptr<ISocket> accepted = m_socket->accept();
    if (!accepted)
        return nullptr;
    auto socket = std::make_shared<CSSLSocket>(m_context, std::static_pointer_cast<CSimpleSocket>(accepted));
    SSL_set_accept_state(socket->m_ssl);
    socket->setNonBlockMode(true);
    socket->m_state = ssConnecting;
    socket->serverHandshakeStep();
    return socket;
}

bool CSSLSocket::checkAccept()
{
    if (m_state != ssConnecting)
        return false;
    return serverHandshakeStep();
}

} // namespace qal::base::net
