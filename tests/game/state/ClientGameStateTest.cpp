// The poker game state: wire form with its version gates, the "skipBase"
// read, dump, equality, pots and the combination-name queries.

#include "support/GameStateBuilders.h"
#include "support/RecordHarness.h"
#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "game/rules/GameParameters.h"
#include "game/state/ClientGameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace clientgamestatetest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

void fillPoker(CClientGameState& state)
{
    state.gameType = 'N';
    state.flags = CClientGameState::kSecondBoard | CClientGameState::kFlagL;
    state.SB = 5;
    state.BB = 10;
    state.ante = 1;
    state.seats = {takenSeat(7, 500, 20), takenSeat(9, 100)};
    state.secSitOut = 3;
    state.fastFoldRealTableId = 4;
    state.secFromStart = 0.35;
    state.secSeatTimeBank = 6;
    state.sidePots = {100, 40, 1LL << 33};
    state.SBIdx = 0;
    state.BBIdx = 1;
    state.callFunds = 10;
    state.minRaiseFunds = 20;
    state.maxRaiseFunds = 500;
    state.stepFunds = 5;
    state.maxBet = 20;
    state.highCName = "pair\tflush\tstraight\nhigh\tpair\ttrips";
    state.lowCName = "low";
    state.highCMnemo = "P2";
    state.lowCMnemo = "L8";
    CChineseP2PResult p2p;
    p2p.playerId = 7;
    p2p.opponentId = 9;
    p2p.points = -12;
    state.chineseP2PResults = {p2p};
    CChinesePlayerHandResults rows(7);
    rows.extraPoints = 3;
    rows.handResults[1].points = -2;
    state.chinesePlayerHandResults = {rows, CChinesePlayerHandResults(9)};
    CChineseHandResults hand(2);
    hand.playerPoints = {{7, 5}, {9, -5}};
    state.chineseHandResults = {hand};
    state.chineseBatchHandCount = 4;
    state.chineseBatchHandNumber = 2;
    state.mixedBatchHandCount = 8;
    state.mixedBatchHandNumber = 3;
    state.lowerCard = 16;
    state.bombPotState = 300;
    state.bombPotAnte = 50;
}

CClientGameState filledPoker()
{
    CClientGameState state;
    fillPoker(state);
    return state;
}

CClientGameState readBack(const CClientGameState& source, std::uint32_t version,
                          CClientGameState into = CClientGameState())
{
    EXPECT_TRUE(readsCompletely(into, recordBytes(source, version), version));
    return into;
}

TEST(ClientGameState, DefaultDump)
{
    EXPECT_EQ(text(CClientGameState().dump(kFullProtocolVersion)),
              "CClientGameState( tableState=0 gameType=gt.holdem potType=pt.fixed SB=0 BB=0 ante=0 secFromStart=0\n"
              "CDesk({}, {} pot = 0, rake = 0, rh = 0)\n"
              "Side pots [ ]\n"
              "Available[] )\n"
              "dealerIdx=255 SBIdx=255 BBIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0   fastFoldRealTableId=0\n"
              "tournLevel=0   roundN=0\n"
              "callFunds=0   minRaiseFunds=0   maxRaiseFunds=0   stepFunds=0   maxBet=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   secSitout=0   "
              "secSeatTimeBank=0\n"
              "Flags=[_____]\n"
              "highCName=\n"
              "lowCName=\n"
              "highCMnemo=\n"
              "lowCMnemo=");
}

TEST(ClientGameState, SeatCountConstructorHasOneEmptyPot)
{
    const CClientGameState state(3);
    EXPECT_EQ(state.gameType, 0);
    ASSERT_EQ(state.seats.size(), 3u);
    EXPECT_EQ(state.sidePots, CClientGameState::TAmounts{0});
    const std::string dump = text(state.dump(kFullProtocolVersion));
    EXPECT_NE(dump.find(" gameType=default "), std::string::npos);
    EXPECT_NE(dump.find("  0. --EMPTY--\n  1. --EMPTY--\n  2. --EMPTY--\n"), std::string::npos);
    EXPECT_NE(dump.find("\nSide pots [ 0 ]\n"), std::string::npos);
}

