// Storing game updates: the history items (with the two seed items before the
// first update of a hand), the events prepared for drawing, the masking of
// names, the carried-over seats and the game record's summary of the hand.

#include "tests/cdm/games/GamesTestContext.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/NotificationTypes.h"
#include "game/rummy/RummyClientGameState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace gamesupdatetest {
namespace {

using Vivor::CAnimationEvent;
using Vivor::CClientGameState;
using Vivor::CClientGameStateBase;
using Vivor::cdm::CGameHistoryItem;
using Vivor::cdm::CGames;
using Vivor::cdm::CGamesStoreItem;
using Vivor::cdm::CGamesTestAccess;
using gamestest::describe;
using gamestest::pokerState;
using testsupport::animationEvent;
using E = CAnimationEvent;

constexpr std::int32_t kFold = 1;
constexpr std::int32_t kCheck = 2;
constexpr std::int32_t kCall = 3;
constexpr std::int32_t kRaise = 5;
constexpr std::int32_t kShowCards = 10;

CAnimationEvent uncalledBet(std::uint64_t seat, long long funds)
{
    CAnimationEvent event = animationEvent(E::kPotToPlayer, seat, 0, funds);
    event.highCMnemoU = CAnimationEvent::kUncalledBetMarker;
    return event;
}

class GamesUpdate : public ::testing::Test
{
protected:
    GamesUpdate()
    {
        config().m_anonymizePlayerNameWithNumOfStartingChars = 0;
        config().m_useParallelAnimations = false;
        config().m_useParallelAnimationsCardToPlayer = false;
        config().m_useParallelAnimationsCardToWidow = false;
        config().m_useSequentialAnimationsPotToPlayer = false;
    }

    static Vivor::common::CVivorConfiguration& config() { return gamestest::CScopedGamesConfiguration::config(); }

    void apply(CClientGameStateBase& state, std::vector<CAnimationEvent> events = {})
    {
        m_games.applyGameUpdate(events, state);
    }

    const std::vector<std::unique_ptr<CGameHistoryItem>>& history(std::uint32_t gameId)
    {
        const Vivor::cdm::CGameEntry* entry = CGamesTestAccess::entry(m_games, gameId);
        if (entry == nullptr)
            throw std::logic_error("no entry");
        return entry->m_history;
    }

    const CClientGameState& pokerAt(std::uint32_t gameId, std::size_t index)
    {
        return dynamic_cast<const CClientGameState&>(*history(gameId).at(index)->m_state);
    }

    std::int64_t now() const { return m_context.m_clock.wallMicros(); }

    gamestest::CScopedGamesConfiguration m_config;
    gamestest::CFakeGamesContext m_context;
    CGames m_games{m_context};
};

TEST_F(GamesUpdate, GameIdZeroChangesNothing)
{
    config().m_anonymizePlayerNameWithNumOfStartingChars = 3;
    CClientGameState state = pokerState(0, 70, 1, {11, 12});
    apply(state, {animationEvent(E::kChangeBet, 0, 0, 10)});
    EXPECT_EQ(CGamesTestAccess::entryCount(m_games), 0u);
    EXPECT_TRUE(m_context.m_activeGameQueries.empty());
    EXPECT_EQ(m_context.m_maskCalls, 0);
    EXPECT_EQ(state.seats[1].nk, "p12");
}

TEST_F(GamesUpdate, UpdatesAreStoredInArrivalOrderWhateverTheirAge)
{
    // An unseen game in its results state still gets its entry.
    CClientGameState results = pokerState(7, 70, 3, {11, 12});
    results.roundN = 5;
    apply(results, {animationEvent(E::kPlayerWin, 0, 0, 100)});
    CClientGameState older = pokerState(7, 70, 2, {11, 12});
    older.roundN = 4;
    apply(older);
    CClientGameState oldest = pokerState(7, 70, 1, {11, 12});
    oldest.roundN = 1;
    apply(oldest, {animationEvent(E::kCardToPlayer, 0)});

    const auto& items = history(7);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->m_state->roundN, 5u);
    EXPECT_EQ(items[1]->m_state->roundN, 4u);
    EXPECT_EQ(items[2]->m_state->roundN, 1u);
    // The first stored state is shown without animation.
    EXPECT_TRUE(items[0]->m_events.empty());
    EXPECT_EQ(items[2]->m_events.size(), 1u);

