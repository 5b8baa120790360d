// The rewrite of one update's animation events for drawing: gathering,
// dropping and the values the gathering events carry.

#include "tests/cdm/games/GamesTestContext.h"

#include "cdm/games/AnimationEventMerging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vivor::CAnimationEvent;
using Vivor::cdm::SAnimationMergeSettings;
using gamestest::describe;
using testsupport::animationEvent;
using E = CAnimationEvent;

constexpr std::int32_t kFold = 1;
constexpr std::int32_t kCall = 3;

CAnimationEvent timedOut(CAnimationEvent event)
{
    event.highCMnemoU = CAnimationEvent::kTimedOutMarker;
    return event;
}

CAnimationEvent uncalled(CAnimationEvent event)
{
    event.highCMnemoU = CAnimationEvent::kUncalledBetMarker;
    return event;
}

struct SSwitches
{
    bool parallel = true;
    bool cardToPlayer = true;
    bool cardToWidow = true;
    bool sequentialPotToPlayer = false;
};

struct SMergeRow
{
    const char* name;
    SSwitches switches;
    // The new state's acting seat and move timer.
    std::uint64_t activeIdx;
    std::uint32_t secPerMove;
    std::vector<CAnimationEvent> input;
    std::vector<CAnimationEvent> expected;
};

// The previous state: acting seat 4, dealer 1.
constexpr std::uint64_t kPrevActive = 4;
constexpr std::uint64_t kPrevDealer = 1;

const SSwitches kParallel{};
const SSwitches kSequential{false, false, false, false};

