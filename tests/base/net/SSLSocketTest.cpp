#include "NetTestSupport.h"
#include "TestPki.h"

#include "base/errors/Exception.h"
#include "base/net/SSLContext.h"
#include "base/net/SSLSocket.h"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <string>
#include <vector>

namespace qal::base::net {
namespace sslsockettest {
namespace {

using test::CCertificateOptions;
using test::CRecordingAgent;
using test::CTestPki;
using test::pollUntil;
using test::textOf;

const char* const kVerifyFailureHeading =
    "CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) ResultCode(SSL_ERROR_SSL)\n";

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A TLS server on a loopback port (this process plays both ends) and a client context.
class SSLSocketTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::initializeNetLibrary(); }

    void SetUp() override
    {
        m_serverAgent = std::make_shared<CRecordingAgent>();
        resetClientContext();
    }

    void resetClientContext()
    {
        m_clientAgent = std::make_shared<CRecordingAgent>();
        m_clientContext = std::make_unique<CSSLContext>(false, "TLSv1");
        m_clientContext->setAgent(m_clientAgent);
    }

    void startServer(const test::CCredentials& credentials)
    {
        m_serverContext = std::make_unique<CSSLContext>(true, "TLSv1_2");
        const std::string pem = credentials.combinedPem();
        m_serverContext->setCertificate(pem.data(), pem.size());
        m_serverContext->setAgent(m_serverAgent);
        m_listener = std::make_shared<CSSLSocket>(false, *m_serverContext);
        m_listener->bind("127.0.0.1", 0);
        m_listener->listen();
        m_port = test::boundPort(m_listener->descriptor());
    }

    void trustTestCa()
    {
        const std::string ca = m_pki.caPem();
        ASSERT_EQ(1, m_clientContext->addTrustedItems(ca.data(), ca.size()));
    }

    // One round of both ends' handshake steps; true when both are connected.
    bool handshakeStep(ISocket& client)
    {
        client.checkConnect();
        if (!m_server)
            m_server = m_listener->accept();
        else
            m_server->checkAccept();
        return client.isConnected() && m_server && m_server->isConnected();
    }

    std::shared_ptr<CSSLSocket> connectedClient(const char* host = "127.0.0.1")
    {
        auto client = std::make_shared<CSSLSocket>(false, *m_clientContext);
        EXPECT_FALSE(client->connect(host, m_port));
        EXPECT_EQ(ssConnecting, client->state());
        EXPECT_TRUE(pollUntil([&] { return handshakeStep(*client); }));
        return client;
    }

    // Reads from the socket until the text has come or the wait ends.
    static std::string readText(ISocket& socket, std::size_t length)
    {
        std::string received;
        pollUntil([&] {
            char buffer[64];
            received.append(buffer, static_cast<std::size_t>(socket.recv(buffer, sizeof buffer)));
            return received.size() >= length;
        });
        return received;
    }