    // The tables store is asked for the table's previous game of this player entry.
    ASSERT_FALSE(m_context.m_activeGameQueries.empty());
    EXPECT_EQ(m_context.m_activeGameQueries.front(), std::make_tuple(70u, std::uint64_t{0}, 7u, false));
}

TEST_F(GamesUpdate, FirstWaitingUpdateIsTheOnlyItemAndHasNoEvents)
{
    CClientGameState waiting = pokerState(7, 70, 0, {11, 12});
    apply(waiting, {animationEvent(E::kChangeBet, 1, 0, 10), animationEvent(E::kChangeActive, 0)});

    const auto& items = history(7);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0]->m_events.empty());
    EXPECT_EQ(items[0]->m_time, now());
    EXPECT_FALSE(items[0]->hasRevealedState());
    const CGamesStoreItem record = m_games.getGameEntry(7);
    EXPECT_FALSE(record.m_played);
    EXPECT_EQ(record.m_gameEnd, record.m_gameStart);
}

// The first update of a poker hand: blinds and antes posted, two cards dealt
// to each of three seats, seat 0 to act.
struct SFirstHandUpdate
{
    CClientGameState state = pokerState(101, 70, 1, {11, 12, 13});
    std::vector<CAnimationEvent> events;

    SFirstHandUpdate()
    {
        state.seats[0].stack = 995;
        state.seats[1].stack = 945;
        state.seats[1].bet = 50;
        state.seats[2].stack = 895;
        state.seats[2].bet = 100;
        for (auto& seat : state.seats)
            seat.cards = testsupport::cardSet({-1, -1});
        state.desk.addFundsToPot(15);
        state.dealerIdx = 0;
        state.activeIdx = 0;
        state.secPerMove = 15;
        state.availableActions = {kFold, kCall, kRaise};
        events = {animationEvent(E::kChangeDealer, 0),
                  animationEvent(E::kChangeAnte, 0, 0, 5),
                  animationEvent(E::kChangeAnte, 1, 0, 5),
                  animationEvent(E::kChangeAnte, 2, 0, 5),
                  animationEvent(E::kAnteToPot),
                  animationEvent(E::kChangeBet, 1, 0, 50),
                  animationEvent(E::kChangeBet, 2, 0, 100),
                  animationEvent(E::kCardToPlayer, 1),
                  animationEvent(E::kCardToPlayer, 2),
                  animationEvent(E::kCardToPlayer, 0),
                  animationEvent(E::kCardToPlayer, 1),
                  animationEvent(E::kCardToPlayer, 2),
                  animationEvent(E::kCardToPlayer, 0),
                  animationEvent(E::kChangeActive, 0)};
    }
};

