// The replies to the table requests: tables list, table state, opening a
// table, wait list, seat reservation and play now.

#include "TablesFixture.h"
#include "support/ModelTestAccess.h"

namespace tablestest {
namespace {

class TableRepliesTest : public TablesFixture
{
protected:
    int m_requester = 0;
};

TEST_F(TableRepliesTest, TablesListReplacesTheListOfItsGameType)
{
    tables().applyTablesList({tableInfo(1), tableInfo(2)}, 'H', false);
    m_model->requestTablesList('H', false, &m_requester);
    auto request = pending(15);
    ASSERT_NE(request, nullptr);
    take();

    // A failure leaves the lists as they are.
    deliver(resultMessage(request->messageId(), 6));
    EXPECT_EQ(tables().getTablesList('H').size(), 2u);
    EXPECT_TRUE(take().empty());

    m_model->requestTablesList('H', true, &m_requester);
    request = pending(15);
    auto list = makeMessage(24);
    setField<unsigned int>(*list, "srcMsgId", request->messageId());
    setList<TTablesHolder>(*list, "tables", std::vector<CTableInfo>{tableInfo(2), tableInfo(3)});
    deliver(list);

    std::vector<std::uint32_t> ids;
    for (const auto& info : tables().getTablesList('H'))
        ids.push_back(info.tableId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3}));
    const auto posted = take();
    ASSERT_EQ(types(posted), std::vector<int>{Vivor::cdm::ntTablesListUpdated});
    EXPECT_EQ(posted[0]->getObjectId(), 0u);
    EXPECT_EQ(posted[0]->getIntParamValue(), 'H');
}

struct StateReplyCase
{
    const char* name;
    // 0 a "TableState"; 1 the client's time-out; 2 the client's connection-lost
    // failure; 3 a time-out made before the language changed; 4 the server's
    // failure with the time-out's text; 5 the server's failure.
    int reply;
    bool stored;
    bool removed;
};

TEST_F(TableRepliesTest, TableStateFailureRemovesTheTableOnlyWhenTheServerSaysSo)
{
    const StateReplyCase cases[] = {
        {"a table state", 0, true, false},
        {"the client's time-out", 1, true, false},
        {"the client's connection-lost failure", 2, true, false},
        {"a time-out after a change of language", 3, true, false},
        {"the server's failure with the time-out's text", 4, true, true},
        {"the server's failure", 5, true, true},
        {"the server's failure for an unknown table", 5, false, false},
    };
    std::uint32_t tableId = 300;
    for (const StateReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++tableId;
        Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, kTimeoutText);
        if (c.stored)
            tables().applyTablesList({tableInfo(tableId, 'O')}, 'O', false);
        testsupport::CModelTestAccess::stores(*m_model).tournaments().setTournamentTables(77, {tableId});
        m_model->requestTableState(tableId, &m_requester);
        const auto request = pending(14);
        ASSERT_NE(request, nullptr);
        take();

        std::shared_ptr<CMessage> reply;
        switch (c.reply) {
        case 0:
            reply = tableStateMessage(tableId, {});
            setField<unsigned int>(*reply, "srcMsgId", request->messageId());
            break;
        case 1:
        case 3:
            reply = Vivor::cdm::makeClientFailureResult(request->messageId(), Vivor::cdm::kRequestTimeoutTextKey);
            break;
        case 2:
            reply = Vivor::cdm::makeClientFailureResult(request->messageId(), Vivor::cdm::kConnectionLostTextKey);
            break;
        case 4:
            reply = resultMessage(request->messageId(), 1, kTimeoutText);
            break;
        default:
            reply = resultMessage(request->messageId(), 6, "no such table");
            break;
        }
        if (c.reply == 3)
            Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, "Zeit abgelaufen");
        deliver(reply);

        const bool listed = !tables().getTablesList('O').empty() &&
                            tables().getTablesList('O').back().tableId == tableId;
        const auto posted = take();
        if (c.stored) {
            EXPECT_EQ(listed, !c.removed);
        }
        EXPECT_EQ(m_model->tournaments().getTournamentTables(77).empty(), c.reply >= 4);
        std::vector<int> expected;
        if (c.reply == 0)
            expected.push_back(Vivor::cdm::ntTableUpdated);
        if (c.removed)
            expected.push_back(Vivor::cdm::ntTablesListUpdated);
        ASSERT_EQ(types(posted), expected);
        if (c.removed) {
            EXPECT_EQ(posted.back()->getIntParamValue(), 'O');
            EXPECT_EQ(posted.back()->getObjectId(), 0u);
        }
        tables().markTableRemoved(tableId);
    }
    Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, kTimeoutText);
}

struct PasswordCase
{
    const char* name;
    bool subscribe;
    const char* password;
    int replyType; // 1 "Result", 34 "GoToTable"
    int resultCode;
    const char* kept;
};

