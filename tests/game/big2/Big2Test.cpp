// Big2: hand results, the game state (wire form with its gates 341 and 344,
// dump, equality) and the scaled card count and stake.

#include "support/GameStateBaseFill.h"
#include "support/GameStateBuilders.h"
#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "game/big2/Big2ClientGameState.h"
#include "game/big2/Big2Scoring.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

std::vector<std::string> codesOf(const CBig2ClientGameState::TCombinations& combinations)
{
    std::vector<std::string> codes;
    for (const CCombination& combination : combinations)
        codes.push_back(text(combination.combinationCode()));
    return codes;
}

void fillBig2(CBig2ClientGameState& state)
{
    fillBaseState(state, 'c');
    state.tableState = -3;
    state.lastPlayedIdx = 1;
    const CGameParameters rules('c');
    state.possibleCombinations = {CCombination::fromCards(rules, {card::kAs, card::kAh}, true),
                                  CCombination::fromCards(rules, {card::k3c}, true)};
    state.batchHandNumber = 2;
    state.batchHandCount = 4;
    CBig2HandResults first(1);
    first.setSeatResult(0, -3, -150);
    first.setSeatResult(1, 3, 150);
    CBig2HandResults second(2);
    second.setSeatResult(1, -13, -40000);
    state.handResults = {first, second};
}

CBig2ClientGameState filledBig2()
{
    CBig2ClientGameState state;
    fillBig2(state);
    return state;
}

CBig2ClientGameState readBack(const CBig2ClientGameState& source, std::uint32_t version)
{
    CBig2ClientGameState back;
    EXPECT_TRUE(readsCompletely(back, recordBytes(source, version), version));
    return back;
}