TEST_F(GamesUpdate, FirstUpdateOfAPokerHandAddsWaitingAndDealingSeeds)
{
    config().m_useParallelAnimations = true;
    config().m_useParallelAnimationsCardToPlayer = true;

    struct SRow
    {
        const char* name;
        bool previousGame;
        std::uint64_t seedDealer;
    };
    const SRow rows[] = {{"after a previous hand the button stays where it was", true, 2},
                         {"without a previous game there is no button", false, CClientGameStateBase::kNoSeat}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        gamestest::CFakeGamesContext context;
        CGames games(context);
        if (row.previousGame) {
            CClientGameState previous = pokerState(100, 70, 3, {11, 12, 13});
            previous.dealerIdx = 2;
            games.applyGameUpdate({}, previous);
            context.m_previousGames[101] = 100;
        }
        const std::int64_t stamp = context.m_clock.wallMicros();
        SFirstHandUpdate update;
        games.applyGameUpdate(update.events, update.state);

        const auto& items = CGamesTestAccess::entry(games, 101)->m_history;
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0]->m_time, stamp - 2000000);
        EXPECT_EQ(items[1]->m_time, stamp - 1000000);
        EXPECT_EQ(items[2]->m_time, stamp);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "waiting seed" : "dealing seed");
            const auto& seed = dynamic_cast<const CClientGameState&>(*items[i]->m_state);
            EXPECT_TRUE(items[i]->m_events.empty());
            EXPECT_EQ(seed.tableState, i == 0 ? 0 : 1);
            EXPECT_EQ(seed.gameId, 101u);
            EXPECT_EQ(seed.dealerIdx, row.seedDealer);
            EXPECT_EQ(seed.activeIdx, CClientGameStateBase::kNoSeat);
            EXPECT_EQ(seed.secPerMove, 0u);
            EXPECT_TRUE(seed.availableActions.empty());
            EXPECT_EQ(seed.desk.pot(), 0);
            for (const auto& seat : seed.seats) {
                // Stacks before the blinds and antes.
                EXPECT_EQ(seat.stack, 1000);
                EXPECT_EQ(seat.bet, 0);
                EXPECT_TRUE(seat.cards.empty());
                EXPECT_TRUE(seat.isModified());
            }
        }
        // The new item holds the received state and its events, prepared from
        // the dealing seed: no acting seat, the previous hand's button.
        const auto& received = dynamic_cast<const CClientGameState&>(*items[2]->m_state);
        EXPECT_EQ(received.seats[1].stack, 945);
        EXPECT_EQ(received.desk.pot(), 15);
        const std::string dealer = std::to_string(row.seedDealer);
        EXPECT_EQ(describe(items[2]->m_events),
                  (std::vector<std::string>{"5 s0 a0 f0 [" + dealer + "]", "24 s0 a0 f5 [5,1,5,2]", "23 s255 a0 f0 []",
                                            "4 s1 a0 f50 [100,2]", "1 s1 a0 f0 [2,0]", "1 s1 a0 f0 [2,0]",
                                            "6 s0 a0 f0 [255]"}));

        const CGamesStoreItem record = games.getGameEntry(101);
        EXPECT_TRUE(record.m_played);
        // The last seed's stamp, one second back.
        EXPECT_EQ(record.m_gameEnd, qal::base::addSecondsToTimeString(context.m_clock.utcNow(), -1));
        EXPECT_EQ(record.m_gameStart, context.m_clock.utcNow());
    }
}

TEST_F(GamesUpdate, RummySeedsKeepBetsAndIgnoreAntes)
{
    Vivor::CRummyClientGameState state(2);
    state.gameId = 300;
    state.tableId = 30;
    // The store reads the base part's table state, not the rummy phase.
    static_cast<CClientGameStateBase&>(state).tableState = 1;
    state.seats[0] = testsupport::takenSeat(11, 900, 100);
    state.seats[1] = testsupport::takenSeat(12, 990);
    apply(state, {animationEvent(E::kChangeBet, 0, 0, 100), animationEvent(E::kChangeAnte, 1, 0, 10)});

    const auto& items = history(300);
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& seed = dynamic_cast<const Vivor::CRummyClientGameState&>(*items[i]->m_state);
        EXPECT_EQ(seed.seats[0].stack, 1000);
        EXPECT_EQ(seed.seats[0].bet, 100);
        EXPECT_EQ(seed.seats[1].stack, 990);
    }
}

TEST_F(GamesUpdate, RunningFirstUpdateIsSeededOnlyWhenEverySeatInTheHandHoldsOneCard)
{
    struct SRow
    {
        const char* name;
        std::vector<int> cards;
        std::size_t items;
        bool singleCardDeal;
    };
    const SRow rows[] = {{"two cards each: no seeds", {-1, -1}, 1, false},
                         {"one card each: seeds", {-1}, 3, true}};
    std::uint32_t gameId = 400;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CClientGameState state = pokerState(++gameId, 70, 1, {11, 12});
        state.roundN = 2;
        for (auto& seat : state.seats)
            seat.cards = Vivor::CCardsSet(row.cards);
        apply(state, {animationEvent(E::kDealerSelected, 0)});
        EXPECT_EQ(history(gameId).size(), row.items);
        EXPECT_EQ(m_games.getGameEntry(gameId).m_singleCardDeal, row.singleCardDeal);
    }
}

