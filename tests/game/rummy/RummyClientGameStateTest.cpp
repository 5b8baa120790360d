// The rummy game state: wire form and gates, the "skipBase" read, dump,
// equality and its animation steps.

#include "support/GameStateBaseFill.h"
#include "support/GameStateBuilders.h"
#include "support/RecordHarness.h"
#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "protocol/text/ValueKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

using namespace testsupport;
using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

void fillRummy(CRummyClientGameState& state)
{
    fillBaseState(state, 'A');
    state.tableState = CRummyClientGameState::kDeclaring;
    state.wildJoker = 22;
    state.finishSlot = 40;
    state.finishSeat = 1;
    state.openDeck = {{14, 0}, {-1, CClientGameStateBase::kNoSeat}, {52, 1}};
    state.batchHandNumber = 2;
    state.batchHandCount = 6;
    CRummyHandResults first(1, 22);
    first.setSeatResult(0, 0, 80, 160, CRummyHandResults::kWon);
    first.setSeatResult(1, 80, -80, -160, CRummyHandResults::kLost);
    state.handResults = {first, CRummyHandResults(2, 5)};
    state.sharedPrizes = {500, -3};
    state.seatsAtBatchStart = {{0, "p7"}, {1, "p9"}};
}

CRummyClientGameState filledRummy()
{
    CRummyClientGameState state;
    fillRummy(state);
    return state;
}

TEST(RummyClientGameState, VersionGates)
{
    sweepVersionGates(makeRecordSweep<CRummyClientGameState>(
        "CRummyClientGameState", fillRummy, stateGates({kRummyResultsWildJokerSinceVersion})));
}

TEST(RummyClientGameState, ReadRestoresEveryRummyMemberIntoAUsedState)
{
    CRummyClientGameState source;
    source.openDeck = {{-1, CClientGameStateBase::kNoSeat}};
    source.handResults = {CRummyHandResults(3, 7)};
    CRummyClientGameState back = filledRummy();
    ASSERT_TRUE(readsCompletely(back, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_TRUE(back == source);
    ASSERT_EQ(back.openDeck.size(), 1u);
    EXPECT_EQ(back.openDeck[0].card, -1);
    EXPECT_EQ(back.openDeck[0].seatIdx, 255u);
    EXPECT_EQ(back.finishSeat, 255u);
    EXPECT_TRUE(back.sharedPrizes.empty());
    EXPECT_TRUE(back.seatsAtBatchStart.empty());
    // The reused hand result keeps no seat of its earlier contents.
    ASSERT_EQ(back.handResults.size(), 1u);
    EXPECT_TRUE(back.handResults[0].seatResults.empty());
}

TEST(RummyClientGameState, WireOrderOfTheRummyMembers)
{
    CRummyClientGameState state;
    state.tableState = 4;
    state.wildJoker = -1;
    state.finishSlot = 9;
    state.openDeck = {{20, 3}};
    state.batchHandNumber = 2;
    state.batchHandCount = 5;
    state.finishSeat = 1;
    state.seatsAtBatchStart = {{3, "ab"}};
    const TBytes all = recordBytes(state, kFullProtocolVersion);
    const TBytes base = recordBytes(CClientGameStateBase(state), kFullProtocolVersion);
    const TBytes own(all.begin() + static_cast<std::ptrdiff_t>(base.size()), all.end());
    // table state, wild joker, finish slot, open deck, count before number,
    // results, finish seat, prizes, seat texts.
    EXPECT_EQ(hexText(own), "04 FF 09 01 14 03 05 02 00 01 00 01 03 02 00 61 62");
}

TEST(RummyClientGameState, SkipBaseReadsOnlyTheRummyMembers)
{
    CScopedTimeSource clock("2031-05-06 07:08:09");
    const CRummyClientGameState source = filledRummy();
    const TBytes all = recordBytes(source, kFullProtocolVersion);
    const TBytes base = recordBytes(CClientGameStateBase(source), kFullProtocolVersion);
    const TBytes own(all.begin() + static_cast<std::ptrdiff_t>(base.size()), all.end());

    CRummyClientGameState target;
    target.tableId = 1234;
    target.receiptTime = "before";
    CWireInput input(own);
    target.readWithOptions(input.in(), "skipBase");
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), own.size());
    EXPECT_EQ(target.tableId, 1234u);
    EXPECT_TRUE(target.seats.empty());
    EXPECT_EQ(text(target.receiptTime), "before");
    EXPECT_EQ(target.handResults, source.handResults);
    EXPECT_EQ(target.seatsAtBatchStart, source.seatsAtBatchStart);

    // Any other option reads the whole state and stamps the receipt time.
    CRummyClientGameState whole;
    CWireInput allInput(all);
    whole.readWithOptions(allInput.in(), "");
    EXPECT_EQ(allInput.bytesRead(), all.size());
    EXPECT_TRUE(whole == source);
    EXPECT_EQ(text(whole.receiptTime), "2031-05-06 07:08:09");
}

