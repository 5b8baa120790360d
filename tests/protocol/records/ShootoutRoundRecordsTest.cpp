// Shootout rounds, their tables and players: the unchanged marker, varint
// counts and the multi-line log text.

#include "support/RecordHarness.h"

#include "base/errors/Exception.h"
#include "protocol/records/TournamentShootoutRoundInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace shootoutroundrecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

const char* const kZeroStampHex = "13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30";

CTournamentShootoutRoundInfo roundOfTwoTables()
{
    CTournamentShootoutRoundInfo round;
    round.roundId = 7;
    round.tournamentId = 900;
    round.roundNum = 1;
    round.roundTime = 200;
    round.numPlayers = 3;
    round.numTables = 2;
    round.numWinners = 2;
    CTournamentShootoutRoundTableInfo first(11, 1, 2);
    first.started = "2025-01-02 03:04:05";
    first.players.emplace_back(5, 0, 1500, 1);
    first.players.emplace_back(6, 1, -40, 2);
    CTournamentShootoutRoundTableInfo second(12, 2, 2);
    second.players.emplace_back(8, 300, 1LL << 40, 0);
    round.tables = {first, second};
    return round;
}

TEST(ShootoutRound, UnchangedRoundCarriesOnlyItsId)
{
    CTournamentShootoutRoundInfo round;
    round.updateKind = CTournamentShootoutRoundInfo::kUnchanged;
    round.roundId = 7;
    round.tournamentId = 99;
    round.tables.resize(3);
    EXPECT_EQ(hexText(recordBytes(round, 0)), "02 07 00 00 00");
    EXPECT_EQ(round.serializedSize(0), 5u);
    EXPECT_EQ(text(round.dump(0)), "CTournamentShootoutRoundInfo(roundId=7 [UNCHANGED])");
}

TEST(ShootoutRound, ReadingAnUnchangedRoundKeepsWhatTheRecordHeld)
{
    CTournamentShootoutRoundInfo held = roundOfTwoTables();
    ASSERT_TRUE(readsCompletely(held, fromHex("02 08 00 00 00"), 0));
    EXPECT_EQ(held.updateKind, 2);
    EXPECT_EQ(held.roundId, 8u);
    EXPECT_EQ(held.tournamentId, 900u);
    ASSERT_EQ(held.tables.size(), 2u);
    EXPECT_EQ(held.tables[1].players.size(), 1u);
}

TEST(ShootoutRound, DefaultRoundIsFifteenBytes)
{
    const CTournamentShootoutRoundInfo round;
    EXPECT_EQ(hexText(recordBytes(round, 0)), "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(round.serializedSize(0), 15u);
}

TEST(ShootoutRound, DefaultTableIsFortyNineBytes)
{
    const CTournamentShootoutRoundTableInfo table;
    const std::string expected = std::string("00 00 00 00 00 00 ") + kZeroStampHex + " " + kZeroStampHex + " 00";
    EXPECT_EQ(hexText(recordBytes(table, 0)), expected);
    EXPECT_EQ(table.serializedSize(0), 49u);
    EXPECT_EQ(text(table.dump(0)),
              "Table {tableId=0, batch=0/0, started=0000-00-00 00:00:00, ended=0000-00-00 00:00:00, players=[]}");
}

TEST(ShootoutRound, PlayerWireFormAndText)
{
    const CTournamentShootoutRoundPlayerInfo player(5, 300, -40, 258);
    // The seat index and the status travel as their low byte.
    EXPECT_EQ(hexText(recordBytes(player, 0)), "05 00 00 00 2C 68 01 00 02");
    EXPECT_EQ(player.serializedSize(0), 9u);
    EXPECT_EQ(text(player.dump(0)), "Player {pid=5,idx=300,cash=-40,status=258}");
    CTournamentShootoutRoundPlayerInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(player, 0), 0));
    EXPECT_EQ(back.idx, 44u);
    EXPECT_EQ(back.cash, -40);
    EXPECT_EQ(back.status, 2u);
}

TEST(ShootoutRound, RoundOfTwoTablesPrintsNumberedLines)
{
    const CTournamentShootoutRoundInfo round = roundOfTwoTables();
    EXPECT_EQ(text(round.dump(412)),
              "CTournamentShootoutRoundInfo(roundId=7 tournamentId=900 roundNum=1 roundTime=200, numPlayers=3, "
              "numTables=2, numWinners=2\n"
              "        tables=[\n"
              "        [1] Table {tableId=11, batch=1/2, started=2025-01-02 03:04:05, ended=0000-00-00 00:00:00, "
              "players=[Player {pid=5,idx=0,cash=1500,status=1} Player {pid=6,idx=1,cash=-40,status=2} ]}\n"
              "        [2] Table {tableId=12, batch=2/2, started=0000-00-00 00:00:00, ended=0000-00-00 00:00:00, "
              "players=[Player {pid=8,idx=300,cash=1099511627776,status=0} ]}\n"
              "])");
}

TEST(ShootoutRound, FullRoundRoundTrip)
{
    const CTournamentShootoutRoundInfo round = roundOfTwoTables();
    const TBytes bytes = recordBytes(round, 412);
    EXPECT_EQ(round.serializedSize(412), bytes.size());
    // roundTime 200 takes two varint bytes.
    EXPECT_EQ(hexText(TBytes(bytes.begin(), bytes.begin() + 16)),
              "01 07 00 00 00 84 03 00 00 01 C8 01 03 02 02 02");

    CTournamentShootoutRoundInfo back;
    back.tables.resize(5);
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    ASSERT_EQ(back.tables.size(), 2u);
    EXPECT_EQ(back.tables[0].players.size(), 2u);
    EXPECT_EQ(back.tables[1].players[0].cash, 1LL << 40);
    EXPECT_EQ(back.tables[1].players[0].idx, 44u);
    EXPECT_EQ(hexText(recordBytes(back, 412)), hexText(bytes));
}

TEST(ShootoutRound, CountsAboveTheLimitAreRefused)
{
    // A table count of 10,001 as a varint: 0x91 0x4E.
    const TBytes tooManyTables = fromHex("01 07 00 00 00 00 00 00 00 00 00 00 00 00 91 4E");
    CTournamentShootoutRoundInfo round;
    CWireInput input(tooManyTables, 0);
    try {
        round.read(input.in());
        FAIL() << "a count above 10,000 was accepted";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 10001 of 10000");
    }

    CTournamentShootoutRoundTableInfo table;
    table.players.resize(10001);
    try {
        recordBytes(table, 0);
        FAIL() << "a list above 10,000 was written";
    } catch (const qal::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }
}

} // namespace
} // namespace shootoutroundrecordstest