TEST_F(GamesUpdate, PlayerActionGoesBeforeTheBetItCaused)
{
    struct SRow
    {
        const char* name;
        std::vector<CAnimationEvent> events;
        std::vector<std::string> stored;
    };
    const SRow rows[] = {
        {"a call after its change-bet moves before it",
         {animationEvent(E::kChangeBet, 1, 0, 100), animationEvent(E::kPlayerAction, 1, kCall, 100),
          animationEvent(E::kBetsToPot)},
         {"9 s1 a3 f100 []", "4 s1 a0 f100 []", "3 s255 a0 f0 []"}},
        {"a change-ante of the same seat and amount counts too",
         {animationEvent(E::kChangeAnte, 2, 0, 5), animationEvent(E::kPlayerAction, 2, kCheck, 5)},
         {"9 s2 a2 f5 []", "24 s2 a0 f5 []"}},
        {"an action without its bet stays where it is",
         {animationEvent(E::kChangeBet, 1, 0, 100), animationEvent(E::kPlayerAction, 1, kRaise, 300),
          animationEvent(E::kPlayerAction, 2, kFold, 100)},
         {"4 s1 a0 f100 []", "9 s1 a5 f300 []", "9 s2 a1 f100 []"}},
    };
    std::uint32_t gameId = 500;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CClientGameState waiting = pokerState(++gameId, 70, 0, {11, 12, 13});
        apply(waiting);
        CClientGameState next = pokerState(gameId, 70, 1, {11, 12, 13});
        next.roundN = 1;
        apply(next, row.events);
        EXPECT_EQ(describe(history(gameId).at(1)->m_events), row.stored);
    }
}

TEST_F(GamesUpdate, UnchangedSeatsAreTakenFromThePreviousState)
{
    CClientGameState first = pokerState(7, 70, 0, {11, 12, 13});
    first.seats[1].stack = 777;
    first.seats[1].nk = "Twelve";
    apply(first);

    CClientGameState second = pokerState(7, 70, 1, {11, 1, 13});
    second.roundN = 1;
    apply(second);
    EXPECT_EQ(pokerAt(7, 1).seats[1], first.seats[1]);
    EXPECT_EQ(pokerAt(7, 1).seats[2].id, 13u);

    // A game whose previous state is the empty one (game id 0) keeps the marker.
    CClientGameState fresh = pokerState(8, 70, 0, {11, 1});
    apply(fresh);
    EXPECT_EQ(pokerAt(8, 0).seats[1].id, 1u);
}

TEST_F(GamesUpdate, OtherPlayersNamesAreMaskedUnlessTheTableShowsThem)
{
    m_context.m_myPlayerId = 11;
    Vivor::CTableInfoPermanent openNames;
    openNames.tableId = 71;
    openNames.m_tableFlags |= 0x40;
    m_context.m_tables[71] = openNames;

    struct SRow
    {
        const char* name;
        unsigned keep;
        std::uint32_t tableId;
        std::vector<const char*> nicks;
        const char* otherDisplayName;
    };
    const SRow rows[] = {
        {"three characters kept", 3, 70, {"Longnickname", "Ale******", "Bob"}, "Ale********"},
        {"a table with open names", 3, 71, {"Longnickname", "Alexandra", "Bob"}, "Alexandra D"},
        {"masking off", 0, 70, {"Longnickname", "Alexandra", "Bob"}, "Alexandra D"},
    };
    std::uint32_t gameId = 600;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        config().m_anonymizePlayerNameWithNumOfStartingChars = row.keep;
        m_context.m_maskCalls = 0;
        CClientGameState state = pokerState(++gameId, row.tableId, 0, {11, 12, 13, 0});
        state.seats[0].nk = "Longnickname";
        state.seats[1].nk = "Alexandra";
        state.seats[1].dn = "Alexandra D";
        state.seats[2].nk = "Bob";
        for (auto& seat : state.seats)
            seat.flags &= ~Vivor::CBaseSeat::kModified;
        apply(state);

        const CClientGameState& stored = pokerAt(gameId, 0);
        for (std::size_t seat = 0; seat < row.nicks.size(); ++seat)
            EXPECT_EQ(stored.seats[seat].nk, row.nicks[seat]) << "seat " << seat;
        EXPECT_EQ(stored.seats[1].dn, row.otherDisplayName);
        const bool masked = row.keep != 0 && row.tableId == 70;
        // Display name, then nick, of each of the three taken seats.
        EXPECT_EQ(m_context.m_maskCalls, masked ? 6 : 0);
        EXPECT_EQ(stored.seats[1].isModified(), masked);
        EXPECT_FALSE(stored.seats[3].isModified());
    }
}

