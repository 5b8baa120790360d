// Stepping through a game's history: the order of steps over items and events,
// the states each step is built from, stepping back to the same places, and
// the game notifications queued while stepping forward.

#include "GamesTestContext.h"

#include "cdm/core/NotificationTypes.h"
#include "protocol/records/HandHistoryRec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace gamessteppingtest {
namespace {

using Vivor::CAnimationEvent;
using Vivor::CClientGameState;
using Vivor::CClientGameStateBase;
using Vivor::cdm::CGames;
using Vivor::cdm::CGameStep;
using Vivor::cdm::CGameStepPosition;
using Vivor::cdm::CGamesTestAccess;
using Vivor::cdm::CNotification;
using gamestest::pokerState;
using testsupport::animationEvent;
using testsupport::cardSet;
namespace card = testsupport::card;

constexpr std::int32_t kCall = 4;
constexpr std::int32_t kShowCards = 10;

using TPosition = std::pair<std::uint64_t, std::uint64_t>;

TPosition where(const CGameStepPosition& position)
{
    return {position.m_itemIndex, position.m_eventIndex};
}

class GamesStepping : public ::testing::Test
{
protected:
    GamesStepping()
    {
        auto& config = gamestest::CScopedGamesConfiguration::config();
        config.m_anonymizePlayerNameWithNumOfStartingChars = 0;
        config.m_useParallelAnimations = false;
        config.m_useParallelAnimationsCardToPlayer = false;
        config.m_useParallelAnimationsCardToWidow = false;
        config.m_useSequentialAnimationsPotToPlayer = false;
    }

    // Stores a copy, as the update may change the state it stores.
    void apply(CClientGameState state, std::vector<CAnimationEvent> events = {})
    {
        m_games.applyGameUpdate(events, state);
    }

    std::size_t historySize(std::uint32_t gameId) const
    {
        return CGamesTestAccess::entry(m_games, gameId)->m_history.size();
    }
    const Vivor::cdm::CGameHistoryItem& item(std::uint32_t gameId, std::size_t index) const
    {
        return *CGamesTestAccess::entry(m_games, gameId)->m_history.at(index);
    }

    // A hand's first update dealing two cards to each of two seats: the two
    // seed items and the update, items of 0, 0 and 4 events.
    void storeDealOfFourCards(std::uint32_t gameId)
    {
        CClientGameState dealt = pokerState(gameId, 70, 1, {11, 12});
        dealt.seats[0].setCards(cardSet({card::kAh, card::kKd}));
        dealt.seats[1].setCards(cardSet({card::k2c, card::k7c}));
        apply(dealt, {animationEvent(CAnimationEvent::kCardToPlayer, 0), animationEvent(CAnimationEvent::kCardToPlayer, 1),
                      animationEvent(CAnimationEvent::kCardToPlayer, 0), animationEvent(CAnimationEvent::kCardToPlayer, 1)});
    }

    std::vector<std::unique_ptr<CNotification>> notifications() { return m_context.takeNotifications(); }

