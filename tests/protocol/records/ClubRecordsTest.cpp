// The club and club union records: the version gates of the club record, its
// log text at the versions around them, the balance lists, the role rank and
// the union record's wire form and text.

#include "support/RecordHarness.h"

#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubRole.h"
#include "protocol/records/ClubUnionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace clubrecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

// Removes a piece that must occur exactly once.
std::string without(std::string textValue, const std::string& piece)
{
    const std::size_t at = textValue.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    if (at != std::string::npos)
        textValue.erase(at, piece.size());
    return textValue;
}

// Every field away from its default, each with its own value.
CClubInfo filledClub()
{
    CClubInfo c;
    c.id = 1;
    c.name = "Aces";
    c.createdStamp = "2024-05-01 10:00:00";
    c.groupActivityId = 4;
    c.ownerPlayerId = 5;
    c.clubPlayerId = 6;
    c.tableBuyinCommission = 0.07;
    c.tournamentBuyinCommission = 0.08;
    c.transferCommission = 0.09;
    c.archived = true;
    c.searchId = 11;
    c.numberOfClubMembers = 12;
    c.numberOfClubTables = 13;
    c.numberOfClubAndUnionTables = 14;
    c.numberOfClubTournaments = 15;
    c.numberOfClubAndUnionTournaments = 16;
    c.avatarId = 17;
    c.ownerNick = "Bob";
    c.maxTablesPerClub = 19;
    c.maxTournamentsPerClub = 20;
    c.lastPlayerActivity = "2024-05-02 11:00:00";
    c.playerRole = clubrole::kOwner;
    c.playerAgentType = clubrole::kAgent;
    c.unionId = 24;
    c.levelIsOn = true;
    c.level = 26;
    c.levelExpirationDate = "2024-06-01 00:00:00";
    c.unionSumToTable = 28;
    c.unionSumCommission = 29;
    c.unionSumFromTable = 30;
    c.unionSumRake = 31;
    c.unionSumGames = 32;
    c.unionSumHands = 33;
    c.unionSumInsurance = 34;
    c.unionSumJackpot = 35;
    c.unionSumJackpotFee = 36;
    c.unionTrnClubEarnings = -37;
    c.unionWeekSumToTable = 38;
    c.unionWeekSumCommission = 39;
    c.unionWeekSumFromTable = 40;
    c.unionWeekSumRake = 41;
    c.unionWeekSumGames = 42;
    c.unionWeekSumHands = 43;
    c.unionWeekSumInsurance = 44;
    c.unionWeekSumJackpot = 45;
    c.unionWeekSumJackpotFee = 46;
    c.unionWeekTrnClubEarnings = 47;
    c.unionWeekSumCheckStamp = "2024-05-06 00:00:00";
    c.unionLastWeekSumToTable = 49;
    c.unionLastWeekSumCommission = 50;
    c.unionLastWeekSumFromTable = 51;
    c.unionLastWeekSumRake = 52;
    c.unionLastWeekSumGames = 53;
    c.unionLastWeekSumHands = 54;
    c.unionLastWeekSumInsurance = 55;
    c.unionLastWeekSumJackpot = 56;
    c.unionLastWeekSumJackpotFee = 57;
    c.unionLastWeekTrnClubEarnings = 58;
    c.unionLastWeekSumCheckStamp = "2024-04-29 00:00:00";
    c.sumOnTable = 60;
    c.sumInTournament = 61;
    c.weekSumOnTable = 62;
    c.lastWeekSumOnTable = 63;
    c.setBalance('T', 1000);
    c.setPlayerBalance('T', -5);
    return c;
}

