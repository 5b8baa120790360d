// Pending-request queries, the failure of requests on a lost connection and clearing.

#include "DispatcherFixture.h"

#include "base/errors/Exception.h"

namespace cdmtest {
namespace {

using namespace Vivor::cdm;

class PendingRequestsTest : public DispatcherFixture
{
};

TEST_F(PendingRequestsTest, QueriesMatchTypeAndFields)
{
    auto state = makeMessage(14); // "GetTableState": tableId, playerEntryIdx, isRealTable
    setUInt(*state, "tableId", 500);
    setUInt(*state, "playerEntryIdx", 2);
    modelDispatcher().registerRequest(lobby(), state, nullptr);
    auto select = makeMessage(9); // "SelectTable"
    setUInt(*select, "tableId", 600);
    modelDispatcher().registerRequest(lobby(), select, nullptr);
    m_rig.clock->advance(2.5);

    struct Row
    {
        const char* name;
        bool expected;
        std::function<bool()> query;
    };
    const Row rows[] = {
        {"type", true, [&] { return m_model->isRequestPending(14); }},
        {"other type", false, [&] { return m_model->isRequestPending(15); }},
        {"table", true, [&] { return m_model->isTableRequestPending(14, 500); }},
        {"table of the other request", false, [&] { return m_model->isTableRequestPending(14, 600); }},
        {"table and entry", true, [&] { return m_model->isTableRequestPendingFor(14, 500, 2); }},
        {"table, wrong entry", false, [&] { return m_model->isTableRequestPendingFor(14, 500, 3); }},
        {"second field lacking", false, [&] { return m_model->isRequestPendingFor(14, 500, "tableId", 1, "seatIdx"); }},
        {"flag field", true, [&] { return m_model->isTableRequestPendingWith(14, 500, 2, 0, "isRealTable"); }},
        {"lacking field, lenient", false, [&] { return m_model->isRequestPendingForField(14, 1, "tournamentId"); }},
        {"field, lenient", true, [&] { return m_model->isRequestPendingForField(9, 600, "tableId"); }},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.query(), row.expected) << row.name;

    double age = -1;
    EXPECT_TRUE(modelDispatcher().isRequestPending(9, age));
    EXPECT_DOUBLE_EQ(age, 2.5);
    EXPECT_THROW(m_model->isTournamentRequestPending(14, 1), qal::base::ELogicError);
    EXPECT_FALSE(dispatcher().isPingPending(CServerRef()));

    std::vector<std::shared_ptr<CMessage>> copies;
    m_model->getPendingRequests(14, copies);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0], state);
    EXPECT_EQ(copies[0]->messageId(), state->messageId());
}

TEST_F(PendingRequestsTest, LostConnectionFailsRequestsWithAMadeUpResult)
{
    int requester = 0;
    bool handlerSawMadeUp = false;
    dispatcher().registerResponseHandler(14, [&](const CServerRef&, const std::shared_ptr<CMessage>&,
                                                 const std::shared_ptr<CMessage>& reply, void*) {
        handlerSawMadeUp = isClientMadeReply(*reply);
    });
    auto first = registered(14, &requester);
    auto second = registered(15);
    notifications();

    dispatcher().failRequestsById({first->messageId(), 999999, second->messageId()}, kConnectionLostTextKey);

    TNotifications posted = notifications();
    ASSERT_EQ(typesOf(posted), (std::vector<int>{ntResponse, ntEndRequest, ntResponse, ntEndRequest}));
    const CMessage& reply = *posted[0]->reply();
    EXPECT_EQ(reply.getHolder<CVHolder<unsigned int>>("srcMsgId")->value(), first->messageId());
    EXPECT_EQ(intField(reply, "resultCode"), 1);
    EXPECT_EQ(intField(reply, "resultCodeExt"), -1);
    EXPECT_EQ(textField(reply, "text"), kLostText);
    EXPECT_TRUE(isClientMadeReply(reply));
    EXPECT_EQ(posted[0]->requester(), &requester);
    EXPECT_TRUE(handlerSawMadeUp);
    EXPECT_FALSE(dispatcher().hasPendingRequests());
}

TEST_F(PendingRequestsTest, ClearDropsEverythingSilently)
{
    registered(14);
    registered(277);
    notifications();
    dispatcher().clear();
    EXPECT_FALSE(dispatcher().hasPendingRequests());
    EXPECT_TRUE(notifications().empty());
}

} // namespace
} // namespace cdmtest
