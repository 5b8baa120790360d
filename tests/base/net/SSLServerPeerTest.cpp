// TLS against a real peer: `openssl s_server` as a child process on a loopback port.

#include "NetTestSupport.h"
#include "TestPki.h"

#include "base/errors/Exception.h"
#include "base/net/SSLContext.h"
#include "base/net/SSLSocket.h"

#include <gtest/gtest.h>

#include <string>

namespace qal::base::net {
namespace sslserverpeertest {
namespace {

using test::CRecordingAgent;
using test::CTestPki;
using test::CTlsServerProcess;
using test::pollUntil;
using test::textOf;

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

class SSLServerPeerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::initializeNetLibrary(); }

    void SetUp() override
    {
        m_agent = std::make_shared<CRecordingAgent>();
        m_context.setAgent(m_agent);
        const std::string ca = m_pki.caPem();
        ASSERT_EQ(1, m_context.addTrustedItems(ca.data(), ca.size()));
    }

    // s_server with the credentials in files of the temporary folder.
    std::unique_ptr<CTlsServerProcess> startPeer(const test::CCredentials& credentials,
                                                 std::vector<std::string> options)
    {
        const std::string certificate = m_folder.write("server.crt", credentials.certificatePem);
        const std::string key = m_folder.write("server.key", credentials.keyPem);
        options.insert(options.begin(), {"-cert", certificate, "-key", key, "-naccept", "1"});
        auto peer = std::make_unique<CTlsServerProcess>(options);
        EXPECT_TRUE(peer->isRunning()) << peer->output();
        return peer;
    }

    // Drives the handshake; the exception text when it fails, "" when it completes.
    static std::string handshake(CSSLSocket& client, int port)
    {
        std::string failure;
        try {
            client.connect("127.0.0.1", port);
            if (!pollUntil([&] { return client.checkConnect(); }))
                failure = "handshake did not finish in time";
        } catch (const ENetException& e) {
            failure = e.what();
        }
        return failure;
    }

    // Reads until a line feed has come.
    static std::string readLine(CSSLSocket& client)
    {
        std::string received;
        pollUntil([&] {
            char buffer[256];
            received.append(buffer, static_cast<std::size_t>(client.recv(buffer, sizeof buffer)));
            return received.find('\n') != std::string::npos || !client.isConnected();
        });
        return received;
    }

    CTestPki m_pki;
    test::CTempFolder m_folder;
    CSSLContext m_context{false, "TLSv1"};
    std::shared_ptr<CRecordingAgent> m_agent;
};

TEST_F(SSLServerPeerTest, HandshakeAndDataBothWaysThenPeerCloses)
{
    // -rev answers every line with the line reversed.
    auto peer = startPeer(m_pki.issue(), {"-rev"});
    ASSERT_TRUE(peer->isRunning());

    CSSLSocket client(false, m_context);
    ASSERT_EQ("", handshake(client, peer->port()));
    EXPECT_TRUE(client.isConnected());

    ASSERT_EQ(12, client.send("hello there\n", 12));
    ASSERT_EQ(1u, m_agent->peers.size());
    EXPECT_TRUE(m_agent->peers[0].verified);
    EXPECT_EQ("qal-test-server", textOf(m_agent->peers[0].commonName));
    EXPECT_EQ("ereht olleh\n", readLine(client));

    ASSERT_EQ(4, client.send("abc\n", 4));
    EXPECT_EQ("cba\n", readLine(client));

    // The peer goes away; reading sees the end of the stream as closing, no exception.
    peer->stop();
    char buffer[16];
    EXPECT_TRUE(pollUntil([&] {
        EXPECT_EQ(0, client.recv(buffer, sizeof buffer));
        return client.isClosing();
    }));
    client.disconnect();
    EXPECT_EQ(ssClosed, client.state());
    EXPECT_EQ(1u, m_agent->peers.size());
}

TEST_F(SSLServerPeerTest, WritingToAVanishedPeerFailsWithoutKillingTheProcess)
{
    auto peer = startPeer(m_pki.issue(), {"-rev"});
    ASSERT_TRUE(peer->isRunning());
    CSSLSocket client(false, m_context);
    ASSERT_EQ("", handshake(client, peer->port()));
    peer->stop();

    // OpenSSL writes the descriptor itself: the broken pipe must surface as an
    // exception (SIGPIPE is ignored by the socket initialiser).
    std::string failure;
    pollUntil([&] {
        try {
            client.send("x\n", 2);
        } catch (const ENetException& e) {
            failure = e.what();
        }
        return !failure.empty();
    });
    const std::string heading = "SSL_write() failed. SSL IOReturnCode(-1) ResultCode(SSL_ERROR_SYSCALL) ";
    const bool brokenPipe = startsWith(failure, heading + "[errorCode=32] Broken pipe\n");
    const bool reset = startsWith(failure, heading + "[errorCode=104] Connection reset by peer\n");
    EXPECT_TRUE(brokenPipe || reset) << failure;
    EXPECT_EQ(ssClosing, client.state());
    EXPECT_EQ(SSL_ERROR_SYSCALL, client.lastSslError());
    EXPECT_EQ(0, client.send("x", 1));
    client.disconnect();
    EXPECT_EQ(ssClosed, client.state());
}

TEST_F(SSLServerPeerTest, RefusedPeers)
{
    CTestPki stranger("QAL Stranger CA");
    struct Case
    {
        const char* name;
        test::CCredentials credentials;
        std::vector<std::string> options;
        const char* reason;  // in the client's exception text
        bool agentHearsOfIt; // the peer showed a certificate
    };
    const Case cases[] = {
        {"certificate from an unknown CA", stranger.issue(), {}, "certificate verify failed", true},
        {"name that is not the address",
         m_pki.issue(test::CCertificateOptions{"qal-test-server", false, {"DNS:example.test"}}), {},
         "certificate verify failed", true},
        // A peer that would settle for TLS 1.1 at security level 0 finds no common version.
        {"nothing newer than TLS 1.1", m_pki.issue(), {"-tls1_1", "-cipher", "DEFAULT:@SECLEVEL=0"},
         "alert protocol version", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_agent->peers.clear();
        auto peer = startPeer(c.credentials, c.options);
        ASSERT_TRUE(peer->isRunning());
        CSSLSocket client(false, m_context);
        const std::string failure = handshake(client, peer->port());
        EXPECT_TRUE(startsWith(failure, "CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "
                                        "ResultCode(SSL_ERROR_SSL)\n error:"))
            << failure;
        EXPECT_NE(std::string::npos, failure.find(c.reason)) << failure;
        EXPECT_EQ(ssClosing, client.state());
        ASSERT_EQ(c.agentHearsOfIt ? 1u : 0u, m_agent->peers.size());
        if (c.agentHearsOfIt) {
            EXPECT_TRUE(m_agent->peers[0].hasCertificate);
            EXPECT_FALSE(m_agent->peers[0].verified);
        }
        client.disconnect();
        EXPECT_EQ(ssClosed, client.state());
    }
}

} // namespace
} // namespace sslserverpeertest
} // namespace qal::base::net
