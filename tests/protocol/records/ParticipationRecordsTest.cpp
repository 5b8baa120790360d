#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/ParticipationInfo.h"
#include "protocol/records/ParticipationInfoDataBase.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using Vivor::CParticipationInfo;
using Vivor::CParticipationInfoDataBase;

namespace {

// Bytes the statistics word takes at a version.
std::uint64_t statWidth(std::uint32_t version)
{
    return version >= 397 ? 4 : version >= 374 ? 18 : version >= 323 ? 16 : 14;
}

TEST(ParticipationInfoStats, StatisticsWordTakesItsWidthByVersion)
{
    struct SRow
    {
        std::uint32_t version;
        const char* tail; // the statistics bytes, then the seat-result count 00
    };
    const SRow rows[] = {
        {396, "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"},
        {397, "FF FF 03 00 00"},
        {322, "01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"},
        {373, "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"},
    };
    CParticipationInfo record;
    record.statFlags = 0x3FFFFu;
    const CParticipationInfo zero;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = recordBytes(record, row.version);
        ASSERT_EQ(record.serializedSize(row.version), bytes.size());
        // The width does not depend on the bits set.
        EXPECT_EQ(recordBytes(zero, row.version).size(), bytes.size());
        const std::size_t tailSize = statWidth(row.version) + 1;
        const TBytes tail(bytes.end() - static_cast<std::ptrdiff_t>(tailSize), bytes.end());
        EXPECT_EQ(hexText(tail), row.tail);
    }
}

TEST(ParticipationInfoStats, ReadingOlderVersionsClearsTheBitsTheyLackAndKeepsTheHighBits)
{
    struct SRow
    {
        std::uint32_t version;
        std::uint32_t expected;
    };
    // Source bits 0..17 and 20; the target starts with every bit set.
    const SRow rows[] = {
        {322, 0xFFFC3FFFu}, // 14..17 cleared, 18..31 kept
        {373, 0xFFFCFFFFu}, // 16, 17 cleared
        {396, 0xFFFFFFFFu}, // 0..17 received, 18..31 kept
        {397, 0x0013FFFFu}, // the whole word replaced: bit 20 travels
    };
    CParticipationInfo source;
    source.statFlags = 0x3FFFFu | (1u << 20);
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        CParticipationInfo target;
        target.statFlags = 0xFFFFFFFFu;
        ASSERT_TRUE(readsCompletely(target, recordBytes(source, row.version), row.version));
        EXPECT_EQ(target.statFlags, row.expected);
    }
    // A zero byte clears a bit that was set.
    CParticipationInfo cleared;
    cleared.statFlags = 0x3u;
    CParticipationInfo target;
    target.statFlags = 0x2FFFFu;
    ASSERT_TRUE(readsCompletely(target, recordBytes(cleared, 380), 380));
    EXPECT_EQ(target.statFlags, 0x3u);
}

TEST(ParticipationInfoWire, GatedBlockAndJackpotsFollowTheirVersions)
{
    CParticipationInfo record;
    record.jackpotPotAmountX100 = 5;
    record.jackpotRakeAmountX100 = 6;
    record.jackpotFeeFromWinningAmount = 1;
    record.governmentFee = 2;
    record.betOnPreflop = 3;
    record.insuranceFee = 4;
    record.isStraddle = true;
    record.rank = 7;
    record.potId = 8;
    struct SRow
    {
        std::uint32_t version;
        std::uint64_t extraBytes; // over the size at version 188, the statistics aside
    };
    // Each money amount below 32 is one byte; the straddle flag one byte;
    // rank one varint byte; potId four bytes; each jackpot one varint byte.
    const SRow rows[] = {{188, 0}, {189, 1}, {200, 2}, {254, 2}, {255, 4}, {285, 8},
                         {311, 11}, {375, 12}, {405, 16}};
    const std::uint64_t base = record.serializedSize(188) - statWidth(188);
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        EXPECT_EQ(record.serializedSize(row.version), base + row.extraBytes + statWidth(row.version));
        CParticipationInfo back;
        back.jackpotPotAmountX100 = 99;
        back.governmentFee = 99;
        back.potId = 99;
        back.isStraddle = true;
        ASSERT_TRUE(readsCompletely(back, recordBytes(record, row.version), row.version));
        EXPECT_EQ(back.jackpotPotAmountX100, row.version >= 255 ? 5 : 0);
        EXPECT_EQ(back.governmentFee, row.version >= 200 ? 2 : 0);
        EXPECT_EQ(back.isStraddle, row.version >= 311);
        EXPECT_EQ(back.potId, row.version >= 405 ? 8u : 0u);
    }
}