TEST_F(GamesUpdate, PlayerPotIsTheLargestPotLessUncalledBets)
{
    struct SRow
    {
        const char* name;
        long long lastDeskPot;
        long long playerPot;
    };
    const SRow rows[] = {{"an uncalled bet returned from an empty desk", 0, 450},
                         {"the desk still shows the pot", 500, 500}};
    std::uint32_t gameId = 700;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CClientGameState running = pokerState(++gameId, 70, 2, {11, 12});
        running.roundN = 3;
        running.desk.addFundsToPot(500);
        apply(running);
        EXPECT_EQ(m_games.getGameEntry(gameId).m_playerPot, 500);

        CClientGameState results = pokerState(gameId, 70, 3, {11, 12});
        results.desk.addFundsToPot(row.lastDeskPot);
        apply(results, {uncalledBet(1, 50), animationEvent(E::kPotToPlayer, 0, 0, 450)});
        EXPECT_EQ(m_games.getGameEntry(gameId).m_playerPot, row.playerPot);
    }
}

TEST_F(GamesUpdate, ChinesePokerResultsComeFromTheClientsOwnAmounts)
{
    struct SRow
    {
        const char* name;
        std::int32_t gameType;
        std::int32_t chineseResult;
        long long playerPot;
    };
    const SRow rows[] = {{"open-face Chinese", 'F', 5, 15}, {"hold'em", 'H', 0, 0}};
    std::uint32_t gameId = 800;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CClientGameState state = pokerState(++gameId, 70, 3, {11, 12, 13});
        state.gameType = row.gameType;
        state.clientIdx = 0;
        Vivor::CChineseP2PResult won;
        won.playerId = 11;
        won.opponentId = 12;
        won.points = 7;
        Vivor::CChineseP2PResult lost;
        lost.playerId = 13;
        lost.opponentId = 11;
        lost.points = 2;
        state.chineseP2PResults = {won, lost};
        apply(state, {animationEvent(E::kBetToWinner, 0, 1, 30), animationEvent(E::kBetToWinner, 1, 0, 50),
                      animationEvent(E::kBetToWinner, 2, 1, 20), animationEvent(E::kBetToRake, 0, 0, 5),
                      animationEvent(E::kBetToRake, 1, 0, 7)});
        const CGamesStoreItem record = m_games.getGameEntry(gameId);
        EXPECT_EQ(record.m_chineseResult, row.chineseResult);
        EXPECT_EQ(record.m_playerPot, row.playerPot);
    }
}

TEST_F(GamesUpdate, WinnersAreListedOnceInTheOrderOfTheResults)
{
    CClientGameState dealing = pokerState(9, 70, 1, {11, 12, 13});
    dealing.roundN = 2;
    apply(dealing, {animationEvent(E::kPlayerWin, 0, 0, 10)});
    EXPECT_TRUE(m_games.getGameEntry(9).m_winners.empty());

    CClientGameState showDown = pokerState(9, 70, 2, {11, 12, 13});
    showDown.seats[1].dn = "Dee";
    apply(showDown, {animationEvent(E::kPlayerWin, 2, 0, 100), animationEvent(E::kPlayerWin, 1, 0, 100),
                     animationEvent(E::kPlayerWin, 2, 0, 20), animationEvent(E::kPlayerWin, E::kNoSeat, 0, 5),
                     animationEvent(E::kDealerSelected, 0)});
    CClientGameState results = pokerState(9, 70, 3, {11, 12, 13});
    apply(results, {animationEvent(E::kPlayerWin, 1, 0, 100)});
    EXPECT_EQ(m_games.getGameEntry(9).m_winners, (std::vector<qal::base::CStringUtf8>{"p13", "p12"}));

    // Display names when configured; a dealer-selected seat wins a one-card deal.
    m_context.m_useDisplayName = true;
    CClientGameState single = pokerState(10, 70, 3, {11, 12, 13});
    single.seats[1].dn = "Dee";
    for (auto& seat : single.seats)
        seat.cards = testsupport::cardSet({testsupport::card::kAs});
    apply(single, {animationEvent(E::kPlayerWin, 1, 0, 100), animationEvent(E::kDealerSelected, 0),
                   animationEvent(E::kPlayerWin, 2, 0, 100)});
    EXPECT_EQ(m_games.getGameEntry(10).m_winners, (std::vector<qal::base::CStringUtf8>{"Dee", "p11", "p13"}));
}