std::vector<SMergeRow> mergeRows()
{
    SSwitches noCardToPlayer = kParallel;
    noCardToPlayer.cardToPlayer = false;
    SSwitches noWidow = kParallel;
    noWidow.cardToWidow = false;
    SSwitches sequentialPots = kParallel;
    sequentialPots.sequentialPotToPlayer = true;

    return {
        {"one event stays as it is", kParallel, 2, 15,
         {animationEvent(E::kChangeBet, 1, 0, 50)},
         {animationEvent(E::kChangeBet, 1, 0, 50)}},
        {"lone change-active gets the previous acting seat", kParallel, 2, 15,
         {animationEvent(E::kChangeActive, 2)},
         {animationEvent(E::kChangeActive, 2, 0, 0, {kPrevActive})}},
        {"lone change-active gets it twice without parallel animations", kSequential, 2, 15,
         {animationEvent(E::kChangeActive, 2)},
         {animationEvent(E::kChangeActive, 2, 0, 0, {kPrevActive, kPrevActive})}},
        {"a list of one event is not filtered: a lone change-active of another seat stays", kParallel, 2, 15,
         {animationEvent(E::kChangeActive, 3)},
         {animationEvent(E::kChangeActive, 3, 0, 0, {kPrevActive})}},
        {"lone change-dealer gets the previous dealer", kParallel, 2, 15,
         {animationEvent(E::kChangeDealer, 3)},
         {animationEvent(E::kChangeDealer, 3, 0, 0, {kPrevDealer})}},
        {"lone change-dealer gets it twice without parallel animations", kSequential, 2, 15,
         {animationEvent(E::kChangeDealer, 3)},
         {animationEvent(E::kChangeDealer, 3, 0, 0, {kPrevDealer, kPrevDealer})}},
        {"change-dealer carries the previous dealer once with parallel animations", kParallel, 2, 15,
         {animationEvent(E::kChangeDealer, 3), animationEvent(E::kChangeBet, 0, 0, 10)},
         {animationEvent(E::kChangeDealer, 3, 0, 0, {kPrevDealer}), animationEvent(E::kChangeBet, 0, 0, 10)}},
        {"change-dealer carries it twice without", kSequential, 2, 15,
         {animationEvent(E::kChangeDealer, 3), animationEvent(E::kChangeBet, 0, 0, 10)},
         {animationEvent(E::kChangeDealer, 3, 0, 0, {kPrevDealer, kPrevDealer}),
          animationEvent(E::kChangeBet, 0, 0, 10)}},
        {"blinds gather into the first change-bet up to the bets-to-pot", kSequential, 2, 15,
         {animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kChangeBet, 2, 0, 100),
          animationEvent(E::kBetsToPot)},
         {animationEvent(E::kChangeBet, 1, 0, 50, {100, 2}), animationEvent(E::kBetsToPot)}},
        {"change-bets after the bets-to-pot stay apart", kSequential, 2, 15,
         {animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kBetsToPot),
          animationEvent(E::kChangeBet, 2, 0, 100), animationEvent(E::kChangeBet, 3, 0, 100)},
         {animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kBetsToPot),
          animationEvent(E::kChangeBet, 2, 0, 100, {100, 3})}},
        {"a single bet to pot of the first change-bet's own seat stops the gathering", kSequential, 2, 15,
         {animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kSingleBetToPot, 1, 0, 50),
          animationEvent(E::kChangeBet, 2, 0, 100)},
         {animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kSingleBetToPot, 1, 0, 50),
          animationEvent(E::kChangeBet, 2, 0, 100)}},
        {"a single bet to pot of another seat does not", kSequential, 2, 15,
         {animationEvent(E::kChangeBet, 1, 0, 50), animationEvent(E::kSingleBetToPot, 3, 0, 20),
          animationEvent(E::kChangeBet, 2, 0, 100)},
         {animationEvent(E::kChangeBet, 1, 0, 50, {100, 2}), animationEvent(E::kSingleBetToPot, 3, 0, 20)}},
        {"change-antes gather across a bets-to-pot, up to the ante-to-pot", kSequential, 2, 15,
         {animationEvent(E::kChangeAnte, 1, 0, 5), animationEvent(E::kBetsToPot),
          animationEvent(E::kChangeAnte, 2, 0, 5), animationEvent(E::kAnteToPot),
          animationEvent(E::kChangeAnte, 3, 0, 5)},
         {animationEvent(E::kChangeAnte, 1, 0, 5, {5, 2}), animationEvent(E::kBetsToPot),
          animationEvent(E::kAnteToPot), animationEvent(E::kChangeAnte, 3, 0, 5)}},
        {"three folds become one action; the call between stays where it is", kSequential, 2, 15,
         {animationEvent(E::kPlayerAction, 1, kFold), animationEvent(E::kPlayerAction, 2, kCall, 100),
          animationEvent(E::kPlayerAction, 3, kFold, 0), timedOut(animationEvent(E::kPlayerAction, 4, kFold, 0))},
         {animationEvent(E::kPlayerAction, 1, kFold, 0, {kFold, 3, 0, 0, kFold, 4, 0, 1}),
          animationEvent(E::kPlayerAction, 2, kCall, 100)}},
        {"change-active of a seat that is not acting goes", kParallel, 2, 15,
         {animationEvent(E::kChangeActive, 3), animationEvent(E::kChangeBet, 1, 0, 10)},
         {animationEvent(E::kChangeBet, 1, 0, 10)}},
        {"change-active of the acting seat goes without a move timer", kParallel, 2, 0,
         {animationEvent(E::kChangeActive, 2), animationEvent(E::kChangeBet, 1, 0, 10)},
         {animationEvent(E::kChangeBet, 1, 0, 10)}},
        {"change-active of the acting seat with a move timer stays", kParallel, 2, 15,
         {animationEvent(E::kChangeActive, 2), animationEvent(E::kChangeBet, 1, 0, 10)},
         {animationEvent(E::kChangeActive, 2, 0, 0, {kPrevActive}), animationEvent(E::kChangeBet, 1, 0, 10)}},
        {"two cards to each of three seats become two steps", kParallel, 2, 15,
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 2), animationEvent(E::kCardToPlayer, 3),
          animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 2), animationEvent(E::kCardToPlayer, 3)},
         {animationEvent(E::kCardToPlayer, 1, 0, 0, {2, 3}), animationEvent(E::kCardToPlayer, 1, 0, 0, {2, 3})}},
        {"several cards to one seat in a row are dealt in one step", kParallel, 2, 15,
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 1)},
         {animationEvent(E::kCardToPlayer, 1, 0, 0, {1, 1})}},
        {"cards to players stay apart when their parallel switch is off", noCardToPlayer, 2, 15,
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 2)},
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kCardToPlayer, 2)}},
        {"board cards gather with their second-board flags", kParallel, 2, 15,
         {animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kCardToTable, E::kNoSeat, 0),
          animationEvent(E::kCardToTable, E::kNoSeat, 1)},
         {animationEvent(E::kCardToTable, E::kNoSeat, 0, 0, {0, 1})}},
        {"cards to the widow gather with seat and card", kParallel, 2, 15,
         {animationEvent(E::kCardToWidow, 1, 2), animationEvent(E::kCardToWidow, 3, 4)},
         {animationEvent(E::kCardToWidow, 1, 2, 0, {3, 4})}},
        {"cards to the widow stay apart when their switch is off", noWidow, 2, 15,
         {animationEvent(E::kCardToWidow, 1, 2), animationEvent(E::kCardToWidow, 3, 4)},
         {animationEvent(E::kCardToWidow, 1, 2), animationEvent(E::kCardToWidow, 3, 4)}},
        {"pots to players gather with the uncalled-bet flag", kParallel, 2, 15,
         {animationEvent(E::kPotToPlayer, 1, 0, 300), animationEvent(E::kBetToRake, 1, 0, 5),
          uncalled(animationEvent(E::kPotToPlayer, 2, 1, 40))},
         {animationEvent(E::kPotToPlayer, 1, 0, 300, {2, 40, 1, 1}), animationEvent(E::kBetToRake, 1, 0, 5)}},
        {"pots to players stay two steps when sequential; bets to the winner still gather", sequentialPots, 2, 15,
         {animationEvent(E::kPotToPlayer, 1, 0, 100), animationEvent(E::kPotToPlayer, 2, 1, 50),
          animationEvent(E::kBetToWinner, 3, 1, 20), animationEvent(E::kBetToWinner, 4, 1, 30)},
         {animationEvent(E::kPotToPlayer, 1, 0, 100), animationEvent(E::kPotToPlayer, 2, 1, 50),
          animationEvent(E::kBetToWinner, 3, 1, 20, {4, 30, 1})}},
        {"pot to rake, pot to cash, bet to rake and winning bet to cash keep their own layouts", kParallel, 2, 15,
         {animationEvent(E::kPotToRake, 0, 0, 3), animationEvent(E::kPotToRake, 0, 1, 2),
          animationEvent(E::kPotToCash, 1, 0, 100), uncalled(animationEvent(E::kPotToCash, 2, 0, 40)),
          animationEvent(E::kBetToRake, 1, 0, 1), animationEvent(E::kBetToRake, 2, 0, 2),
          animationEvent(E::kWinningBetToCash, 1, 0, 60), animationEvent(E::kWinningBetToCash, 3, 0, 70)},
         {animationEvent(E::kPotToRake, 0, 0, 3, {0, 2, 1}), animationEvent(E::kPotToCash, 1, 0, 100, {2, 40, 1}),
          animationEvent(E::kBetToRake, 1, 0, 1, {2, 2}), animationEvent(E::kWinningBetToCash, 1, 0, 60, {3, 70})}},
        {"highlights gather while on and off agree", kParallel, 2, 15,
         {animationEvent(E::kHighlightSeat, 1, 1), animationEvent(E::kHighlightSeat, 2, 5),
          animationEvent(E::kHighlightSeat, 3, 0), animationEvent(E::kHighlightSeat, 4, 1)},
         {animationEvent(E::kHighlightSeat, 1, 1, 0, {2, 1}), animationEvent(E::kHighlightSeat, 3, 0),
          animationEvent(E::kHighlightSeat, 4, 1)}},
        {"seat marks that are all off gather", kParallel, 2, 15,
         {animationEvent(E::kMarkSeat, 1, 0), animationEvent(E::kMarkSeat, 2, 0)},
         {animationEvent(E::kMarkSeat, 1, 0, 0, {2, 0})}},
        {"pauses between gathered cards collapse into one", kParallel, 2, 15,
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kPause, E::kNoSeat, 0, 500),
          animationEvent(E::kCardToPlayer, 2), animationEvent(E::kPause, E::kNoSeat, 0, 500)},
         {animationEvent(E::kCardToPlayer, 1, 0, 0, {2}), animationEvent(E::kPause, E::kNoSeat, 0, 500)}},
        {"a later pause after an event of the kind before the first pause goes, whatever its length",
         noCardToPlayer, 2, 15,
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kPause, E::kNoSeat, 0, 500),
          animationEvent(E::kCardToPlayer, 2), animationEvent(E::kPause, E::kNoSeat, 0, 700)},
         {animationEvent(E::kCardToPlayer, 1), animationEvent(E::kPause, E::kNoSeat, 0, 500),
          animationEvent(E::kCardToPlayer, 2)}},
        {"a later pause after other events stays", kParallel, 2, 15,
         {animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kPause, E::kNoSeat, 0, 500),
          animationEvent(E::kChangeBet, 1, 0, 10), animationEvent(E::kPause, E::kNoSeat, 0, 500)},
         {animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kPause, E::kNoSeat, 0, 500),
          animationEvent(E::kChangeBet, 1, 0, 10), animationEvent(E::kPause, E::kNoSeat, 0, 500)}},
        {"without parallel animations only bets and actions gather", kSequential, 2, 15,
         {animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kCardToTable, E::kNoSeat, 0),
          animationEvent(E::kBetToRake, 1, 0, 1), animationEvent(E::kBetToRake, 2, 0, 2)},
         {animationEvent(E::kCardToTable, E::kNoSeat, 0), animationEvent(E::kCardToTable, E::kNoSeat, 0),
          animationEvent(E::kBetToRake, 1, 0, 1), animationEvent(E::kBetToRake, 2, 0, 2)}},
    };
}