TEST(Big2HandResults, RoundTripDumpAndLookup)
{
    CBig2HandResults results(7);
    results.setSeatResult(3, -5, -(1LL << 22));
    results.setSeatResult(0, 2, 10);
    CBig2HandResults back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(results, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(back, results);
    EXPECT_EQ(back.serializedSize(kFullProtocolVersion), recordBytes(results, kFullProtocolVersion).size());
    EXPECT_EQ(text(results.dump(kFullProtocolVersion)),
              "CBig2HandResults( handNumber=7, [seat=0, score=2, funds=10], [seat=3, score=-5, funds=-4194304] )");
    EXPECT_EQ(results.seatResult(1), CBig2HandResults::SeatResult());
}

TEST(Big2HandResults, ReadingTwiceKeepsSeatsTheSecondReadDoesNotMention)
{
    CBig2HandResults first(1);
    first.setSeatResult(0, 1, 1);
    first.setSeatResult(2, 2, 2);
    CBig2HandResults second(5);
    second.setSeatResult(2, 9, 9);
    CBig2HandResults target;
    ASSERT_TRUE(readsCompletely(target, recordBytes(first, kFullProtocolVersion), kFullProtocolVersion));
    ASSERT_TRUE(readsCompletely(target, recordBytes(second, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(target.handNumber, 5);
    EXPECT_EQ(target.seatResult(0).score, 1);
    EXPECT_EQ(target.seatResult(2).score, 9);
}

TEST(Big2ClientGameState, VersionGates)
{
    sweepVersionGates(makeRecordSweep<CBig2ClientGameState>(
        "CBig2ClientGameState", fillBig2, stateGates({kBig2BatchSinceVersion, kBig2HandResultsSinceVersion})));
}

TEST(Big2ClientGameState, FromVersion344EveryMemberTravels)
{
    const CBig2ClientGameState source = filledBig2();
    const CBig2ClientGameState back = readBack(source, kBig2HandResultsSinceVersion);
    EXPECT_EQ(back.tableState, -3);
    EXPECT_EQ(back.lastPlayedIdx, 1u);
    EXPECT_EQ(codesOf(back.possibleCombinations), codesOf(source.possibleCombinations));
    EXPECT_EQ(back.batchHandNumber, 2u);
    EXPECT_EQ(back.batchHandCount, 4u);
    EXPECT_EQ(back.handResults, source.handResults);
}

TEST(Big2ClientGameState, BeforeVersion344OnlyTheLastHandsFundsTravel)
{
    const CBig2ClientGameState source = filledBig2();
    for (std::uint32_t version : {341u, 343u}) {
        const CBig2ClientGameState back = readBack(source, version);
        ASSERT_EQ(back.handResults.size(), 1u) << version;
        const CBig2HandResults& only = back.handResults[0];
        EXPECT_EQ(only.handNumber, 0);
        // One entry per seat: the last hand's funds, score 0.
        ASSERT_EQ(only.seatResults.size(), 2u);
        EXPECT_EQ(only.seatResult(0), (CBig2HandResults::SeatResult{0, 0}));
        EXPECT_EQ(only.seatResult(1), (CBig2HandResults::SeatResult{0, -40000}));
        EXPECT_EQ(back.batchHandNumber, 2u);
        EXPECT_EQ(back.batchHandCount, 4u);
    }
    const CBig2ClientGameState old = readBack(source, 340);
    EXPECT_EQ(old.batchHandNumber, 0u);
    EXPECT_EQ(old.batchHandCount, 0u);
    EXPECT_EQ(old.handResults.size(), 1u);
}

TEST(Big2ClientGameState, BeforeVersion344NoResultsBecomeOneEmptyResult)
{
    CBig2ClientGameState source(3);
    const TBytes all = recordBytes(source, 343);
    // After the combinations' count: the funds count 0, then both batch numbers.
    EXPECT_EQ(hexText(TBytes(all.end() - 4, all.end())), "00 00 00 00");
    const CBig2ClientGameState back = readBack(source, 343);
    ASSERT_EQ(back.handResults.size(), 1u);
    EXPECT_EQ(back.handResults[0].handNumber, 0);
    EXPECT_TRUE(back.handResults[0].seatResults.empty());
}

TEST(Big2ClientGameState, SkipBaseReadsOnlyTheBig2Members)
{
    const CBig2ClientGameState source = filledBig2();
    const TBytes all = recordBytes(source, kFullProtocolVersion);
    const TBytes base = recordBytes(CClientGameStateBase(source), kFullProtocolVersion);
    const TBytes own(all.begin() + static_cast<std::ptrdiff_t>(base.size()), all.end());
    CBig2ClientGameState target;
    target.tableId = 55;
    CWireInput input(own);
    target.readWithOptions(input.in(), "skipBase");
    EXPECT_EQ(input.bytesRead(), own.size());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(target.tableId, 55u);
    EXPECT_EQ(target.handResults, source.handResults);
}

TEST(Big2ClientGameState, DefaultDump)
{
    EXPECT_EQ(text(CBig2ClientGameState().dump(kFullProtocolVersion)),
              "CBig2ClientGameState( tableState=0 gameType=gt.holdem\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   lastPlayedIdx=255   playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0   batch=0/0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
              "Flags=[__]\n"
              "Possible combinations []\n");
}

TEST(Big2ClientGameState, FilledDumpTail)
{
    const CBig2ClientGameState state = filledBig2();
    const std::uint32_t v = kFullProtocolVersion;
    const std::string dump = text(state.dump(v));
    const std::vector<std::string> codes = codesOf(state.possibleCombinations);
    const std::string tail = "tournLevel=0   roundN=0   batch=2/4\n"
                             "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
                             "Flags=[A_]\n"
                             "Seat rakes [ 2 3 ]\n"
                             "Possible combinations [" +
        codes[0] + " " + codes[1] + " ]\n" + "Hand results [" + text(state.handResults[0].dump(v)) + " " +
        text(state.handResults[1].dump(v)) + " ]\n";
    ASSERT_GE(dump.size(), tail.size());
    EXPECT_EQ(dump.substr(dump.size() - tail.size()), tail);
    EXPECT_EQ(dump.rfind("CBig2ClientGameState( tableState=-3 gameType=gt.big2\n", 0), 0u);
}

TEST(Big2ClientGameState, EqualityLooksAtTheBasePartOnly)
{
    const CBig2ClientGameState a = filledBig2();
    CBig2ClientGameState b = a;
    b.possibleCombinations.clear();
    b.handResults.clear();
    b.lastPlayedIdx = 0;
    EXPECT_TRUE(a.equals(b));
    b.roundN = 2;
    EXPECT_FALSE(a.equals(b));
}

struct SScaleRow
{
    std::int32_t type;
    std::int32_t count;
    long long stake;
};

TEST(Big2Scoring, ScaledCardCountAndStake)
{
    CGameParameters big2('c', 'F', 50, 100);
    ASSERT_EQ(big2.cardsOnHand(), 13u);
    ASSERT_EQ(big2.smallBlind(), 50);
    const SScaleRow rows[] = {{0, 52, 2600}, {1, 39, 1950}, {2, 8320, 416000}, {3, 0, 0}, {-1, 0, 0}};
    for (const SScaleRow& row : rows) {
        EXPECT_EQ(big2ScaledCardCount(row.type, big2), row.count) << row.type;
        EXPECT_EQ(big2ScaledCardStake(row.type, big2), row.stake) << row.type;
    }
    const CGameParameters pool('d', 'F', 50, 100);
    for (const SScaleRow& row : rows)
        EXPECT_EQ(big2ScaledCardStake(row.type, pool), pool.smallBlind()) << row.type;
}

} // namespace