TEST_F(GamesUpdate, TournamentHandKeepsTheLevelOfItsFirstRunningState)
{
    Vivor::cdm::CTournamentLevelState levelOne;
    levelOne.level = 1;
    levelOne.currentBlind = 10;
    levelOne.receivedAt = 1000;
    Vivor::cdm::CTournamentLevelState levelTwo = levelOne;
    levelTwo.level = 2;
    levelTwo.currentBlind = 20;
    levelTwo.receivedAt = 2000;
    m_context.m_levels[9] = levelOne;

    // Level, blind and receipt time tell the blocks apart.
    auto update = [this](std::int32_t tableState) {
        CClientGameState state = pokerState(11, 70, tableState, {11, 12});
        state.tournId = 9;
        state.roundN = 1;
        apply(state);
        const Vivor::cdm::CTournamentLevelState level = m_games.getGameEntry(11).m_levelInfo;
        return std::make_tuple(level.level, level.currentBlind, level.receivedAt);
    };
    const auto none = std::make_tuple(0, 0LL, std::int64_t{0});
    const auto one = std::make_tuple(1, 10LL, std::int64_t{1000});
    const auto two = std::make_tuple(2, 20LL, std::int64_t{2000});
    EXPECT_EQ(update(0), none);
    EXPECT_EQ(m_context.m_levelQueries, 0);
    EXPECT_EQ(update(1), one);
    m_context.m_levels[9] = levelTwo;
    EXPECT_EQ(update(2), one);
    EXPECT_EQ(update(0), one);
    // The next running state after a waiting one starts a new hand.
    EXPECT_EQ(update(1), two);

    // A block never received (its receipt time 0) is replaced at every running state.
    Vivor::cdm::CTournamentLevelState unstamped;
    unstamped.level = 3;
    m_context.m_levels[9] = unstamped;
    CClientGameState first = pokerState(12, 70, 1, {11, 12});
    first.tournId = 9;
    first.roundN = 1;
    apply(first);
    m_context.m_levels[9] = levelTwo;
    CClientGameState second = first;
    apply(second);
    EXPECT_EQ(m_games.getGameEntry(12).m_levelInfo.level, 2);
}

