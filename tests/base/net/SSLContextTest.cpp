#include "NetTestSupport.h"
#include "TestPki.h"

#include "base/errors/Exception.h"
#include "base/net/SSLContext.h"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <cstring>
#include <sstream>
#include <string>

namespace qal::base::net {
namespace {

using test::CCertificateOptions;
using test::CTestPki;

// The text of an ENetException thrown by the call, or "no exception".
template <typename Call>
std::string thrownText(Call call)
{
    try {
        call();
    } catch (const ENetException& e) {
        return e.what();
    }
    return "no exception";
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Every line after the heading names an OpenSSL error with its source position.
bool hasErrorQueueLines(const std::string& text, std::size_t headingLength)
{
    const std::string lines = text.substr(headingLength);
    if (lines.empty() || lines.back() != '\n')
        return false;
    std::istringstream stream(lines);
    std::string line;
    while (std::getline(stream, line)) {
        const auto file = line.find(" file='");
        const auto number = line.rfind("' line=");
        if (!startsWith(line, " error:") || file == std::string::npos || number == std::string::npos ||
            number < file || number + 7 == line.size() ||
            line.find_first_not_of("0123456789", number + 7) != std::string::npos)
            return false;
    }
    return true;
}

class SSLContextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::initializeNetLibrary(); }

    CTestPki m_pki;
};

TEST_F(SSLContextTest, ClientsVerifyAtTheLibraryDefaultsWithTls12AsTheFloor)
{
    SSL_CTX* plain = SSL_CTX_new(TLS_client_method());
    const int defaultLevel = SSL_CTX_get_security_level(plain);
    SSL_CTX_free(plain);

    for (const char* version : {"TLSv1", "TLSv1_2", ""}) {
        SCOPED_TRACE(version);
        CSSLContext client(false, version);
        EXPECT_FALSE(client.isServer());
        EXPECT_EQ(SSL_VERIFY_PEER, SSL_CTX_get_verify_mode(client.native()));
        EXPECT_TRUE(client.verifyServerCertificate());
        EXPECT_EQ(TLS1_2_VERSION, SSL_CTX_get_min_proto_version(client.native()));
        EXPECT_EQ(defaultLevel, SSL_CTX_get_security_level(client.native()));
        EXPECT_GT(SSL_CTX_get_security_level(client.native()), 0);
        EXPECT_EQ(SSL_SESS_CACHE_OFF, SSL_CTX_get_session_cache_mode(client.native()));

        CSSLContext server(true, version);
        EXPECT_TRUE(server.isServer());
        EXPECT_EQ(SSL_VERIFY_NONE, SSL_CTX_get_verify_mode(server.native())) << "servers ask for no certificate";
        EXPECT_EQ(TLS1_2_VERSION, SSL_CTX_get_min_proto_version(server.native()));
    }

    CSSLContext client(false, "TLSv1");
    client.setVerifyServerCertificate(false);
    EXPECT_EQ(SSL_VERIFY_NONE, SSL_CTX_get_verify_mode(client.native()));
    client.setVerifyServerCertificate(true);
    EXPECT_EQ(SSL_VERIFY_PEER, SSL_CTX_get_verify_mode(client.native()));
}

TEST_F(SSLContextTest, CertificateAndKeyFromMemory)
{
    const auto server = m_pki.issue();
    const auto other = m_pki.issue();
    const std::string encrypted = [] {
        auto key = test::makeKey();
        return test::encryptedKeyPem(key.get(), "secret");
    }();

    struct Case
    {
        const char* name;
        std::string pem;
        const char* heading; // nullptr: accepted
    };
    const Case cases[] = {
        {"certificate and key", server.combinedPem(), nullptr},
        {"certificate without key", server.certificatePem, "CSSLContext: evpKey is not valid"},
        {"key of another certificate", server.certificatePem + other.keyPem,
         "CSSLContext: SSL_CTX_use_PrivateKey() failed"},
        {"encrypted key, no prompt", server.certificatePem + encrypted, "CSSLContext: evpKey is not valid"},
        {"no PEM at all", "not a certificate", "CSSLContext: x509 is not valid"},
        {"empty", "", "CSSLBIOMem: write() failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSSLContext context(true, "TLSv1_2");
        const std::string message = thrownText([&] { context.setCertificate(c.pem.data(), c.pem.size()); });
        if (c.heading == nullptr) {
            EXPECT_EQ("no exception", message);
            continue;
        }
        const std::string heading = std::string("SSL ERRORS in operation: ") + c.heading + "\n";
        EXPECT_TRUE(startsWith(message, heading)) << message;
        if (message.size() > heading.size()) {
            EXPECT_TRUE(hasErrorQueueLines(message, heading.size())) << message;
        }
    }
}

TEST_F(SSLContextTest, CertificateAndKeyFromFiles)
{
    test::CTempFolder folder;
    const auto server = m_pki.issue();
    const std::string both = folder.write("server.pem", server.combinedPem());
    const std::string certificateOnly = folder.write("certificate.pem", server.certificatePem);

    CSSLContext context(true, "TLSv1_2");
    EXPECT_NO_THROW(context.setCertificateFiles(both.c_str()));

    const std::string missing = thrownText([&] { context.setCertificateFiles((folder.path() / "none.pem").c_str()); });
    EXPECT_TRUE(startsWith(missing, "SSL ERRORS in operation: SSL_CTX_use_certificate_file()\n")) << missing;
    EXPECT_TRUE(hasErrorQueueLines(missing, std::strlen("SSL ERRORS in operation: SSL_CTX_use_certificate_file()\n")))
        << missing;

    CSSLContext other(true, "TLSv1_2");
    const std::string noKey = thrownText([&] { other.setCertificateFiles(certificateOnly.c_str()); });
    EXPECT_TRUE(startsWith(noKey, "SSL ERRORS in operation: SSL_CTX_use_PrivateKey_file()\n")) << noKey;
}

TEST_F(SSLContextTest, TrustedItemsCountCertificatesAndRevocationLists)
{
    CTestPki second("QAL Second CA");
    const std::string items = m_pki.caPem() + second.caPem() + m_pki.issue().certificatePem + m_pki.crlPem();

    CSSLContext client(false, "TLSv1");
    EXPECT_EQ(4, client.addTrustedItems(items.data(), items.size()));
    EXPECT_EQ(SSL_VERIFY_PEER, SSL_CTX_get_verify_mode(client.native())) << "the mode stays as it was";

    // A server that trusts anything asks its clients for a certificate.
    CSSLContext server(true, "TLSv1_2");
    EXPECT_EQ(4, server.addTrustedItems(items.data(), items.size()));
    EXPECT_EQ(SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, SSL_CTX_get_verify_mode(server.native()));
    EXPECT_EQ(4, SSL_CTX_get_verify_depth(server.native()));

    const std::string empty;
    EXPECT_TRUE(startsWith(thrownText([&] { client.addTrustedItems(empty.data(), 0); }),
                           "SSL ERRORS in operation: CSSLBIOMem: write() failed\n"));
    EXPECT_EQ("CSSLSocket: allowClientCertificateRequest will have no effect for client side",
              thrownText([&] { client.allowClientCertificateRequest(); }));

    test::CTempFolder folder;
    const std::string caFile = folder.write("ca.pem", m_pki.caPem());
    EXPECT_EQ(1, client.loadVerifyLocations(caFile.c_str()));
    EXPECT_EQ(0, client.loadVerifyLocations((folder.path() / "missing.pem").c_str()));
}

} // namespace
} // namespace qal::base::net
