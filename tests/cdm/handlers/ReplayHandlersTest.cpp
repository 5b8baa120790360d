// The hands prepared for replay (a game replay, the hand history list and a
// table's hands list), through the data model's handlers: each hand's table is
// kept out of the lobby lists and the hand reaches the games store.

#include "LobbyHandlersFixture.h"

#include "cdm/games/Games.h"
#include "cdm/stores/TablesStore.h"
#include "game/replay/GameReplayInfo.h"
#include "game/state/ClientGameState.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/records/GameInfo.h"
#include "protocol/records/HandHistoryRec.h"
#include "protocol/records/ParticipationInfoDataBase.h"
#include "protocol/records/TableInfo.h"
#include "support/GameStateBuilders.h"
#include "support/ModelTestAccess.h"

#include <algorithm>

namespace lobbyhandlerstest {
namespace {

using Vivor::CCardsSet;
using Vivor::CGameInfo;
using Vivor::CHandHistoryRec;
using Vivor::CParticipationInfoDataBase;
using Vivor::CTableInfo;

using TPotsSerializer = Vivor::CListSpecificSerializer<long long>;
using TTextsSerializer = Vivor::CSerializer<CStringUtf8>;

class ReplayHandlersTest : public LobbyHandlersFixture
{
protected:
    Vivor::cdm::CTablesStore& tables() { return testsupport::CModelTestAccess::stores(*m_model).tables(); }
    Vivor::cdm::CGames& games() { return testsupport::CModelTestAccess::stores(*m_model).games(); }

    bool listsTable(std::uint32_t tableId)
    {
        const std::vector<CTableInfo> listed = tables().getTablesList(0);
        return std::any_of(listed.begin(), listed.end(),
                           [tableId](const CTableInfo& table) { return table.tableId == tableId; });
    }

