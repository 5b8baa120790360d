// Game history from server records: hand-history records completing or
// creating a game's record, replays rebuilding a history (and keeping the
// client's waiting state), and the mucked cards of "ClientSeatsForReplay"
// shown in revealed copies of the stored states.

#include "GamesTestContext.h"

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "cdm/core/NotificationTypes.h"
#include "game/rummy/RummyClientGameState.h"
#include "protocol/records/HandHistoryRec.h"

#include <gtest/gtest.h>

namespace gamehistoryrecordstest {
namespace {

using Vivor::CAnimationEvent;
using Vivor::CClientGameState;
using Vivor::CClientGameStateBase;
using Vivor::CClientSeat;
using Vivor::CHandHistoryRec;
using Vivor::CRummyClientGameState;
using Vivor::cdm::CGames;
using Vivor::cdm::CGameStep;
using Vivor::cdm::CGameStepPosition;
using Vivor::cdm::CGamesTestAccess;
using gamestest::pokerState;
using testsupport::animationEvent;
using testsupport::cardSet;
namespace card = testsupport::card;

constexpr std::int32_t kMuck = 11;
constexpr std::int32_t kFold = 1;

class GameHistoryRecords : public ::testing::Test
{
protected:
    GameHistoryRecords()
    {
        auto& config = gamestest::CScopedGamesConfiguration::config();
        config.m_anonymizePlayerNameWithNumOfStartingChars = 0;
        config.m_useParallelAnimations = false;
        config.m_useSequentialAnimationsPotToPlayer = false;
    }

    template <typename TState>
    void apply(TState state, std::vector<CAnimationEvent> events = {})
    {
        m_games.applyGameUpdate(events, state);
    }

    const Vivor::cdm::CGameEntry& entry(std::uint32_t gameId) const
    {
        const Vivor::cdm::CGameEntry* found = CGamesTestAccess::entry(m_games, gameId);
        if (found == nullptr)
            throw std::runtime_error("no entry");
        return *found;
    }

    static CHandHistoryRec record(std::uint32_t gameId, std::uint32_t tableId, bool replayReady)
    {
        CHandHistoryRec rec;
        rec.gameId = gameId;
        rec.tableId = tableId;
        rec.gameType = 'H';
        rec.replayReady = replayReady;
        rec.gameStart = "2024-02-01 10:00:00";
        rec.gameEnd = "2024-02-01 10:03:00";
        rec.playerPot = 120;
        rec.tablePot = 900;
        rec.tableCards = cardSet({card::k9s, card::kTd, card::k5h});
        rec.handCards = cardSet({card::kAh, card::kAs});
        return rec;
    }