TEST_F(GamesUpdate, RecordFollowsTheClientsSeatTheBoardAndTheHandsProgress)
{
    const qal::base::CStringUtf8 start = m_context.m_clock.utcNow();
    CClientGameState waiting = pokerState(13, 70, 0, {11, 12, 13});
    waiting.clientIdx = 1;
    waiting.seats[1].pei = 3;
    apply(waiting);
    CGamesStoreItem record = m_games.getGameEntry(13);
    EXPECT_EQ(record.m_playerId, 12u);
    EXPECT_EQ(record.m_playerEntryIdx, 3u);
    EXPECT_EQ(record.m_gameEnd, start);
    EXPECT_FALSE(record.m_played);

    m_context.m_clock.advance(5);
    CClientGameState dealt = waiting;
    dealt.tableState = 1;
    dealt.roundN = 1;
    dealt.seats[1].cards = testsupport::cardSet({testsupport::card::kAs, testsupport::card::kKd});
    apply(dealt);
    record = m_games.getGameEntry(13);
    EXPECT_TRUE(record.m_played);
    EXPECT_FALSE(record.m_replayReady);
    EXPECT_EQ(record.m_handCards, dealt.seats[1].cards);
    EXPECT_EQ(record.m_gameStart, start);
    EXPECT_EQ(record.m_gameEnd, m_context.m_clock.utcNow());

    CClientGameState river = dealt;
    river.tableState = 2;
    river.seats[1].cards = testsupport::cardSet({testsupport::card::k2c});
    for (int card : {testsupport::card::k3c, testsupport::card::k5h, testsupport::card::k7c})
        river.desk.addTableCard(card);
    for (int card : {testsupport::card::k9s, testsupport::card::kTd})
        river.desk.addSecondTableCard(card);
    apply(river);
    record = m_games.getGameEntry(13);
    EXPECT_EQ(record.m_handCards, dealt.seats[1].cards);
    EXPECT_EQ(record.m_tableCards.cards(),
              (std::vector<int>{testsupport::card::k3c, testsupport::card::k5h, testsupport::card::k7c,
                                testsupport::card::k9s, testsupport::card::kTd}));

    CClientGameState results = pokerState(13, 70, 3, {11, 12, 13});
    results.desk.addTableCard(testsupport::card::kJh);
    apply(results);
    record = m_games.getGameEntry(13);
    EXPECT_TRUE(record.m_replayReady);
    EXPECT_EQ(record.m_tableCards.cardCount(), 5u);
    // No client seat in the last state: the record keeps the last one seen.
    EXPECT_EQ(record.m_playerId, 12u);
}

TEST_F(GamesUpdate, ClientSeatOutsideTheSeatsEndsTheUpdateAfterTheEntryWasMade)
{
    CClientGameState state = pokerState(14, 70, 1, {11, 12});
    state.clientIdx = 9;
    EXPECT_THROW(apply(state, {animationEvent(E::kChangeBet, 0, 0, 10)}), std::out_of_range);
    EXPECT_TRUE(history(14).empty());
}