    bool tableHasGame(std::uint32_t tableId, std::uint32_t gameId)
    {
        const auto played = tables().getTableGames(tableId);
        return std::any_of(played.begin(), played.end(), [gameId](const auto& game) { return game.first == gameId; });
    }
};

// ---- GameReplay

std::shared_ptr<CMessage> gameReplay(std::uint32_t gameId, std::uint32_t tableId, int snapshots)
{
    Vivor::CGameReplayInfo replay;
    replay.gameId = gameId;
    replay.tableInfo.tableId = tableId;
    replay.tableInfo.GT = 'H';
    replay.tableInfo.seats = 2;
    replay.tableInfo.name = "Replayed";
    for (int i = 0; i < snapshots; ++i) {
        auto state = std::make_unique<Vivor::CClientGameState>();
        state->gameId = gameId;
        state->tableId = tableId;
        state->tableState = 2 + i;
        state->seats = {testsupport::takenSeat(7), testsupport::takenSeat(8)};
        Vivor::CGameReplaySnapshot snapshot;
        snapshot.state = std::move(state);
        replay.snapshots.push_back(std::move(snapshot));
    }
    auto message = makeMessage(458);
    message->getHolder<Vivor::CSelfHolder<Vivor::CGameReplayInfo>>("replay")->setValue(std::move(replay));
    return message;
}

TEST_F(ReplayHandlersTest, GameReplayStoresTableAndGameThenAnnounces)
{
    deliver(gameReplay(500, 12, 2));

    const TNotifications posted = take();
    ASSERT_EQ(types(posted), std::vector<int>{82});
    EXPECT_EQ(posted[0]->getParam("objectId"), "500");
    EXPECT_EQ(posted[0]->getParam("tag"), "12");

    EXPECT_EQ(tables().getTableInfoPermanent(12).name, "Replayed");
    EXPECT_FALSE(listsTable(12));
    EXPECT_TRUE(tableHasGame(12, 500));
    Vivor::CClientGameState latest;
    ASSERT_TRUE(games().copyGameState(500, latest, false));
    EXPECT_EQ(latest.gameId, 500u);
}

TEST_F(ReplayHandlersTest, GameReplayWithoutSnapshotsIsIgnored)
{
    deliver(gameReplay(501, 13, 0));

    EXPECT_TRUE(take().empty());
    EXPECT_EQ(tables().getTableInfoPermanent(13).tableId, 0u);
    Vivor::CClientGameState latest;
    EXPECT_FALSE(games().copyGameState(501, latest, false));
}

// ---- HandsHistory

CHandHistoryRec historyRecord(std::uint32_t gameId, std::uint32_t tableId, const char* tableName, long long playerPot)
{
    CHandHistoryRec record;
    record.gameId = gameId;
    record.tableId = tableId;
    record.tableName = tableName;
    record.gameType = 'H';
    record.gameStart = "2024-03-01 10:00:00";
    record.gameEnd = "2024-03-01 10:02:00";
    record.playerPot = playerPot;
    record.tablePot = playerPot * 3;
    record.replayReady = true;
    record.handCards = testsupport::cardSet({testsupport::card::kAs, testsupport::card::kKd});
    return record;
}

TEST_F(ReplayHandlersTest, HandsHistoryStoresEachHandWithItsTable)
{
    auto message = makeMessage(139);
    addRecords(*message, "recs",
               std::vector<CHandHistoryRec>{historyRecord(600, 20, "Main table", 40),
                                            historyRecord(601, 21, "Side table", 15)});
    deliver(message);

    EXPECT_TRUE(take().empty());
    struct CExpected
    {
        std::uint32_t gameId;
        std::uint32_t tableId;
        const char* name;
        long long playerPot;
    };
    for (const CExpected& e : {CExpected{600, 20, "Main table", 40}, CExpected{601, 21, "Side table", 15}}) {
        SCOPED_TRACE(e.gameId);
        const CTableInfo table = tables().getTableInfo(e.tableId);
        EXPECT_EQ(table.name, e.name);
        EXPECT_EQ(table.GT, 0);
        EXPECT_FALSE(listsTable(e.tableId));
        EXPECT_TRUE(tableHasGame(e.tableId, e.gameId));
        const auto entry = games().getGameEntry(e.gameId);
        EXPECT_EQ(entry.m_gameId, e.gameId);
        EXPECT_EQ(entry.m_playerPot, e.playerPot);
        EXPECT_EQ(entry.m_tablePot, e.playerPot * 3);
        EXPECT_TRUE(entry.m_replayReady);
        EXPECT_EQ(entry.m_handCards.cards(), (std::vector<int>{testsupport::card::kAs, testsupport::card::kKd}));
    }
}

// ---- HandsListForReplay

CGameInfo gameInfo(std::uint32_t gameId, std::uint32_t tableId, std::vector<int> board)
{
    CGameInfo game;
    game.id = gameId;
    game.tabId = tableId;
    game.gameType = 'O';
    game.gameStart = "2024-03-01 11:00:00";
    game.gameEnd = "2024-03-01 11:03:00";
    game.cards = std::move(board);
    return game;
}

CParticipationInfoDataBase participation(std::uint32_t gameId, std::uint32_t tableId, const char* cards, long long pot)
{
    CParticipationInfoDataBase part;
    part.id = gameId * 10;
    part.gId = gameId;
    part.tId = tableId;
    part.plId = kMyPlayerId;
    part.cards = cards;
    part.pot = pot;
    return part;
}

std::shared_ptr<CMessage> handsList(const std::vector<CGameInfo>& games, const std::vector<long long>& pots,
                                    const std::vector<CStringUtf8>& tableNames,
                                    const std::vector<CParticipationInfoDataBase>& participations)
{
    auto message = makeMessage(772);
    addRecords(*message, "games", games);
    addValues<long long, TPotsSerializer>(*message, "gamePots", pots);
    addValues<CStringUtf8, TTextsSerializer>(*message, "tableNames", tableNames);
    addRecords(*message, "participations", participations);
    return message;
}

TEST_F(ReplayHandlersTest, HandsListStoresTheParticipationsOfListedGames)
{
    deliver(handsList({gameInfo(700, 30, {50, 45, 33}), gameInfo(701, 31, {})}, {900, 300},
                      {"30 High  stakes ", "x31 Bad", "31", "32 Unused"},
                      {participation(700, 30, "51;34", 120), participation(799, 30, "1;2", 5),
                       participation(701, 31, "", 0)}));

    EXPECT_TRUE(take().empty());

    // Game 700: the named table, the board, the player's cards and both pots.
    EXPECT_EQ(tables().getTableInfo(30).name, "High  stakes ");
    EXPECT_FALSE(listsTable(30));
    const auto first = games().getGameEntry(700);
    EXPECT_EQ(first.m_gameId, 700u);
    EXPECT_EQ(first.m_gameStart, "2024-03-01 11:00:00");
    EXPECT_EQ(first.m_gameEnd, "2024-03-01 11:03:00");
    EXPECT_EQ(first.m_tableCards.cards(), (std::vector<int>{50, 45, 33}));
    EXPECT_EQ(first.m_handCards.cards(), (std::vector<int>{51, 34}));
    EXPECT_EQ(first.m_playerPot, 120);
    EXPECT_EQ(first.m_tablePot, 900);
    EXPECT_TRUE(first.m_replayReady);

    // Game 701: the table's names entries do not parse, so it has none.
    EXPECT_EQ(tables().getTableInfoPermanent(31).tableId, 31u);
    EXPECT_EQ(tables().getTableInfo(31).name, "");
    EXPECT_EQ(games().getGameEntry(701).m_tablePot, 300);

    // A participation in a game the list does not hold is skipped.
    EXPECT_EQ(games().getGameEntry(799).m_gameId, 0u);
    EXPECT_FALSE(tableHasGame(30, 799));
    EXPECT_EQ(tables().getTableInfoPermanent(32).tableId, 0u);
}

TEST_F(ReplayHandlersTest, HandsListLaterGameOfAnIdReplacesItsPotToo)
{
    deliver(handsList({gameInfo(710, 40, {1}), gameInfo(710, 41, {2})}, {100, 250}, {},
                      {participation(710, 40, "3", 10)}));

    const auto entry = games().getGameEntry(710);
    EXPECT_EQ(entry.m_tablePot, 250);
    EXPECT_EQ(entry.m_tableCards.cards(), std::vector<int>{2});
    EXPECT_TRUE(tableHasGame(41, 710));
    EXPECT_EQ(tables().getTableInfoPermanent(40).tableId, 0u);
}

TEST_F(ReplayHandlersTest, HandsListWhosePotsDoNotPairUpStoresNothing)
{
    deliver(handsList({gameInfo(720, 50, {}), gameInfo(721, 50, {}), gameInfo(722, 51, {})}, {1, 2}, {"50 Named"},
                      {participation(720, 50, "4", 1), participation(722, 51, "5", 1)}));

    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(tables().getTableIds().empty());
    for (std::uint32_t gameId : {720u, 721u, 722u})
        EXPECT_EQ(games().getGameEntry(gameId).m_gameId, 0u) << gameId;
}

} // namespace
} // namespace lobbyhandlerstest