    gamestest::CScopedGamesConfiguration m_config;
    gamestest::CFakeGamesContext m_context;
    CGames m_games{m_context};
};

// ---- Hand-history records

TEST_F(GameHistoryRecords, RecordOfAKnownGame)
{
    enum class EHistory { Empty, Waiting, PlayedLive };
    struct SCase
    {
        const char* name;
        EHistory history;
        bool replayReady;
        bool takesSummary;
        bool takesGameEnd;
    };
    const SCase cases[] = {
        {"replay not ready changes nothing", EHistory::Waiting, false, false, false},
        {"played live keeps its own summary", EHistory::PlayedLive, true, false, false},
        {"seen only waiting takes the summary but keeps its end", EHistory::Waiting, true, true, false},
        {"without history takes the summary and the end", EHistory::Empty, true, true, true},
    };
    std::uint32_t gameId = 10;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++gameId;
        if (c.history == EHistory::Empty) {
            // An earlier record made the entry without any update.
            m_games.applyHandHistoryRecord(record(gameId, 999, false));
        } else {
            CClientGameState state = pokerState(gameId, 70, c.history == EHistory::PlayedLive ? 2 : 0, {11, 12});
            state.desk.addFundsToPot(40);
            apply(state);
        }
        const Vivor::cdm::CGamesStoreItem before = m_games.getGameEntry(gameId);

        m_games.applyHandHistoryRecord(record(gameId, 70, c.replayReady));
        const Vivor::cdm::CGamesStoreItem after = m_games.getGameEntry(gameId);

        EXPECT_EQ(after.m_replayReady, c.replayReady || before.m_replayReady);
        if (c.takesSummary) {
            EXPECT_TRUE(after.m_played);
            EXPECT_EQ(after.m_gameStart, "2024-02-01 10:00:00");
            EXPECT_EQ(after.m_playerPot, 120);
            EXPECT_EQ(after.m_tablePot, 900);
            EXPECT_EQ(after.m_tableCards.cardCount(), 3u);
            EXPECT_EQ(after.m_handCards.cards(), cardSet({card::kAh, card::kAs}).cards());
        } else {
            EXPECT_EQ(after.m_played, before.m_played);
            EXPECT_EQ(after.m_gameStart, before.m_gameStart);
            EXPECT_EQ(after.m_playerPot, before.m_playerPot);
            EXPECT_EQ(after.m_tablePot, before.m_tablePot);
            EXPECT_EQ(after.m_tableCards.cardCount(), before.m_tableCards.cardCount());
        }
        EXPECT_EQ(after.m_gameEnd, c.takesGameEnd ? qal::base::CStringUtf8("2024-02-01 10:03:00") : before.m_gameEnd);
    }
}

TEST_F(GameHistoryRecords, RecordOfANewGameMakesAnEntryOfTheTablesKind)
{
    Vivor::CTableInfoPermanent rummyTable;
    rummyTable.tableId = 71;
    rummyTable.seats = 2;
    m_context.m_tables[71] = rummyTable;
    Vivor::CTableInfoPermanent pokerTable;
    pokerTable.tableId = 72;
    pokerTable.seats = 9;
    m_context.m_tables[72] = pokerTable;

    struct SCase
    {
        std::uint32_t gameId;
        std::uint32_t tableId;
        std::int32_t gameType;
        const char* kind;
        std::size_t seats;
    };
    const SCase cases[] = {
        {1, 71, 'A', "rummy", 2}, {2, 71, 'V', "rummy", 2}, {3, 71, 'W', "rummy", 2},
        {4, 72, 'H', "poker", 9}, {5, 72, 'O', "poker", 9}, {6, 73, 'A', "base", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.gameId);
        CHandHistoryRec rec = record(c.gameId, c.tableId, c.gameId % 2 == 0);
        rec.gameType = c.gameType;
        m_games.applyHandHistoryRecord(rec);

        const auto& empty = *entry(c.gameId).m_emptyState;
        const char* kind = dynamic_cast<const CRummyClientGameState*>(&empty) ? "rummy"
                           : dynamic_cast<const CClientGameState*>(&empty)    ? "poker"
                                                                               : "base";
        EXPECT_STREQ(kind, c.kind);
        EXPECT_EQ(empty.seats.size(), c.seats);
        EXPECT_TRUE(entry(c.gameId).m_history.empty());

        const Vivor::cdm::CGamesStoreItem item = m_games.getGameEntry(c.gameId);
        EXPECT_TRUE(item.m_played);
        EXPECT_EQ(item.m_replayReady, c.gameId % 2 == 0);
        EXPECT_EQ(item.m_gameStart, "2024-02-01 10:00:00");
        EXPECT_EQ(item.m_gameEnd, "2024-02-01 10:03:00");
        EXPECT_EQ(item.m_playerPot, 120);
        EXPECT_EQ(item.m_tablePot, 900);
        EXPECT_EQ(item.m_handCards.cardCount(), 2u);
    }
}

// ---- Replays

// Five states of a hand; the first qualifies for seed items.
CGames::TReplay fiveStateReplay(std::uint32_t gameId, std::uint32_t tableId)
{
    CGames::TReplay replay;
    for (std::uint32_t n = 0; n < 5; ++n) {
        CClientGameState state = pokerState(gameId, tableId, n == 4 ? 3 : 1, {11, 12, 13});
        state.roundN = n;
        state.desk.addFundsToPot(100 * n);
        Vivor::CGameReplaySnapshot snapshot;
        snapshot.state = state.clone();
        snapshot.animations = {animationEvent(CAnimationEvent::kPlayerAction, n % 3, kFold)};
        replay.push_back(std::move(snapshot));
    }
    return replay;
}

TEST_F(GameHistoryRecords, ReplayOfAGameSeenWaitingKeepsTheWaitingStateLast)
{
    CClientGameState waiting = pokerState(8, 80, 0, {11, 12, 13});
    waiting.roundN = 77;
    apply(waiting);
    m_context.m_clock.advance(5);
    apply(waiting);
    ASSERT_EQ(entry(8).m_history.size(), 2u);
    m_context.takeNotifications();

    m_games.applyGameReplay(8, fiveStateReplay(8, 80));

    const auto& history = entry(8).m_history;
    // Two seed items, five replayed states, the waiting state again.
    ASSERT_EQ(history.size(), 8u);
    EXPECT_EQ(history[0]->m_state->tableState, 0);
    EXPECT_EQ(history[1]->m_state->tableState, 1);
    for (std::size_t i = 2; i < 7; ++i)
        EXPECT_EQ(history[i]->m_state->roundN, i - 2);
    EXPECT_EQ(history[7]->m_state->roundN, 77u);
    EXPECT_EQ(history[7]->m_state->tableState, 0);
    EXPECT_TRUE(history[7]->m_events.empty());
    EXPECT_EQ(m_games.getGameEntry(8).m_playerPot, 400);

    const auto queued = m_context.takeNotifications();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->type(), Vivor::cdm::ntGameAnimationEventsAdded);
    EXPECT_EQ(queued[0]->param("objectId"), "80");
    EXPECT_EQ(queued[0]->param("gameId"), "8");
    EXPECT_EQ(queued[0]->param("intParam"), "6");
}

