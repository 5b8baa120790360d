// The client game state base: wire form and its version gates, dump,
// equality, copies, seat queries and mutators.

#include "support/GameStateBuilders.h"
#include "support/RecordHarness.h"
#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "game/state/ClientGameStateBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

// Every field away from its default, the gated ones included.
void fillBase(CClientGameStateBase& state)
{
    state.flags = 0x2C;
    state.tableState = 3;
    state.gameType = 'O';
    state.potType = 'P';
    state.SB = 50;
    state.BB = 100;
    state.ante = 10;
    state.seats = {takenSeat(7, 5000, 40), CClientSeat(), takenSeat(9, 30, 0)};
    state.seats[0].addCard(card::kAs);
    state.seats[0].addCard(kHiddenCard);
    state.desk.addTableCard(card::kKd);
    state.desk.addFundsToPot(1LL << 30);
    state.availableActions = {9, 3, 1};
    state.dealerIdx = 2;
    state.activeIdx = 0;
    state.clientIdx = 2;
    state.playerEntryIdx = 4;
    state.gameId = 123456;
    state.tableId = 77;
    state.tournId = 88;
    state.tournLevel = 12;
    state.roundN = 2;
    state.tablePauseType = 'B';
    state.pausedSec = -300;
    state.secPerMove = 20;
    state.secRemains = 15;
    state.secTimeBank = 60;
    state.secSitOut = 1000;
    state.seatRakes = {5, 0, 1LL << 40};
    state.fastFoldRealTableId = 99;
    state.secFromStart = 12.5;
    state.secSeatTimeBank = 30;
}

CClientGameStateBase filledBase()
{
    CClientGameStateBase state;
    fillBase(state);
    return state;
}

const std::vector<std::uint32_t> kBaseGates = {kStateSecSitOutSinceVersion, kStateFastFoldTableSinceVersion,
                                               kStateSecFromStartSinceVersion, kStateBlindsSinceVersion,
                                               kStateSeatTimeBankSinceVersion};

CClientGameStateBase readBack(const CClientGameStateBase& source, std::uint32_t version,
                              CClientGameStateBase into = CClientGameStateBase())
{
    EXPECT_TRUE(readsCompletely(into, recordBytes(source, version), version));
    return into;
}

TEST(ClientGameStateBase, DefaultDump)
{
    const CClientGameStateBase state;
    EXPECT_EQ(text(state.dump(kFullProtocolVersion)),
              "CClientGameStateBase( tableState=0 gameType=gt.holdem potType=pt.fixed SB=0 BB=0 ante=0 "
              "secFromStart=0\n"
              "CDesk({}, {} pot = 0, rake = 0, rh = 0)\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0   fastFoldRealTableId=0\n"
              "tournLevel=0   roundN=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   secSitOut=0   "
              "secSeatTimeBank=0\n"
              "Flags=[___]\n");
}

TEST(ClientGameStateBase, FilledDump)
{
    CClientGameStateBase state = filledBase();
    state.seats.resize(2);
    state.potType = 'Z';
    const std::string dump = text(state.dump(kFullProtocolVersion));
    const std::string seat0 = text(state.seats[0].dump(kFullProtocolVersion));
    EXPECT_EQ(dump,
              "CClientGameStateBase( tableState=3 gameType=gt.omaha potType=default SB=50 BB=100 ante=10 "
              "secFromStart=12.5\n"
              "  0. " + seat0 + "\n"
              "  1. --EMPTY--\n"
              "CDesk({Kd}, {} pot = 1073741824, rake = 0, rh = 0)\n"
              "Available[pa.fold pa.call pa.raise ] )\n"
              "dealerIdx=2   activeIdx=0   clientIdx=2   playerEntryIdx=4\n"
              "gameId=123456   tableId=77   tournId=88   fastFoldRealTableId=99\n"
              "tournLevel=12   roundN=2\n"
              "tablePauseType=66   pausedSec=-300   secPerMove=20   secRemains=15   secTimeBank=60   "
              "secSitOut=1000   secSeatTimeBank=30\n"
              "Flags=[AFJ]\n"
              "\n"
              "Seat rakes [ 5 0 1099511627776 ]\n");
}