TEST(RummyClientGameState, DefaultDump)
{
    EXPECT_EQ(text(CRummyClientGameState().dump(kFullProtocolVersion)),
              "CRummyClientGameState( tableState=0 gameType=gt.holdem secFromStart=0\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "wildJoker=##   finishSlot=##   finishSeat=255   openDeck=[]\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0   batch=0/0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   secSitout=0\n"
              "Flags=[__]\n");
}

TEST(RummyClientGameState, FilledDump)
{
    CRummyClientGameState state = filledRummy();
    state.flags |= CClientGameStateBase::kShowAllCombinations;
    state.tableState = -2;
    const std::uint32_t v = kFullProtocolVersion;
    EXPECT_EQ(text(state.dump(v)),
              "CRummyClientGameState( tableState=-2 gameType=gt.rummy.points secFromStart=0.5\n"
              "  0. " + text(state.seats[0].dump(v)) + "\n"
              "  1. " + text(state.seats[1].dump(v)) + "\n"
              "Available[" + text(valueKey(converters::kPlayerAction, 1)) + " " +
              text(valueKey(converters::kPlayerAction, 3)) + " ] )\n"
              "dealerIdx=255   activeIdx=1   clientIdx=255   playerEntryIdx=0\n"
              "wildJoker=7h   finishSlot=Qc   finishSeat=1   openDeck=[( 0 : 5h )( 255 : ## )( 1 : Joker )]\n"
              "gameId=77   tableId=12   tournId=0\n"
              "tournLevel=0   roundN=0   batch=2/6\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   secSitout=3\n"
              "Flags=[AF]\n"
              "Seat rakes [ 2 3 ]\n"
              "Shared prizes [500 -3 ]\n"
              "Hand results [\n"
              "    " + text(state.handResults[0].dump(v)) + "\n"
              "    " + text(state.handResults[1].dump(v)) + "\n"
              "]\n"
              "seatsAtBatchStart={ [0] p7 [1] p9}\n");
}

TEST(RummyClientGameState, EqualityOfTheBaseAndOfTheRummyMembers)
{
    const CRummyClientGameState a = filledRummy();
    CRummyClientGameState b = a;
    b.openDeck.pop_back();
    const CClientGameStateBase& baseA = a;
    EXPECT_TRUE(baseA == b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);

    for (auto change : {+[](CRummyClientGameState& s) { s.tableState = 9; },
                        +[](CRummyClientGameState& s) { s.finishSeat = 0; },
                        +[](CRummyClientGameState& s) { s.batchHandCount = 1; },
                        +[](CRummyClientGameState& s) { s.handResults.pop_back(); },
                        +[](CRummyClientGameState& s) { s.sharedPrizes[0] = 1; },
                        +[](CRummyClientGameState& s) { s.seatsAtBatchStart[1] = "x"; },
                        +[](CRummyClientGameState& s) { s.gameId = 1; }}) {
        CRummyClientGameState changed = a;
        change(changed);
        EXPECT_FALSE(a == changed);
    }
    EXPECT_TRUE(a == CRummyClientGameState(a));
}

TEST(RummyClientGameState, CloneKeepsTheClass)
{
    const CRummyClientGameState source = filledRummy();
    const std::unique_ptr<CClientGameStateBase> copy = source.clone();
    const auto* rummy = dynamic_cast<const CRummyClientGameState*>(copy.get());
    ASSERT_NE(rummy, nullptr);
    EXPECT_TRUE(*rummy == source);
}