TEST_F(GameHistoryRecords, ReplayOfAGameWithOneWaitingItemAddsSeven)
{
    CClientGameState waiting = pokerState(8, 80, 0, {11, 12, 13});
    apply(waiting);
    m_context.takeNotifications();
    m_games.applyGameReplay(8, fiveStateReplay(8, 80));
    ASSERT_EQ(entry(8).m_history.size(), 8u);
    const auto queued = m_context.takeNotifications();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->param("intParam"), "7");
}

TEST_F(GameHistoryRecords, ReplayOfAGamePlayedLiveEndsWithTheReplaysLastState)
{
    CClientGameState running = pokerState(8, 80, 2, {11, 12, 13});
    running.roundN = 55;
    apply(running);
    m_context.takeNotifications();

    m_games.applyGameReplay(8, fiveStateReplay(8, 80));
    const auto& history = entry(8).m_history;
    ASSERT_EQ(history.size(), 7u);
    EXPECT_EQ(history.back()->m_state->roundN, 4u);
    EXPECT_EQ(history.back()->m_state->tableState, 3);
    EXPECT_TRUE(m_context.takeNotifications().empty());
    EXPECT_TRUE(m_games.isReplayReady(8));

    // A replay can be applied again: the history is rebuilt from scratch.
    m_games.applyGameReplay(8, fiveStateReplay(8, 80));
    EXPECT_EQ(entry(8).m_history.size(), 7u);
}

TEST_F(GameHistoryRecords, ReplayKeepsTheDatesFromBeforeIt)
{
    // A game never seen starts now and the replay's updates end it now too:
    // the start is moved one second before the end.
    m_games.applyGameReplay(3, fiveStateReplay(3, 80));
    const Vivor::cdm::CGamesStoreItem fresh = m_games.getGameEntry(3);
    EXPECT_EQ(fresh.m_gameEnd, m_context.m_clock.utcNow());
    EXPECT_EQ(fresh.m_gameStart, qal::base::addSecondsToTimeString(m_context.m_clock.utcNow(), -1));

    // A record's dates survive a replay.
    m_games.applyHandHistoryRecord(record(4, 80, true));
    m_context.m_clock.advance(3600);
    m_games.applyGameReplay(4, fiveStateReplay(4, 80));
    EXPECT_EQ(m_games.getGameEntry(4).m_gameStart, "2024-02-01 10:00:00");
    EXPECT_EQ(m_games.getGameEntry(4).m_gameEnd, "2024-02-01 10:03:00");

    // Equal non-zero dates leave the start one second earlier.
    CHandHistoryRec same = record(5, 80, true);
    same.gameEnd = same.gameStart;
    m_games.applyHandHistoryRecord(same);
    m_games.applyGameReplay(5, fiveStateReplay(5, 80));
    EXPECT_EQ(m_games.getGameEntry(5).m_gameStart, "2024-02-01 09:59:59");
    EXPECT_EQ(m_games.getGameEntry(5).m_gameEnd, "2024-02-01 10:00:00");
}

