// Table messages of the lobby server: events and closed tables, the table the
// player is sent to, held seats, a player search's tables, a mixed game's
// stakes, lobby chat and the small table texts.

#include "TablesFixture.h"
#include "support/ModelTestAccess.h"

namespace tablestest {
namespace {

class TableMessagesTest : public TablesFixture
{
protected:
    std::shared_ptr<CMessage> tableEvent(std::uint32_t tableId, std::int32_t eventType)
    {
        Vivor::CTableEvent event;
        event.tableId = tableId;
        event.eventType = eventType;
        auto message = makeMessage(26);
        message->getHolder<Vivor::CSelfHolder<Vivor::CTableEvent>>("event")->setValue(event);
        return message;
    }

    bool listed(std::uint32_t tableId, std::int32_t gameType = 'H')
    {
        const auto list = tables().getTablesList(gameType);
        return std::any_of(list.begin(), list.end(), [&](const CTableInfo& info) { return info.tableId == tableId; });
    }
};

TEST_F(TableMessagesTest, ClosingEventsCloseTheTable)
{
    for (const std::int32_t eventType : {1, 21, 26, 27, 2, 0}) {
        SCOPED_TRACE(eventType);
        const bool closes = eventType == 1 || eventType == 21 || eventType == 26 || eventType == 27;
        tables().applyTablesList({tableInfo(31)}, 'H', false);
        take();
        deliver(tableEvent(31, eventType));
        EXPECT_EQ(listed(31), !closes);
        EXPECT_EQ(tables().getTableInfoPermanent(31).tableId, 31u); // still readable
        const auto posted = take();
        if (!closes) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntTableClosed, Vivor::cdm::ntTablesListUpdated}));
        EXPECT_EQ(posted[0]->getObjectId(), 31u);
        EXPECT_EQ(posted[1]->getObjectId(), 0u);
    }
}

TEST_F(TableMessagesTest, TablesOfADownServerCloseInOrderWithTheirTournaments)
{
    tables().applyTablesList({tableInfo(41), tableInfo(42)}, 'H', false);
    testsupport::CModelTestAccess::stores(*m_model).tournaments().setTournamentTables(900, {42, 43});
    take();
    auto down = makeMessage(824);
    setList<TIdsHolder>(*down, "tableIds", std::vector<unsigned int>{41, 42});
    deliver(down);

    EXPECT_FALSE(listed(41));
    EXPECT_FALSE(listed(42));
    EXPECT_EQ(m_model->tournaments().getTournamentTables(900), std::vector<std::uint32_t>{43});
    const auto posted = take();
    ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntTableClosed, Vivor::cdm::ntTablesListUpdated, Vivor::cdm::ntTournamentUpdated,
                                               Vivor::cdm::ntTableClosed, Vivor::cdm::ntTablesListUpdated}));
    EXPECT_EQ(posted[0]->getObjectId(), 41u);
    EXPECT_EQ(posted[1]->getObjectId(), 0u);
    EXPECT_EQ(posted[2]->getObjectId(), 900u);
    EXPECT_EQ(posted[3]->getObjectId(), 42u);
    EXPECT_EQ(posted[4]->getObjectId(), 900u);
}

TEST_F(TableMessagesTest, GoToTableStoresTheTableAndSendsThePlayerThere)
{
    auto message = makeMessage(34);
    message->getHolder<Vivor::CSelfHolder<CTableInfo>>("info")->setValue(tableInfo(51, 'O'));
    setField<int>(*message, "seatIdx", 3);
    setField<unsigned int>(*message, "playerEntryIdx", 2);
    deliver(message);

    EXPECT_EQ(tables().getTableInfoPermanent(51).GT, 'O');
    const auto posted = take();
    ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntTableUpdated, Vivor::cdm::ntTableGoto}));
    EXPECT_EQ(posted[0]->getObjectId(), 51u);
    EXPECT_EQ(posted[1]->getObjectId(), 51u);
    EXPECT_EQ(posted[1]->getIntParamValue(), 3);
    EXPECT_EQ(posted[1]->getUIntParamValue(), 2u);
}

TEST_F(TableMessagesTest, ReservedSeatTakesThePlayerOffTheWaitList)
{
    tables().setTableWaitList(61, {tablePlayer(2, "bob", 0), tablePlayer(kMyPlayerId, "me", 0)});
    auto message = makeMessage(33);
    setField<unsigned int>(*message, "tableId", 61);
    setField<int>(*message, "seatIdx", 5);
    setField<int>(*message, "timeout", 20);
    setField<unsigned int>(*message, "playerEntryIdx", 1);
    deliver(message);

    const auto waiting = tables().getTableWaitList(61);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].playerId, 2u);
    const auto posted = take();
    ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntTableUpdated, Vivor::cdm::ntTableSeatReserved}));
    EXPECT_EQ(posted[1]->getObjectId(), 61u);
    EXPECT_EQ(posted[1]->getIntParamValue(), 5);
    EXPECT_EQ(posted[1]->getUIntParam("playerEntryIdx"), 1u);
    EXPECT_EQ(posted[1]->getIntParam("timeout"), 20);
}