// A rummy table of two seats whose target holds seat 0's cards and an open deck.
struct RummySteps : ::testing::Test
{
    RummySteps() : state(2), target(2)
    {
        state.gameType = target.gameType = 'A';
        state.seats[0] = takenSeat(7);
        target.seats[0] = takenSeat(7);
        target.seats[0].cards = cardSet({card::k2c, card::k7c, card::kJh});
        target.openDeck = {{card::kQs, 1}};
    }

    CRummyClientGameState state;
    CRummyClientGameState target;
};

TEST_F(RummySteps, CardToPlayerWhileDealingLandsInThePrepareStep)
{
    state.tableState = CRummyClientGameState::kDealing;
    const CAnimationEvent deal = animationEvent(CAnimationEvent::kCardToPlayer, 0);
    state.prepareAnimationEvent(deal, target, false, true);
    EXPECT_EQ(state.seats[0].cards.cardCount(), 1u);
    state.applyAnimationEvent(deal, target, false, false);
    EXPECT_EQ(state.seats[0].cards.cardCount(), 1u);
}

TEST_F(RummySteps, CardToPlayerOutsideDealingLandsInTheApplyStep)
{
    state.tableState = CRummyClientGameState::kPlaying;
    const CAnimationEvent deal = animationEvent(CAnimationEvent::kCardToPlayer, 0);
    state.prepareAnimationEvent(deal, target, false, true);
    EXPECT_EQ(state.seats[0].cards.cardCount(), 0u);
    state.applyAnimationEvent(deal, target, false, false);
    EXPECT_EQ(state.seats[0].cards.cardCount(), 1u);
}

TEST_F(RummySteps, CardFromOpenDeckTakesTheDeckThenTheCards)
{
    const CAnimationEvent take = animationEvent(CAnimationEvent::kRummyCardFromOpenDeck, 0);
    state.openDeck = {{card::k3c, 0}, {card::k5h, 1}};
    state.seats[0].flags = 0;
    state.prepareAnimationEvent(take, target, false, true);
    ASSERT_EQ(state.openDeck.size(), 1u);
    EXPECT_EQ(state.openDeck[0].card, card::kQs);
    EXPECT_TRUE(state.seats[0].cards.empty());

    state.openDeck.clear();
    state.applyAnimationEvent(take, target, false, false);
    EXPECT_EQ(state.seats[0].cards, target.seats[0].cards);
    EXPECT_NE(state.seats[0].flags & CBaseSeat::kModified, 0u);
    EXPECT_TRUE(state.openDeck.empty());
}

TEST_F(RummySteps, CardToOpenDeckAndToFinishSlot)
{
    state.applyAnimationEvent(animationEvent(CAnimationEvent::kRummyCardToOpenDeck, 0), target, false, false);
    EXPECT_EQ(state.seats[0].cards, target.seats[0].cards);
    ASSERT_EQ(state.openDeck.size(), 1u);
    EXPECT_EQ(state.openDeck[0].seatIdx, 1u);

    state.seats[0].cards.clear();
    state.openDeck.clear();
    // A seat index past the seats means seat 0.
    state.applyAnimationEvent(animationEvent(CAnimationEvent::kRummyCardToFinishSlot, 9), target, false, false);
    EXPECT_EQ(state.seats[0].cards, target.seats[0].cards);
    EXPECT_TRUE(state.openDeck.empty());
}

TEST_F(RummySteps, RefusedStepsChangeNothing)
{
    const CRummyClientGameState before = state;
    const CAnimationEvent toDeck = animationEvent(CAnimationEvent::kRummyCardToOpenDeck, 1);

    CRummyClientGameState oneSeat(1);
    oneSeat.openDeck = {{card::kAs, 0}};
    EXPECT_THROW(state.applyAnimationEvent(toDeck, oneSeat, false, false), std::out_of_range);

    CClientGameState poker(2);
    EXPECT_THROW(state.prepareAnimationEvent(toDeck, poker, false, true), std::bad_cast);
    EXPECT_THROW(state.applyAnimationEvent(toDeck, poker, false, false), std::bad_cast);
    EXPECT_TRUE(state == before);

    CRummyClientGameState noSeats;
    EXPECT_THROW(noSeats.prepareAnimationEvent(toDeck, target, false, true), std::out_of_range);
    EXPECT_THROW(noSeats.applyAnimationEvent(animationEvent(CAnimationEvent::kChangeDealer, 0), target, false, false),
                 std::out_of_range);
}

} // namespace
