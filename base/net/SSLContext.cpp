#include "base/net/SSLContext.h"

#include "base/errors/Exception.h"
#include "base/net/SSLBIOMem.h"
#include "base/net/SSLErrors.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace qal::base::net {

namespace {

// Encrypted keys are not supported: refuse them instead of letting OpenSSL's
// default callback prompt on the controlling terminal.
int refusePassword(char*, int, int, void*)
{
    return 0;
}

struct X509Deleter
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyDeleter
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct InfoListDeleter
{
    void operator()(STACK_OF(X509_INFO) * infos) const { sk_X509_INFO_pop_free(infos, X509_INFO_free); }
};

} // namespace

CSSLContext::CSSLContext(bool server, const CStringUtf8& version)
    : m_method(server ? TLS_server_method() : TLS_client_method()), m_context(nullptr), m_server(server)
{
    ERR_clear_error();
    m_context = SSL_CTX_new(m_method);
    if (m_context == nullptr)
        throwSSLError("CSSLContext: SSL_CTX_new() failed");

    // Nothing below TLS 1.2 is negotiated; "TLSv1_2" asks for exactly that floor,
    // any other text gets it too. The library's default security level stays.
    (void)version;
    SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
    SSL_CTX_set_session_cache_mode(m_context, SSL_SESS_CACHE_OFF);
    // A peer that drops the transport without a close notification reads as a
    // plain close (SSL_read returns 0); the framing above detects cut messages.
    SSL_CTX_set_options(m_context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_default_passwd_cb(m_context, refusePassword);
    if (!m_server)
        SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
}

CSSLContext::~CSSLContext()
{
    SSL_CTX_free(m_context);
}

void CSSLContext::setCertificate(const void* data, std::size_t size)
{
    ERR_clear_error();
    CSSLBIOMem bio;
    bio.write(data, size);

    std::unique_ptr<X509, X509Deleter> certificate(PEM_read_bio_X509(bio.native(), nullptr, refusePassword, nullptr));
    if (!certificate)
        throwSSLError("CSSLContext: x509 is not valid");
    if (SSL_CTX_use_certificate(m_context, certificate.get()) != 1)
        throwSSLError("CSSLContext: setCertificate() failed");

    ERR_clear_error();
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(PEM_read_bio_PrivateKey(bio.native(), nullptr, refusePassword, nullptr));
    if (!key)
        throwSSLError("CSSLContext: evpKey is not valid");
    if (SSL_CTX_use_PrivateKey(m_context, key.get()) != 1)
        throwSSLError("CSSLContext: SSL_CTX_use_PrivateKey() failed");
    if (SSL_CTX_check_private_key(m_context) != 1)
        throwSSLError("CSSLContext: SSL_CTX_check_private_key() failed");
}

void CSSLContext::setCertificateFiles(const CStringUtf8& path)
{
    ERR_clear_error();
    if (SSL_CTX_use_certificate_file(m_context, path.c_str(), SSL_FILETYPE_PEM) != 1)
        throwSSLError("SSL_CTX_use_certificate_file()");
    if (SSL_CTX_use_PrivateKey_file(m_context, path.c_str(), SSL_FILETYPE_PEM) != 1)
        throwSSLError("SSL_CTX_use_PrivateKey_file()");
    if (SSL_CTX_check_private_key(m_context) != 1)
        throwSSLError("SSL_CTX_check_private_key()");
}

int CSSLContext::addTrustedItems(const void* data, std::size_t size)
{
    CSSLBIOMem bio;
    bio.write(data, size);

    std::unique_ptr<STACK_OF(X509_INFO), InfoListDeleter> infos(
        PEM_X509_INFO_read_bio(bio.native(), nullptr, refusePassword, nullptr));
    if (!infos)
        throwSSLError("CSSLContext: PEM_X509_INFO_read_bio() failed");
    X509_STORE* store = SSL_CTX_get_cert_store(m_context);
    if (store == nullptr)
        throwSSLError("SSL_CTX_get_cert_store failed");

    int count = 0;
    bool certificateAdded = false;
    for (int i = 0; i < sk_X509_INFO_num(infos.get()); ++i) {
        const X509_INFO* info = sk_X509_INFO_value(infos.get(), i);
        if (info->x509 != nullptr) {
            X509_STORE_add_cert(store, info->x509);
            certificateAdded = true;
            ++count;
        }
        if (info->crl != nullptr) {
            X509_STORE_add_crl(store, info->crl);
            ++count;
        }
    }
    infos.reset();

    if (certificateAdded) {
        std::lock_guard<std::mutex> lock(m_trustMutex);
        m_trustConfigured = true;
    }
    if (m_server && count > 0)
        allowClientCertificateRequest();
    return count;
}

void CSSLContext::allowClientCertificateRequest()
{
    if (!m_server)
        throw ENetException("CSSLSocket: allowClientCertificateRequest will have no effect for client side");
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    SSL_CTX_set_verify_depth(m_context, 4);
}

int CSSLContext::loadVerifyLocations(const CStringUtf8& path)
{
    const int result = SSL_CTX_load_verify_locations(m_context, path.c_str(), nullptr);
    if (result == 1) {
        std::lock_guard<std::mutex> lock(m_trustMutex);
        m_trustConfigured = true;
    }
    return result;
}

void CSSLContext::setVerifyServerCertificate(bool on)
{
    m_verifyServer = on;
    if (!m_server)
        SSL_CTX_set_verify(m_context, on ? SSL_VERIFY_PEER : SSL_VERIFY_NONE, nullptr);
}

void CSSLContext::notifyAgent(ISocket& socket, const CSSLPeerInfo& peer)
{
    if (m_agent)
        m_agent->onHandshakeFinished(socket, peer);
}

void CSSLContext::prepareClientHandshake()
{
    if (m_server || !m_verifyServer)
        return;
    std::lock_guard<std::mutex> lock(m_trustMutex);
    if (m_trustConfigured || m_systemTrustLoaded)
        return;
    SSL_CTX_set_default_verify_paths(m_context);
    ERR_clear_error();
    m_systemTrustLoaded = true;
}

} // namespace qal::base::net