    CTestPki m_pki;
    std::unique_ptr<CSSLContext> m_clientContext;
    std::unique_ptr<CSSLContext> m_serverContext;
    std::shared_ptr<CSSLSocket> m_listener;
    std::shared_ptr<ISocket> m_server;
    std::shared_ptr<CRecordingAgent> m_serverAgent;
    std::shared_ptr<CRecordingAgent> m_clientAgent;
    int m_port = 0;
};

TEST_F(SSLSocketTest, VerifiedHandshakeThenDataBothWays)
{
    startServer(m_pki.issue());
    trustTestCa();

    auto client = std::make_shared<CSSLSocket>(false, *m_clientContext);
    EXPECT_FALSE(client->connect("127.0.0.1", m_port));
    EXPECT_EQ(0, client->send("early", 5)) << "nothing goes out before the handshake";
    EXPECT_EQ(ssConnecting, client->state());
    ASSERT_TRUE(pollUntil([&] { return handshakeStep(*client); }));
    EXPECT_FALSE(client->checkConnect()) << "a connected TLS socket answers false";
    EXPECT_TRUE(m_clientAgent->peers.empty()) << "the peer is reported at the first read or write";

    char buffer[16];
    EXPECT_EQ(0, client->recv(buffer, sizeof buffer));
    ASSERT_EQ(1u, m_clientAgent->peers.size());
    const CSSLPeerInfo& peer = m_clientAgent->peers[0];
    EXPECT_TRUE(peer.hasCertificate);
    EXPECT_TRUE(peer.verified);
    EXPECT_FALSE(peer.expired);
    EXPECT_EQ("qal-test-server", textOf(peer.commonName));

    ASSERT_EQ(4, client->send("ping", 4));
    EXPECT_EQ(4, client->lastSslResult());
    EXPECT_EQ(0, client->lastSslError());
    EXPECT_EQ("ping", readText(*m_server, 4));
    ASSERT_EQ(4, m_server->send("pong", 4));
    EXPECT_EQ("pong", readText(*client, 4));
    EXPECT_EQ(1u, m_clientAgent->peers.size()) << "later reads and writes report nothing";

    // The server's peer presented no certificate.
    ASSERT_EQ(1u, m_serverAgent->peers.size());
    EXPECT_FALSE(m_serverAgent->peers[0].hasCertificate);
    EXPECT_FALSE(m_serverAgent->peers[0].verified);
    EXPECT_FALSE(m_serverAgent->peers[0].expired);
    EXPECT_TRUE(m_serverAgent->peers[0].commonName.empty());

    EXPECT_TRUE(client->compressionName().empty());
    EXPECT_FALSE(client->isIPv6());
    EXPECT_EQ("127.0.0.1", textOf(client->peerAddress()));
}

TEST_F(SSLSocketTest, BlockedWritesAreRetriedWithTheSameData)
{
    startServer(m_pki.issue());
    trustTestCa();
    auto client = connectedClient();
    const int small = 16 * 1024;
    setsockopt(client->descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(m_server->descriptor(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);

    std::vector<char> sent(512 * 1024);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<char>('a' + (i * 31 + i / 4093) % 26);
    const std::size_t block = 128 * 1024;

    std::size_t offset = 0;
    bool sawWouldBlock = false;
    std::vector<char> received;
    // The server reads nothing until the client's first write has blocked.
    ASSERT_TRUE(pollUntil([&] {
        if (offset < sent.size()) {
            const std::size_t length = std::min(block, sent.size() - offset);
            const int count = client->send(sent.data() + offset, length);
            if (count == 0) {
                EXPECT_EQ(SSL_ERROR_WANT_WRITE, client->lastSslError());
                EXPECT_EQ(ssConnected, client->state());
                sawWouldBlock = true;
            } else {
                EXPECT_EQ(static_cast<int>(length), count) << "a write completes whole";
                offset += static_cast<std::size_t>(count);
            }
        }
        if (sawWouldBlock) {
            char piece[1000];
            while (const int count = m_server->recv(piece, sizeof piece))
                received.insert(received.end(), piece, piece + count);
        }
        return received.size() == sent.size();
    }));
    EXPECT_TRUE(sawWouldBlock);
    EXPECT_TRUE(received == sent);
}

TEST_F(SSLSocketTest, PeersThatFailVerificationAreReportedThenRefused)
{
    CTestPki stranger("QAL Stranger CA");
    struct Case
    {
        const char* name;
        test::CCredentials credentials;
        bool trustTestCa;
        const char* host;
        bool expired;
        const char* serverAlert; // what the server hears from the refusing client
    };
    const Case cases[] = {
        {"issuer unknown to the system store", stranger.issue(), false, "127.0.0.1", false, "alert unknown ca"},
        {"issuer not the configured CA", stranger.issue(), true, "127.0.0.1", false, "alert unknown ca"},
        {"name is not the address dialled",
         m_pki.issue(CCertificateOptions{"qal-test-server", false, {"IP:127.0.0.2"}}), true, "127.0.0.1", false,
         "alert bad certificate"},
        {"name is not the host dialled", m_pki.issue(), true, "localhost", false, "alert bad certificate"},
        {"expired", m_pki.issue(CCertificateOptions{"qal-test-server", false, {"IP:127.0.0.1"}, true}), true,
         "127.0.0.1", true, "alert certificate expired"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetClientContext();
        if (c.trustTestCa)
            trustTestCa();
        m_server.reset();
        startServer(c.credentials);

        auto client = std::make_shared<CSSLSocket>(false, *m_clientContext);
        client->connect(c.host, m_port);
        std::string clientFailure;
        std::string serverFailure;
        pollUntil([&] {
            try {
                client->checkConnect();
            } catch (const ENetException& e) {
                clientFailure = e.what();
            }
            try {
                if (!m_server)
                    m_server = m_listener->accept();
                else
                    m_server->checkAccept();
            } catch (const ENetException& e) {
                serverFailure = e.what();
            }
            return !clientFailure.empty() && !serverFailure.empty();
        });

        EXPECT_TRUE(startsWith(clientFailure, kVerifyFailureHeading)) << clientFailure;
        EXPECT_NE(std::string::npos, clientFailure.find("certificate verify failed file='")) << clientFailure;
        EXPECT_EQ(ssClosing, client->state());
        ASSERT_EQ(1u, m_clientAgent->peers.size()) << "the agent hears of the refused peer once";
        EXPECT_EQ(ssClosing, m_clientAgent->states[0]);
        EXPECT_TRUE(m_clientAgent->peers[0].hasCertificate);
        EXPECT_FALSE(m_clientAgent->peers[0].verified);
        EXPECT_EQ(c.expired, m_clientAgent->peers[0].expired);
        EXPECT_EQ("qal-test-server", textOf(m_clientAgent->peers[0].commonName));

        // The server never completes: the client's alert ends its handshake.
        EXPECT_TRUE(startsWith(serverFailure, "CSSLSocket: SSL_accept() failed failed. SSL IOReturnCode(-1) "
                                              "ResultCode(SSL_ERROR_SSL)\n error:"))
            << serverFailure;
        EXPECT_NE(std::string::npos, serverFailure.find(c.serverAlert)) << serverFailure;
        EXPECT_TRUE(m_serverAgent->peers.empty());

        char buffer[4];
        EXPECT_EQ(0, client->send("data", 4));
        EXPECT_EQ(0, client->recv(buffer, sizeof buffer));
        client->disconnect();
        EXPECT_EQ(ssClosed, client->state());
        EXPECT_EQ(1u, m_clientAgent->peers.size());
    }
}

TEST_F(SSLSocketTest, WithoutVerificationTheAgentJudgesThePeerAfterTheHandshake)
{
    CTestPki stranger("QAL Stranger CA");
    startServer(stranger.issue());
    m_clientContext->setVerifyServerCertificate(false);

    auto client = connectedClient();
    ASSERT_TRUE(client->isConnected());
    char buffer[4];
    client->recv(buffer, sizeof buffer);
    ASSERT_EQ(1u, m_clientAgent->peers.size());
    EXPECT_TRUE(m_clientAgent->peers[0].hasCertificate);
    EXPECT_FALSE(m_clientAgent->peers[0].verified);
    EXPECT_EQ(ssConnected, m_clientAgent->states[0]);
}

TEST_F(SSLSocketTest, CommonNameWithANulByteIsReportedEmpty)
{
    startServer(m_pki.issue(CCertificateOptions{"", true, {"IP:127.0.0.1"}}));
    trustTestCa();
    auto client = connectedClient();
    ASSERT_EQ(2, client->send("hi", 2));
    ASSERT_EQ(1u, m_clientAgent->peers.size());
    EXPECT_TRUE(m_clientAgent->peers[0].hasCertificate);
    EXPECT_TRUE(m_clientAgent->peers[0].verified) << "the address is in the certificate";
    EXPECT_TRUE(m_clientAgent->peers[0].commonName.empty());
}

TEST_F(SSLSocketTest, PeerCloseWithAndWithoutCloseNotify)
{
    startServer(m_pki.issue());
    trustTestCa();

    for (const bool orderly : {true, false}) {
        SCOPED_TRACE(orderly ? "close notify" : "transport dropped");
        m_server.reset();
        auto client = connectedClient();
        ASSERT_EQ(3, m_server->send("end", 3));
        if (orderly) {
            m_server->disconnect();
            EXPECT_EQ(ssClosed, m_server->state());
        } else {
            ::shutdown(m_server->descriptor(), SHUT_RDWR);
        }

        EXPECT_EQ("end", readText(*client, 3));
        char buffer[8];
        ASSERT_TRUE(pollUntil([&] {
            EXPECT_EQ(0, client->recv(buffer, sizeof buffer));
            return client->isClosing();
        })) << "the peer's close reads as closing, without an exception";
        EXPECT_EQ(0, client->send("more", 4));
        EXPECT_EQ(0, client->recv(buffer, sizeof buffer));
        client->disconnect();
        EXPECT_EQ(ssClosed, client->state());
        client->disconnect();
        EXPECT_EQ(ssClosed, client->state());
    }
}

TEST_F(SSLSocketTest, RefusedConnectionAndSocketsThatNeverConnected)
{
    auto client = std::make_shared<CSSLSocket>(false, *m_clientContext);
    EXPECT_FALSE(client->connect("127.0.0.1", test::unusedLoopbackPort()));
    std::string failure;
    pollUntil([&] {
        try {
            client->checkConnect();
        } catch (const ENetStatusException& e) {
            EXPECT_EQ(ECONNREFUSED, e.statusCode());
            failure = e.what();
        }
        return !failure.empty();
    });
    EXPECT_EQ("CSimpleSocket: getpeername() failed[errorCode=111] Connection refused", failure);
    EXPECT_EQ(ssConnecting, client->state());
    EXPECT_TRUE(m_clientAgent->peers.empty()) << "no peer answered";
    client->disconnect();
    EXPECT_EQ(ssClosed, client->state());

    // A socket that never connected closes its inner socket too, once.
    auto inner = std::make_shared<CSimpleSocket>(false);
    CSSLSocket idle(*m_clientContext, inner);
    EXPECT_EQ(ssNew, idle.state());
    char buffer[4];
    EXPECT_EQ(0, idle.send("x", 1));
    EXPECT_EQ(0, idle.recv(buffer, sizeof buffer));
    EXPECT_FALSE(idle.checkConnect());
    EXPECT_FALSE(idle.checkAccept());
    idle.disconnect();
    EXPECT_EQ(ssClosed, idle.state());
    EXPECT_EQ(ssClosed, inner->state());
    idle.disconnect();
    EXPECT_EQ(ssClosed, idle.state());
}

} // namespace
} // namespace sslsockettest
} // namespace qal::base::net
