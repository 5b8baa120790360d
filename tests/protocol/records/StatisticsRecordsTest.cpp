#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/InterserverAchievement.h"
#include "protocol/records/PlayerAchievement.h"
#include "protocol/records/PlayerStatisticInfo.h"
#include "protocol/records/PlayerStatisticRawInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

TEST(PlayerStatistics, BaseAndComputedSizes)
{
    CPlayerStatisticBaseInfo base;
    base.numHands = 1500;
    EXPECT_EQ(hexText(recordBytes(base, 412)), "00 00 00 00 00 00 00 00 DC 0B");

    CPlayerStatisticInfo computed;
    computed.numHands = 1500;
    struct SRow
    {
        std::uint32_t version;
        std::uint64_t size;
    };
    const SRow rows[] = {{412, 75}, {398, 75}, {397, 55}, {374, 55}, {373, 47}, {186, 47}, {185, 46}};
    for (const SRow& row : rows) {
        EXPECT_EQ(recordBytes(computed, row.version).size(), row.size) << row.version;
        EXPECT_EQ(computed.serializedSize(row.version), row.size) << row.version;
    }
}

TEST(PlayerStatistics, OlderStreamsLeaveTheLaterValuesZero)
{
    CPlayerStatisticInfo source;
    source.BB = 200;
    source.wwsf = 5;
    source.ats = 6;
    source.extraStat1 = 7;
    source.extraStat5 = 8;
    source.wsd = 9;
    for (std::uint32_t version : {185u, 373u}) {
        CPlayerStatisticInfo back;
        back.BB = back.wwsf = back.ats = back.extraStat1 = back.extraStat5 = 1;
        ASSERT_TRUE(readsCompletely(back, recordBytes(source, version), version));
        EXPECT_EQ(back.wsd, 9u);
        EXPECT_EQ(back.wwsf, 0u);
        EXPECT_EQ(back.ats, 0u);
        EXPECT_EQ(back.extraStat1, 0u);
        EXPECT_EQ(back.extraStat5, 0u);
        EXPECT_EQ(back.BB, version == 185 ? 0 : 200);
    }
}

TEST(PlayerStatistics, ComputedFromRawCounters)
{
    CPlayerStatisticRawInfo raw;
    raw.plr1 = 5;
    raw.numHands = 1000;
    raw.GT = 'O';
    raw.BB = 20;
    raw.vpipCount = 235;
    raw.pfrCount = 999;
    raw.bet3Count = 7;
    raw.bet3Base = 30;
    raw.atsCount = 4;
    raw.atsBase = 0;
    raw.wsdCount = 2;
    raw.wsdBase = 3;
    const CPlayerStatisticInfo stats(raw);
    EXPECT_EQ(stats.plr1, 0u);
    EXPECT_EQ(stats.numHands, 1000u);
    EXPECT_EQ(stats.GT, 'O');
    EXPECT_EQ(stats.BB, 20);
    EXPECT_EQ(stats.statisticType, 'A');
    EXPECT_EQ(stats.vpip, 235u);
    EXPECT_EQ(stats.pfr, 999u);
    EXPECT_EQ(stats.bet3, 233u);
    EXPECT_EQ(stats.ats, 0u);
    EXPECT_EQ(stats.wsd, 666u);

    CPlayerStatisticRawInfo noHands;
    noHands.vpipCount = 5;
    EXPECT_EQ(CPlayerStatisticInfo(noHands).vpip, 0u);
}

TEST(PlayerStatistics, Dumps)
{
    CPlayerStatisticRawInfo raw;
    raw.plr1 = 3;
    raw.numHands = 12;
    const std::unique_ptr<CPlayerStatisticBaseInfo> asBase = std::make_unique<CPlayerStatisticRawInfo>(raw);
    EXPECT_EQ(asBase->dump(412), "CPlayerStatisticBaseInfo( plr1=3, plr2=0, numHands=12 )");

    CPlayerStatisticInfo stats;
    stats.GT = 'H';
    stats.BB = -1;
    stats.vpip = 235;
    stats.extraStat3 = 4;
    EXPECT_EQ(stats.dump(412),
              "CPlayerStatisticInfo( plr1=0, plr2=0, GT=gt.holdem, statisticType=A, BB=-1, numHands=0, vpip=235, "
              "pfr=0, bet3=0, foldToBet3=0, afq=0, cbet=0, wtsd=0, wsd=0, wwsf=0, ats=0 )");

    struct SRow
    {
        char type;
        const char* text;
    };
    // A received byte of 0x80 or more is no character of its own: its number.
    const SRow rows[] = {{0, "statisticType=\\0,"}, {static_cast<char>(0xE9), "statisticType=233,"}};
    for (const SRow& row : rows) {
        stats.statisticType = row.type;
        EXPECT_NE(std::string(stats.dumpCompact().c_str()).find(row.text), std::string::npos) << row.text;
    }
}

TEST(PlayerAchievements, WireAndDumps)
{
    CPlayerAchievement achievement;
    achievement.type = -2;
    achievement.value = 500;
    achievement.stamp = "2024-01-01 00:00:00";
    EXPECT_EQ(achievement.serializedSize(412), 4u + 3 + 21);
    EXPECT_EQ(achievement.dump(412), "CPlayerAchievement( type=-2, value=500, stamp=2024-01-01 00:00:00 )");

    CInterserverAchievement interserver;
    interserver.command = 1;
    interserver.playerId = 4000000000u;
    interserver.tableId = 9;
    EXPECT_EQ(interserver.serializedSize(412), 16u + 1 + 2);
    EXPECT_EQ(interserver.dump(412),
              "CInterserverAchievement( command=1, playerId=4000000000, type=0, value=0, stamp=, tableId=9 )");
}

} // namespace