TEST_F(TableRepliesTest, OpeningPasswordIsKeptWhenTheServerLetThePlayerIn)
{
    const PasswordCase cases[] = {
        {"subscribed", true, "pw", 1, 0, "pw"},
        {"subscription refused", true, "pw", 1, 6, ""},
        {"selected", false, "pw", 34, 0, "pw"},
        {"selection answered by a result", false, "pw", 1, 0, ""},
        {"no password", true, "", 1, 0, ""},
    };
    std::uint32_t tableId = 400;
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++tableId;
        if (c.subscribe)
            m_model->requestSubscribeTable(tableId, 0, c.password, &m_requester);
        else
            m_model->requestSelectTable(tableId, 0, c.password, &m_requester);
        const auto request = pending(c.subscribe ? 668 : 9);
        ASSERT_NE(request, nullptr);
        std::shared_ptr<CMessage> reply;
        if (c.replyType == 34) {
            reply = makeMessage(34);
            reply->getHolder<Vivor::CSelfHolder<CTableInfo>>("info")->setValue(tableInfo(tableId));
            setField<unsigned int>(*reply, "srcMsgId", request->messageId());
        } else {
            reply = resultMessage(request->messageId(), c.resultCode);
        }
        deliver(reply);
        EXPECT_EQ(tables().getTablePassword(tableId), c.kept);
        take();
    }
}

TEST_F(TableRepliesTest, WaitListFollowsAcceptedRequestsOnly)
{
    tables().applyTableInfo(tableInfo(9));
    m_model->requestJoinWaitList(9, "secret", &m_requester);
    deliver(resultMessage(pending(12)->messageId(), 0));
    ASSERT_EQ(tables().getTableWaitList(9).size(), 1u);
    EXPECT_EQ(tables().getTableWaitList(9)[0].playerId, kMyPlayerId);
    EXPECT_EQ(tables().getTablePassword(9), "secret");
    auto posted = take();
    ASSERT_EQ(types(posted), std::vector<int>{Vivor::cdm::ntTableUpdated});
    EXPECT_EQ(posted[0]->getObjectId(), 9u);
    EXPECT_EQ(posted[0]->requester(), &m_requester);

    // A refused leave changes nothing; an accepted one removes the player.
    m_model->requestLeaveWaitList(9, &m_requester);
    deliver(resultMessage(pending(12)->messageId(), 8));
    EXPECT_EQ(tables().getTableWaitList(9).size(), 1u);
    EXPECT_TRUE(take().empty());
    m_model->requestLeaveWaitList(9, &m_requester);
    deliver(resultMessage(pending(12)->messageId(), 0));
    EXPECT_TRUE(tables().getTableWaitList(9).empty());
    EXPECT_EQ(types(take()), std::vector<int>{Vivor::cdm::ntTableUpdated});
}

TEST_F(TableRepliesTest, AcceptedReservationTellsTheAskingWindow)
{
    for (const int code : {8, 0}) {
        SCOPED_TRACE(code);
        auto request = makeMessage(162);
        setField<unsigned int>(*request, "tableId", 12);
        setField<int>(*request, "seatIdx", 4);
        m_model->sendRequest(request, &m_requester);
        deliver(resultMessage(request->messageId(), code));
        const auto posted = take();
        if (code != 0) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(types(posted), std::vector<int>{Vivor::cdm::ntReserveSeatSucceeded});
        EXPECT_EQ(posted[0]->getObjectId(), 12u);
        EXPECT_EQ(posted[0]->getIntParamValue(), 4);
        EXPECT_EQ(posted[0]->requester(), &m_requester);
    }
}

TEST_F(TableRepliesTest, PlayNowFromATemplateKeepsTheTablesOutOfTheLists)
{
    const struct
    {
        const char* strategy;
        std::uint32_t tableId;
        bool listed;
    } cases[] = {
        {"TemplateTableId=5;PossibleMoneyTypes=80;PlayerCash=100;SortBy=x", 501, false},
        {"PossibleMoneyTypes=80;SortBy=x;", 502, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strategy);
        auto request = makeMessage(267);
        setField<CStringUtf8>(*request, "strategy", c.strategy);
        m_model->sendRequest(request, &m_requester);
        auto reply = makeMessage(268);
        setField<unsigned int>(*reply, "srcMsgId", request->messageId());
        setList<TTablesHolder>(*reply, "tables", std::vector<CTableInfo>{tableInfo(c.tableId, 'O')});
        deliver(reply);
        EXPECT_EQ(tables().getTableInfoPermanent(c.tableId).tableId, c.tableId);
        const auto listed = tables().getTablesList('O');
        const bool found = std::any_of(listed.begin(), listed.end(),
                                       [&](const CTableInfo& info) { return info.tableId == c.tableId; });
        EXPECT_EQ(found, c.listed);
        EXPECT_TRUE(take().empty());
    }
}

} // namespace
} // namespace tablestest
