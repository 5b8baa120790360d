// Handler tables, request registration and the completion of requests by replies.

#include "DispatcherFixture.h"

#include "base/errors/Exception.h"

#include <stdexcept>

namespace cdmtest {
namespace {

using namespace Vivor::cdm;

class DispatcherTest : public DispatcherFixture
{
};

TEST_F(DispatcherTest, TimeoutDrawSpansSixtyFiveToSeventyFive)
{
    struct Row
    {
        std::int32_t draw;
        int timeout;
    };
    const Row rows[] = {{0, 65}, {kRandomMax, 75}, {drawFor(65, 75, 70), 70}, {drawFor(65, 75, 74.9), 74}};
    for (const Row& row : rows) {
        testsupport::CModelRig rig;
        rig.random->push(row.draw);
        CClientDataModel model("", "", "", rig.runtime());
        EXPECT_EQ(model.dispatcher()->timeoutSecs(), row.timeout) << "draw " << row.draw;
    }
}

TEST_F(DispatcherTest, SecondHandlerForATypeIsRefusedAndTheFirstKept)
{
    int firstCalls = 0;
    dispatcher().registerMessageHandler(52, [&](const CServerRef&, const std::shared_ptr<CMessage>&) { ++firstCalls; });
    try {
        dispatcher().registerMessageHandler(52, [](const CServerRef&, const std::shared_ptr<CMessage>&) {});
        FAIL() << "a second message handler was accepted";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Overwrite message handler in dispatcher type=52");
    }
    dispatcher().registerResponseHandler(52, [](const CServerRef&, const std::shared_ptr<CMessage>&,
                                                const std::shared_ptr<CMessage>&, void*) {});
    try {
        dispatcher().registerResponseHandler(52, [](const CServerRef&, const std::shared_ptr<CMessage>&,
                                                    const std::shared_ptr<CMessage>&, void*) {});
        FAIL() << "a second response handler was accepted";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Overwrite response handler in dispatcher type=52");
    }
    dispatcher().dispatch(lobby(), makeMessage(52));
    EXPECT_EQ(firstCalls, 1);
}

TEST_F(DispatcherTest, RegisteringPostsBeginRequestAndRefusesTheSameIdTwice)
{
    int requester = 0;
    auto request = registered(14, &requester);
    TNotifications posted = notifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->type(), ntBeginRequest);
    EXPECT_EQ(posted[0]->param("objectId"), "0");
    EXPECT_EQ(posted[0]->param("intParam"), "14");
    EXPECT_EQ(posted[0]->param("tag"), "lobby");
    EXPECT_EQ(posted[0]->requester(), &requester);

    try {
        dispatcher().registerRequest(lobby(), request, nullptr);
        FAIL() << "an id was registered twice";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_EQ(std::string(error.what()), "Request already registered with id=" + std::to_string(request->messageId()));
    }
    EXPECT_TRUE(notifications().empty());
}

TEST_F(DispatcherTest, ReplyRunsBothHandlersThenPostsResponseAndEnd)
{
    int requester = 0;
    std::vector<std::string> calls;
    std::shared_ptr<CMessage> seenRequest;
    dispatcher().registerMessageHandler(1, [&](const CServerRef& server, const std::shared_ptr<CMessage>&) {
        calls.push_back("message");
        EXPECT_EQ(server, lobby());
    });
    dispatcher().registerResponseHandler(14, [&](const CServerRef&, const std::shared_ptr<CMessage>& request,
                                                 const std::shared_ptr<CMessage>& reply, void* who) {
        calls.push_back("response");
        seenRequest = request;
        EXPECT_EQ(reply->typeId(), 1);
        EXPECT_EQ(who, &requester);
    });
    auto request = registered(14, &requester);
    setUInt(*request, "tableId", 77); // a change after registration does not reach the stored copy
    notifications();

    auto reply = makeResult(request->messageId(), 0);
    dispatcher().dispatch(lobby(), reply);

    EXPECT_EQ(calls, (std::vector<std::string>{"message", "response"}));
    ASSERT_TRUE(seenRequest);
    EXPECT_EQ(seenRequest->getHolder<CVHolder<unsigned int>>("tableId")->value(), 0u);
    TNotifications posted = notifications();
    ASSERT_EQ(typesOf(posted), (std::vector<int>{ntResponse, ntEndRequest}));
    EXPECT_EQ(posted[0]->param("tag"), "lobby");
    EXPECT_EQ(posted[0]->requester(), &requester);
    ASSERT_TRUE(posted[0]->reply() && posted[0]->request());
    EXPECT_NE(posted[0]->reply(), reply); // copies, never the worker's objects
    EXPECT_EQ(posted[0]->request()->messageId(), request->messageId());
    EXPECT_FALSE(isClientMadeReply(*posted[0]->reply()));
    EXPECT_EQ(posted[1]->param("intParam"), "14");
    EXPECT_EQ(posted[1]->requester(), &requester);
    EXPECT_FALSE(dispatcher().hasPendingRequests());

    // The same reply once more: only its message handler runs.
    calls.clear();
    dispatcher().dispatch(lobby(), reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"message"}));
    EXPECT_TRUE(notifications().empty());
}

