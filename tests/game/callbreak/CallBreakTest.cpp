// Call break: the round results record and the game state (wire form and
// gates, trick cards, "skipBase", dump, equality, animation checks).

#include "support/GameStateBaseFill.h"
#include "support/GameStateBuilders.h"
#include "support/RecordHarness.h"
#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "game/callbreak/CallBreakClientGameState.h"
#include "game/state/ClientGameState.h"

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

CallBreakGameResults::SeatResult seatResult(std::int32_t pointsX10, std::int32_t rank = 0)
{
    CallBreakGameResults::SeatResult result;
    result.pointsX10 = pointsX10;
    result.numDeclaredTricks = 3;
    result.numTakenTricks = 4;
    result.winAmount = 250;
    result.rank = rank;
    return result;
}

void fillResults(CallBreakGameResults& results)
{
    results.addRound({{0, seatResult(15, -1)}, {3, seatResult(-20, 2)}});
    results.addRound({{0, seatResult(25, 1)}});
}

void fillCallBreak(CallBreakClientGameState& state)
{
    fillBaseState(state, 'b');
    state.tableState = 3;
    fillResults(state.gameResults);
    state.sharedPrizes = {1000, 1LL << 40};
    state.suitableCards = cardSet({card::kAs, card::kKd});
    state.currentTrick = {{1, card::kQs}, {0, -1}};
    state.seatsBids = {{3, 4, -7}};
    state.bestSeatIdxSoFar = 1;
}

CallBreakClientGameState filledCallBreak()
{
    CallBreakClientGameState state;
    fillCallBreak(state);
    return state;
}

TEST(CallBreakGameResults, VersionGate)
{
    sweepVersionGates(
        makeRecordSweep<CallBreakGameResults>("CallBreakGameResults", fillResults, {kCallBreakRankSinceVersion}));
}

TEST(CallBreakGameResults, TotalsSumThePointsOnly)
{
    CallBreakGameResults results;
    results.addRound({{0, seatResult(15)}});
    results.addRound({{0, seatResult(25)}, {2, seatResult(-5)}});
    EXPECT_FALSE(results.hasTotals());
    results.appendTotals();
    ASSERT_EQ(results.rounds.size(), 3u);
    CallBreakGameResults::SeatResult expected;
    expected.pointsX10 = 40;
    EXPECT_EQ(results.rounds[2].at(0), expected);
    EXPECT_EQ(results.rounds[2].at(2).pointsX10, -5);
    EXPECT_TRUE(results.hasTotals());

    // A totals round present is summed like any other.
    results.appendTotals();
    EXPECT_EQ(results.rounds[3].at(0).pointsX10, 80);

    results.clear();
    EXPECT_TRUE(results.isEmpty());
    EXPECT_FALSE(results.hasTotals());
}

TEST(CallBreakGameResults, DumpAndEquality)
{
    CallBreakGameResults results;
    EXPECT_EQ(text(results.dump(kFullProtocolVersion)), "CallBreakGameResults(  aa=0 )");
    results.addRound({{2, seatResult(15, 1)}});
    results.aa = true;
    EXPECT_EQ(text(results.dump(kFullProtocolVersion)),
              "CallBreakGameResults(  [(seatIdx=2 res=" + text(seatResult(15, 1).dump(kFullProtocolVersion)) +
                  ")] aa=1 )");

    // The totals flag is not compared.
    CallBreakGameResults other = results;
    other.aa = false;
    EXPECT_EQ(results, other);
    other.rounds[0][2].rank = 5;
    EXPECT_NE(results, other);
}