TEST(ClientGameState, FilledDump)
{
    CClientGameState state = filledPoker();
    state.seats.resize(1);
    state.seatRakes = {2, 3};
    const std::uint32_t v = kFullProtocolVersion;
    EXPECT_EQ(text(state.dump(v)),
              "CClientGameState( tableState=0 gameType=gt.chinese potType=pt.fixed SB=5 BB=10 ante=1 "
              "secFromStart=0.35\n"
              "  0. " + text(state.seats[0].dump(v)) + "\n"
              "CDesk({}, {} pot = 0, rake = 0, rh = 0)\n"
              "Side pots [ 100 40 8589934592 ]\n"
              "Available[] )\n"
              "dealerIdx=255 SBIdx=0 BBIdx=1   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0   fastFoldRealTableId=4\n"
              "tournLevel=0   roundN=0\n"
              "callFunds=10   minRaiseFunds=20   maxRaiseFunds=500   stepFunds=5   maxBet=20\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   secSitout=3   "
              "secSeatTimeBank=6\n"
              "Flags=[LT___]\n"
              "highCName=pair\tflush\tstraight\nhigh\tpair\ttrips\n"
              "lowCName=low\n"
              "highCMnemo=P2\n"
              "lowCMnemo=L8\n"
              "chineseBatch=2/4\n"
              "mixedBatch=3/8\n"
              "  0. " + text(state.chineseP2PResults[0].dump(v)) + "\n"
              "\n"
              "  0. " + text(state.chinesePlayerHandResults[0].dump(v)) + "\n"
              "  1. " + text(state.chinesePlayerHandResults[1].dump(v)) + "\n"
              "\n"
              "  0. " + text(state.chineseHandResults[0].dump(v)) + "\n"
              "\n"
              "Seat rakes [ 2 3 ]\n"
              "\n"
              "LowerCard=16\n"
              "BombPot=(s=300, a=50)");
}

TEST(ClientGameState, VersionGates)
{
    SRecordSweep sweep = makeRecordSweep<CClientGameState>(
        "CClientGameState", fillPoker,
        {kStateSecSitOutSinceVersion, kStateFastFoldTableSinceVersion, kStateSecFromStartSinceVersion,
         kStateBlindsSinceVersion, kStateSeatTimeBankSinceVersion, kStateBombPotSinceVersion});
    sweepVersionGates(sweep);
}

TEST(ClientGameState, BombPotTravelsFrom390)
{
    const CClientGameState source = filledPoker();
    EXPECT_TRUE(readBack(source, 390) == source);
    const CClientGameState old = readBack(source, 389, filledPoker());
    EXPECT_EQ(old.bombPotState, 0u);
    EXPECT_EQ(old.bombPotAnte, 0);
    EXPECT_FALSE(old == source);
    // The bomb pot's two fields: a two-byte varuint and a three-byte amount.
    EXPECT_EQ(source.serializedSize(390) - source.serializedSize(389), 2u + 3u);
}

TEST(ClientGameState, ReadReplacesListsAndDefaultsNewEntries)
{
    CClientGameState source;
    source.chineseHandResults.resize(2, CChineseHandResults(5));
    source.chinesePlayerHandResults.resize(1, CChinesePlayerHandResults(3));
    const CClientGameState back = readBack(source, kFullProtocolVersion, filledPoker());
    EXPECT_TRUE(back.sidePots.empty());
    EXPECT_TRUE(back.chineseP2PResults.empty());
    ASSERT_EQ(back.chineseHandResults.size(), 2u);
    EXPECT_EQ(back.chineseHandResults[1].handNumber, 5);
    ASSERT_EQ(back.chinesePlayerHandResults.size(), 1u);
    EXPECT_EQ(back.chinesePlayerHandResults[0], CChinesePlayerHandResults(3));
    EXPECT_TRUE(back == source);
}