TEST_F(GameHistoryRecords, ReplayOverARummyWaitingStateFailsBeforeTouchingTheHistory)
{
    CRummyClientGameState waiting(2);
    waiting.gameId = 6;
    waiting.tableId = 60;
    apply(waiting);
    m_context.takeNotifications();
    try {
        m_games.applyGameReplay(6, fiveStateReplay(6, 60));
        FAIL() << "the replay replaced a rummy waiting state";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "GameState casting failed");
    }
    ASSERT_EQ(entry(6).m_history.size(), 1u);
    EXPECT_NE(dynamic_cast<const CRummyClientGameState*>(entry(6).m_history[0]->m_state.get()), nullptr);
    EXPECT_TRUE(m_context.takeNotifications().empty());
}

// ---- Mucked cards

class MuckedCards : public GameHistoryRecords
{
protected:
    // A game of three items after the waiting start: items 1 and 2 hold the
    // given events.
    void storeGame(std::uint32_t gameId, std::vector<CAnimationEvent> firstEvents,
                   std::vector<CAnimationEvent> secondEvents)
    {
        apply(pokerState(gameId, 70, 0, {11, 12, 13}));
        CClientGameState running = pokerState(gameId, 70, 1, {11, 12, 13});
        running.seats[0].setCards(cardSet({-1, -1}));
        apply(running, std::move(firstEvents));
        apply(running, std::move(secondEvents));
    }

    static CGames::TSeats savedSeats()
    {
        CGames::TSeats seats(3);
        seats[0].setCards(cardSet({card::kAh, card::kKd}));
        seats[1].setCards(cardSet({card::kQs, card::kJh}));
        seats[2].setCards(cardSet({card::k2c, card::k7c}));
        return seats;
    }

    // The seat's cards in each item's revealed state ("-" for no revealed state).
    std::vector<std::string> revealed(std::uint32_t gameId, std::size_t seat) const
    {
        std::vector<std::string> result;
        for (const auto& item : entry(gameId).m_history) {
            if (!item->hasRevealedState()) {
                result.push_back("-");
                continue;
            }
            std::string cards;
            for (int c : item->m_revealedState->seats.at(seat).cards.cards())
                cards += std::to_string(c) + " ";
            result.push_back(cards);
        }
        return result;
    }
};

TEST_F(MuckedCards, SeatsForAGameWithoutHistoryAreDropped)
{
    m_games.applyHandHistoryRecord(record(4, 70, false));
    m_games.saveSeatsForReplay(4, savedSeats());
    // The game's first updates: the muck finds no saved seats.
    apply(pokerState(4, 70, 0, {11, 12, 13}));
    apply(pokerState(4, 70, 1, {11, 12, 13}), {animationEvent(CAnimationEvent::kPlayerAction, 1, kMuck)});
    m_games.revealMuckedCards(4);
    EXPECT_EQ(revealed(4, 1), (std::vector<std::string>{"-", "-"}));
}

