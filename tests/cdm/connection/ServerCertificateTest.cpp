// The server certificate check on the lobby connection: a refused certificate
// is announced once per attempt and the connection retries like after any
// other refused attempt; with the check off any certificate is accepted.

#include "ConnectionFixture.h"

#include "base/net/TestPki.h"

#include <cmath>

namespace cdmtest {
namespace {

using qal::base::net::test::CTestPki;
using Vivor::cdm::ntConnected;
using Vivor::cdm::ntDisconnected;
using Vivor::cdm::ntServerCertificateViolation;

class ServerCertificateTest : public ConnectionFixture
{
protected:
    // A TLS server whose certificate is signed by a CA the client does not trust.
    std::unique_ptr<CTestLobbyServer> strangerServer()
    {
        const auto credentials = m_stranger.issue();
        CTestLobbyServerOptions options;
        options.transport = ETransport::Tls;
        options.certificatePem = credentials.certificatePem;
        options.keyPem = credentials.keyPem;
        options.lifetime = std::chrono::seconds(30);
        return std::make_unique<CTestLobbyServer>(options);
    }

    CTestPki m_trusted{"Trusted Root"};
    CTestPki m_stranger{"Stranger Root"};
};

TEST_F(ServerCertificateTest, RefusedCertificateIsAnnouncedAndRetriedLikeAnyRefusal)
{
    auto server = strangerServer();
    ASSERT_TRUE(server->isReady());
    useTls(true);
    checkCertificates(true);
    makeModel(endpointOf(*server), m_trusted.caPem());

    std::vector<int> attempts;
    std::size_t seenLines = 0;
    const auto noteAttempts = [&] {
        const auto log = connectionLog();
        for (; seenLines < log.size(); ++seenLines) {
            if (log[seenLines].rfind("Connecting to [INIT] ", 0) == 0)
                attempts.push_back(static_cast<int>(std::floor(m_rig.clock->elapsed())));
        }
    };
    cycle();
    ASSERT_TRUE(cycleUntil([&] { return connectionState() != 3; }));
    noteAttempts();
    runFor(9.5, 0.25, noteAttempts);

    EXPECT_EQ(attempts, (std::vector<int>{0, 1, 8, 9}));
    EXPECT_EQ(seenOfType(ntServerCertificateViolation).size(), attempts.size()) << "one per attempt";
    EXPECT_TRUE(seenOfType(ntConnected).empty());
    EXPECT_EQ(seenOfType(ntDisconnected)[0]->param("firstDisconnect"), "1");

    const auto agentLines = qal::test::CLogCapture::messages("Qal.ClientSSLAgent");
    ASSERT_EQ(agentLines.size(), attempts.size());
    for (const std::string& line : agentLines) {
        EXPECT_EQ(line.rfind("Session with sid=", 0), 0u) << line;
        EXPECT_NE(line.find(" will be disconnected due to certificate violation"), std::string::npos) << line;
    }
    EXPECT_EQ(countStartingWith(connectionLog(), "Cannot connect to "), static_cast<int>(attempts.size()));
    EXPECT_EQ(countMessages(669), 0) << "no session on a refused certificate";
}

TEST_F(ServerCertificateTest, TrustedCertificateOpensTheSessionQuietly)
{
    const auto credentials = m_trusted.issue();
    CTestLobbyServerOptions options;
    options.transport = ETransport::Tls;
    options.certificatePem = credentials.certificatePem;
    options.keyPem = credentials.keyPem;
    options.lifetime = std::chrono::seconds(30);
    CTestLobbyServer server(options);
    ASSERT_TRUE(server.isReady());
    useTls(true);
    checkCertificates(true);
    makeModel(endpointOf(server), m_trusted.caPem());
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    EXPECT_TRUE(seenOfType(ntServerCertificateViolation).empty());
    EXPECT_TRUE(qal::test::CLogCapture::messages("Qal.ClientSSLAgent").empty());
}

TEST_F(ServerCertificateTest, WithTheCheckOffAnyCertificateIsUsed)
{
    auto server = strangerServer();
    ASSERT_TRUE(server->isReady());
    useTls(true);
    checkCertificates(false);
    makeModel(endpointOf(*server), m_trusted.caPem());
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    EXPECT_TRUE(seenOfType(ntServerCertificateViolation).empty());
}

} // namespace
} // namespace cdmtest