TEST(ClientGameState, SkipBaseReadsOnlyThePokerPart)
{
    CScopedTimeSource clock("2030-01-02 03:04:05");
    const CClientGameState source = filledPoker();
    const TBytes all = recordBytes(source, kFullProtocolVersion);
    // The base part's bytes, written by a base copy of the state.
    const CClientGameStateBase baseCopy(source);
    const TBytes baseOnly = recordBytes(baseCopy, kFullProtocolVersion);
    ASSERT_LT(baseOnly.size(), all.size());
    const TBytes own(all.begin() + static_cast<std::ptrdiff_t>(baseOnly.size()), all.end());

    CClientGameState target;
    target.tableId = 1234;
    target.seats = {takenSeat(1)};
    CWireInput input(own);
    target.readWithOptions(input.in(), "skipBase");
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), own.size());
    EXPECT_EQ(target.tableId, 1234u);
    EXPECT_EQ(target.seats.size(), 1u);
    EXPECT_EQ(target.sidePots, source.sidePots);
    EXPECT_EQ(target.bombPotAnte, 50);
    EXPECT_EQ(target.chineseHandResults, source.chineseHandResults);
    EXPECT_EQ(text(target.receiptTime), "2030-01-02 03:04:05");

    // Any other option reads the whole state.
    CClientGameState whole;
    CWireInput allInput(all);
    whole.readWithOptions(allInput.in(), "skipbase");
    EXPECT_EQ(allInput.bytesRead(), all.size());
    EXPECT_TRUE(whole == source);
}

TEST(ClientGameState, ClearPotsKeepsTheirNumberAndTheRake)
{
    CClientGameState state(2);
    state.sidePots = {100, 40, 10};
    state.desk.addFundsToPot(150);
    state.desk.addFundsToRake(7);
    state.clearPots();
    EXPECT_EQ(state.sidePots, (CClientGameState::TAmounts{0, 0, 0}));
    EXPECT_EQ(state.desk.pot(), 0);
    EXPECT_EQ(state.desk.rake(), 7);
}

TEST(ClientGameState, AddAndSetPot)
{
    CClientGameState state(2);
    state.setPot(1, 50);
    EXPECT_EQ(state.sidePots, CClientGameState::TAmounts{0});
    state.addPot(20);
    state.setPot(1, 50);
    EXPECT_EQ(state.sidePots, (CClientGameState::TAmounts{0, 50}));
}

TEST(ClientGameState, BettingQueries)
{
    CClientGameState state;
    state.seats = {takenSeat(1, 100, 30), CClientSeat(), takenSeat(2, 100, 50)};
    state.seats[1].bet = 500; // a free seat's bet does not count
    state.callFunds = 20;
    EXPECT_EQ(state.callLevel(), 0);
    state.activeIdx = 2;
    EXPECT_EQ(state.callLevel(), 70);
    EXPECT_EQ(state.maxTakenSeatBet(), 50);
    state.seats[0].bet = state.seats[2].bet = -4;
    EXPECT_EQ(state.maxTakenSeatBet(), 0);
}

TEST(ClientGameState, HighCombinationName)
{
    CClientGameState state;
    state.seats = {takenSeat(7), takenSeat(8), takenSeat(9)};
    state.highCName = "a0\ta1\ta2\nb0\tb1\tb2\nwhole line";
    struct SCase
    {
        std::uint64_t seat;
        std::size_t row;
        const char* expected;
    };
    const SCase cases[] = {{1, 2, "b2"}, {0, 0, "a0"}, {2, 0, "whole line"}, {2, 1, "whole line"}};
    for (const SCase& c : cases)
        EXPECT_EQ(text(state.highCombinationName(c.seat, c.row)), c.expected) << c.seat << "/" << c.row;

    state.clientIdx = 1;
    EXPECT_EQ(text(state.highCombinationName(std::size_t(1))), "b1");
    EXPECT_EQ(text(state.highCombinationName(takenSeat(7), 2)), "a2");
    // A player without a seat has no name.
    EXPECT_EQ(text(state.highCombinationName(takenSeat(99), 2)), "");

    // Lines that do not match the seats: the whole text for every seat and row.
    state.highCName = "a0\ta1\ta2\nb0\tb1\tb2";
    EXPECT_EQ(text(state.highCombinationName(0, 1)), "a0\ta1\ta2\nb0\tb1\tb2");
    EXPECT_EQ(text(state.highCombinationName(2, 0)), "a0\ta1\ta2\nb0\tb1\tb2");
}