TEST_F(DispatcherTest, MessageOfATypeWithoutHandlerStillCompletesItsRequest)
{
    auto request = registered(9);
    notifications();
    auto goTo = makeMessage(34); // "GoToTable", no handler, carries "srcMsgId"
    setUInt(*goTo, "srcMsgId", request->messageId());
    dispatcher().dispatch(lobby(), goTo);
    EXPECT_EQ(typesOf(notifications()), (std::vector<int>{ntResponse, ntEndRequest}));
}

TEST_F(DispatcherTest, SitDownEndsOnlyWithItsResult)
{
    auto sitDown = registered(11);
    notifications();
    auto goTo = makeMessage(34);
    setUInt(*goTo, "srcMsgId", sitDown->messageId());
    dispatcher().dispatch(lobby(), goTo);
    EXPECT_EQ(typesOf(notifications()), (std::vector<int>{ntResponse}));
    EXPECT_TRUE(pending(11));

    dispatcher().dispatch(lobby(), makeResult(sitDown->messageId(), 5));
    EXPECT_EQ(typesOf(notifications()), (std::vector<int>{ntResponse, ntEndRequest}));
    EXPECT_FALSE(pending(11));
}

// A handler that throws while a reply is handled is logged, and the request
// the reply answers still completes instead of waiting for a false time-out.
TEST_F(DispatcherTest, FailingHandlerStillCompletesTheRequest)
{
    // Replies of type 34 ("GoToTable") meet a throwing message handler; "Result" has none here.
    dispatcher().registerMessageHandler(34, [](const CServerRef&, const std::shared_ptr<CMessage>&) {
        throw std::runtime_error("message handler broke");
    });
    struct Row
    {
        const char* name;
        int replyType;
        bool responseHandlerThrows;
        int errorRecords;
    };
    const Row rows[] = {
        {"message handler throws", 34, false, 1},
        {"response handler throws", 1, true, 1},
        {"both throw", 34, true, 2},
    };
    int requestType = 42; // a fresh request type per row
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qal::test::CLogCapture::clear();
        bool responseRan = false;
        dispatcher().registerResponseHandler(requestType, [&](const CServerRef&, const std::shared_ptr<CMessage>&,
                                                              const std::shared_ptr<CMessage>&, void*) {
            responseRan = true;
            if (row.responseHandlerThrows)
                throw qal::base::ELogicError("response handler broke");
        });
        auto request = registered(requestType);
        notifications();

        auto reply = makeMessage(row.replyType);
        setUInt(*reply, "srcMsgId", request->messageId());
        dispatcher().dispatch(lobby(), reply);

        EXPECT_TRUE(responseRan);
        EXPECT_EQ(typesOf(notifications()), (std::vector<int>{ntResponse, ntEndRequest}));
        EXPECT_FALSE(pending(requestType));
        const auto log = dispatcherLog();
        ASSERT_EQ(static_cast<int>(log.size()), row.errorRecords);
        for (const std::string& record : log) {
            EXPECT_EQ(record.rfind("Exception during handling message:\n", 0), 0u) << record;
            EXPECT_NE(record.find(" caught. Message: "), std::string::npos) << record;
        }
        ++requestType;
    }
}

TEST_F(DispatcherTest, MessageWithoutHandlerOrReplyFieldIsDroppedQuietly)
{
    registered(14);
    notifications();
    dispatcher().dispatch(lobby(), makeMessage(52));
    EXPECT_TRUE(notifications().empty());
    EXPECT_TRUE(dispatcherLog().empty());
    EXPECT_TRUE(pending(14));
}

} // namespace
} // namespace cdmtest