TEST(ParticipationInfoWire, SeatResultListLimit)
{
    CParticipationInfo record;
    record.callbreak.resize(10001);
    EXPECT_THROW(recordBytes(record, 412), qal::base::EVectorMaxSizeExceed);
    record.callbreak.resize(10000);
    EXPECT_EQ(recordBytes(record, 412).size(), record.serializedSize(412));
}

TEST(ParticipationInfoDump, FreshRecordAtAndBelowThePotIdVersion)
{
    const CParticipationInfo record;
    const std::string common =
        "CParticipationInfo( plId=0, plEntryIdx=0, bet=0, pot=0, isOut=false, outRnd=0, rake=0, ratePoints=0, "
        "jackpotPotAmountX100=0, jackpotRakeAmountX100=0, lastCashAmount=0, lastCashValid=0, firstCashAmount=0, "
        "isWin=false, cardsShown=false, isAway=false, isSB=false, isBB=false, isStraddle=false, scorePoints=0, "
        "wonPoints=0, totalPoints=0, loginSessionId=0, extras=0, jackpotFeeFromWinningAmount=0, governmentFee=0, "
        "betOnPreflop=0, betOnFlop=0, betOnTurn=0, betOnRiver=0, insuranceFee=0, insuranceClaim=0, rank=0";
    EXPECT_EQ(record.dump(405), common + ", potId=0, {} )");
    EXPECT_EQ(record.dump(404), common + ", {} )");
}

TEST(ParticipationInfoDump, StatisticsPiecesCardsAndSeatResults)
{
    CParticipationInfo record;
    record.rake = 1500;
    record.ratePoints = -250;
    record.lastCashValid = true;
    record.statFlags = CParticipationInfo::kStatVpip | (1u << 9) | (1u << 16) | (1u << 17) | (1u << 25);
    record.cards.setCards({51, 34, -1});
    Vivor::CallBreakSeatResult seat;
    seat.pointsX10 = 25;
    seat.winAmount = -4;
    record.callbreak = {seat, Vivor::CallBreakSeatResult()};
    const std::string text = record.dump(412).c_str();
    EXPECT_NE(text.find(", rake=1.5, ratePoints=-0.25,"), std::string::npos) << text;
    EXPECT_NE(text.find(", lastCashValid=1,"), std::string::npos) << text;
    EXPECT_NE(text.find(", potId=0, isVpip=true, cbet=false/true, ats=true/true, {As 10h ##}, callbreak=["
                        "CallBreakSeatResult( pointsX10=25 numDeclaredTricks=0 numTakenTricks=0 winAmount=-4 "
                        "rank=0) CallBreakSeatResult( pointsX10=0 numDeclaredTricks=0 numTakenTricks=0 "
                        "winAmount=0 rank=0) ] )"),
              std::string::npos)
        << text;
}

TEST(ParticipationInfoDataBase, EmptyRecordIs47BytesAtEveryVersion)
{
    const CParticipationInfoDataBase record;
    const TBytes bytes = recordBytes(record, 412);
    EXPECT_EQ(bytes.size(), 47u);
    EXPECT_EQ(record.serializedSize(412), 47u);
    for (std::uint32_t version : {0u, 185u, 300u, 0xFFFFFFFFu})
        EXPECT_EQ(hexText(recordBytes(record, version)), hexText(bytes)) << version;
}

TEST(ParticipationInfoDataBase, LongTextTakesTheLongPrefixAndRoundTrips)
{
    CParticipationInfoDataBase record;
    record.highComb = std::string(0x8000, 'x');
    record.outRnd = 0x1FF; // the low byte travels
    EXPECT_EQ(record.serializedSize(412), 47u + 0x8000 + 2);
    CParticipationInfoDataBase back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(record, 412), 412));
    EXPECT_EQ(back.highComb, record.highComb);
    EXPECT_EQ(back.outRnd, 0xFFu);
    EXPECT_FALSE(back == record);
    back.outRnd = record.outRnd;
    EXPECT_TRUE(back == record);
}

TEST(ParticipationInfoDataBase, Dump)
{
    CParticipationInfoDataBase record;
    record.id = 1;
    record.cards = "As;Kd";
    record.rake = 1500;
    record.bet = -3;
    record.isWin = true;
    record.highComb = "pair";
    EXPECT_EQ(record.dump(412),
              "CParticipationInfoDataBase( id=1, gId=0, tId=0, plId=0, cards=As;Kd, bet=-3, pot=0, isOut=false, "
              "outRnd=0, isWin=true, rake=1.5, highComb=pair, lowComb=, cardsShown=false, stackAtHandEnd=0, "
              "plEntryIdx=0, loginSessionId=0, scorePoints=0, wonPoints=0, totalPoints=0, extras=0, potId=0, "
              "pitId=0 )");
}

} // namespace
