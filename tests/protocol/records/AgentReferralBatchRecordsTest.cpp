// Agents' players, referral links and batch transaction items.

#include "support/RecordHarness.h"

#include "protocol/records/BatchTransactionItem.h"
#include "protocol/records/ClubPlayerOfAgentInfo.h"
#include "protocol/records/ReferalInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TEST(ReferalInfo, WireFormAndDump)
{
    CReferalInfo referral;
    referral.rrplr = 1;
    referral.rlplr = 2;
    referral.iplr = 3;
    referral.rrplrn = "Ann";
    referral.rlplnr = "Bob";
    const TBytes bytes = recordBytes(referral, 0);
    EXPECT_EQ(hexText(bytes), "01 00 00 00 02 00 00 00 03 00 00 00 03 00 41 6E 6E 03 00 42 6F 62");
    EXPECT_EQ(referral.serializedSize(0), 22u);
    EXPECT_EQ(text(referral.dump(0)), "CReferalInfo( rrplr=1, rlplr=2, rrplrn=Ann, rlplnr=Bob, iplr=3 )");
    EXPECT_EQ(text(referral.dumpCompact()), "rrplr=1, rlplr=2, rrplrn=Ann, rlplnr=Bob, iplr=3");

    CReferalInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(text(back.dump(0)), text(referral.dump(0)));
}

TEST(BatchTransactionItem, DefaultItemGrowsWithTheVersion)
{
    const CBatchTransactionItem item;
    struct SRow
    {
        std::uint32_t version;
        const char* bytes;
    };
    const char* const base = "00 00 00 00 50 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    const SRow rows[] = {
        {262, ""},
        {263, " 00 00 00 00"},
        {309, " 00 00 00 00 00 00 00 00 00"},
        {317, " 00 00 00 00 00 00 00 00 00 00"},
        {391, " 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = recordBytes(item, row.version);
        EXPECT_EQ(hexText(bytes), std::string(base) + row.bytes);
        EXPECT_EQ(item.serializedSize(row.version), bytes.size());
    }
    EXPECT_EQ(item.serializedSize(262), 20u);
    EXPECT_EQ(item.serializedSize(391), 31u);
}

TEST(BatchTransactionItem, NegativeResultCodeIsOneZigzagByte)
{
    CBatchTransactionItem item;
    item.resultCode = -1;
    const TBytes bytes = recordBytes(item, 391);
    ASSERT_EQ(bytes.size(), 31u);
    EXPECT_EQ(bytes.back(), 0x01);

    item.entityType = -65; // zigzag 129: two bytes
    EXPECT_EQ(item.serializedSize(391), 32u);
    EXPECT_EQ(recordBytes(item, 391).size(), 32u);
}

TEST(BatchTransactionItem, OlderStreamsResetTheLaterMembers)
{
    CBatchTransactionItem sent;
    sent.playerId = 4;
    sent.moneyType = 'R';
    sent.amount = -123456;
    sent.subtype = -2;
    sent.notes = "n";
    sent.isResultSuccess = true;
    sent.resultText = "ok";
    sent.resultTransactionId = 77;

    CBatchTransactionItem back;
    back.spendingPriority = 5;
    back.entityType = -3;
    back.entityId = 8;
    back.skipCreation = true;
    back.resultCode = 9;
    ASSERT_TRUE(readsCompletely(back, recordBytes(sent, 262), 262));
    EXPECT_EQ(back.spendingPriority, 0);
    EXPECT_EQ(back.entityType, 0);
    EXPECT_EQ(back.entityId, 0u);
    EXPECT_FALSE(back.skipCreation);
    EXPECT_EQ(back.resultCode, 0);
    EXPECT_EQ(back.amount, -123456);
    EXPECT_EQ(back.moneyType, 'R');
    EXPECT_EQ(text(back.resultText), "ok");
}

TEST(BatchTransactionItem, DumpOrderAndEveryMember)
{
    CBatchTransactionItem item;
    item.playerId = 1;
    item.amount = -5;
    item.subtype = 2;
    item.notes = "x";
    item.isReverse = true;
    item.resultCode = -7;
    item.resultText = "bad";
    item.resultTransactionId = 3;
    item.entityType = 4;
    item.entityId = 5;
    item.spendingPriority = 6;
    item.skipCreation = true;
    const std::string expected = "CBatchTransactionItem( playerId=1, moneyType=80, amount=-5, subtype=2, notes=x, "
                                 "isReverse=1, isResultSuccess=0, resultCode=-7, resultText=bad, "
                                 "resultTransactionId=3, entityType=4, entityId=5, spendingPriority=6, "
                                 "skipCreation=1)";
    EXPECT_EQ(text(item.dump(262)), expected);
    EXPECT_EQ(text(item.dump(412)), expected);
}