TEST(ClientGameStateBase, DefaultWireForm)
{
    const CClientGameStateBase state;
    // flags, codes, blinds, no seats, the desk, no actions, seat indexes, ids,
    // level and round, pause, timers, sit-out, no rakes, fast fold, seconds
    // from the start, seat time bank.
    const std::string expected = std::string("00 00 00 00 ") // flags
        + "00 48 46 "                                              // table state, 'H', 'F'
        + "00 00 00 "                                              // blinds and ante
        + "00 "                                                    // no seats
        + "00 00 00 00 00 "                                        // the desk
        + "00 "                                                    // no actions
        + "FF FF FF 00 "                                           // dealer, active, client, entry
        + "00 00 00 00 00 00 00 00 00 00 00 00 "                   // game, table, tournament
        + "00 00 "                                                 // level, round
        + "4E FF FF "                                              // 'N', -1
        + "00 00 00 00 00 00 "                                     // move timers
        + "00 "                                                    // sit-out
        + "00 "                                                    // no seat rakes
        + "00 00 00 00 "                                           // fast-fold table
        + "00 00 00 00 00 00 00 00 "                               // seconds from the start
        + "00 00 00 00";                                           // seat time bank
    EXPECT_EQ(hexText(recordBytes(state, kFullProtocolVersion)), expected);
    EXPECT_EQ(state.serializedSize(kFullProtocolVersion), 62u);
}

TEST(ClientGameStateBase, VersionGates)
{
    SRecordSweep sweep = makeRecordSweep<CClientGameStateBase>("CClientGameStateBase", fillBase, kBaseGates);
    sweepVersionGates(sweep);
}

TEST(ClientGameStateBase, FieldsOutsideTheirVersionsReadAsZero)
{
    const CClientGameStateBase source = filledBase();
    struct SCase
    {
        std::uint32_t version;
        std::function<bool(const CClientGameStateBase&)> dropped;
        std::function<bool(const CClientGameStateBase&)> kept;
    };
    const auto any = [](const CClientGameStateBase&) { return true; };
    const SCase cases[] = {
        {357, [](const auto& s) { return s.SB == 0 && s.BB == 0 && s.ante == 0; }, any},
        {358, any, [](const auto& s) { return s.SB == 50 && s.BB == 100 && s.ante == 10; }},
        {273, [](const auto& s) { return s.secSitOut == 0; }, any},
        {274, any, [](const auto& s) { return s.secSitOut == 1000; }},
        {283, [](const auto& s) { return s.fastFoldRealTableId == 0; },
         [](const auto& s) { return s.secSitOut == 1000; }},
        {296, [](const auto& s) { return s.secFromStart == 0.0 && s.secSeatTimeBank == 0; },
         [](const auto& s) { return s.fastFoldRealTableId == 99; }},
        {384, [](const auto& s) { return s.secSeatTimeBank == 0; },
         [](const auto& s) { return s.secFromStart == 12.5; }},
        {385, any, [](const auto& s) { return s.secSeatTimeBank == 30; }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.version);
        // Read over a state whose values would show if a field were skipped.
        const CClientGameStateBase back = readBack(source, c.version, filledBase());
        EXPECT_TRUE(c.dropped(back));
        EXPECT_TRUE(c.kept(back));
        EXPECT_EQ(source.serializedSize(c.version), recordBytes(source, c.version).size());
    }
}

TEST(ClientGameStateBase, ReadResizesSeatsInPlace)
{
    CClientGameStateBase small;
    small.seats = {takenSeat(1)};
    CClientGameStateBase large = filledBase();
    large.seats.resize(5);

    const CClientGameStateBase fewer = readBack(small, kFullProtocolVersion, large);
    ASSERT_EQ(fewer.seats.size(), 1u);
    EXPECT_EQ(fewer.seats[0], small.seats[0]);

    CClientGameStateBase more = readBack(large, kFullProtocolVersion, small);
    ASSERT_EQ(more.seats.size(), 5u);
    EXPECT_EQ(more.seats[4], CClientSeat());
    EXPECT_TRUE(more == large);
}

TEST(ClientGameStateBase, UnchangedSeatKeepsOnlyAMarkerId)
{
    CClientGameStateBase source;
    source.seats = {takenSeat(42)};
    source.seats[0].flags &= ~static_cast<std::uint32_t>(CBaseSeat::kModified);
    CClientGameStateBase target;
    target.seats = {takenSeat(43, 10, 5)};
    const CClientGameStateBase back = readBack(source, kFullProtocolVersion, target);
    // The games store puts the previous state's seat in place of such a seat.
    EXPECT_EQ(back.seats[0].id, 1u);
    EXPECT_EQ(back.seats[0].stack, 10);
}