const std::string kFilledClubText =
    "ClubInfo( id=1, name=Aces, createdStamp=2024-05-01 10:00:00, groupActivityId=4, ownerPlayerId=5, "
    "clubPlayerId=6, tableBuyinCommission=0.07, tournamentBuyinCommission=0.08, transferCommission=0.09, "
    "archived=1, searchId=11, numberOfClubMembers=12, numberOfClubTables=13, numberOfClubAndUnionTables=14, "
    "numberOfClubTournaments=15, numberOfClubAndUnionTournaments=16, avatarId=17, ownerNick=Bob, "
    "maxTablesPerClub=19, maxTournamentsPerClub=20, lastPlayerActivity=2024-05-02 11:00:00, playerRole=79, "
    "playerAgentType=65, unionId=24, levelIsOn=1, level=26, levelExpirationDate=2024-06-01 00:00:00, "
    "unionSumToTable=28, unionSumCommission=29, unionSumFromTable=30, unionSumRake=31, unionSumGames=32, "
    "unionSumHands=33, unionSumInsurance=34, unionSumJackpot=35, unionSumJackpotFee=36, "
    "unionTrnClubEarnings=-37, unionWeekSumToTable=38, unionWeekSumCommission=39, unionWeekSumFromTable=40, "
    "unionWeekSumRake=41, unionWeekSumGames=42, unionWeekSumHands=43, unionWeekSumInsurance=44, "
    "unionWeekSumJackpot=45, unionWeekSumJackpotFee=46, unionWeekTrnClubEarnings=47, "
    "unionWeekSumCheckStamp=2024-05-06 00:00:00, unionLastWeekSumToTable=49, unionLastWeekSumCommission=50, "
    "unionLastWeekSumFromTable=51, unionLastWeekSumRake=52, unionLastWeekSumGames=53, "
    "unionLastWeekSumHands=54, unionLastWeekSumInsurance=55, unionLastWeekSumJackpot=56, "
    "unionLastWeekSumJackpotFee=57, unionLastWeekTrnClubEarnings=58, "
    "unionLastWeekSumCheckStamp=2024-04-29 00:00:00, sumOnTable=60, sumInTournament=61, weekSumOnTable=62, "
    "lastWeekSumOnTable=63, balanceListSize=1\n[0] (mt.tour, 1000)\n, unionBalanceListSize=0, "
    "playerBalanceListSize=1\n[0] (mt.tour, -5)\n )";

TEST(ClubInfoText, FollowsTheVersionGates)
{
    const CClubInfo club = filledClub();
    const std::string full = kFilledClubText;
    const std::string at246 = without(full, ", playerAgentType=65");
    const std::string at208 = without(at246, ", weekSumOnTable=62, lastWeekSumOnTable=63");
    const std::string at188 = without(at208, ", sumInTournament=61");
    struct SRow
    {
        std::uint32_t version;
        std::string expected;
    };
    const SRow rows[] = {
        {kFullProtocolVersion, full}, {247, full}, {246, at246}, {209, at246}, {208, at208}, {198, at208},
        // The union jackpot sums are shown even where they do not travel.
        {188, at188},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        EXPECT_EQ(text(club.dump(row.version)), row.expected);
    }
    EXPECT_NE(at188.find(", unionSumJackpot=35, unionSumJackpotFee=36"), std::string::npos);
}

TEST(ClubInfoText, DefaultRecordShowsTheNoRoleCode)
{
    const std::string dumped = text(CClubInfo().dump(412));
    EXPECT_EQ(dumped.rfind("ClubInfo( id=0, name=, createdStamp=0000-00-00 00:00:00, groupActivityId=0, ", 0), 0u)
        << dumped;
    EXPECT_NE(dumped.find(", lastPlayerActivity=, playerRole=88, playerAgentType=88, unionId=0, "), std::string::npos);
    EXPECT_NE(dumped.find(", unionLastWeekSumCheckStamp=0000-00-00 00:00:00, "), std::string::npos);
    EXPECT_NE(dumped.find(", balanceListSize=0, unionBalanceListSize=0, playerBalanceListSize=0 )"), std::string::npos);
}

TEST(ClubInfoWire, GatedFieldsAndTheirAbsentValues)
{
    const CClubInfo fresh;
    // Every amount of a new record is one money byte.
    EXPECT_EQ(fresh.serializedSize(189) - fresh.serializedSize(188), 6u);
    EXPECT_EQ(fresh.serializedSize(198) - fresh.serializedSize(197), 1u);
    EXPECT_EQ(fresh.serializedSize(209) - fresh.serializedSize(208), 2u);
    EXPECT_EQ(fresh.serializedSize(247) - fresh.serializedSize(246), 1u);

    const CClubInfo sent = filledClub();
    struct SRow
    {
        std::uint32_t version;
        long long jackpot;
        long long inTournament;
        long long weekOnTable;
        char agentType;
    };
    const SRow rows[] = {
        {188, 0, 0, 0, 'X'},
        {189, 35, 0, 0, 'X'},
        {208, 35, 61, 0, 'X'},
        {246, 35, 61, 62, 'X'},
        {247, 35, 61, 62, 'A'},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        CClubInfo back = filledClub();
        back.playerAgentType = clubrole::kManager;
        ASSERT_TRUE(readsCompletely(back, recordBytes(sent, row.version), row.version));
        EXPECT_EQ(back.unionSumJackpot, row.jackpot);
        EXPECT_EQ(back.unionLastWeekSumJackpotFee, row.jackpot == 0 ? 0 : 57);
        EXPECT_EQ(back.sumInTournament, row.inTournament);
        EXPECT_EQ(back.weekSumOnTable, row.weekOnTable);
        EXPECT_EQ(back.lastWeekSumOnTable, row.weekOnTable == 0 ? 0 : 63);
        EXPECT_EQ(back.playerAgentType, row.agentType);
        EXPECT_EQ(back.unionTrnClubEarnings, -37);
        EXPECT_EQ(back.balanceList, sent.balanceList);
    }

    CClubInfo at188;
    ASSERT_TRUE(readsCompletely(at188, recordBytes(sent, 188), 188));
    EXPECT_NE(text(at188.dump(188)).find(", unionSumJackpot=0, unionSumJackpotFee=0, "), std::string::npos);
}

