// The games store's records and lookups: defaults for unknown games, copies of
// the latest and previous states by the target's kind, the played and
// player-action queries, and the life of an entry.

#include "tests/cdm/games/GamesTestContext.h"

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "game/rummy/RummyClientGameState.h"

#include <gtest/gtest.h>

namespace {

using Vivor::CAnimationEvent;
using Vivor::CClientGameState;
using Vivor::CClientGameStateBase;
using Vivor::CRummyClientGameState;
using Vivor::cdm::CGames;
using Vivor::cdm::CGamesStoreItem;
using Vivor::cdm::CGamesTestAccess;
using gamestest::pokerState;
using testsupport::animationEvent;

class GamesStore : public ::testing::Test
{
protected:
    GamesStore()
    {
        gamestest::CScopedGamesConfiguration::config().m_anonymizePlayerNameWithNumOfStartingChars = 0;
    }

    void applyState(CClientGameStateBase& state, std::vector<CAnimationEvent> events = {})
    {
        m_games.applyGameUpdate(events, state);
    }

    gamestest::CScopedGamesConfiguration m_config;
    gamestest::CFakeGamesContext m_context;
    CGames m_games{m_context};
};

TEST_F(GamesStore, UnknownGameAnswersTheDefaultRecord)
{
    const CGamesStoreItem item = m_games.getGameEntry(42);
    EXPECT_EQ(item.m_gameId, 0u);
    EXPECT_EQ(item.m_playerId, 0u);
    EXPECT_EQ(item.m_playerEntryIdx, 0u);
    EXPECT_EQ(item.m_gameStart, qal::base::zeroDateTimeString());
    EXPECT_EQ(item.m_gameEnd, qal::base::zeroDateTimeString());
    EXPECT_TRUE(item.m_levelInfo.isZero());
    EXPECT_EQ(item.m_playerPot, 0);
    EXPECT_EQ(item.m_tablePot, 0);
    EXPECT_EQ(item.m_chineseResult, 0);
    EXPECT_TRUE(item.m_winners.empty());
    EXPECT_FALSE(item.m_replayReady || item.m_played || item.m_handHistoryStarted || item.m_handHistoryFinished ||
                 item.m_singleCardDeal);
    EXPECT_TRUE(item.m_handHistoryText.empty());
    EXPECT_TRUE(item.m_tableCards.empty());
    EXPECT_TRUE(item.m_handCards.empty());
    EXPECT_EQ(item.m_fastFoldRealTableId, 0u);

    EXPECT_FALSE(m_games.isReplayReady(42));
    EXPECT_TRUE(m_games.areGameAnimationsFinished(42));
    EXPECT_FALSE(m_games.hasPlayerAction(42, 0, 1));
    CClientGameState target(3);
    target.gameId = 99;
    EXPECT_FALSE(m_games.copyGameState(42, target, false));
    EXPECT_FALSE(m_games.copyPreviousGameState(42, target, false));
    EXPECT_EQ(target.gameId, 99u);

    // Changing operations on an absent game create nothing.
    m_games.setHandHistoryText(42, "text");
    m_games.setHandHistoryFinished(42);
    EXPECT_EQ(CGamesTestAccess::entryCount(m_games), 0u);
}

TEST_F(GamesStore, NewEntryTakesItsStartFastFoldTableAndKindFromTheFirstState)
{
    CClientGameState state = pokerState(7, 70, 0, {11, 12, 0, 13});
    state.fastFoldRealTableId = 555;
    applyState(state);

    const CGamesStoreItem item = m_games.getGameEntry(7);
    EXPECT_EQ(item.m_gameId, 7u);
    EXPECT_EQ(item.m_fastFoldRealTableId, 555u);
    EXPECT_EQ(item.m_gameStart, m_context.m_clock.utcNow());

    const Vivor::cdm::CGameEntry* entry = CGamesTestAccess::entry(m_games, 7);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(dynamic_cast<const CClientGameState*>(entry->m_emptyState.get()), nullptr);
    EXPECT_EQ(entry->m_emptyState->seats.size(), 4u);
    EXPECT_EQ(entry->m_emptyState->gameId, 0u);
}

TEST_F(GamesStore, LaterUpdatesKeepTheEntryItsStartAndItsEmptyState)
{
    CClientGameState first = pokerState(7, 70, 0, {11, 12});
    applyState(first);
    const qal::base::CStringUtf8 start = m_games.getGameEntry(7).m_gameStart;
    const Vivor::cdm::CGameEntry* entry = CGamesTestAccess::entry(m_games, 7);
    const auto emptyState = entry->m_emptyState;

    m_context.m_clock.advance(30);
    CClientGameState second = pokerState(7, 70, 0, {11, 12, 13});
    second.fastFoldRealTableId = 9;
    applyState(second);

    EXPECT_EQ(CGamesTestAccess::entry(m_games, 7), entry);
    EXPECT_EQ(entry->m_emptyState, emptyState);
    EXPECT_EQ(entry->m_history.size(), 2u);
    EXPECT_EQ(m_games.getGameEntry(7).m_gameStart, start);
    EXPECT_EQ(m_games.getGameEntry(7).m_fastFoldRealTableId, 0u);
}

TEST_F(GamesStore, AnimationsAreFinishedUntilAStateOfARunningHandIsStored)
{
    // Game 2's previous game on the table is game 1: storing game 2 makes an
    // entry without history for game 1.
    m_context.m_previousGames[2] = 1;
    CClientGameState waiting = pokerState(2, 70, 0, {11, 12});
    applyState(waiting);
    ASSERT_NE(CGamesTestAccess::entry(m_games, 1), nullptr);
    EXPECT_TRUE(CGamesTestAccess::entry(m_games, 1)->m_history.empty());
    EXPECT_TRUE(m_games.areGameAnimationsFinished(1));
    EXPECT_TRUE(m_games.areGameAnimationsFinished(2));

    for (std::int32_t tableState : {1, 2, 3}) {
        SCOPED_TRACE(tableState);
        const std::uint32_t gameId = 10 + static_cast<std::uint32_t>(tableState);
        CClientGameState idle = pokerState(gameId, 70, 0, {11, 12});
        applyState(idle);
        CClientGameState running = pokerState(gameId, 70, tableState, {11, 12});
        running.roundN = 3;
        applyState(running);
        CClientGameState idleAgain = pokerState(gameId, 70, 0, {11, 12});
        applyState(idleAgain);
        EXPECT_FALSE(m_games.areGameAnimationsFinished(gameId));
    }
}

TEST_F(GamesStore, CopiesWithoutHistoryGiveAnEmptyStateOfTheTargetsKindAndTheGamesSeats)
{
    m_context.m_previousGames[2] = 1;
    CClientGameState waiting = pokerState(2, 70, 0, {11, 12, 13, 14, 15});
    applyState(waiting);

    CRummyClientGameState rummyTarget(2);
    rummyTarget.gameId = 77;
    ASSERT_TRUE(m_games.copyGameState(1, rummyTarget, false));
    EXPECT_EQ(rummyTarget.seats.size(), 5u);
    EXPECT_EQ(rummyTarget.gameId, 0u);

    CClientGameState pokerTarget(2);
    pokerTarget.gameId = 77;
    ASSERT_TRUE(m_games.copyPreviousGameState(1, pokerTarget, false));
    EXPECT_EQ(pokerTarget.seats.size(), 5u);
    EXPECT_EQ(pokerTarget.gameId, 0u);
}

TEST_F(GamesStore, LatestAndPreviousStatesOfAGameWithOneItem)
{
    CClientGameState state = pokerState(7, 70, 0, {11, 12, 13});
    state.roundN = 4;
    applyState(state);

    CClientGameState latest;
    ASSERT_TRUE(m_games.copyGameState(7, latest, false));
    EXPECT_EQ(latest.gameId, 7u);
    EXPECT_EQ(latest.roundN, 4u);
    EXPECT_EQ(latest.seats.at(2).id, 13u);

    CClientGameState previous;
    previous.gameId = 5;
    ASSERT_TRUE(m_games.copyPreviousGameState(7, previous, false));
    EXPECT_EQ(previous.gameId, 0u);
    EXPECT_EQ(previous.seats.size(), 3u);
    EXPECT_FALSE(previous.seats.at(2).isTaken());

    CClientGameState next = pokerState(7, 70, 0, {11, 12, 13});
    next.roundN = 5;
    applyState(next);
    ASSERT_TRUE(m_games.copyPreviousGameState(7, previous, false));
    EXPECT_EQ(previous.roundN, 4u);
    ASSERT_TRUE(m_games.copyGameState(7, latest, false));
    EXPECT_EQ(latest.roundN, 5u);
}

TEST_F(GamesStore, CopiesFollowTheTargetsKind)
{
    CRummyClientGameState rummy(4);
    rummy.gameId = 8;
    rummy.tableId = 80;
    rummy.roundN = 2;
    applyState(rummy);

    CClientGameState pokerTarget(4);
    try {
        m_games.copyGameState(8, pokerTarget, false);
        FAIL() << "a poker target took a rummy state";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "GameState casting failed");
    }

