// Losing the connection: failing what was sent on it, the quick-retry and
// reconnect pattern, the connect time-out, and a server that stops answering.

#include "ConnectionFixture.h"

#include <cmath>
#include <stdexcept>

namespace cdmtest {
namespace {

using Vivor::cdm::isClientMadeReply;
using Vivor::cdm::ntDisconnected;
using Vivor::cdm::ntEndRequest;
using Vivor::cdm::ntResponse;

// Requests the model has no handler for ("GoToAway", "ReturnFromAway"), which
// the test server is told to leave unanswered.
constexpr int kQuietRequest = 16;
constexpr int kOtherQuietRequest = 17;

class LossAndRetryTest : public ConnectionFixture
{
protected:
    std::string replyText(const CNotification& response)
    {
        return response.reply()->getHolder<CVHolder<qal::base::CStringUtf8>>("text")->value().c_str();
    }

    // The answers and ends of the test's own requests: the model's session
    // requests after "ServerVersion" have theirs too.
    std::vector<const CNotification*> responsesTo(int requestType) const
    {
        std::vector<const CNotification*> result;
        for (const CNotification* response : seenOfType(ntResponse)) {
            if (response->request() && response->request()->typeId() == requestType)
                result.push_back(response);
        }
        return result;
    }
    std::size_t endsOf(int requestType) const
    {
        std::size_t count = 0;
        for (const CNotification* end : seenOfType(ntEndRequest))
            count += end->getIntParamValue() == requestType ? 1 : 0;
        return count;
    }

    void openSession(CTestLobbyServer& server)
    {
        ASSERT_TRUE(server.isReady());
        makeModel(endpointOf(server));
        ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    }
};

// Requests that went out on a lost connection end with a made-up failure; one
// made while the connection is down waits for the next connection.
TEST_F(LossAndRetryTest, LostConnectionFailsSentRequestsAndKeepsUnsentOnes)
{
    CTestLobbyServer server;
    server.onMessage(kQuietRequest, nullptr);
    openSession(server);

    int requester = 0;
    auto sent = sendRequest(kQuietRequest, &requester);
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kQuietRequest).size() == 1; }));
    server.dropConnection();
    ASSERT_TRUE(cycleUntil([&] { return !seenOfType(ntDisconnected).empty(); }));

    const auto responses = responsesTo(kQuietRequest);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0]->requester(), &requester);
    const CMessage& reply = *responses[0]->reply();
    EXPECT_EQ(reply.getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), sent->messageId());
    EXPECT_EQ(reply.getHolder<CVHolder<int>>("resultCode")->value(), 1);
    EXPECT_EQ(reply.getHolder<CVHolder<int>>("resultCodeExt")->value(), -1);
    EXPECT_EQ(replyText(*responses[0]), kLostText);
    EXPECT_TRUE(isClientMadeReply(reply));
    EXPECT_EQ(endsOf(kQuietRequest), 1u);
    EXPECT_EQ(seenOfType(ntDisconnected)[0]->param("firstDisconnect"), "1");
    EXPECT_EQ(countMessages(2), 1) << "\"ConnectionClosed\" reaches the forms as ntMessage";

    auto waiting = sendRequest(kQuietRequest);
    runFor(1.5);
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kQuietRequest, 2).size() == 1; }));
    EXPECT_EQ(server.receivedOfType(kQuietRequest, 2)[0]->messageId(), waiting->messageId());
    EXPECT_EQ(server.receivedOfType(6, 2).size(), 1u);
    EXPECT_EQ(responsesTo(kQuietRequest).size(), 1u) << "the waiting request was not failed";
    EXPECT_TRUE(m_model->isRequestPending(kQuietRequest));
}

// Nothing listens: after the first loss one attempt follows 1 s later; from
// then on every full wait is followed by an attempt and four more 1 s apart.
// The first full wait is the reconnect interval, the next one twice that less
// an eighth (the jitter draw falls back to half its range).
TEST_F(LossAndRetryTest, RefusedAttemptsFollowTheQuickRetryPattern)
{
    const int port = unusedPort();
    makeModel(CServerEndpoint("127.0.0.1", port));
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
    runFor(30.5, 0.25, noteAttempts);

    EXPECT_EQ(attempts, (std::vector<int>{0, 1, 8, 9, 10, 11, 12, 25, 26, 27, 28, 29}));
    const auto log = connectionLog();
    EXPECT_EQ(countStartingWith(log, "Cannot connect to 127.0.0.1:" + std::to_string(port)),
              static_cast<int>(attempts.size()));
    const int refusals = countStartingWith(log, "Retry connect exception  127.0.0.1:" + std::to_string(port) +
                                                    " enableWebSocketFrameDistiler=0, ") +
                         countStartingWith(log, "Init connect exception ");
    EXPECT_EQ(refusals, static_cast<int>(attempts.size()));
    EXPECT_EQ(seenOfType(ntDisconnected)[0]->param("firstDisconnect"), "1");
}

