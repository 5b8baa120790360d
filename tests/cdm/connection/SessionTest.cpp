// A session with the test lobby server over every transport: connect, the
// client version first, requests both ways, messages the server pushes.

#include "ConnectionFixture.h"

#include "base/net/TestPki.h"

namespace cdmtest {
namespace {

using Vivor::cdm::ntBeginRequest;
using Vivor::cdm::ntConnected;
using Vivor::cdm::ntConnecting;
using Vivor::cdm::ntEndRequest;
using Vivor::cdm::ntMessage;
using Vivor::cdm::ntResponse;
using Vivor::cdm::test::makeResult;

struct TransportCase
{
    const char* name;
    ETransport transport;
    bool tls;
    bool webSocket;
};

class SessionTest : public ConnectionFixture, public ::testing::WithParamInterface<TransportCase>
{
};

TEST_P(SessionTest, CarriesMessagesBothWays)
{
    const TransportCase& param = GetParam();
    qal::base::net::test::CTestPki pki;
    const auto credentials = pki.issue();
    CTestLobbyServerOptions options;
    options.transport = param.transport;
    options.certificatePem = credentials.certificatePem;
    options.keyPem = credentials.keyPem;
    options.lifetime = std::chrono::seconds(30);
    CTestLobbyServer server(options);
    ASSERT_TRUE(server.isReady());
    // "GoToAway": a request the model has no handler for.
    constexpr int kRequestType = 16;
    server.onMessage(kRequestType, [](CTestSession& session, const CMessage& request) {
        session.send(makeResult(request.messageId(), 0));
    });

    useTls(param.tls);
    checkCertificates(true);
    makeModel(endpointOf(server, param.webSocket, "lobby"), pki.caPem());

    // Made before the connection exists: it waits and follows the client version.
    int requester = 0;
    auto early = sendRequest(kRequestType, &requester);
    const auto ownResponses = [&] {
        std::vector<const CNotification*> result;
        for (const CNotification* response : seenOfType(ntResponse)) {
            if (response->requester() == &requester)
                result.push_back(response);
        }
        return result;
    };
    ASSERT_TRUE(cycleUntil([&] { return !ownResponses().empty(); }));

    const auto received = server.received();
    ASSERT_GE(received.size(), 2u);
    const CMessage& version = *received[0].message;
    EXPECT_EQ(version.typeId(), 6);
    EXPECT_EQ(version.getHolder<CVHolder<qal::base::CStringUtf8>>("clientVersion")->value(), "KestravClubs");
    EXPECT_EQ(version.getHolder<CVHolder<unsigned int>>("protocolVersion")->value(), 412u);
    const auto sent = server.receivedOfType(kRequestType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->messageId(), early->messageId());

    const auto responses = ownResponses();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(Vivor::cdm::isClientMadeReply(*responses[0]->reply()));

    // The request was registered before the connection existed; the model's
    // own session requests come later.
    std::vector<int> order;
    for (const auto& notification : m_seen) {
        const int type = notification->type();
        if ((type == ntBeginRequest && notification->requester() == &requester) || type == ntConnecting ||
            type == ntConnected)
            order.push_back(type);
    }
    EXPECT_EQ(order, (std::vector<int>{ntBeginRequest, ntConnecting, ntConnected}));
    const auto connected = seenOfType(ntConnected);
    EXPECT_EQ(connected[0]->param("tag"), "lobby");
    EXPECT_EQ(connected[0]->param("referenceCount"), "0");
    EXPECT_EQ(countMessages(3), 1) << "\"ConnectionOpened\" reaches the forms as ntMessage";

    // The server speaks unasked.
    server.send(Vivor::cdm::test::makeMessage(52));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(52) == 1; }));

    if (param.webSocket) {
        EXPECT_EQ(server.webSocketPaths(), (std::vector<std::string>{"/lobby"}));
    }
    EXPECT_FALSE(server.session(1).tlsFailed);
    EXPECT_EQ(server.sessionCount(), 1);
    EXPECT_TRUE(server.protocolErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, SessionTest,
                         ::testing::Values(TransportCase{"plain", ETransport::Plain, false, false},
                                           TransportCase{"tls", ETransport::Tls, true, false},
                                           TransportCase{"webSocket", ETransport::WebSocket, false, true},
                                           TransportCase{"webSocketTls", ETransport::WebSocketTls, true, true}),
                         [](const ::testing::TestParamInfo<TransportCase>& info) { return info.param.name; });

} // namespace
} // namespace cdmtest