    gamestest::CScopedGamesConfiguration m_config;
    gamestest::CFakeGamesContext m_context;
    CGames m_games{m_context};
};

// The three states of a hand: blinds and the deal, the flop after two calls,
// the result. The first qualifies for seed items.
CGames::TReplay handReplay(std::uint32_t gameId)
{
    CGames::TReplay replay;
    auto snapshot = [&replay](const CClientGameState& state, std::vector<CAnimationEvent> events) {
        Vivor::CGameReplaySnapshot item;
        item.state = state.clone();
        item.animations = std::move(events);
        replay.push_back(std::move(item));
    };

    CClientGameState deal = pokerState(gameId, 70, 1, {11, 12, 13});
    deal.gameType = 'H';
    deal.clientIdx = 1;
    deal.dealerIdx = 2;
    deal.activeIdx = 2;
    deal.secPerMove = 15;
    deal.seats[0].setCards(cardSet({card::kAh, card::kKd}));
    deal.seats[1].setCards(cardSet({card::kQs, card::kJh}));
    deal.seats[2].setCards(cardSet({card::k2c, card::k7c}));
    deal.seats[0].stack = 950;
    deal.seats[0].bet = 50;
    deal.seats[1].stack = 900;
    deal.seats[1].bet = 100;
    snapshot(deal, {animationEvent(CAnimationEvent::kChangeDealer, 2),
                    animationEvent(CAnimationEvent::kChangeBet, 0, 0, 50),
                    animationEvent(CAnimationEvent::kChangeBet, 1, 0, 100),
                    animationEvent(CAnimationEvent::kCardToPlayer, 0), animationEvent(CAnimationEvent::kCardToPlayer, 1),
                    animationEvent(CAnimationEvent::kCardToPlayer, 2), animationEvent(CAnimationEvent::kCardToPlayer, 0),
                    animationEvent(CAnimationEvent::kCardToPlayer, 1), animationEvent(CAnimationEvent::kCardToPlayer, 2),
                    animationEvent(CAnimationEvent::kChangeActive, 2)});

    CClientGameState flop = deal;
    flop.roundN = 1;
    flop.activeIdx = 0;
    for (auto& seat : flop.seats) {
        seat.stack = 900;
        seat.bet = 0;
    }
    flop.desk.addFundsToPot(300);
    flop.sidePots = {300};
    for (int board : {card::k9s, card::kTd, card::k5h})
        flop.desk.addTableCard(board);
    snapshot(flop, {animationEvent(CAnimationEvent::kChangeBet, 2, 0, 100),
                    animationEvent(CAnimationEvent::kPlayerAction, 2, kCall, 100),
                    animationEvent(CAnimationEvent::kChangeBet, 0, 0, 50),
                    animationEvent(CAnimationEvent::kPlayerAction, 0, kCall, 50),
                    animationEvent(CAnimationEvent::kBetsToPot), animationEvent(CAnimationEvent::kCardToTable),
                    animationEvent(CAnimationEvent::kCardToTable), animationEvent(CAnimationEvent::kCardToTable),
                    animationEvent(CAnimationEvent::kChangeActive, 0)});

    CClientGameState result = flop;
    result.tableState = 3;
    result.activeIdx = CClientGameStateBase::kNoSeat;
    result.desk.moveFundsFromPot(300);
    result.sidePots = {0};
    result.seats[1].stack = 1200;
    snapshot(result, {animationEvent(CAnimationEvent::kPlayerAction, 1, kShowCards),
                      animationEvent(CAnimationEvent::kPotToPlayer, 1, 0, 300),
                      animationEvent(CAnimationEvent::kPlayerWin, 1, 0, 300),
                      animationEvent(CAnimationEvent::kPotToCash, 1, 0, 300)});
    return replay;
}

TEST_F(GamesStepping, ReplayedHandSteppedBackGivesTheStatesOfTheForwardSteps)
{
    for (const bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "parallel animations" : "sequential animations");
        gamestest::CScopedGamesConfiguration::config().m_useParallelAnimations = parallel;
        gamestest::CScopedGamesConfiguration::config().m_useParallelAnimationsCardToPlayer = parallel;
        const std::uint32_t gameId = parallel ? 21 : 20;
        m_games.applyGameReplay(gameId, handReplay(gameId));
        // Two seed items and the three replayed states.
        ASSERT_EQ(historySize(gameId), 5u);

        // Forward, remembering each event step by the position it was drawn from.
        std::map<TPosition, CGameStep> forward;
        CGameStepPosition position(gameId, false);
        position.m_notify = false;
        CGameStep step;
        std::size_t eventSteps = 0;
        while (true) {
            const TPosition from = where(position);
            if (!m_games.getNextStep(position, step, false))
                break;
            if (step.m_event.type != CAnimationEvent::kEndState) {
                forward[from] = step;
                ++eventSteps;
            }
        }
        EXPECT_EQ(where(position), TPosition(5, 0));
        std::size_t storedEvents = 0;
        for (std::size_t i = 1; i < 5; ++i)
            storedEvents += item(gameId, i).m_events.size();
        EXPECT_EQ(eventSteps, storedEvents);
        ASSERT_GT(eventSteps, 8u);

        // Back from the end of each item's events to its first event.
        for (std::size_t i = 2; i < 5; ++i) {
            const std::size_t count = item(gameId, i).m_events.size();
            CGameStepPosition back(gameId, false);
            back.m_itemIndex = i;
            back.m_eventIndex = count;
            for (std::size_t e = count; e-- > 0;) {
                SCOPED_TRACE("item " + std::to_string(i) + " event " + std::to_string(e));
                ASSERT_TRUE(m_games.getPrevStep(back, step, false));
                ASSERT_EQ(where(back), TPosition(i, e));
                const CGameStep& ahead = forward.at({i, e});
                EXPECT_EQ(step.m_event, ahead.m_event);
                EXPECT_TRUE(*step.m_stateBefore == *ahead.m_stateBefore);
                EXPECT_TRUE(*step.m_statePrepared == *ahead.m_statePrepared);
                EXPECT_EQ(step.m_time, item(gameId, i - 1).m_time);
                if (e + 1 < count) {
                    // Both directions end such a step on the event's own result.
                    EXPECT_TRUE(*step.m_stateAfter == *ahead.m_stateAfter);
                    EXPECT_EQ(ahead.m_time, item(gameId, i - 1).m_time);
                } else {
                    // Forward, the last event ends on the item's own state.
                    EXPECT_EQ(ahead.m_stateAfter, item(gameId, i).m_state);
                    EXPECT_EQ(ahead.m_time, item(gameId, i).m_time);
                }
            }
            // Past the first event the reader goes back to the item before.
            ASSERT_TRUE(m_games.getPrevStep(back, step, false));
            EXPECT_EQ(where(back), TPosition(i - 1, 0));
            EXPECT_EQ(step.m_event.type, CAnimationEvent::kEndState);
            EXPECT_EQ(step.m_stateBefore, item(gameId, i - 2).m_state);
        }

        // The steps really move the hand: the flop's last step ends with the
        // pot collected and three board cards.
        const std::size_t flopEvents = item(gameId, 3).m_events.size();
        const auto& lastFlopStep = forward.at({3, flopEvents - 1});
        EXPECT_EQ(lastFlopStep.m_stateAfter->desk.pot(), 300);
        // The bets are swept in the first half of their step: prepared, the
        // seats hold no bets while the state before still shows them.
        std::size_t sweep = 0;
        while (item(gameId, 3).m_events.at(sweep).type != CAnimationEvent::kBetsToPot)
            ++sweep;
        const auto& sweepStep = forward.at({3, sweep});
        EXPECT_EQ(sweepStep.m_stateBefore->seats[2].bet, 100);
        EXPECT_EQ(sweepStep.m_statePrepared->seats[2].bet, 0);
        EXPECT_EQ(sweepStep.m_statePrepared->desk.pot(), 0);
        EXPECT_EQ(sweepStep.m_stateAfter->desk.pot(), 300);
        const auto& beforeFlop = forward.at({3, 0});
        EXPECT_EQ(beforeFlop.m_stateBefore->desk.pot(), 0);
        EXPECT_EQ(beforeFlop.m_stateBefore->seats[1].cards.cardCount(), 2u);
    }
}