// A TLS handshake that never ends is abandoned after 20 s; time-outs leave the
// quick-retry credit as it was.
TEST_F(LossAndRetryTest, AttemptIsAbandonedAfterTwentySeconds)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    struct CCloser
    {
        int fd;
        ~CCloser() { close(fd); }
    } closer{listener};

    useTls(true);
    m_settleConnects = false;
    makeModel(CServerEndpoint("127.0.0.1", ntohs(address.sin_port)));
    cycle();
    runFor(19.75);
    EXPECT_EQ(connectionState(), 3);
    EXPECT_EQ(countStartingWith(connectionLog(), "Connecting timeout exceeded"), 0);

    runFor(0.5);
    const std::string endpoint = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    EXPECT_EQ(countStartingWith(connectionLog(), "Connecting timeout exceeded  " + endpoint), 1);
    EXPECT_EQ(countStartingWith(connectionLog(), "Cannot connect to " + endpoint), 1);
    ASSERT_EQ(seenOfType(ntDisconnected).size(), 1u);
    EXPECT_EQ(connection()->quickRetries(), Vivor::cdm::kQuickRetryCredit);

    runFor(1.0);
    EXPECT_EQ(countStartingWith(connectionLog(), "Connecting to [INIT] "), 2) << "next attempt 1 s after the loss";
    runFor(21.0);
    EXPECT_EQ(countStartingWith(connectionLog(), "Connecting timeout exceeded  "), 2);
    EXPECT_EQ(connection()->quickRetries(), Vivor::cdm::kQuickRetryCredit);
}

TEST_F(LossAndRetryTest, SilentServerFailsItsRequestsAndIsReconnected)
{
    CTestLobbyServer server;
    openSession(server);
    server.setSilent(true);
    server.onMessage(kQuietRequest, nullptr);
    server.onMessage(kOtherQuietRequest, nullptr);
    // A response handler that fails on the made-up reply keeps nothing from happening.
    m_model->dispatcher()->registerResponseHandler(
        kQuietRequest, [](const Vivor::cdm::CServerRef&, const std::shared_ptr<CMessage>&,
                          const std::shared_ptr<CMessage>&, void*) { throw std::runtime_error("handler failed"); });

    auto first = sendRequest(kQuietRequest);
    runFor(40);
    auto second = sendRequest(kOtherQuietRequest);
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kOtherQuietRequest).size() == 1; }));

    runFor(30.5);
    auto responses = responsesTo(kQuietRequest);
    const auto others = responsesTo(kOtherQuietRequest);
    responses.insert(responses.end(), others.begin(), others.end());
    ASSERT_EQ(responses.size(), 2u);
    for (const CNotification* response : responses) {
        EXPECT_TRUE(isClientMadeReply(*response->reply()));
        EXPECT_EQ(replyText(*response), kTimeoutText);
    }
    EXPECT_EQ(endsOf(kQuietRequest) + endsOf(kOtherQuietRequest), 2u);
    EXPECT_FALSE(m_model->isRequestPending(kQuietRequest));
    EXPECT_FALSE(m_model->isRequestPending(kOtherQuietRequest));
    EXPECT_EQ(countStartingWith(qal::test::CLogCapture::messages("ClientDM.Dispatcher"),
                                "Before connection->reconnect() from checkRequests. server=CServerCB[CConnection[a=127.0.0.1:"),
              1);
    EXPECT_EQ(countStartingWith(connectionLog(), "Reconnecting to [INIT] "), 1);

    runFor(3);
    ASSERT_TRUE(cycleUntil([&] { return server.sessionCount() == 2 && countMessages(669) == 1; }))
        << "a silent server sends no \"ServerVersion\", the new connection still opens";
    EXPECT_TRUE(server.waitForMessages(6, 1, std::chrono::seconds(5), 2));
}

TEST_F(LossAndRetryTest, ServerThatStillSpeaksKeepsItsOtherRequests)
{
    CTestLobbyServer server;
    openSession(server);
    server.onMessage(kQuietRequest, nullptr);
    server.onMessage(kOtherQuietRequest, nullptr);

    sendRequest(kQuietRequest);
    runFor(40);
    sendRequest(kOtherQuietRequest);
    runFor(20);
    server.send(Vivor::cdm::test::makeMessage(52));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(52) == 1; }));

    runFor(10.5);
    ASSERT_EQ(responsesTo(kQuietRequest).size(), 1u);
    EXPECT_EQ(replyText(*responsesTo(kQuietRequest)[0]), kTimeoutText);
    EXPECT_TRUE(m_model->isRequestPending(kOtherQuietRequest));
    EXPECT_EQ(countStartingWith(connectionLog(), "Reconnecting to [INIT] "), 0);
    EXPECT_EQ(server.sessionCount(), 1);
}

TEST_F(LossAndRetryTest, SameConnectionNotificationIsPostedOnceWithinFiveSeconds)
{
    CTestLobbyServer server;
    openSession(server);
    m_seen.clear();

    connection()->disconnect();
    connection()->disconnect();
    m_rig.clock->advance(4.9);
    connection()->disconnect();
    for (auto& notification : testsupport::takeNotifications(*m_model))
        m_seen.push_back(std::move(notification));
    EXPECT_EQ(seenOfType(ntDisconnected).size(), 1u);

    m_rig.clock->advance(0.2);
    connection()->disconnect();
    for (auto& notification : testsupport::takeNotifications(*m_model))
        m_seen.push_back(std::move(notification));
    EXPECT_EQ(seenOfType(ntDisconnected).size(), 2u);
}

} // namespace
} // namespace cdmtest
