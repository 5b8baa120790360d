// Request time-outs: made-up failure replies, denied requests of a silent server.

#include "DispatcherFixture.h"

#include "base/errors/Exception.h"

namespace cdmtest {
namespace {

using namespace Vivor::cdm;

class DispatcherTimeoutTest : public DispatcherFixture
{
protected:
    void expectMadeUpFailure(const CNotification& response, std::uint32_t requestId)
    {
        ASSERT_EQ(response.type(), ntResponse);
        ASSERT_TRUE(response.reply());
        const CMessage& reply = *response.reply();
        EXPECT_EQ(reply.typeId(), 1);
        EXPECT_EQ(reply.getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), requestId);
        EXPECT_EQ(intField(reply, "resultCode"), 1);
        EXPECT_EQ(intField(reply, "resultCodeExt"), -1);
        EXPECT_EQ(textField(reply, "text"), kTimeoutText);
        EXPECT_TRUE(isClientMadeReply(reply));
    }
};

TEST_F(DispatcherTimeoutTest, ExpiresOnlyPastTheTimeout)
{
    auto request = registered(14);
    notifications();

    m_rig.clock->advance(kTimeoutSecs);
    dispatcher().checkRequests();
    EXPECT_TRUE(notifications().empty()) << "exactly the time-out is not expired";

    m_rig.clock->advanceMicros(1);
    dispatcher().checkRequests();
    TNotifications posted = notifications();
    ASSERT_EQ(typesOf(posted), (std::vector<int>{ntResponse, ntEndRequest}));
    expectMadeUpFailure(*posted[0], request->messageId());
    EXPECT_FALSE(dispatcher().hasPendingRequests());

    const auto log = dispatcherLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], std::string("Request timeout ") + request->dumpShort(412).c_str());
    EXPECT_EQ(log[1], "Timeouted server: CServerCB[], no messages received yet");
}

TEST_F(DispatcherTimeoutTest, PingExpiresAfterThePingInterval)
{
    ASSERT_EQ(m_model->pingIntervalSecs(), kPingSecs);
    auto ping = registered(277);
    auto other = registered(14);
    notifications();
    EXPECT_TRUE(dispatcher().isPingPending(lobby()));

    m_rig.clock->advance(kPingSecs + 0.5);
    dispatcher().checkRequests();
    // The ping fails by its own limit; the silent server then denies the other request too.
    TNotifications posted = notifications();
    EXPECT_EQ(typesOf(posted), (std::vector<int>{ntResponse, ntEndRequest, ntResponse, ntEndRequest}));
    expectMadeUpFailure(*posted[0], ping->messageId());
    expectMadeUpFailure(*posted[2], other->messageId());
    EXPECT_FALSE(dispatcher().isPingPending(lobby()));
}

TEST_F(DispatcherTimeoutTest, SilentServerDeniesItsOtherRequests)
{
    int resultHandlerRuns = 0;
    std::vector<bool> madeUp;
    dispatcher().registerMessageHandler(1, [&](const CServerRef&, const std::shared_ptr<CMessage>&) {
        ++resultHandlerRuns;
    });
    dispatcher().registerResponseHandler(9, [&](const CServerRef&, const std::shared_ptr<CMessage>&,
                                                const std::shared_ptr<CMessage>& reply, void*) {
        madeUp.push_back(isClientMadeReply(*reply));
    });
    auto early = registered(14);
    m_rig.clock->advance(40);
    auto late = registered(9);
    notifications();

    m_rig.clock->advance(31);
    dispatcher().checkRequests();

    TNotifications posted = notifications();
    ASSERT_EQ(typesOf(posted), (std::vector<int>{ntResponse, ntEndRequest, ntResponse, ntEndRequest}));
    expectMadeUpFailure(*posted[0], early->messageId());
    expectMadeUpFailure(*posted[2], late->messageId());
    EXPECT_EQ(resultHandlerRuns, 0) << "made-up replies skip the \"Result\" message handler";
    EXPECT_EQ(madeUp, (std::vector<bool>{true}));

    const auto log = dispatcherLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].rfind("Request denied because other request timeout has been occurred before\n", 0), 0u);
    EXPECT_NE(log[2].find("SelectTable"), std::string::npos) << "the denial shows the whole request";
}

// A response handler that throws on a made-up reply does not leave its request
// to fail again at every check.
TEST_F(DispatcherTimeoutTest, FailingResponseHandlerEndsItsRequestOnce)
{
    int runs = 0;
    dispatcher().registerResponseHandler(14, [&](const CServerRef&, const std::shared_ptr<CMessage>&,
                                                 const std::shared_ptr<CMessage>&, void*) {
        ++runs;
        throw qal::base::ELogicError("cannot handle");
    });
    registered(14);
    registered(15);
    notifications();

    m_rig.clock->advance(kTimeoutSecs + 1);
    dispatcher().checkRequests();
    EXPECT_EQ(typesOf(notifications()), (std::vector<int>{ntResponse, ntEndRequest, ntResponse, ntEndRequest}));
    EXPECT_FALSE(dispatcher().hasPendingRequests());

    m_rig.clock->advance(1);
    dispatcher().checkRequests();
    EXPECT_TRUE(notifications().empty());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace cdmtest
