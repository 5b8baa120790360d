#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/ChineseHandResults.h"
#include "protocol/records/ChineseP2PResult.h"
#include "protocol/records/ChinesePlayerHandResults.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace {

TEST(ChinesePlayerResults, FreshRecordIs22BytesWithThreeRows)
{
    const CChinesePlayerHandResults record(7);
    EXPECT_EQ(hexText(recordBytes(record, 412)),
              "07 00 00 00 00 00 03 00 00 00 00 00 01 00 00 00 00 02 00 00 00 00");
    EXPECT_EQ(record.serializedSize(412), 22u);
    EXPECT_EQ(record.dump(412),
              "CChinesePlayerHandResults( playerId=7, extraPoints=0 )\n"
              "    0. CChinesePlayerHandResult( handType=0, points=0, bonusPoints=0 )\n"
              "    1. CChinesePlayerHandResult( handType=1, points=0, bonusPoints=0 )\n"
              "    2. CChinesePlayerHandResult( handType=2, points=0, bonusPoints=0 )\n");
}

TEST(ChinesePlayerResults, ReadResizesTheRows)
{
    CChinesePlayerHandResults target(7);
    ASSERT_TRUE(readsCompletely(target, fromHex("07 00 00 00 00 00 00"), 412));
    EXPECT_TRUE(target.handResults.empty());

    // Four rows read into three: the new one starts without a row code and
    // takes what the stream says.
    CChinesePlayerHandResults source(9);
    source.handResults.emplace_back();
    source.handResults[3].points = -3;
    CChinesePlayerHandResults back(1);
    ASSERT_TRUE(readsCompletely(back, recordBytes(source, 412), 412));
    EXPECT_TRUE(back == source);
    EXPECT_EQ(back.handResults[3].handType, -1);
}

TEST(ChinesePlayerResults, PointsTravelAsSigned16Bits)
{
    CChineseP2PResult result;
    result.playerId = 1;
    result.opponentId = 2;
    result.points = -3;
    EXPECT_EQ(hexText(recordBytes(result, 412)), "01 00 00 00 02 00 00 00 FD FF");
    CChineseP2PResult back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(result, 412), 412));
    EXPECT_EQ(back.points, -3);
    EXPECT_EQ(back.dump(412), "CChineseP2PResult( playerId=1, opponentId=2, points=-3 )");
}

TEST(ChineseHandResultsRecord, WireFormDumpAndCountLimit)
{
    CChineseHandResults hand(200);
    hand.setPoints(7, -3);
    EXPECT_EQ(hexText(recordBytes(hand, 412)), "C8 01 07 00 00 00 FD FF");
    EXPECT_EQ(hand.serializedSize(412), 8u);
    CChineseHandResults back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(hand, 412), 412));
    EXPECT_EQ(back.handNumber, 200); // an unsigned byte
    EXPECT_TRUE(back == hand);
    EXPECT_EQ(hand.dump(412), "CChineseHandResults( handNumber=200 )\n    0. 7: -3\n");

    for (std::uint32_t id = 100; hand.playerPoints.size() < 256; ++id)
        hand.setPoints(id, 1);
    EXPECT_THROW(recordBytes(hand, 412), qal::base::EVectorMaxSizeExceed);
}

TEST(ChineseHandResultsRecord, PointsLookupAndRunningTotals)
{
    CChineseHandResults empty;
    EXPECT_EQ(empty.pointsOf(1), 0);

    CChineseHandResults totals(1);
    totals.setPoints(2, 5);
    totals.setPoints(3, -1);
    totals.setPoints(2, 6); // overwrites
    EXPECT_EQ(totals.pointsOf(2), 6);
    EXPECT_EQ(totals.pointsOf(9), 0);

    CChineseHandResults hand(4);
    hand.setPoints(1, 10);
    hand.setPoints(2, -2);
    totals.addResults(hand);
    EXPECT_EQ(totals.handNumber, 1);
    const std::vector<CChineseHandResults::TPlayerPoints> expected{{2, 4}, {3, -1}, {1, 10}};
    EXPECT_EQ(totals.playerPoints, expected);

    totals.addResults(totals);
    const std::vector<CChineseHandResults::TPlayerPoints> doubled{{2, 8}, {3, -2}, {1, 20}};
    EXPECT_EQ(totals.playerPoints, doubled);
}

} // namespace
