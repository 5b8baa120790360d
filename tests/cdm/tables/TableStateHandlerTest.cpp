// "TableState": seats, wait list, player count, stack figures, the player's
// level, and masked names.

#include "TablesFixture.h"
#include "support/ModelTestAccess.h"

namespace tablestest {
namespace {

class TableStateTest : public TablesFixture
{
};

struct CashCase
{
    const char* name;
    std::uint32_t flags;
    std::uint32_t tournamentId;
    bool stored;
    long long lowest;
    long long highest;
};

// Figures stored before the state arrives: 7, 9 and an average of 8.
TEST_F(TableStateTest, StackFiguresFollowTheKindOfTable)
{
    const CashCase cases[] = {
        {"cash table", 0, 0, true, 40, 250},
        {"fast-fold table keeps its figures", 0x100, 0, true, 7, 9},
        {"tournament table writes none", 0, 55, true, 7, 9},
        {"unknown table counts nothing", 0, 0, false, 0, 0},
    };
    std::uint32_t tableId = 100;
    for (const CashCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++tableId;
        if (c.stored) {
            tables().applyTableInfo(tableInfo(tableId, 'H', c.flags, c.tournamentId));
            tables().setTableCash(tableId, 7, 9, 8);
        }
        deliver(tableStateMessage(tableId, {tablePlayer(1, "ann", 100), tablePlayer(2, "bob", 40),
                                            tablePlayer(3, "cid", 250)},
                                  {tablePlayer(4, "dan", 0)}));
        const auto state = tables().getTableInfoState(tableId);
        EXPECT_EQ(state.plrs, 3u);
        EXPECT_EQ(state.cash[0], c.lowest);
        EXPECT_EQ(state.cash[1], c.highest);
        EXPECT_EQ(state.cash[2], c.stored ? 8 : 0); // the average is never computed here
        EXPECT_EQ(tables().getTablePlayers(tableId).size(), 3u);
        ASSERT_EQ(tables().getTableWaitList(tableId).size(), 1u);
        EXPECT_EQ(tables().getTableWaitList(tableId)[0].playerId, 4u);
        const auto posted = take();
        ASSERT_EQ(types(posted), std::vector<int>{Vivor::cdm::ntTableUpdated});
        EXPECT_EQ(posted[0]->getObjectId(), tableId);
    }
}

TEST_F(TableStateTest, OwnNewLevelGoesToThePlayerStoreFirst)
{
    testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerRate(3);
    tables().applyTableInfo(tableInfo(7));
    CTablePlayerInfo me = tablePlayer(kMyPlayerId, "me", 500);
    me.playerRate = 5;
    deliver(tableStateMessage(7, {tablePlayer(2, "bob", 40), me}));

    EXPECT_EQ(m_model->myPlayer().getLevel(), 5);
    const auto posted = take();
    ASSERT_EQ(types(posted), (std::vector<int>{Vivor::cdm::ntAccountUpdated, Vivor::cdm::ntTableUpdated}));
    EXPECT_EQ(posted[0]->getTag(), "tableState");
    EXPECT_EQ(posted[0]->params().size(), 1u);

    // The same level again changes nothing in the account.
    deliver(tableStateMessage(7, {me}));
    EXPECT_EQ(types(take()), std::vector<int>{Vivor::cdm::ntTableUpdated});
}

struct MaskCase
{
    const char* name;
    unsigned int keepChars;
    std::uint32_t tableFlags;
    std::uint32_t playerId;
    const char* nick;
    const char* stored;
};

TEST_F(TableStateTest, OtherPlayersNamesAreMaskedWhereConfigured)
{
    const MaskCase cases[] = {
        {"another player's long nick", 3, 0, 2, "Maximilia", "Max******"},
        {"the logged-in player", 3, 0, kMyPlayerId, "Maximilia", "Maximilia"},
        {"a nick of three characters", 3, 0, 2, "Bob", "Bob"},
        {"a table that keeps names", 3, 0x40, 2, "Maximilia", "Maximilia"},
        {"masking off", 0, 0, 2, "Maximilia", "Maximilia"},
    };
    std::uint32_t tableId = 200;
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++tableId;
        configuration().m_anonymizePlayerNameWithNumOfStartingChars = c.keepChars;
        tables().applyTableInfo(tableInfo(tableId, 'H', c.tableFlags));
        deliver(tableStateMessage(tableId, {tablePlayer(c.playerId, c.nick, 10)}, {tablePlayer(c.playerId, c.nick, 0)}));
        const auto players = tables().getTablePlayers(tableId);
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0].playerNick, c.stored);
        EXPECT_EQ(players[0].displayName, c.stored);
        EXPECT_EQ(tables().getTableWaitList(tableId)[0].playerNick, c.stored);
        take();
    }
}

} // namespace
} // namespace tablestest
