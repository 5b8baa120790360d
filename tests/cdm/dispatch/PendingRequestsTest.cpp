// Pending-request queries, the failure of requests on a lost connection and clearing.

#include "DispatcherFixture.h"

#include "catalog/TypedFields.h"

namespace cdmtest {
namespace {

using namespace Vivor::cdm;
namespace msg = Vivor::msg;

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
        {"table", true, [&] { return m_model->isTableRequestPending<msg::GetTableState>(500); }},
        {"table of the other request", false, [&] { return m_model->isTableRequestPending<msg::GetTableState>(600); }},
        {"table and entry", true, [&] { return m_model->isTableRequestPendingFor<msg::GetTableState>(500, 2); }},
        {"table, wrong entry", false, [&] { return m_model->isTableRequestPendingFor<msg::GetTableState>(500, 3); }},
        {"two fields", true,
         [&] {
             return m_model->isRequestPendingFor(msg::GetTableState::tableId, 500, msg::GetTableState::playerEntryIdx,
                                                 2);
         }},
        {"two fields, second differs", false,
         [&] {
             return m_model->isRequestPendingFor(msg::GetTableState::tableId, 500, msg::GetTableState::playerEntryIdx,
                                                 1);
         }},
        {"flag field", true,
         [&] { return m_model->isTableRequestPendingWith(500, 2, msg::GetTableState::isRealTable, 0); }},
        {"field, lenient", true, [&] { return m_model->isRequestPendingForField(msg::SelectTable::tableId, 600); }},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.query(), row.expected) << row.name;

    double age = -1;
    EXPECT_TRUE(modelDispatcher().isRequestPending(9, age));
    EXPECT_DOUBLE_EQ(age, 2.5);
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
