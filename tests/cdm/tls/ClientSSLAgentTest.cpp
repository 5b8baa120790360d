// The server certificate agent on the lobby connection's TLS context, with the
// base library's TLS socket against the test lobby server (OpenSSL server with
// certificates made at test time).

#include "cdm/tls/ClientSSLAgent.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/support/TestLobbyServer.h"
#include "cdm/tls/ClientCertificate.h"

#include "base/errors/Exception.h"
#include "base/net/NetTestSupport.h"
#include "base/net/SSLContext.h"
#include "base/net/SSLSocket.h"
#include "base/net/SimpleSocket.h"
#include "base/net/TestPki.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Vivor::cdm {
namespace {

using qal::base::CStringUtf8;
using Vivor::cdm::CClientSSLAgent;
using qal::base::net::CSSLContext;
using qal::base::net::CSSLPeerInfo;
using qal::base::net::CSSLSocket;
using qal::base::net::ENetException;
using qal::base::net::test::CCertificateOptions;
using qal::base::net::test::CCredentials;
using qal::base::net::test::CTestPki;
using qal::base::net::test::pollUntil;
using qal::test::CLogCapture;
using namespace std::chrono_literals;

constexpr const char* kAgentLogger = "Qal.ClientSSLAgent";

std::string violationLine(int descriptor)
{
    return "Session with sid=" + std::to_string(descriptor) + " will be disconnected due to certificate violation";
}

// A data model without a worker thread or endpoint: the agent's owner.
std::unique_ptr<CClientDataModel> makeModel()
{
    CDataModelRuntime runtime;
    runtime.runWorkerThread = false;
    return std::make_unique<CClientDataModel>("", "", "", runtime);
}

std::vector<int> notificationTypes(CClientDataModel& model)
{
    std::vector<int> types;
    for (const auto& notification : model.notifications().takeAll())
        types.push_back(notification->type());
    return types;
}

class ClientSSLAgentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::base::net::test::initializeNetLibrary();
        CLogCapture::configureAll();
        m_model = makeModel();
    }

    std::unique_ptr<test::CTestLobbyServer> startServer(const CCredentials& credentials,
                                                        const std::string& clientCaPem = std::string())
    {
        test::CTestLobbyServerOptions options;
        options.transport = test::ETransport::Tls;
        options.certificatePem = credentials.certificatePem;
        options.keyPem = credentials.keyPem;
        options.clientCaPem = clientCaPem;
        options.lifetime = 30s;
        return std::make_unique<test::CTestLobbyServer>(options);
    }

    // The lobby connection's context: trusts the CA; with the check on it
    // verifies the server during the handshake and carries the agent.
    std::unique_ptr<CSSLContext> makeContext(const std::string& caPem, bool checkServerCertificate)
    {
        auto context = std::make_unique<CSSLContext>(false, "TLSv1");
        context->addTrustedItems(caPem.data(), caPem.size());
        context->setVerifyServerCertificate(checkServerCertificate);
        if (checkServerCertificate)
            context->setAgent(std::make_shared<CClientSSLAgent>(*m_model));
        return context;
    }

    enum class EOutcome { Connected, Refused, Undecided };

    static EOutcome handshake(CSSLSocket& socket, int port)
    {
        socket.setNonBlockMode(true);
        bool refused = false;
        bool connected = false;
        try {
            connected = socket.connect("127.0.0.1", port);
        } catch (const ENetException&) {
            refused = true;
        }
        if (!connected && !refused) {
            pollUntil([&] {
                try {
                    connected = socket.checkConnect();
                } catch (const ENetException&) {
                    refused = true;
                }
                return connected || refused;
            });
        }
        return connected ? EOutcome::Connected : refused ? EOutcome::Refused : EOutcome::Undecided;
    }

    // A "ClientPing" out and its "Result" back over the socket.
    static bool pingRoundTrip(CSSLSocket& socket)
    {
        const auto ping = test::makeMessage(277);
        const std::string frame = test::encodeFrame(*ping, test::kInitialProtocolVersion);
        std::size_t sent = 0;
        std::string input;
        const bool done = pollUntil([&] {
            if (sent < frame.size())
                sent += static_cast<std::size_t>(socket.send(frame.data() + sent, frame.size() - sent));
            char buffer[256];
            const int got = socket.recv(buffer, sizeof buffer);
            if (got > 0)
                input.append(buffer, static_cast<std::size_t>(got));
            return test::completeFrameLength(input) > 0;
        });
        if (!done)
            return false;
        const auto result = test::decodeFrame(input.substr(0, test::completeFrameLength(input)),
                                              test::kInitialProtocolVersion);
        return result && result->typeId() == 1 &&
               test::fieldValue<unsigned int>(*result, "srcMsgId") == ping->messageId();
    }

    std::unique_ptr<CClientDataModel> m_model;
};