TEST_F(MuckedCards, MuckShowsTheSavedCardsFromItsItemOnOnce)
{
    storeGame(4, {animationEvent(CAnimationEvent::kPlayerAction, 2, kFold)},
              {animationEvent(CAnimationEvent::kPlayerAction, 1, kMuck)});
    m_games.saveSeatsForReplay(4, CGames::TSeats());
    m_games.revealMuckedCards(4);
    EXPECT_EQ(revealed(4, 1), (std::vector<std::string>{"-", "-", "-"}));

    m_games.saveSeatsForReplay(4, savedSeats());
    m_games.revealMuckedCards(4);
    const std::string queenJack = std::to_string(card::kQs) + " " + std::to_string(card::kJh) + " ";
    EXPECT_EQ(revealed(4, 1), (std::vector<std::string>{"-", "-", queenJack}));
    EXPECT_EQ(revealed(4, 0)[2], "-1 -1 ");
    // The received states stay as they were.
    EXPECT_TRUE(entry(4).m_history[2]->m_state->seats[1].cards.empty());

    // The list was used up: another reveal adds nothing.
    m_games.revealMuckedCards(4);
    EXPECT_EQ(revealed(4, 1)[2], queenJack);

    // Stepping shows the revealed cards only when asked for them.
    for (const bool useRevealed : {false, true}) {
        CGameStepPosition position(4, false);
        position.m_notify = false;
        position.m_itemIndex = 2;
        position.m_eventIndex = 1;
        CGameStep step;
        ASSERT_TRUE(m_games.getNextStep(position, step, useRevealed));
        EXPECT_EQ(step.m_stateAfter->seats[1].cards.cardCount(), useRevealed ? 2u : 0u);
    }
}

TEST_F(MuckedCards, TwoMucksEachRevealFromTheirOwnItem)
{
    storeGame(4, {animationEvent(CAnimationEvent::kPlayerAction, 2, kMuck)},
              {animationEvent(CAnimationEvent::kPlayerAction, 1, kMuck)});
    m_games.saveSeatsForReplay(4, savedSeats());
    m_games.revealMuckedCards(4);
    const std::string deuceSeven = std::to_string(card::k2c) + " " + std::to_string(card::k7c) + " ";
    const std::string queenJack = std::to_string(card::kQs) + " " + std::to_string(card::kJh) + " ";
    EXPECT_EQ(revealed(4, 2), (std::vector<std::string>{"-", deuceSeven, deuceSeven}));
    EXPECT_EQ(revealed(4, 1), (std::vector<std::string>{"-", "", queenJack}));
}

TEST_F(MuckedCards, MucksGatheredIntoOneEventRevealEverySeat)
{
    // Seat 2's muck is gathered into seat 1's event of the same update.
    storeGame(4, {}, {animationEvent(CAnimationEvent::kPlayerAction, 1, kMuck),
                      animationEvent(CAnimationEvent::kPlayerAction, 0, kFold),
                      animationEvent(CAnimationEvent::kPlayerAction, 2, kMuck)});
    ASSERT_EQ(entry(4).m_history[2]->m_events.size(), 2u);
    m_games.saveSeatsForReplay(4, savedSeats());
    m_games.revealMuckedCards(4);
    EXPECT_EQ(revealed(4, 1)[2], std::to_string(card::kQs) + " " + std::to_string(card::kJh) + " ");
    EXPECT_EQ(revealed(4, 2)[2], std::to_string(card::k2c) + " " + std::to_string(card::k7c) + " ");
    EXPECT_EQ(revealed(4, 0)[2], "-1 -1 ");
}

TEST_F(MuckedCards, MucksOutsideTheSavedListOrTheSeats)
{
    // A seat the saved list does not reach gets no cards.
    storeGame(4, {}, {animationEvent(CAnimationEvent::kPlayerAction, 2, kMuck)});
    CGames::TSeats twoSeats = savedSeats();
    twoSeats.resize(2);
    m_games.saveSeatsForReplay(4, twoSeats);
    m_games.revealMuckedCards(4);
    EXPECT_EQ(revealed(4, 2), (std::vector<std::string>{"-", "-", ""}));

    // A seat the state does not have ends the reveal; the list is gone, so
    // the game's next update does not fail again.
    storeGame(5, {}, {animationEvent(CAnimationEvent::kPlayerAction, 7, kMuck)});
    m_games.saveSeatsForReplay(5, savedSeats());
    EXPECT_THROW(m_games.revealMuckedCards(5), std::out_of_range);
    EXPECT_NO_THROW(m_games.applyGameStateMessage({}, *pokerState(5, 70, 1, {11, 12, 13}).clone()));
}

} // namespace
} // namespace gamehistoryrecordstest
