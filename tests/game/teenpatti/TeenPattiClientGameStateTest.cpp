// The teen patti game state: wire form with the betting limits from version
// 340, the "skipBase" read, dump and equality.

#include "support/GameStateBaseFill.h"
#include "support/RecordHarness.h"
#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "game/teenpatti/TeenPattiClientGameState.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

void fillTeenPatti(CTeenPattiClientGameState& state)
{
    fillBaseState(state, '7');
    state.tableState = 5;
    state.sideShowIdx = 1;
    state.currentBet = 400;
    state.callFunds = 400;
    state.minRaiseFunds = 800;
    state.maxRaiseFunds = 1600;
    state.stepFunds = 100;
    state.maxBet = 3200;
}

CTeenPattiClientGameState filledTeenPatti()
{
    CTeenPattiClientGameState state;
    fillTeenPatti(state);
    return state;
}

TBytes ownBytes(const CTeenPattiClientGameState& state, std::uint32_t version)
{
    const TBytes all = recordBytes(state, version);
    const TBytes base = recordBytes(CClientGameStateBase(state), version);
    return TBytes(all.begin() + static_cast<std::ptrdiff_t>(base.size()), all.end());
}

TEST(TeenPattiClientGameState, VersionGates)
{
    sweepVersionGates(makeRecordSweep<CTeenPattiClientGameState>("CTeenPattiClientGameState", fillTeenPatti,
                                                                 stateGates({kTeenPattiBetLimitsSinceVersion})));
}

TEST(TeenPattiClientGameState, DefaultWireForm)
{
    const CTeenPattiClientGameState state;
    EXPECT_EQ(hexText(ownBytes(state, kTeenPattiBetLimitsSinceVersion)), "00 FF 01 00 00 00 00 00 00");
    EXPECT_EQ(hexText(ownBytes(state, kTeenPattiBetLimitsSinceVersion - 1)), "00 FF 01 00");
}

TEST(TeenPattiClientGameState, RoundTripAndOldVersions)
{
    const CTeenPattiClientGameState source = filledTeenPatti();
    CTeenPattiClientGameState back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_TRUE(back.equals(source));
    EXPECT_EQ(back.tableState, 5);
    EXPECT_EQ(back.sideShowIdx, 1u);
    EXPECT_EQ(back.currentBet, 400);

    // Below 340 the betting limits do not travel and read back as 0.
    CTeenPattiClientGameState old = filledTeenPatti();
    ASSERT_TRUE(readsCompletely(old, recordBytes(source, 339), 339));
    EXPECT_EQ(old.callFunds, 0);
    EXPECT_EQ(old.minRaiseFunds, 0);
    EXPECT_EQ(old.maxRaiseFunds, 0);
    EXPECT_EQ(old.stepFunds, 0);
    EXPECT_EQ(old.maxBet, 0);
    EXPECT_EQ(old.currentBet, 400);
}

TEST(TeenPattiClientGameState, SideShowSeatTravelsAsItsLow32Bits)
{
    CTeenPattiClientGameState source;
    source.sideShowIdx = (1ULL << 32) + 300;
    CTeenPattiClientGameState back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(back.sideShowIdx, 300u);
}

TEST(TeenPattiClientGameState, SkipBaseReadsOwnMembersAndLimits)
{
    CScopedTimeSource clock("2032-01-01 00:00:01");
    const CTeenPattiClientGameState source = filledTeenPatti();
    const TBytes own = ownBytes(source, kFullProtocolVersion);

    CTeenPattiClientGameState target;
    target.gameId = 31;
    target.seats.resize(4);
    CWireInput input(own);
    target.readWithOptions(input.in(), "skipBase");
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), own.size());
    EXPECT_EQ(target.gameId, 31u);
    EXPECT_EQ(target.seats.size(), 4u);
    EXPECT_EQ(target.tableState, 5);
    EXPECT_EQ(target.sideShowIdx, 1u);
    EXPECT_EQ(target.currentBet, 400);
    EXPECT_EQ(target.maxBet, 3200);
    EXPECT_EQ(text(target.receiptTime), "2032-01-01 00:00:01");

    // Any other option reads the whole state.
    CTeenPattiClientGameState whole;
    const TBytes all = recordBytes(source, kFullProtocolVersion);
    CWireInput allInput(all);
    whole.readWithOptions(allInput.in(), "skip");
    EXPECT_EQ(allInput.bytesRead(), all.size());
    EXPECT_TRUE(whole.equals(source));
}

TEST(TeenPattiClientGameState, DefaultDump)
{
    EXPECT_EQ(text(CTeenPattiClientGameState().dump(kFullProtocolVersion)),
              "CTeenPattiClientGameState( tableState=0 gameType=gt.holdem\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   sideShowIdx=255   currentBet=0   playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0\n"
              "callFunds=0   minRaiseFunds=0   maxRaiseFunds=0   stepFunds=0   maxBet=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
              "Flags=[__]\n");
}

TEST(TeenPattiClientGameState, DumpShowsItsOwnTableState)
{
    CTeenPattiClientGameState state = filledTeenPatti();
    state.currentBet = -20;
    state.CClientGameStateBase::tableState = 1;
    const std::string dump = text(state.dump(kFullProtocolVersion));
    EXPECT_EQ(dump.rfind("CTeenPattiClientGameState( tableState=5 gameType=gt.teenpatti\n", 0), 0u);
    EXPECT_NE(dump.find("\ndealerIdx=255   activeIdx=1   clientIdx=255   sideShowIdx=1   currentBet=-20   "
                        "playerEntryIdx=0\n"),
              std::string::npos);
    EXPECT_NE(dump.find("\ncallFunds=400   minRaiseFunds=800   maxRaiseFunds=1600   stepFunds=100   maxBet=3200\n"
                        "tablePauseType="),
              std::string::npos);
    const std::string end = "Flags=[A_]\nSeat rakes [ 2 3 ]\n";
    EXPECT_EQ(dump.substr(dump.size() - end.size()), end);
}

TEST(TeenPattiClientGameState, EqualityIgnoresTheTeenPattiMembers)
{
    const CTeenPattiClientGameState a = filledTeenPatti();
    CTeenPattiClientGameState b = a;
    b.currentBet = 1;
    b.sideShowIdx = 0;
    EXPECT_TRUE(a == b);
    b.maxBet = 1;
    EXPECT_FALSE(a == b);
    const std::unique_ptr<CClientGameStateBase> copy = a.clone();
    const auto* teenPatti = dynamic_cast<const CTeenPattiClientGameState*>(copy.get());
    ASSERT_NE(teenPatti, nullptr);
    EXPECT_EQ(teenPatti->currentBet, 400);
}

} // namespace