TEST_F(TableMessagesTest, PlayerSearchTablesAreStoredUnlessTheListsDisagree)
{
    const struct
    {
        const char* name;
        std::vector<unsigned int> entries;
        std::vector<unsigned int> clubs;
        bool accepted;
    } cases[] = {
        {"three tables, two entry indexes", {0, 1}, {}, false},
        {"paying clubs of another length", {0, 1, 0}, {5}, false},
        {"no paying clubs", {0, 1, 1}, {}, true},
        {"a paying club per table", {0, 1, 1}, {5, 6, 7}, true},
    };
    int searchId = 700;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++searchId;
        testsupport::CModelTestAccess::stores(*m_model).playerTables().addPending(searchId);
        auto message = makeMessage(134);
        setField<unsigned int>(*message, "srcMsgId", static_cast<unsigned int>(searchId));
        setField<unsigned int>(*message, "playerId", 44);
        const std::uint32_t base = static_cast<std::uint32_t>(searchId) * 10;
        setList<TTablesHolder>(*message, "tables",
                               std::vector<CTableInfo>{tableInfo(base + 2), tableInfo(base + 1), tableInfo(base + 2)});
        setList<TIdsHolder>(*message, "playerEntryIdxs", c.entries);
        setList<TIdsHolder>(*message, "paymentClubIds", c.clubs);
        deliver(message);

        const auto posted = take();
        const auto lookup = m_model->playerTables().lookup(searchId);
        if (!c.accepted) {
            EXPECT_TRUE(posted.empty());
            EXPECT_EQ(tables().getTableInfoPermanent(base + 1).tableId, 0u);
            EXPECT_EQ(lookup.m_playerId, 0);
            continue;
        }
        EXPECT_EQ(tables().getTableInfoPermanent(base + 1).tableId, base + 1);
        EXPECT_EQ(lookup.m_playerId, 44);
        ASSERT_EQ(lookup.m_tables.size(), 2u);
        EXPECT_EQ(lookup.m_tables[0].m_tableEntries.size(), 2u); // entries 0 and 1 of the first table
        ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntTableUpdated, Vivor::cdm::ntTableUpdated,
                                                   Vivor::cdm::ntPlayerFoundTablesUpdated}));
        EXPECT_EQ(posted[0]->getObjectId(), base + 1);
        EXPECT_EQ(posted[1]->getObjectId(), base + 2);
        EXPECT_EQ(posted[2]->getObjectId(), static_cast<std::uint32_t>(searchId));
        EXPECT_EQ(posted[2]->getUIntParam("playerId"), 44u);
    }
}

TEST_F(TableMessagesTest, LobbyChatIsStoredAndTableChatLeftToTheWindows)
{
    const auto chat = [](std::uint32_t tableId, const char* time, const char* text) {
        Vivor::CChatMessageInfo info;
        info.creationTime = time;
        info.message = text;
        auto message = makeMessage(0);
        setField<unsigned int>(*message, "tableId", tableId);
        setList<Vivor::CVecHolder<Vivor::CChatMessageInfo, Vivor::CSerializer<Vivor::ISerializable>>>(
            *message, "chatMessage", std::vector<Vivor::CChatMessageInfo>{info});
        return message;
    };
    deliver(chat(0, "2024-03-01 12:00:05", "hello"));
    deliver(chat(17, "2024-03-01 12:00:06", "at a table"));
    deliver(chat(0, "2024-03-01 12:00:01", "older"));
    deliver(chat(0, "2024-03-01 12:00:09", "later"));
    ASSERT_EQ(m_model->getChatMessageCount(), 2u);
    EXPECT_EQ(m_model->getChatMessage(0).message, "hello");
    EXPECT_EQ(m_model->getChatMessage(1).message, "later");
    EXPECT_TRUE(take().empty());
}

TEST_F(TableMessagesTest, MixedGameKeepsItsGameAndTakesTheNewStakes)
{
    tables().applyTableInfo(tableInfo(81, '#'));
    auto message = makeMessage(775);
    setField<unsigned int>(*message, "tableId", 81);
    setField<int>(*message, "gameType", 'O');
    setField<int>(*message, "potType", 'P');
    setField<long long>(*message, "smallBlind", 5);
    setField<long long>(*message, "bigBlind", 10);
    setField<long long>(*message, "maxBetThreshold", 40);
    deliver(message);

    const auto permanent = tables().getTableInfoPermanent(81);
    EXPECT_EQ(permanent.GT, '#');
    EXPECT_EQ(permanent.smallBlind, 5);
    EXPECT_EQ(permanent.bigBlind, 10);
    EXPECT_EQ(permanent.maxBetThreshold, 40);
    const auto posted = take();
    ASSERT_EQ(types(posted), std::vector<int>{Vivor::cdm::ntMixedGameTypeChanged});
    EXPECT_EQ(posted[0]->getObjectId(), 81u);
}

TEST_F(TableMessagesTest, JackpotAndCustomTextOnlyNotify)
{
    auto jackpot = makeMessage(140);
    setField<unsigned int>(*jackpot, "tableId", 91);
    setField<CStringUtf8>(*jackpot, "message", "Bad beat!");
    deliver(jackpot);
    auto text = makeMessage(175);
    setField<unsigned int>(*text, "tableId", 92);
    setField<int>(*text, "type", 3);
    setField<CStringUtf8>(*text, "message", "<text>Hi</text>");
    deliver(text);

    const auto posted = take();
    ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntJackpotAwarded, Vivor::cdm::ntCustomTextMessage}));
    EXPECT_EQ(posted[0]->getObjectId(), 91u);
    EXPECT_EQ(posted[0]->getTag(), "Bad beat!");
    EXPECT_EQ(posted[1]->getObjectId(), 92u);
    EXPECT_EQ(posted[1]->getIntParamValue(), 3);
    EXPECT_EQ(posted[1]->getTag(), "<text>Hi</text>");
    EXPECT_TRUE(tables().getTableIds().empty());
}

} // namespace
} // namespace tablestest