TEST(AnimationEventMerging, RewritesEachListAsItsRowSays)
{
    Vivor::CClientGameStateBase prev(6);
    prev.activeIdx = kPrevActive;
    prev.dealerIdx = kPrevDealer;
    for (const SMergeRow& row : mergeRows()) {
        SCOPED_TRACE(row.name);
        Vivor::CClientGameStateBase state(6);
        state.activeIdx = row.activeIdx;
        state.secPerMove = row.secPerMove;
        SAnimationMergeSettings settings;
        settings.useParallelAnimations = row.switches.parallel;
        settings.useParallelAnimationsCardToPlayer = row.switches.cardToPlayer;
        settings.useParallelAnimationsCardToWidow = row.switches.cardToWidow;
        settings.useSequentialAnimationsPotToPlayer = row.switches.sequentialPotToPlayer;

        std::vector<CAnimationEvent> events = row.input;
        Vivor::cdm::mergeAnimationEvents(events, prev, state, settings);
        EXPECT_EQ(describe(events), describe(row.expected));
    }
}

TEST(AnimationEventMerging, EmptyListStaysEmpty)
{
    Vivor::CClientGameStateBase state(6);
    std::vector<CAnimationEvent> events;
    Vivor::cdm::mergeAnimationEvents(events, state, state, SAnimationMergeSettings());
    EXPECT_TRUE(events.empty());
}

} // namespace