TEST_F(GamesStepping, ForwardStepsOverItemsOfNoNoAndFourEvents)
{
    storeDealOfFourCards(5);
    ASSERT_EQ(historySize(5), 3u);
    ASSERT_EQ(item(5, 2).m_events.size(), 4u);
    const std::int64_t t0 = item(5, 0).m_time;
    const std::int64_t t1 = item(5, 1).m_time;
    const std::int64_t t2 = item(5, 2).m_time;
    EXPECT_EQ(t1 - t0, 1000000);
    EXPECT_EQ(t2 - t1, 1000000);

    CGameStepPosition position(5, true);
    CGameStep step;
    struct SExpected
    {
        std::int32_t type;
        TPosition after;
        std::int64_t time;
        std::size_t seat0CardsBefore;
        std::size_t seat1CardsBefore;
    };
    const SExpected expected[] = {
        {CAnimationEvent::kEndState, {1, 0}, t0, 0, 0},
        {CAnimationEvent::kEndState, {2, 0}, t1, 0, 0},
        {CAnimationEvent::kCardToPlayer, {2, 1}, t1, 0, 0},
        {CAnimationEvent::kCardToPlayer, {2, 2}, t1, 1, 0},
        {CAnimationEvent::kCardToPlayer, {2, 3}, t1, 1, 1},
        {CAnimationEvent::kCardToPlayer, {2, 4}, t2, 2, 1},
        {CAnimationEvent::kEndState, {3, 0}, t2, 2, 2},
    };
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        ASSERT_TRUE(m_games.getNextStep(position, step, false));
        EXPECT_EQ(step.m_event.type, expected[n].type);
        EXPECT_EQ(where(position), expected[n].after);
        EXPECT_EQ(step.m_time, expected[n].time);
        EXPECT_EQ(step.m_stateBefore->seats[0].cards.cardCount(), expected[n].seat0CardsBefore);
        EXPECT_EQ(step.m_stateBefore->seats[1].cards.cardCount(), expected[n].seat1CardsBefore);
        if (expected[n].type == CAnimationEvent::kEndState) {
            EXPECT_EQ(step.m_stateBefore, step.m_stateAfter);
            EXPECT_EQ(step.m_statePrepared, step.m_stateAfter);
        }
    }
    // The third card step ends on its own result, the fourth on the item's state.
    EXPECT_EQ(step.m_stateAfter, item(5, 2).m_state);
    EXPECT_FALSE(m_games.getNextStep(position, step, false));
    EXPECT_EQ(where(position), TPosition(3, 0));
}