struct CServerCase
{
    const char* name;
    bool signedByTrustedCa;
    CCertificateOptions certificate;
    bool checkServerCertificate;
    bool accepted;
};

void PrintTo(const CServerCase& item, std::ostream* out)
{
    *out << item.name;
}

CCertificateOptions certificateFor(std::vector<std::string> names, bool expired = false)
{
    CCertificateOptions options;
    options.alternativeNames = std::move(names);
    options.expired = expired;
    return options;
}

class ClientSSLAgentServers : public ClientSSLAgentTest, public ::testing::WithParamInterface<CServerCase>
{
};

// Each refused server is tried twice: every attempt ends the same way.
TEST_P(ClientSSLAgentServers, RefusedServersAreAnnouncedAndDropped)
{
    const CServerCase& item = GetParam();
    CTestPki trusted;
    CTestPki stranger("Stranger Root CA");
    const CCredentials credentials = (item.signedByTrustedCa ? trusted : stranger).issue(item.certificate);
    const auto server = startServer(credentials);
    ASSERT_TRUE(server->isReady());
    const auto context = makeContext(trusted.caPem(), item.checkServerCertificate);

    const int attempts = item.accepted ? 1 : 2;
    std::vector<std::string> expectedLines;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        CSSLSocket socket(false, *context);
        const EOutcome outcome = handshake(socket, server->port());
        if (item.accepted) {
            ASSERT_EQ(outcome, EOutcome::Connected);
            EXPECT_TRUE(pingRoundTrip(socket));
        } else {
            ASSERT_EQ(outcome, EOutcome::Refused);
            EXPECT_EQ(socket.state(), qal::base::net::ssClosed);
            expectedLines.push_back(violationLine(socket.descriptor()));
            ASSERT_TRUE(server->waitForEnd(attempt, 5s));
            EXPECT_TRUE(server->session(attempt).tlsFailed);
        }
    }

    const std::vector<int> expectedTypes(expectedLines.size(), ntServerCertificateViolation);
    EXPECT_EQ(notificationTypes(*m_model), expectedTypes);
    EXPECT_EQ(CLogCapture::messages(kAgentLogger), expectedLines);
    for (const auto& record : CLogCapture::records(kAgentLogger))
        EXPECT_EQ(record.level, "INFO ");
}

const CServerCase kServerCases[] = {
    {"TrustedChainAndAddress", true, certificateFor({"IP:127.0.0.1"}), true, true},
    {"UntrustedChain", false, certificateFor({"IP:127.0.0.1"}), true, false},
    {"OtherHostName", true, certificateFor({"DNS:lobby.example"}), true, false},
    {"OtherAddress", true, certificateFor({"IP:127.0.0.2"}), true, false},
    {"Expired", true, certificateFor({"IP:127.0.0.1"}, true), true, false},
    {"UntrustedChainWithoutCheck", false, certificateFor({"IP:127.0.0.1"}), false, true},
    {"OtherHostNameWithoutCheck", true, certificateFor({"DNS:lobby.example"}), false, true},
};

INSTANTIATE_TEST_SUITE_P(Servers, ClientSSLAgentServers, ::testing::ValuesIn(kServerCases),
                         [](const ::testing::TestParamInfo<CServerCase>& info) { return info.param.name; });