TEST(ClientGameState, HighCombination)
{
    using namespace card;
    const auto code = [](std::int32_t gameType, std::vector<int> hand) {
        return CCombination::fromCards(CGameParameters(gameType), hand, true).combinationCode();
    };
    const qal::base::CStringUtf8 pairOfAces = code('H', {kAs, kAh, kKd, kQs, k9s});
    const qal::base::CStringUtf8 trips = code('N', {kAs, kAh, kAs - 2});
    const qal::base::CStringUtf8 flush = code('N', {0, 8, 16, 28, 36});
    const std::string emptyHoldem = text(CCombination().combinationCode());

    CClientGameState state;
    state.seats = {takenSeat(7), takenSeat(8), takenSeat(9)};
    qal::base::CStringUtf8 mnemo(pairOfAces);
    mnemo += "\n";
    mnemo += trips;
    mnemo += "\t";
    mnemo += flush;
    mnemo += "\tJ.2;4;5.N.H\nI.51;50.!.H";
    state.highCMnemo = mnemo;

    EXPECT_EQ(text(state.highCombination(0, 2).combinationCode()), text(pairOfAces));
    EXPECT_EQ(text(state.highCombination(1, 0).combinationCode()), text(trips));
    EXPECT_EQ(text(state.highCombination(takenSeat(8), 1).combinationCode()), text(flush));
    state.clientIdx = 1;
    EXPECT_EQ(state.highCombination(std::size_t(1)).kind(), combination_kind::kFlush);
    // A whole line that is no valid code: the empty hold'em combination.
    EXPECT_EQ(text(state.highCombination(2, 0).combinationCode()), emptyHoldem);
    // A player without a seat has none.
    EXPECT_EQ(text(state.highCombination(takenSeat(99), 0).combinationCode()), emptyHoldem);

    // A row code that cannot be rebuilt reaches the caller.
    state.highCMnemo = "J.1.H.H\nJ.1.H.H\tI.51;50.!.H\tJ.1.H.H\nJ.1.H.H";
    EXPECT_THROW(state.highCombination(1, 1), qal::base::ELogicError);

    // Lines that do not match the seats.
    state.highCMnemo = pairOfAces;
    EXPECT_EQ(text(state.highCombination(0, 0).combinationCode()), emptyHoldem);
}

TEST(ClientGameState, Equality)
{
    struct SChange
    {
        const char* name;
        std::function<void(CClientGameState&)> change;
    };
    const SChange changes[] = {
        {"lowerCard", [](auto& s) { s.lowerCard = 20; }},
        {"pot order", [](auto& s) { std::swap(s.sidePots[0], s.sidePots[1]); }},
        {"SBIdx", [](auto& s) { s.SBIdx = 1; }},
        {"lowCMnemo", [](auto& s) { s.lowCMnemo = "x"; }},
        {"p2p", [](auto& s) { s.chineseP2PResults[0].points = 1; }},
        {"player rows", [](auto& s) { s.chinesePlayerHandResults[0].extraPoints = 0; }},
        {"hand results", [](auto& s) { s.chineseHandResults[0].handNumber = 1; }},
        {"mixedBatchHandNumber", [](auto& s) { s.mixedBatchHandNumber = 0; }},
        {"bombPotAnte", [](auto& s) { s.bombPotAnte = 0; }},
        {"base part", [](auto& s) { s.maxBet = 0; }},
    };
    EXPECT_TRUE(filledPoker() == filledPoker());
    for (const SChange& c : changes) {
        SCOPED_TRACE(c.name);
        CClientGameState changed = filledPoker();
        c.change(changed);
        EXPECT_FALSE(changed == filledPoker());
    }

    // A base state that agrees on the base part is still not a poker state.
    const CClientGameState poker(2);
    const CClientGameStateBase base(poker);
    EXPECT_FALSE(poker == base);
    EXPECT_TRUE(base == poker);
}

TEST(ClientGameState, CloneKeepsTheClass)
{
    const CClientGameState source = filledPoker();
    const std::unique_ptr<CClientGameStateBase> copy = source.clone();
    ASSERT_NE(dynamic_cast<CClientGameState*>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == source);
}

} // namespace
} // namespace clientgamestatetest