TEST_F(GamesStepping, EventStepsDealTheTargetsCardsInOrder)
{
    storeDealOfFourCards(5);
    CGameStepPosition position(5, false);
    position.m_itemIndex = 2;
    CGameStep step;
    ASSERT_TRUE(m_games.getNextStep(position, step, false));
    ASSERT_TRUE(m_games.getNextStep(position, step, false));
    ASSERT_TRUE(m_games.getNextStep(position, step, false));
    // The third event deals seat 0's second card: the step before it holds one
    // card each, the prepared state is the same, the result has two for seat 0.
    EXPECT_EQ(step.m_stateBefore->seats[0].cards.cardCount(), 1u);
    EXPECT_EQ(step.m_statePrepared->seats[0].cards.cardCount(), 1u);
    ASSERT_EQ(step.m_stateAfter->seats[0].cards.cardCount(), 2u);
    EXPECT_EQ(step.m_stateAfter->seats[1].cards.cardCount(), 1u);
    EXPECT_EQ(step.m_event.seatIdx, 0u);
    // Every step's states are the reader's own clones, never the stored ones.
    EXPECT_NE(step.m_stateBefore, step.m_statePrepared);
    EXPECT_NE(step.m_stateAfter, item(5, 2).m_state);
}

TEST_F(GamesStepping, EmptyHistoryAnswersAnEndOfDataStepOnTheEmptyState)
{
    Vivor::CHandHistoryRec record;
    record.gameId = 9;
    record.tableId = 90;
    m_games.applyHandHistoryRecord(record);
    ASSERT_EQ(historySize(9), 0u);

    CGameStepPosition position(9, true);
    position.m_itemIndex = 0;
    position.m_eventIndex = 2;
    CGameStep step;
    ASSERT_TRUE(m_games.getNextStep(position, step, false));
    EXPECT_EQ(step.m_event.type, CAnimationEvent::kEndData);
    EXPECT_EQ(step.m_stateBefore, CGamesTestAccess::entry(m_games, 9)->m_emptyState);
    EXPECT_EQ(step.m_stateAfter, step.m_stateBefore);
    EXPECT_EQ(step.m_time, m_context.m_clock.wallMicros());
    EXPECT_EQ(where(position), TPosition(0, 2));
    EXPECT_TRUE(m_context.m_notifications.empty());

    EXPECT_FALSE(m_games.getPrevStep(position, step, false));
    CGameStepPosition unknown(404, true);
    EXPECT_FALSE(m_games.getNextStep(unknown, step, false));
    EXPECT_FALSE(m_games.getPrevStep(unknown, step, false));
}