    // A base target takes the base part of any kind.
    CClientGameStateBase baseTarget;
    ASSERT_TRUE(m_games.copyGameState(8, baseTarget, false));
    EXPECT_EQ(baseTarget.gameId, 8u);
    EXPECT_EQ(baseTarget.roundN, 2u);
    EXPECT_EQ(baseTarget.seats.size(), 4u);

    CRummyClientGameState rummyTarget;
    ASSERT_TRUE(m_games.copyGameState(8, rummyTarget, false));
    EXPECT_EQ(rummyTarget.tableId, 80u);
}

TEST_F(GamesStore, PlayerActionsAreFoundOnlyAsTheirOwnEvents)
{
    constexpr std::int32_t kFold = 1;
    constexpr std::int32_t kCheck = 2;
    CClientGameState first = pokerState(7, 70, 0, {11, 12, 13});
    applyState(first);
    CClientGameState second = pokerState(7, 70, 1, {11, 12, 13});
    second.roundN = 1;
    // Seat 2's fold is gathered into seat 0's.
    applyState(second, {animationEvent(CAnimationEvent::kPlayerAction, 0, kFold),
                        animationEvent(CAnimationEvent::kPlayerAction, 1, kCheck),
                        animationEvent(CAnimationEvent::kPlayerAction, 2, kFold)});

    EXPECT_TRUE(m_games.hasPlayerAction(7, 0, kFold));
    EXPECT_TRUE(m_games.hasPlayerAction(7, 1, kCheck));
    EXPECT_FALSE(m_games.hasPlayerAction(7, 1, kFold));
    EXPECT_FALSE(m_games.hasPlayerAction(7, 2, kFold));
}

TEST_F(GamesStore, HandHistoryTextAndEndAreKeptInTheRecord)
{
    CClientGameState state = pokerState(7, 70, 0, {11, 12});
    applyState(state);
    m_games.setHandHistoryText(7, "Hand #7\n");
    CGamesStoreItem item = m_games.getGameEntry(7);
    EXPECT_TRUE(item.m_handHistoryStarted);
    EXPECT_EQ(item.m_handHistoryText, "Hand #7\n");
    EXPECT_FALSE(item.m_handHistoryFinished);
    m_games.setHandHistoryFinished(7);
    EXPECT_TRUE(m_games.getGameEntry(7).m_handHistoryFinished);
}

} // namespace