TEST(ClientGameStateBase, AvailableActionsComeBackAscending)
{
    CClientGameStateBase state;
    state.availableActions = {9, 3, 1};
    const TBytes bytes = recordBytes(state, kFullProtocolVersion);
    // The actions follow the seat count and the five desk bytes.
    EXPECT_EQ(hexText(TBytes(bytes.begin() + 16, bytes.begin() + 20)), "03 01 03 09");
    const CClientGameStateBase back = readBack(state, kFullProtocolVersion);
    EXPECT_EQ(back.availableActions, (CClientGameStateBase::TActions{1, 3, 9}));
}

TEST(ClientGameStateBase, TooManySeatsCannotBeWritten)
{
    CClientGameStateBase state;
    state.seats.resize(256);
    CBinaryOutStream out(kFullProtocolVersion);
    EXPECT_THROW(state.write(out), qal::base::EVectorMaxSizeExceed);
}

TEST(ClientGameStateBase, ReadStampsTheReceiptTime)
{
    CScopedTimeSource clock("2024-05-06 07:08:09");
    const CClientGameStateBase back = readBack(filledBase(), kFullProtocolVersion);
    EXPECT_EQ(text(back.receiptTime), "2024-05-06 07:08:09");
}

TEST(ClientGameStateBase, Equality)
{
    struct SChange
    {
        const char* name;
        std::function<void(CClientGameStateBase&)> change;
        bool stillEqual;
    };
    const SChange changes[] = {
        {"secFromStart", [](auto& s) { s.secFromStart = 1.0; }, true},
        {"fastFoldRealTableId", [](auto& s) { s.fastFoldRealTableId = 5; }, true},
        {"receiptTime", [](auto& s) { s.receiptTime = "2020-01-01 00:00:00"; }, true},
        {"secSitOut", [](auto& s) { s.secSitOut = 4; }, true},
        {"pendingPotFunds", [](auto& s) { s.pendingPotFunds = 4; }, true},
        {"tableMessage", [](auto& s) { s.tableMessage = "hi"; }, true},
        {"maxBet", [](auto& s) { s.maxBet = 1; }, false},
        {"callFunds", [](auto& s) { s.callFunds = 1; }, false},
        {"secSeatTimeBank", [](auto& s) { s.secSeatTimeBank = 1; }, false},
        {"availableActions", [](auto& s) { s.availableActions.insert(2); }, false},
        {"seatRakes", [](auto& s) { s.seatRakes.push_back(0); }, false},
        {"desk", [](auto& s) { s.desk.addFundsToRake(1); }, false},
        {"seat count", [](auto& s) { s.seats.emplace_back(); }, false},
        {"seat", [](auto& s) { s.seats[0].addToBet(1); }, false},
        {"flags", [](auto& s) { s.flags ^= 0x4; }, false},
        {"pausedSec", [](auto& s) { s.pausedSec = 0; }, false},
    };
    for (const SChange& c : changes) {
        SCOPED_TRACE(c.name);
        CClientGameStateBase changed = filledBase();
        c.change(changed);
        EXPECT_EQ(changed == filledBase(), c.stillEqual);
    }
    EXPECT_TRUE(CClientGameStateBase() == CClientGameStateBase());
}

TEST(ClientGameStateBase, CopiesAndClone)
{
    CClientGameStateBase source = filledBase();
    source.maxBet = 300;
    source.callFunds = 20;
    source.pendingPotFunds = 7;

    CClientGameStateBase target;
    target.maxBet = 11;
    target.stepFunds = 12;
    target.assignBase(source);
    EXPECT_EQ(target.maxBet, 11);
    EXPECT_EQ(target.stepFunds, 12);
    EXPECT_EQ(target.callFunds, 0);
    EXPECT_EQ(target.pendingPotFunds, 7);
    target.maxBet = 300;
    target.callFunds = 20;
    target.stepFunds = 0;
    EXPECT_TRUE(target == source);

    const std::unique_ptr<CClientGameStateBase> copy = source.clone();
    EXPECT_TRUE(*copy == source);
    EXPECT_EQ(typeid(*copy), typeid(CClientGameStateBase));
}