TEST_F(GamesStepping, BackwardStepsAtItemBoundaries)
{
    storeDealOfFourCards(5);
    CGameStep step;
    struct SCase
    {
        const char* name;
        TPosition from;
        TPosition to;
        std::int32_t type;
        std::size_t shownItem;
    };
    const SCase cases[] = {
        {"from (2, 0) the state of item 0", {2, 0}, {1, 0}, CAnimationEvent::kEndState, 0},
        {"from (1, 0) item 0 again", {1, 0}, {0, 0}, CAnimationEvent::kEndState, 0},
        {"from (3, 0) after the end, item 1", {3, 0}, {2, 0}, CAnimationEvent::kEndState, 1},
        {"from (0, 3) the start, as end of data", {0, 3}, {0, 0}, CAnimationEvent::kEndData, 0},
        {"from (0, 0) stays", {0, 0}, {0, 0}, CAnimationEvent::kEndData, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameStepPosition position(5, true);
        position.m_itemIndex = c.from.first;
        position.m_eventIndex = c.from.second;
        ASSERT_TRUE(m_games.getPrevStep(position, step, false));
        EXPECT_EQ(where(position), c.to);
        EXPECT_EQ(step.m_event.type, c.type);
        EXPECT_EQ(step.m_stateBefore, item(5, c.shownItem).m_state);
        EXPECT_EQ(step.m_stateAfter, item(5, c.shownItem).m_state);
        EXPECT_EQ(step.m_time, item(5, c.shownItem).m_time);
    }
    // Stepping back queues nothing, even with a fresh position.
    EXPECT_TRUE(m_context.m_notifications.empty());
}

TEST_F(GamesStepping, PositionsOutsideARebuiltHistoryGiveNoStep)
{
    storeDealOfFourCards(5);
    CGameStep step;
    for (const TPosition& outside : {TPosition(7, 0), TPosition(3, 1), TPosition(2, 9)}) {
        CGameStepPosition position(5, true);
        position.m_itemIndex = outside.first;
        position.m_eventIndex = outside.second;
        EXPECT_FALSE(m_games.getPrevStep(position, step, false));
        EXPECT_EQ(where(position), outside);
    }
}

TEST_F(GamesStepping, LastStepPositionAndResultsQuery)
{
    const CGameStepPosition absent = m_games.getLastStepPosition(404, true);
    EXPECT_EQ(absent.m_gameId, 0u);
    EXPECT_EQ(where(absent), TPosition(0, 0));
    EXPECT_TRUE(absent.m_firstStep && absent.m_notify && absent.m_isLiveGame);

    storeDealOfFourCards(5);
    const CGameStepPosition last = m_games.getLastStepPosition(5, false);
    EXPECT_EQ(last.m_gameId, 5u);
    EXPECT_EQ(where(last), TPosition(2, 3));
    EXPECT_TRUE(last.m_firstStep && last.m_notify);
    EXPECT_FALSE(last.m_isLiveGame);

    CClientGameState results = pokerState(5, 70, 3, {11, 12});
    apply(results);
    EXPECT_EQ(where(m_games.getLastStepPosition(5, true)), TPosition(3, 0));

    CGameStepPosition position(5, true);
    for (std::uint64_t i : {0u, 1u, 2u, 4u}) {
        position.m_itemIndex = i;
        EXPECT_FALSE(m_games.isStepShowingResults(position)) << i;
    }
    position.m_itemIndex = 3;
    EXPECT_TRUE(m_games.isStepShowingResults(position));
    position.m_gameId = 404;
    EXPECT_FALSE(m_games.isStepShowingResults(position));
}

// ---- Notifications

struct SNote
{
    int type;
    std::string intParam;
    std::string tag;

    bool operator==(const SNote& other) const
    {
        return type == other.type && intParam == other.intParam && tag == other.tag;
    }
};

std::ostream& operator<<(std::ostream& out, const SNote& note)
{
    return out << "{" << note.type << " int=" << note.intParam << " tag=" << note.tag << "}";
}

std::vector<SNote> notesOf(const std::vector<std::unique_ptr<CNotification>>& notifications)
{
    std::vector<SNote> notes;
    for (const auto& n : notifications)
        notes.push_back({n->type(), n->param("intParam").c_str(), n->param("tag").c_str()});
    return notes;
}

TEST_F(GamesStepping, FirstForwardStepQueuesTheFullSetOfGameNotifications)
{
    CClientGameState waiting = pokerState(5, 70, 0, {11, 0, 13});
    waiting.roundN = 6;
    waiting.playerEntryIdx = 5000000000ULL;
    waiting.availableActions = {1, 2, 3};
    waiting.seats[2].flags |= 0x400;
    apply(waiting);

    CGameStepPosition position(5, true);
    CGameStep step;
    ASSERT_TRUE(m_games.getNextStep(position, step, false));
    EXPECT_FALSE(position.m_firstStep);
    const auto queued = notifications();
    using namespace Vivor::cdm;
    const std::vector<SNote> expected = {
        {ntGameNew, "", ""},           {ntGameNewRound, "6", ""},     {ntGameActionsChanged, "", ""},
        {ntGameAvatarChanged, "0", ""}, {ntGameAvatarChanged, "1", ""}, {ntGameAvatarChanged, "2", "!"},
        {ntGameWaitStarted, "", ""},
    };
    EXPECT_EQ(notesOf(queued), expected);
    for (const auto& n : queued) {
        EXPECT_EQ(n->param("objectId"), "70");
        EXPECT_EQ(n->param("gameId"), "5");
        EXPECT_EQ(n->requester(), &position);
    }
    const CNotification& actions = *queued.at(2);
    EXPECT_EQ(actions.param("uintParam"), "5000000000");
    EXPECT_EQ(actions.param("isLiveGame"), "1");
    EXPECT_EQ(actions.param("numActions"), "3");
    EXPECT_TRUE(queued.at(3)->hasParam("tag"));

    // Past the last item nothing more is queued; a position that does not
    // notify never queues.
    EXPECT_FALSE(m_games.getNextStep(position, step, false));
    CGameStepPosition silent(5, false);
    silent.m_notify = false;
    ASSERT_TRUE(m_games.getNextStep(silent, step, false));
    EXPECT_TRUE(notifications().empty());
}

TEST_F(GamesStepping, LaterNotificationsComeOnlyAtEndStatesAndOnlyForWhatChanged)
{
    storeDealOfFourCards(5);
    CClientGameState results = pokerState(5, 70, 3, {11, 12});
    results.seats[0].setCards(cardSet({card::kAh, card::kKd}));
    results.seats[1].setCards(cardSet({card::k2c, card::k7c}));
    apply(results, {animationEvent(CAnimationEvent::kPlayerWin, 0, 0, 10)});

    CGameStepPosition position(5, false);
    CGameStep step;
    std::vector<std::pair<TPosition, std::vector<int>>> queuedAt;
    while (true) {
        const TPosition from = where(position);
        if (!m_games.getNextStep(position, step, false))
            break;
        const auto queued = notifications();
        if (!queued.empty())
            queuedAt.emplace_back(from, testsupport::typesOf(queued));
    }
    using namespace Vivor::cdm;
    const std::vector<std::pair<TPosition, std::vector<int>>> expected = {
        {{0, 0}, {ntGameNew, ntGameNewRound, ntGameActionsChanged, ntGameAvatarChanged, ntGameAvatarChanged,
                  ntGameWaitStarted}},
        {{1, 0}, {ntGameDealStarted}},
        {{3, 1}, {ntGameShowResultsStarted}},
    };
    EXPECT_EQ(queuedAt, expected);
}

TEST_F(GamesStepping, ChangeNotificationsOfAnEndStateStep)
{
    using namespace Vivor::cdm;
    struct SCase
    {
        const char* name;
        void (*change)(CClientGameState& previous, CClientGameState& next);
        std::vector<SNote> expected;
    };
    const SCase cases[] = {
        {"nothing changed", [](CClientGameState&, CClientGameState&) {}, {}},
        {"actions offered", [](CClientGameState&, CClientGameState& n) { n.availableActions = {2}; },
         {{ntGameActionsChanged, "", ""}}},
        {"same actions still offered",
         [](CClientGameState& p, CClientGameState& n) { p.availableActions = n.availableActions = {2, 4}; },
         {{ntGameActionsChanged, "", ""}}},
        {"actions withdrawn", [](CClientGameState& p, CClientGameState&) { p.availableActions = {2}; },
         {{ntGameActionsChanged, "", ""}}},
        {"client seat folded", [](CClientGameState&, CClientGameState& n) { n.seats[1].flags |= 0x8; },
         {{ntGameActionsChanged, "", ""}}},
        {"other seat folded", [](CClientGameState&, CClientGameState& n) { n.seats[0].flags |= 0x8; }, {}},
        {"client seat female", [](CClientGameState&, CClientGameState& n) { n.seats[1].flags |= 0x40; },
         {{ntGameAvatarChanged, "1", ""}}},
        {"seat flag 0x100", [](CClientGameState&, CClientGameState& n) { n.seats[2].flags |= 0x100; },
         {{ntGameAvatarChanged, "2", ""}}},
        {"avatar", [](CClientGameState&, CClientGameState& n) { n.seats[0].avt = 4; },
         {{ntGameAvatarChanged, "0", ""}}},
        {"rating", [](CClientGameState&, CClientGameState& n) { n.seats[2].pr = 4; },
         {{ntGameAvatarChanged, "2", ""}}},
        {"new player", [](CClientGameState&, CClientGameState& n) { n.seats[2] = testsupport::takenSeat(19); },
         {{ntGameAvatarChanged, "2", ""}}},
        {"marked seat on both sides",
         [](CClientGameState& p, CClientGameState& n) {
             p.seats[2].flags |= 0x400;
             n.seats[2].flags |= 0x400;
         },
         {{ntGameAvatarChanged, "2", "!"}}},
        {"client moved seat", [](CClientGameState&, CClientGameState& n) { n.clientIdx = 2; },
         {{ntGameActionsChanged, "", ""}, {ntGameAvatarChanged, "1", ""}, {ntGameAvatarChanged, "2", ""}}},
        {"new round", [](CClientGameState&, CClientGameState& n) { n.roundN = 2; },
         {{ntGameNewRound, "2", ""}, {ntGameActionsChanged, "", ""}}},
        {"show down", [](CClientGameState&, CClientGameState& n) { n.tableState = 2; },
         {{ntGameShowDownStarted, "", ""}}},
        {"results", [](CClientGameState&, CClientGameState& n) { n.tableState = 3; },
         {{ntGameShowResultsStarted, "", ""}}},
        {"other table",
         [](CClientGameState&, CClientGameState& n) {
             n.tableId = 71;
             n.roundN = 2;
             n.availableActions = {2};
             n.seats[0].flags |= 0x400;
         },
         {}},
        {"other seat count", [](CClientGameState&, CClientGameState& n) { n.seats.emplace_back(); }, {}},
    };
    std::uint32_t gameId = 100;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++gameId;
        CClientGameState previous = pokerState(gameId, 70, 1, {11, 12, 13});
        previous.gameType = 'H';
        previous.clientIdx = 1;
        CClientGameState next = previous;
        c.change(previous, next);
        apply(previous);
        apply(next);

        CGameStepPosition position(gameId, true);
        CGameStep step;
        ASSERT_TRUE(m_games.getNextStep(position, step, false));
        notifications();
        ASSERT_TRUE(m_games.getNextStep(position, step, false));
        EXPECT_EQ(notesOf(notifications()), c.expected);
    }
}

} // namespace
} // namespace gamessteppingtest