CClubPlayerOfAgentInfo sampleAgentPlayer()
{
    CClubPlayerOfAgentInfo info;
    info.agentPlayerId = 10;
    info.playerId = 20;
    info.sumToTable = 100;
    info.sumGames = (1ULL << 32) + 3;
    info.trnClubResult = -9;
    info.weekCheckStamp = "2025-01-06 00:00:00";
    info.lastWeekTrnClubFee = 4;
    info.sumOnTable = 50;
    info.sumInTournament = 60;
    info.lastLogin = "2025-01-07 08:00:00";
    info.lastLoginSessionId = 70;
    info.lastActivity = "2025-01-07 09:00:00";
    info.weekSumOnTable = 80;
    info.lastWeekSumOnTable = 90;
    return info;
}

TEST(ClubPlayerOfAgentInfo, NewRecordAndOldStreamDifferInTheLoginStamps)
{
    const CClubPlayerOfAgentInfo fresh;
    EXPECT_EQ(text(fresh.lastLogin), "");
    EXPECT_EQ(text(fresh.lastActivity), "");
    EXPECT_EQ(text(fresh.weekCheckStamp), "0000-00-00 00:00:00");
    EXPECT_EQ(text(fresh.lastWeekCheckStamp), "0000-00-00 00:00:00");

    CClubPlayerOfAgentInfo back = sampleAgentPlayer();
    ASSERT_TRUE(readsCompletely(back, recordBytes(sampleAgentPlayer(), 202), 202));
    EXPECT_EQ(text(back.lastLogin), "0000-00-00 00:00:00");
    EXPECT_EQ(text(back.lastActivity), "0000-00-00 00:00:00");
    EXPECT_EQ(back.lastLoginSessionId, 0u);
    EXPECT_EQ(back.weekSumOnTable, 0);
    EXPECT_EQ(back.lastWeekSumOnTable, 0);
    EXPECT_EQ(back.sumInTournament, 60) << "present since 198";
}

TEST(ClubPlayerOfAgentInfo, SizesByVersion)
{
    const CClubPlayerOfAgentInfo info = sampleAgentPlayer();
    // Every amount of a new record is one money byte: 28 amounts before
    // version 198, 8 u32 (two ids and six counters), two stamps of 19
    // characters.
    const CClubPlayerOfAgentInfo fresh;
    EXPECT_EQ(fresh.serializedSize(197), 28u + 8 * 4 + 2 * 21);
    EXPECT_EQ(fresh.serializedSize(198), fresh.serializedSize(197) + 1);
    EXPECT_EQ(fresh.serializedSize(203), fresh.serializedSize(198) + 2 + 4 + 2);
    EXPECT_EQ(fresh.serializedSize(209), fresh.serializedSize(203) + 2);
    for (std::uint32_t version : {197u, 198u, 202u, 203u, 208u, 209u, 412u})
        EXPECT_EQ(info.serializedSize(version), recordBytes(info, version).size()) << version;
}

TEST(ClubPlayerOfAgentInfo, CountersTravelAsTheirLow32Bits)
{
    CClubPlayerOfAgentInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(sampleAgentPlayer(), 412), 412));
    EXPECT_EQ(back.sumGames, 3u);
    EXPECT_EQ(back.getTrnClubResult(), -9);
    EXPECT_EQ(back.getLastWeekTrnClubFee(), 4);
    EXPECT_EQ(text(back.lastActivity), "2025-01-07 09:00:00");
}

TEST(ClubPlayerOfAgentInfo, DumpFollowsTheVersion)
{
    const CClubPlayerOfAgentInfo info = sampleAgentPlayer();
    const std::string full = text(info.dump(412));
    EXPECT_EQ(full.rfind("ClubPlayerOfAgentInfo( agentPlayerId=10, playerId=20, sumToTable=100, sumCommission=0, ", 0),
              0u)
        << full;
    EXPECT_NE(full.find(", sumGames=4294967299, "), std::string::npos);
    EXPECT_NE(full.find(", trnClubResult=-9, "), std::string::npos);
    EXPECT_NE(full.find(", weekCheckStamp=2025-01-06 00:00:00, lastWeekSumToTable=0, "), std::string::npos);
    EXPECT_NE(full.find(", lastWeekCheckStamp=0000-00-00 00:00:00, sumOnTable=50, sumInTournament=60, "
                        "lastLogin=2025-01-07 08:00:00, lastLoginSessionId=70, lastActivity=2025-01-07 09:00:00, "
                        "weekSumOnTable=80, lastWeekSumOnTable=90 )"),
              std::string::npos)
        << full;

    struct SRow
    {
        std::uint32_t version;
        const char* ending;
    };
    const SRow rows[] = {
        {197, ", sumOnTable=50 )"},
        {198, ", sumOnTable=50, sumInTournament=60 )"},
        {208, ", lastActivity=2025-01-07 09:00:00 )"},
        {209, ", lastWeekSumOnTable=90 )"},
    };
    for (const SRow& row : rows) {
        const std::string dumped = text(info.dump(row.version));
        const std::string ending = row.ending;
        ASSERT_GE(dumped.size(), ending.size());
        EXPECT_EQ(dumped.substr(dumped.size() - ending.size()), ending) << row.version;
    }
}

} // namespace
