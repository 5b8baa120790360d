// The keep-alive "ClientPing": when it goes out, and never two at a time.

#include "ConnectionFixture.h"

namespace cdmtest {
namespace {

constexpr int kClientPing = 277;

class KeepAliveTest : public ConnectionFixture
{
protected:
    std::size_t pings(const CTestLobbyServer& server) { return server.receivedOfType(kClientPing).size(); }

    // Lets the cycles deliver what is due now, in real time, without moving the clock.
    void settle() { cycleUntil([] { return false; }, std::chrono::milliseconds(60)); }
};

TEST_F(KeepAliveTest, PingsAtOnceThenAfterEachIdleInterval)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    makeModel(endpointOf(server), std::string(), true);
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    // Nothing had been received or sent when the connection opened: one ping at once.
    ASSERT_TRUE(cycleUntil([&] { return pings(server) == 1 && !m_model->isRequestPending(kClientPing); }));
    EXPECT_LT(server.received()[0].message->typeId(), kClientPing) << "the client version goes first";

    runFor(29);
    settle();
    EXPECT_EQ(pings(server), 1u);
    runFor(1);
    ASSERT_TRUE(cycleUntil([&] { return pings(server) == 2; }));
    ASSERT_TRUE(cycleUntil([&] { return !m_model->isRequestPending(kClientPing); }));

    // Traffic in both directions postpones the next one.
    runFor(20);
    server.onMessage(14, [](CTestSession& session, const CMessage& request) {
        session.send(Vivor::cdm::test::makeResult(request.messageId(), 0));
    });
    sendRequest(14);
    ASSERT_TRUE(cycleUntil([&] { return !m_model->isRequestPending(14); }));
    runFor(29);
    settle();
    EXPECT_EQ(pings(server), 2u);
    runFor(1);
    ASSERT_TRUE(cycleUntil([&] { return pings(server) == 3; }));
}

TEST_F(KeepAliveTest, UnansweredPingIsTheOnlyOneUntilItTimesOut)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    server.onMessage(kClientPing, nullptr);
    makeModel(endpointOf(server), std::string(), true);
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen() && pings(server) == 1; }));

    // Both times are older than the interval, but the first ping is still pending.
    runFor(30);
    settle();
    EXPECT_EQ(pings(server), 1u);
    EXPECT_TRUE(m_model->isRequestPending(kClientPing));

    // It fails past the ping interval (not the longer request time-out); the
    // server answered nothing for 30 s, less than the time-out, so no reconnect.
    runFor(0.25);
    EXPECT_FALSE(m_model->isRequestPending(kClientPing));
    const auto responses = seenOfType(Vivor::cdm::ntResponse);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(Vivor::cdm::isClientMadeReply(*responses[0]->reply()));
    ASSERT_TRUE(cycleUntil([&] { return pings(server) == 2; }));
    EXPECT_EQ(server.sessionCount(), 1);
}

TEST_F(KeepAliveTest, NoPingWhenKeepAliveIsOff)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    makeModel(endpointOf(server), std::string(), false);
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    runFor(100, 1.0);
    settle();
    EXPECT_EQ(pings(server), 0u);
    EXPECT_FALSE(m_model->isRequestPending(277));
}

} // namespace
} // namespace cdmtest