TEST(ClubInfoWire, CountsTravelAsTheirLow32Bits)
{
    CClubInfo club;
    club.numberOfClubMembers = 40000000000ULL;
    club.unionSumHands = (1ULL << 32) | 9;
    CClubInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(club, 412), 412));
    EXPECT_EQ(back.numberOfClubMembers, 40000000000ULL % (1ULL << 32));
    EXPECT_EQ(back.unionSumHands, 9u);
}

TEST(ClubInfoWire, BalanceListsFollowInTheirOrder)
{
    CClubInfo club;
    club.setBalance('T', 1);
    club.setUnionBalance('T', 2);
    club.setPlayerBalance('T', 3);
    const std::string bytes = hexText(recordBytes(club, 412));
    const std::string tail = "01 00 00 00 54 01 01 00 00 00 54 02 01 00 00 00 54 03";
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

    // Each list is emptied before it is read.
    CClubInfo back;
    back.setBalance('R', 9);
    back.setUnionBalance('R', 9);
    back.setPlayerBalance('R', 9);
    ASSERT_TRUE(readsCompletely(back, recordBytes(club, 412), 412));
    EXPECT_EQ(back, club);

    club.clearBalanceList();
    club.clearUnionBalanceList();
    EXPECT_TRUE(club.balanceList.empty());
    EXPECT_TRUE(club.unionBalanceList.empty());
    EXPECT_EQ(club.playerBalanceList.size(), 1u);
    club.clearPlayerBalanceList();
    EXPECT_EQ(club, CClubInfo());
}

TEST(ClubInfo, SumResultsAndEarnings)
{
    CClubInfo club;
    club.unionSumFromTable = 100;
    club.unionSumToTable = 250;
    club.unionWeekSumFromTable = 30;
    club.unionWeekSumToTable = 10;
    club.unionLastWeekSumToTable = 7;
    club.unionWeekTrnClubEarnings = 4;
    EXPECT_EQ(club.unionSumResult(), -150);
    EXPECT_EQ(club.unionWeekSumResult(), 20);
    EXPECT_EQ(club.unionLastWeekSumResult(), -7);
    EXPECT_EQ(club.getUnionWeekTrnClubEarnings(), 4);
    EXPECT_EQ(club.getUnionTrnClubEarnings(), 0);
}

TEST(ClubInfo, EqualityComparesEveryMember)
{
    const CClubInfo base = filledClub();
    EXPECT_EQ(base, filledClub());
    CClubInfo changed = base;
    changed.unionLastWeekSumCheckStamp = "2024-04-30 00:00:00";
    EXPECT_NE(base, changed);
    changed = base;
    changed.setUnionBalance('T', 0);
    EXPECT_NE(base, changed);
    changed = base;
    changed.tableBuyinCommission = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(changed, changed) << "a NaN commission is never equal";
}

TEST(ClubRole, RankOrdersMembers)
{
    struct SRow
    {
        char role;
        int rank;
    };
    const SRow rows[] = {{'O', 5}, {'M', 4}, {'A', 3}, {'C', 2}, {'P', 1}, {'U', 0}, {'X', 0}, {'\0', 0}, {'o', 0}};
    for (const SRow& row : rows)
        EXPECT_EQ(clubRoleRank(row.role), row.rank) << row.role;

    std::string roles = "XPUOCMA";
    std::stable_sort(roles.begin(), roles.end(),
                     [](char a, char b) { return clubRoleRank(a) > clubRoleRank(b); });
    EXPECT_EQ(roles, "OMACPXU") << "union participants and players without a role sort last";
}