TEST(CallBreakGameResults, ReadReplacesTheRoundsOfAUsedRecord)
{
    CallBreakGameResults source;
    source.addRound({{1, seatResult(5)}});
    CallBreakGameResults used;
    fillResults(used);
    used.aa = true;
    ASSERT_TRUE(readsCompletely(used, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(used, source);
    EXPECT_FALSE(used.hasTotals());
}

TEST(CallBreakClientGameState, VersionGates)
{
    sweepVersionGates(makeRecordSweep<CallBreakClientGameState>("CallBreakClientGameState", fillCallBreak,
                                                                stateGates({kCallBreakRankSinceVersion})));
}

TEST(CallBreakClientGameState, RoundTripKeepsTheUncomparedMembers)
{
    const CallBreakClientGameState source = filledCallBreak();
    CallBreakClientGameState back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_TRUE(back == source);
    EXPECT_EQ(back.suitableCards, source.suitableCards);
    ASSERT_EQ(back.seatsBids.size(), 1u);
    EXPECT_EQ(back.seatsBids[0].first, 3u);
    EXPECT_EQ(back.seatsBids[0].second, 4u);
    EXPECT_EQ(back.seatsBids[0].third, -7);
    ASSERT_EQ(back.currentTrick.size(), 2u);
    EXPECT_EQ(back.currentTrick[0].seatIdx, 1u);
    EXPECT_EQ(back.currentTrick[0].card, card::kQs);
}

TEST(CallBreakClientGameState, FaceDownTrickCardReadsBackAsFaceDown)
{
    CallBreakClientGameState source;
    source.currentTrick = {{2, -1}};
    const TBytes all = recordBytes(source, kFullProtocolVersion);
    // count, seat, the card's byte, then the bids' count and the best seat.
    const std::string tail = hexText(TBytes(all.end() - 5, all.end()));
    EXPECT_EQ(tail, "01 02 FF 00 FF");
    CallBreakClientGameState back;
    ASSERT_TRUE(readsCompletely(back, all, kFullProtocolVersion));
    ASSERT_EQ(back.currentTrick.size(), 1u);
    EXPECT_EQ(back.currentTrick[0].card, -1);
}

TEST(CallBreakClientGameState, SkipBaseReadsOnlyTheCallBreakMembers)
{
    CScopedTimeSource clock("2031-05-06 07:08:09");
    const CallBreakClientGameState source = filledCallBreak();
    const TBytes all = recordBytes(source, kFullProtocolVersion);
    const TBytes base = recordBytes(CClientGameStateBase(source), kFullProtocolVersion);
    const TBytes own(all.begin() + static_cast<std::ptrdiff_t>(base.size()), all.end());

    CallBreakClientGameState target;
    target.gameId = 99;
    CWireInput input(own);
    target.readWithOptions(input.in(), "skipBase");
    EXPECT_EQ(input.bytesRead(), own.size());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(target.gameId, 99u);
    EXPECT_TRUE(target.receiptTime.empty());
    EXPECT_EQ(target.gameResults, source.gameResults);
    EXPECT_EQ(target.bestSeatIdxSoFar, 1u);
}

TEST(CallBreakClientGameState, DefaultDump)
{
    EXPECT_EQ(text(CallBreakClientGameState().dump(kFullProtocolVersion)),
              "CallBreakClientGameState( tableState=0 gameType=gt.holdem secFromStart=0\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0   bestSeatIdxSoFar=255\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   secSitout=0\n"
              "Flags=[__]\n"
              "SuitableCards=[CCardsSet( {})]\n"
              "CurrentTrick=[]");
}

TEST(CallBreakClientGameState, FilledDumpEndsWithTheBids)
{
    const CallBreakClientGameState state = filledCallBreak();
    const std::string dump = text(state.dump(kFullProtocolVersion));
    const std::string tail = "Seat rakes [ 2 3 ]\n"
                             "Shared prizes [1000 1099511627776 ]\n"
                             "Hand results [\n"
                             "    " +
        text(state.gameResults.dump(kFullProtocolVersion)) +
        "\n]\n"
        "SuitableCards=[" +
        text(state.suitableCards.dump(kFullProtocolVersion)) +
        "]\n"
        "CurrentTrick=[{1,43}{0,-1}]SeatsBids=[{3,4,-7}]";
    ASSERT_GE(dump.size(), tail.size());
    EXPECT_EQ(dump.substr(dump.size() - tail.size()), tail);
    EXPECT_NE(dump.find("CallBreakClientGameState( tableState=3 gameType=gt.callbreak secFromStart=0.5\n"),
              std::string::npos);
    EXPECT_NE(dump.find("   bestSeatIdxSoFar=1\n"), std::string::npos);
}

TEST(CallBreakClientGameState, EqualityIgnoresTrickCardsAndBids)
{
    const CallBreakClientGameState a = filledCallBreak();
    CallBreakClientGameState b = a;
    b.currentTrick.clear();
    b.seatsBids.clear();
    b.suitableCards.clear();
    EXPECT_TRUE(a == b);

    b.gameResults.rounds[0][0].winAmount = 1;
    EXPECT_FALSE(a == b);
    const CClientGameStateBase& baseB = b;
    EXPECT_TRUE(baseB == a);
    b = a;
    b.bestSeatIdxSoFar = 0;
    EXPECT_FALSE(a == b);
}

TEST(CallBreakClientGameState, StepsCheckSeatsAndTarget)
{
    CallBreakClientGameState state(2);
    CallBreakClientGameState target(2);
    const CAnimationEvent dealer = animationEvent(CAnimationEvent::kChangeDealer, 1);
    state.applyAnimationEvent(dealer, target, false, false);
    EXPECT_EQ(state.dealerIdx, 1u);

    CClientGameState poker(2);
    EXPECT_THROW(state.prepareAnimationEvent(dealer, poker, false, true), std::bad_cast);
    CallBreakClientGameState noSeats;
    EXPECT_THROW(noSeats.prepareAnimationEvent(dealer, target, false, true), std::out_of_range);
    EXPECT_EQ(noSeats.dealerIdx, CClientGameStateBase::kNoSeat);

    const std::unique_ptr<CClientGameStateBase> copy = state.clone();
    EXPECT_NE(dynamic_cast<CallBreakClientGameState*>(copy.get()), nullptr);
}

} // namespace