// What the agent makes of each report, on a plain socket that it closes.
TEST_F(ClientSSLAgentTest, ReportsWithoutAVerifiedCertificateDisconnect)
{
    struct CCase
    {
        bool hasCertificate;
        bool verified;
        bool dropped;
    };
    const CCase cases[] = {{true, true, false}, {true, false, true}, {false, false, true}, {false, true, true}};
    CClientSSLAgent agent(*m_model);
    for (const CCase& item : cases) {
        SCOPED_TRACE(testing::Message() << "certificate " << item.hasCertificate << " verified " << item.verified);
        CLogCapture::clear();
        qal::base::net::CSimpleSocket socket(false);
        agent.onHandshakeFinished(socket, CSSLPeerInfo(item.hasCertificate, item.verified, false, "lobby"));
        EXPECT_EQ(socket.state() == qal::base::net::ssClosed, item.dropped);
        const auto notifications = m_model->notifications().takeAll();
        ASSERT_EQ(notifications.size(), item.dropped ? 1u : 0u);
        if (item.dropped) {
            EXPECT_EQ(notifications.front()->type(), ntServerCertificateViolation);
            // The notification carries no parameters.
            EXPECT_TRUE(notifications.front()->params().empty());
            EXPECT_EQ(CLogCapture::messages(kAgentLogger),
                      std::vector<std::string>{violationLine(socket.descriptor())});
        } else {
            EXPECT_TRUE(CLogCapture::messages(kAgentLogger).empty());
        }
    }
}

TEST_F(ClientSSLAgentTest, NoInfoLineWhenTheLoggerIsAboveInfo)
{
    CLogCapture::configure("<logging level=\"warn\" appenders=\"cap\"><appender name=\"cap\" type=\"capture\"/>"
                           "</logging>");
    CClientSSLAgent agent(*m_model);
    qal::base::net::CSimpleSocket socket(false);
    agent.onHandshakeFinished(socket, CSSLPeerInfo(true, false, false, "lobby"));
    EXPECT_TRUE(CLogCapture::messages(kAgentLogger).empty());
    EXPECT_EQ(notificationTypes(*m_model), std::vector<int>{ntServerCertificateViolation});
    EXPECT_EQ(socket.state(), qal::base::net::ssClosed);
}

TEST_F(ClientSSLAgentTest, ClientCertificateFromTheConfiguredFileIsPresented)
{
    CTestPki pki;
    CCertificateOptions clientOptions;
    clientOptions.commonName = "lobby-client";
    const CCredentials client = pki.issue(clientOptions);
    qal::base::net::test::CTempFolder folder;
    const std::string path = folder.write("client.pem", client.combinedPem());

    const auto server = startServer(pki.issue(), pki.caPem());
    ASSERT_TRUE(server->isReady());
    const auto context = makeContext(pki.caPem(), true);
    const CStringUtf8 pem = loadClientCertificate(CStringUtf8(path.c_str()));
    context->setCertificate(pem.data(), pem.size());

    CSSLSocket socket(false, *context);
    ASSERT_EQ(handshake(socket, server->port()), EOutcome::Connected);
    EXPECT_TRUE(pingRoundTrip(socket));
    const auto session = server->session(1);
    EXPECT_EQ(session.clientCertificateName, "lobby-client");
    EXPECT_TRUE(session.clientCertificateVerified);
    EXPECT_TRUE(notificationTypes(*m_model).empty());
}

TEST(ClientCertificate, NoFileNamedMeansNoCertificate)
{
    EXPECT_TRUE(loadClientCertificate(CStringUtf8()).empty());
}

TEST(ClientCertificate, UnreadableFileThrows)
{
    qal::base::net::test::CTempFolder folder;
    const std::string missing = (folder.path() / "absent.pem").string();
    EXPECT_THROW(loadClientCertificate(CStringUtf8(missing.c_str())), qal::base::EOSError);
}

} // namespace
} // namespace Vivor::cdm
