// Bounty knockouts and players, jackpot games and candidates, and tournament
// group-activity assignments.

#include "support/RecordHarness.h"

#include "protocol/records/BountyKnockoutInfo.h"
#include "protocol/records/BountyPlayerInfo.h"
#include "protocol/records/JackpotCandidateInfo.h"
#include "protocol/records/JackpotGameInfo.h"
#include "protocol/records/TournamentGroupActivityAssignementInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace bountyjackpotrecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TEST(BountyKnockoutInfo, DefaultWireFormAndDump)
{
    const CBountyKnockoutInfo knockout;
    EXPECT_EQ(hexText(recordBytes(knockout, 0)),
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 6B 00 50");
    EXPECT_EQ(knockout.serializedSize(0), 25u);
    EXPECT_EQ(text(knockout.dump(0)),
              "CBountyKnockoutInfo( tournamentId=0, tableId=0, winnerPlayerId=0, winnerPlayerEntryIdx=0, "
              "looserPlayerId=0, looserPlayerEntryIdx=0, prizeKind=k, prizeFunds=0, moneyType=P )");
}

TEST(BountyKnockoutInfo, ZeroCodesDumpAsBackslashZero)
{
    CBountyKnockoutInfo knockout;
    knockout.prizeKind = 0;
    knockout.moneyType = 0;
    const std::string dumped = text(knockout.dump(0));
    EXPECT_NE(dumped.find(", prizeKind=\\0, "), std::string::npos) << dumped;
    EXPECT_NE(dumped.find(", moneyType=\\0 )"), std::string::npos) << dumped;
}

TEST(BountyKnockoutInfo, EntryIndexesTravelAsTheirLowByte)
{
    CBountyKnockoutInfo knockout;
    knockout.id = 1;
    knockout.tournamentId = 2;
    knockout.tableId = 3;
    knockout.winnerPlayerId = 4;
    knockout.winnerPlayerEntryIdx = 300;
    knockout.looserPlayerId = 5;
    knockout.looserPlayerEntryIdx = 255;
    knockout.prizeKind = 'b';
    knockout.prizeFunds = 1000;
    knockout.moneyType = 0xC8; // a byte above 0x7F comes back sign-extended
    const TBytes bytes = recordBytes(knockout, 0);
    EXPECT_EQ(bytes.size(), knockout.serializedSize(0));
    EXPECT_EQ(bytes.size(), 24u + 3u);

    CBountyKnockoutInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(back.winnerPlayerEntryIdx, 44u);
    EXPECT_EQ(back.looserPlayerEntryIdx, 255u);
    EXPECT_EQ(back.moneyType, -56);
    EXPECT_EQ(back.prizeFunds, 1000);
    EXPECT_FALSE(back == knockout);
    back.winnerPlayerEntryIdx = 300;
    back.moneyType = 0xC8;
    EXPECT_TRUE(back == knockout);
    back.id = 9;
    EXPECT_FALSE(back == knockout) << "the id takes part in the comparison";
}

TEST(BountyPlayerInfo, WireFormDumpAndEquality)
{
    CBountyPlayerInfo player;
    player.id = 9;
    player.playerId = 1;
    player.tournamentId = 2;
    EXPECT_EQ(hexText(recordBytes(player, 0)), "09 00 00 00 01 00 00 00 02 00 00 00");
    EXPECT_EQ(player.serializedSize(0), 12u);
    EXPECT_EQ(text(player.dump(0)), "CBountyPlayerInfo( playerId=1, tournamentId=2 )");
    CBountyPlayerInfo other = player;
    EXPECT_TRUE(other == player);
    other.id = 8;
    EXPECT_FALSE(other == player);
}

TEST(JackpotGameInfo, DumpResetAndContribution)
{
    CJackpotGameInfo game;
    game.jpp = 5;
    game.jrp = 1LL << 40;
    game.reset(12, 34);
    EXPECT_EQ(text(game.dump(0)), "CGameInfo( tableId=12, gameId=34, jpp=0, jrp=0)");
    EXPECT_FALSE(game.hasContribution());

    struct SRow
    {
        long long jpp;
        long long jrp;
        bool contributes;
    };
    const SRow rows[] = {{0, 0, false}, {0, -3, false}, {-1, -1, false}, {1, 0, true}, {0, 1, true}, {-7, 2, true}};
    for (const SRow& row : rows) {
        game.jpp = row.jpp;
        game.jrp = row.jrp;
        EXPECT_EQ(game.hasContribution(), row.contributes) << row.jpp << " " << row.jrp;
    }

    game.jpp = -5;
    game.jrp = 32;
    const TBytes bytes = recordBytes(game, 0);
    EXPECT_EQ(hexText(bytes), "0C 00 00 00 22 00 00 00 25 40 01 00");
    EXPECT_EQ(game.serializedSize(0), bytes.size());
    EXPECT_EQ(text(game.dump(0)), "CGameInfo( tableId=12, gameId=34, jpp=-5, jrp=32)");
    CJackpotGameInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_TRUE(back == game);
}

TEST(JackpotCandidateInfo, ConstructedFromIds)
{
    const CJackpotCandidateInfo candidate(7, 8);
    EXPECT_EQ(hexText(recordBytes(candidate, 0)), "07 00 00 00 08 00 00 00");
    EXPECT_EQ(candidate.serializedSize(0), 8u);
    EXPECT_EQ(text(candidate.dump(0)), "CJackpotCandidateInfo( playerId=7, tableId=8 )");
}

TEST(TournamentGroupActivityAssignementInfo, WireFormAndDump)
{
    CTournamentGroupActivityAssignementInfo assignment;
    assignment.id = 1;
    assignment.tournamentId = 2;
    assignment.groupActivityId = 3;
    assignment.archived = true;
    const TBytes bytes = recordBytes(assignment, 0);
    EXPECT_EQ(hexText(bytes), "01 00 00 00 02 00 00 00 03 00 00 00 01");
    EXPECT_EQ(assignment.serializedSize(0), 13u);
    EXPECT_EQ(text(assignment.dump(0)),
              "CTournamentGroupActivityAssignementInfo( id=1, tournamentId=2, groupActivityId=3, archived=1 )");
    CTournamentGroupActivityAssignementInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_TRUE(back == assignment);
}

} // namespace
} // namespace bountyjackpotrecordstest