TEST(ClientGameStateBase, SeatQueries)
{
    CClientGameStateBase state;
    EXPECT_EQ(state.seatIndexOfPlayer(7), CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.minInHandCardCount(), 0u);
    EXPECT_TRUE(state.flaggedSeatsHaveOneCard());
    EXPECT_EQ(state.maxTakenSeatStack(), 0);
    EXPECT_EQ(state.minTakenSeatStack(), 0);

    state.seats = {takenSeat(7, 500), CClientSeat(), takenSeat(9, 40), takenSeat(11, 900)};
    state.seats[0].setCards(cardSet({1, 2, 3, 4}));
    state.seats[2].setCards(cardSet({5, 6}));
    state.seats[3].setCards(cardSet({7}));
    state.seats[3].flags |= CBaseSeat::kFolded;
    state.seats[3].flags2 |= CBaseSeat::kAllIn;
    state.seats[3].flags |= CBaseSeat::kReadyToShare;
    state.seats[1].flags |= CBaseSeat::kReadyToShare;

    EXPECT_EQ(state.takenSeatCount(), 3u);
    EXPECT_EQ(state.seatIndexOfPlayer(9), 2u);
    EXPECT_EQ(state.seatIndexOfPlayer(10), CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.flaggedSeatCount(), 3u);
    EXPECT_FALSE(state.flaggedSeatsHaveOneCard());
    EXPECT_EQ(state.maxTakenSeatStack(), 900);
    EXPECT_EQ(state.minTakenSeatStack(), 40);
    // Seat 3 is all in; seat 2 is in the hand with less than 100.
    EXPECT_EQ(state.allInSeatCount(100), 2u);
    EXPECT_EQ(state.allInSeatCount(0), 1u);
    // Seats holding 4 and 2 cards in the hand; the folded seat's single card does not count.
    EXPECT_EQ(state.minInHandCardCount(), 2u);
    // The free seat's mark does not count.
    EXPECT_EQ(state.sharePrizeReadySeatCount(), 1u);

    state.seatRakes = {3, 4};
    EXPECT_EQ(state.seatRake(1), 4);
    EXPECT_EQ(state.seatRake(2), std::nullopt);
    EXPECT_EQ(state.seatRake(CClientGameStateBase::kNoSeat), std::nullopt);
    EXPECT_EQ(state.seatRakeOf(takenSeat(7)), 3);
    EXPECT_EQ(state.seatRakeOf(takenSeat(9)), std::nullopt);
    EXPECT_EQ(state.seatRakeOf(takenSeat(12)), std::nullopt);
}

TEST(ClientGameStateBase, Mutators)
{
    CClientGameStateBase state = filledBase();
    state.switchToTimeBank();
    EXPECT_EQ(state.secPerMove, 60u);
    EXPECT_EQ(state.secRemains, 60u);
    EXPECT_EQ(state.secTimeBank, 0u);

    // The client's seat is not the acting one: only the client index goes.
    state.resetClientSeat();
    EXPECT_EQ(state.clientIdx, CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.activeIdx, 0u);
    state.setClientIdx(0);
    state.resetClientSeat();
    EXPECT_EQ(state.activeIdx, CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.secPerMove, 0u);
    EXPECT_TRUE(state.availableActions.empty());

    state.seats[0].flags &= ~static_cast<std::uint32_t>(CBaseSeat::kModified);
    state.clearSeatCards();
    state.clearSeatBets();
    EXPECT_TRUE(state.seats[0].cards.empty());
    EXPECT_EQ(state.seats[0].bet, 0);
    EXPECT_TRUE(state.seats[0].isModified());

    state.desk.addFundsToRake(25);
    state.clearPots();
    EXPECT_EQ(state.desk.pot(), 0);
    EXPECT_EQ(state.desk.rake(), 25);
    EXPECT_EQ(state.seatRakes.size(), 3u);
}

TEST(ClientGameStateBase, BetLimitHelpers)
{
    CClientGameStateBase state;
    state.callFunds = 20;
    state.minRaiseFunds = 40;
    state.maxRaiseFunds = 1LL << 21;
    state.stepFunds = 1;
    state.maxBet = -3;
    EXPECT_EQ(state.betLimitsSize(), 1u + 3 + 5 + 1 + 1);
    EXPECT_EQ(text(state.betLimitsText()),
              "callFunds=20   minRaiseFunds=40   maxRaiseFunds=2097152   stepFunds=1   maxBet=-3\n");

    for (std::uint32_t version : {99u, 100u}) {
        const TBytes bytes =
            writtenBytes(version, [&](CBinaryOutStream& out) { state.writeBetLimits(out, 100); });
        EXPECT_EQ(bytes.size(), version < 100 ? 0u : state.betLimitsSize());
        CClientGameStateBase back;
        back.callFunds = 9;
        CWireInput input(bytes, version);
        back.readBetLimits(input.in(), 100);
        EXPECT_EQ(back.callFunds, version < 100 ? 0 : 20);
        EXPECT_EQ(back.maxBet, version < 100 ? 0 : -3);
    }
}

} // namespace