// A whole hand sent as "GameState" updates: blinds and deal, the flop, the
// show down and the results.
TEST_F(GamesUpdate, SyntheticHandFedAsGameStateUpdates)
{
    config().m_useParallelAnimations = true;
    config().m_useParallelAnimationsCardToPlayer = true;
    m_context.m_myPlayerId = 11;

    auto handState = [](std::int32_t tableState, std::uint32_t roundN) {
        CClientGameState state = pokerState(500, 50, tableState, {11, 12, 13});
        state.roundN = roundN;
        state.clientIdx = 0;
        state.playerEntryIdx = 2;
        state.dealerIdx = 2;
        return state;
    };

    CClientGameState deal = handState(1, 0);
    deal.seats[0].cards = testsupport::cardSet({testsupport::card::kAs, testsupport::card::kKd});
    deal.seats[1].bet = 50;
    deal.seats[2].bet = 100;
    deal.activeIdx = 0;
    deal.secPerMove = 15;
    m_games.applyGameStateMessage({animationEvent(E::kChangeDealer, 2), animationEvent(E::kChangeBet, 1, 0, 50),
                                   animationEvent(E::kChangeBet, 2, 0, 100), animationEvent(E::kCardToPlayer, 0),
                                   animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 2),
                                   animationEvent(E::kCardToPlayer, 0), animationEvent(E::kCardToPlayer, 1),
                                   animationEvent(E::kCardToPlayer, 2), animationEvent(E::kChangeActive, 0)},
                                  deal);

    CClientGameState flop = handState(1, 1);
    flop.desk.addFundsToPot(300);
    for (int card : {testsupport::card::k3c, testsupport::card::k7c, testsupport::card::kJh})
        flop.desk.addTableCard(card);
    flop.activeIdx = 2;
    flop.secPerMove = 15;
    m_games.applyGameStateMessage(
        {animationEvent(E::kChangeBet, 0, 0, 100), animationEvent(E::kPlayerAction, 0, kCall, 100),
         animationEvent(E::kChangeActive, 1), animationEvent(E::kPlayerAction, 1, kCall, 50),
         animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kChangeActive, 2),
         animationEvent(E::kPlayerAction, 2, kCheck), animationEvent(E::kBetsToPot),
         animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kCardToTable, E::kNoSeat, 0),
         animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kChangeActive, 2)},
        flop);

    CClientGameState showDown = flop;
    showDown.tableState = 2;
    showDown.roundN = 2;
    showDown.activeIdx = CClientGameStateBase::kNoSeat;
    m_games.applyGameStateMessage({animationEvent(E::kPlayerAction, 0, kShowCards),
                                   animationEvent(E::kPlayerAction, 1, kFold),
                                   animationEvent(E::kPlayerAction, 2, kShowCards)},
                                  showDown);

    CClientGameState results = showDown;
    results.tableState = 3;
    results.desk = Vivor::CDesk();
    m_games.applyGameStateMessage({animationEvent(E::kPotToPlayer, 0, 0, 150), animationEvent(E::kPotToPlayer, 2, 0, 150),
                                   animationEvent(E::kPlayerWin, 0, 0, 150), animationEvent(E::kPlayerWin, 2, 0, 150)},
                                  results);

    const auto& items = history(500);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0]->m_state->tableState, 0);
    EXPECT_EQ(items[1]->m_state->tableState, 1);
    // Deal: the button where the dealing seed has it (none, no previous game),
    // the blinds gathered, one step per round of cards, no acting seat before.
    EXPECT_EQ(describe(items[2]->m_events),
              (std::vector<std::string>{"5 s2 a0 f0 [255]", "4 s1 a0 f50 [100,2]", "1 s0 a0 f0 [1,2]",
                                        "1 s0 a0 f0 [1,2]", "6 s0 a0 f0 [255]"}));
    // Flop: the calls gathered into the first, which went before its bet; the
    // bets gathered; the change to a seat that does not act now dropped; the
    // three board cards in one step; the changes of the acting seat carry the
    // previous item's acting seat.
    EXPECT_EQ(describe(items[3]->m_events),
              (std::vector<std::string>{"9 s0 a3 f100 [3,1,50,0]", "4 s0 a0 f100 [50,1]", "6 s2 a0 f0 [0]",
                                        "9 s2 a2 f0 []", "3 s255 a0 f0 []", "2 s255 a0 f0 [0,0]",
                                        "6 s2 a0 f0 [0]"}));
    EXPECT_EQ(describe(items[4]->m_events), (std::vector<std::string>{"9 s0 a10 f0 [10,2,0,0]", "9 s1 a1 f0 []"}));
    EXPECT_EQ(describe(items[5]->m_events),
              (std::vector<std::string>{"7 s0 a0 f150 [2,150,0,0]", "10 s0 a0 f150 []", "10 s2 a0 f150 []"}));
    EXPECT_TRUE(m_games.hasPlayerAction(500, 0, kShowCards));
    EXPECT_FALSE(m_games.hasPlayerAction(500, 2, kShowCards));

    // One ntGameUpdated per update, in order, naming table, player entry and game.
    const auto notifications = m_context.takeNotifications();
    ASSERT_EQ(notifications.size(), 4u);
    for (const auto& notification : notifications) {
        EXPECT_EQ(notification->type(), Vivor::cdm::ntGameUpdated);
        EXPECT_EQ(notification->param("objectId"), "50");
        EXPECT_EQ(notification->param("uintParam"), "2");
        EXPECT_EQ(notification->param("gameId"), "500");
    }

    const CGamesStoreItem record = m_games.getGameEntry(500);
    EXPECT_TRUE(record.m_played);
    EXPECT_TRUE(record.m_replayReady);
    EXPECT_EQ(record.m_playerId, 11u);
    EXPECT_EQ(record.m_playerPot, 300);
    EXPECT_EQ(record.m_winners, (std::vector<qal::base::CStringUtf8>{"p11", "p13"}));
    EXPECT_EQ(record.m_handCards, deal.seats[0].cards);
    EXPECT_EQ(record.m_tableCards.cardCount(), 3u);
    EXPECT_FALSE(m_games.areGameAnimationsFinished(500));
}

} // namespace
} // namespace gamesupdatetest