TEST(ClubUnionInfo, DefaultWireFormAndText)
{
    const CClubUnionInfo fresh;
    const TBytes bytes = recordBytes(fresh, 412);
    EXPECT_EQ(hexText(bytes), "00 00 00 00 00 00 "
                              "13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 " // createdStamp
                              "00 00 00 00 55 00 00 00 00 00 00 00 00 00 "                     // owner .. limit
                              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "               // commissions
                              "00 00 00 00 00 00 00 00 58 58 58 00 "                           // ids, codes
                              "00 00 00 00 00 00 00 00 00");                                   // jackpots, list
    EXPECT_EQ(fresh.serializedSize(412), bytes.size());
    EXPECT_EQ(text(fresh.dump(412)),
              "ClubUnionInfo( id=0, name=, createdStamp=0000-00-00 00:00:00, unionOwnerClubId=0, "
              "gamePermissionSchema=85, archived=0, searchId=0, maxClubsPerUnion=0, tableCreationComissionPart=0, "
              "tournamentCreationComissionPart=0, groupActivityId=0, unionPlayerId=0, maxRoleForUnionMembers=88, "
              "allowClubPurchaseChipsInUnion=88, allowTransferFromUnionToClub=88, useSeparateJackpotBank=0, "
              "badBeatJackpot=0, monteCarloBoardJackpot=0, smartJackpot=0, badBeatMonteCarloBoardJackpot=0, "
              "jackpotAutoTopUp=0, balanceListSize=0 )");
}

TEST(ClubUnionInfo, ValuesTravelAsTheyAre)
{
    CClubUnionInfo sent;
    sent.id = 3;
    sent.name = "Union";
    sent.gamePermissionSchema = 'Q'; // not normalised
    sent.maxClubsPerUnion = (1ULL << 32) + 5;
    sent.tableCreationComissionPart = 0.25;
    sent.maxRoleForUnionMembers = clubrole::kManager;
    sent.useSeparateJackpotBank = true;
    sent.smartJackpot = -1000000;
    sent.jackpotAutoTopUp = true;
    sent.setBalance('T', 1234);
    sent.setBalance('R', -70000);
    sent.setBalance('T', 1234); // set twice: one entry
    const TBytes bytes = recordBytes(sent, 412);
    EXPECT_EQ(sent.serializedSize(412), bytes.size());

    CClubUnionInfo back;
    back.setBalance('R', 1);
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.maxClubsPerUnion, 5u);
    EXPECT_EQ(back.gamePermissionSchema, 'Q');
    EXPECT_EQ(back.smartJackpot, -1000000);
    sent.maxClubsPerUnion = 5;
    EXPECT_EQ(back, sent);

    const std::string dumped = text(sent.dump(412));
    EXPECT_NE(dumped.find(", gamePermissionSchema=81, "), std::string::npos) << dumped;
    EXPECT_NE(dumped.find(", maxRoleForUnionMembers=77, "), std::string::npos);
    EXPECT_NE(dumped.find(", jackpotAutoTopUp=1, balanceListSize=2\n[0] ("), std::string::npos);
    EXPECT_NE(dumped.find("(mt.tour, 1234)\n"), std::string::npos);

    sent.clearBalanceList();
    EXPECT_TRUE(sent.balanceList.empty());
}

std::vector<SRecordSweep> clubSweeps()
{
    std::vector<SRecordSweep> sweeps;
    sweeps.push_back(makeRecordSweep<CClubInfo>(
        "ClubInfo", [](CClubInfo& r) { r = filledClub(); }, {189, 198, 209, 247}));
    sweeps.push_back(makeRecordSweep<CClubUnionInfo>(
        "ClubUnionInfo",
        [](CClubUnionInfo& r) {
            r.id = 1;
            r.name = "U";
            r.createdStamp = "2024-01-01 00:00:00";
            r.unionOwnerClubId = 2;
            r.gamePermissionSchema = 'M';
            r.archived = true;
            r.searchId = 3;
            r.maxClubsPerUnion = 4;
            r.tableCreationComissionPart = 0.5;
            r.tournamentCreationComissionPart = 0.25;
            r.groupActivityId = 5;
            r.unionPlayerId = 6;
            r.maxRoleForUnionMembers = 'A';
            r.allowClubPurchaseChipsInUnion = 'Y';
            r.allowTransferFromUnionToClub = 'N';
            r.useSeparateJackpotBank = true;
            r.badBeatJackpot = 7;
            r.monteCarloBoardJackpot = 800;
            r.smartJackpot = 90000;
            r.badBeatMonteCarloBoardJackpot = -10;
            r.jackpotAutoTopUp = true;
            // One entry: a list read back may iterate its entries in
            // another order, and so write other bytes.
            r.setBalance('R', 1200);
        },
        {}));
    return sweeps;
}

class ClubRecordsSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(ClubRecordsSweep, VersionGates)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ClubRecordsSweep, ::testing::ValuesIn(clubSweeps()),
                         [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

} // namespace
} // namespace clubrecordstest
