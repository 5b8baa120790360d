// Insurance and run-it-twice offers and the insurance history line: the wire
// layouts chosen by version and offer type, the one-byte list counts, the
// rounding of the insurance amounts and the log texts.

#include "support/RecordHarness.h"

#include "base/errors/Exception.h"
#include "protocol/records/InsuranceHistoryInfo.h"
#include "protocol/records/InsuranceOffer.h"
#include "protocol/records/RunItTwiceOffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace offerrecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

constexpr int kAceOfSpades = 51;
constexpr int kKingOfDiamonds = 45;

CInsuranceOffer fullOffer()
{
    CInsuranceOffer offer(2, 1, 500, {kAceOfSpades, kKingOfDiamonds}, 40, 0.5);
    offer.bet = 100;
    offer.timeout = 15;
    offer.seats = {{2, 0.75f, 0}, {5, 0.25f, 2}};
    return offer;
}

TEST(InsuranceOfferWire, ShortOfferIsSixBytes)
{
    CInsuranceOffer offer(3, 1000000);
    offer.timeout = 20;
    const TBytes bytes = recordBytes(offer, 354);
    EXPECT_EQ(hexText(bytes), "02 03 40 12 7A 14");
    EXPECT_EQ(offer.serializedSize(354), 6u);

    // Only the short members are read; the others keep what they held.
    CInsuranceOffer back = fullOffer();
    ASSERT_TRUE(readsCompletely(back, bytes, 354));
    EXPECT_EQ(back.type, CInsuranceOffer::kShortOffer);
    EXPECT_EQ(back.favSeatIdx, 3u);
    EXPECT_EQ(back.pot, 1000000);
    EXPECT_EQ(back.timeout, 20u);
    EXPECT_EQ(back.potIdx, 1u);
    EXPECT_EQ(back.turn, 40);
    EXPECT_EQ(back.outs.size(), 2u);
}

TEST(InsuranceOfferWire, DefaultOfferByVersion)
{
    const CInsuranceOffer offer;
    struct SRow
    {
        std::uint32_t version;
        const char* bytes;
    };
    const SRow rows[] = {
        // Before 354 there is no type and the layout is always the full one.
        {353, "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {354, "00"},
        {kFullProtocolVersion, "00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = recordBytes(offer, row.version);
        EXPECT_EQ(hexText(bytes), row.bytes);
        EXPECT_EQ(offer.serializedSize(row.version), bytes.size());
    }
    EXPECT_EQ(offer.serializedSize(353), 16u);
    EXPECT_EQ(offer.serializedSize(354), 1u);
}

TEST(InsuranceOfferWire, OlderStreamGivesTypeZeroAndTheFullLayout)
{
    const CInsuranceOffer sent = fullOffer();
    CInsuranceOffer back;
    back.type = CInsuranceOffer::kShortOffer;
    ASSERT_TRUE(readsCompletely(back, recordBytes(sent, 353), 353));
    EXPECT_EQ(back.type, CInsuranceOffer::kNoType);
    CInsuranceOffer expected = sent;
    expected.type = CInsuranceOffer::kNoType;
    EXPECT_EQ(back, expected);
}

TEST(InsuranceOfferWire, FullOfferBytes)
{
    CInsuranceOffer offer(2, 1, 500, {kAceOfSpades, kKingOfDiamonds}, 40, 0.5);
    offer.bet = 10;
    offer.timeout = 200; // two varint bytes
    offer.seats = {{5, 0.5f, 2}};
    EXPECT_EQ(hexText(recordBytes(offer, 354)),
              "01 02 01 "                // type, favourite seat, pot index
              "54 0F 00 "                // pot 500
              "C8 01 "                   // timeout 200
              "48 01 00 0A "             // turn 40, bet 10
              "00 00 00 00 00 00 E0 3F " // maxPotPart 0.5
              "02 33 2D "                // outs As, Kd
              "01 05 00 00 00 00 00 00 E0 3F 02"); // seats
    EXPECT_EQ(offer.serializedSize(354), recordBytes(offer, 354).size());
}

TEST(InsuranceOfferWire, WinChanceTravelsAsTheWidenedFloat)
{
    CInsuranceOffer offer(1, 0, 10, {}, 0, 0.0);
    offer.seats = {{4, 0.35f, 1}};
    const TBytes bytes = recordBytes(offer, 354);
    ASSERT_EQ(bytes.size(), offer.serializedSize(354));
    // The double sits between the seat index and the seat's outs at the end.
    double sent = 0.0;
    std::memcpy(&sent, bytes.data() + bytes.size() - 9, sizeof sent);
    EXPECT_EQ(sent, static_cast<double>(0.35f));
    EXPECT_NE(sent, 0.35);

    CInsuranceOffer back;
    ASSERT_TRUE(readsCompletely(back, bytes, 354));
    ASSERT_EQ(back.seats.size(), 1u);
    EXPECT_EQ(back.seats[0].win, 0.35f);
}

TEST(InsuranceOfferWire, OtherTypesAreTheTypeByteAlone)
{
    CInsuranceOffer offer = fullOffer();
    offer.type = 7;
    const TBytes bytes = recordBytes(offer, 354);
    EXPECT_EQ(hexText(bytes), "07");
    EXPECT_EQ(offer.serializedSize(354), 1u);

    CInsuranceOffer back;
    CWireInput input(fromHex("07 09 09 09"), 354);
    back.read(input.in());
    EXPECT_EQ(input.bytesRead(), 1u);
    EXPECT_EQ(back.type, 7u);
    EXPECT_EQ(back.favSeatIdx, CInsuranceOffer::kNoSeat);
}

TEST(InsuranceOfferWire, LayoutFollowsTheTypeByteOnTheWire)
{
    // A type whose low byte is 1 goes out as a full offer, so that what is
    // written can be read back.
    CInsuranceOffer offer = fullOffer();
    offer.type = 0x101;
    const TBytes bytes = recordBytes(offer, 354);
    EXPECT_EQ(offer.serializedSize(354), bytes.size());
    CInsuranceOffer back;
    ASSERT_TRUE(readsCompletely(back, bytes, 354));
    EXPECT_EQ(back.type, CInsuranceOffer::kFullOffer);
    EXPECT_EQ(back.outs, offer.outs);
    EXPECT_EQ(back.seats, offer.seats);
}

TEST(InsuranceOfferWire, ListCountsAreOneByte)
{
    CInsuranceOffer offer(1, 0, 10, std::vector<std::int32_t>(255, -1), 0, 0.0);
    const TBytes bytes = recordBytes(offer, 354);
    CInsuranceOffer back;
    ASSERT_TRUE(readsCompletely(back, bytes, 354));
    EXPECT_EQ(back.outs.size(), 255u) << "a count byte of 255 is 255, never -1";
    EXPECT_EQ(back.outs.front(), -1);

    // Reading resizes the lists to their counts.
    CInsuranceOffer longer = fullOffer();
    longer.outs.assign(9, 3);
    longer.seats.resize(6);
    ASSERT_TRUE(readsCompletely(longer, recordBytes(fullOffer(), 354), 354));
    EXPECT_EQ(longer.outs.size(), 2u);
    EXPECT_EQ(longer.seats.size(), 2u);
}

TEST(InsuranceOfferWire, ListsBeyondOneCountByteAreRefusedBeforeTheyAreWritten)
{
    struct SRow
    {
        const char* name;
        std::size_t outs;
        std::size_t seats;
        const char* message;
    };
    const SRow rows[] = {
        {"outs", 256, 0, "Vector size too long: write 256 of 255"},
        {"seats", 0, 300, "Vector size too long: write 300 of 255"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CInsuranceOffer offer(1, 0, 10, std::vector<std::int32_t>(row.outs, 0), 0, 0.0);
        offer.seats.resize(row.seats);
        std::vector<std::uint8_t> memory(2048, 0xAA);
        CBinaryOutStream out(memory.data(), memory.size(), 354);
        try {
            offer.write(out);
            ADD_FAILURE() << "written";
        } catch (const qal::base::EVectorMaxSizeExceed& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
        // Type, seat, pot index, pot, timeout, turn, bet and the double: 15
        // bytes; the outs list takes 1 more when the seats are refused.
        EXPECT_EQ(out.bytesWritten(), row.outs > 0 ? 15u : 16u);
    }

    CRunItTwiceOffer twice(0, 1, std::vector<std::int32_t>(256, 0));
    EXPECT_THROW(recordBytes(twice, 354), qal::base::EVectorMaxSizeExceed);
}

TEST(InsuranceOfferAmounts, RoundingKeepsAFractionOfAtMostOneTenth)
{
    struct SRow
    {
        double value;
        long long rounded;
    };
    const SRow rows[] = {
        {2.05, 2}, {2.2, 3}, {5.0, 5}, {0.1, 0}, {-1.5, -1},
        // The test is made on the double's exact fraction.
        {2.1, 3}, {10.1, 10},
        {12.5, 13}, {0.0, 0}, {-0.05, 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CInsuranceOffer::roundAmount(true, row.value), row.rounded);
    }
    EXPECT_EQ(CInsuranceOffer::roundAmount(false, 2.9), 2);
    EXPECT_EQ(CInsuranceOffer::roundAmount(false, -2.9), -2);
}

TEST(InsuranceOfferAmounts, ValuesBeyondTheAmountRangeSaturate)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CInsuranceOffer::roundAmount(true, kNaN), 0);
    EXPECT_EQ(CInsuranceOffer::roundAmount(true, kInf), std::numeric_limits<long long>::max());
    EXPECT_EQ(CInsuranceOffer::roundAmount(true, -kInf), std::numeric_limits<long long>::min());
    EXPECT_EQ(CInsuranceOffer::roundAmount(false, 1e300), std::numeric_limits<long long>::max());
    // A zero odds makes the quotient infinite.
    CInsuranceOffer offer = fullOffer();
    EXPECT_EQ(offer.secureAmount(0.0), std::numeric_limits<long long>::max());
}

TEST(InsuranceOfferAmounts, Formulas)
{
    CInsuranceOffer offer;
    offer.pot = 1000;
    offer.bet = 300;
    offer.turn = 50;
    offer.maxPotPart = 0.5;

    EXPECT_EQ(offer.secureAmount(4.0), 75);
    EXPECT_EQ(offer.secureAmount(7.0), 43); // 42.86
    EXPECT_EQ(offer.secureAmount(2.95), 102); // 101.69

    // min(1000 * 0.5 - 50, 1000 / odds)
    EXPECT_EQ(offer.maxAmount(2.0), 450);
    EXPECT_EQ(offer.maxAmount(4.0), 250);
    EXPECT_EQ(offer.maxAmount(3.0), 334); // 333.33
    offer.maxPotPart = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(offer.maxAmount(2.0), 500) << "a NaN cap gives way to pot / odds";
    offer.maxPotPart = 0.5;

    EXPECT_EQ(offer.turnCoverAmount(true, 4.0, 99.0), 13); // 12.5
    EXPECT_EQ(offer.turnCoverAmount(false, 4.0, 2.0), 19); // 3 * 50 / 4 / 2 = 18.75
    EXPECT_EQ(offer.turnCoverAmount(false, 5.0, 4.0), 13); // 5 * 50 / 5 / 4 = 12.5
    EXPECT_EQ(offer.turnCoverAmount(false, 20.0, 3.0), 4); // 4 * 50 / 20 / 3 = 3.33
    EXPECT_EQ(offer.turnCoverAmount(false, 25.0, 4.0), 3); // 5 * 50 / 25 / 4 = 2.5
    EXPECT_EQ(offer.turnCoverAmount(false, 50.0, 100.0), 1); // 101 * 50 / 50 / 100 = 1.01

    EXPECT_EQ(offer.coverAmount(true, 999, 4.0), 0);
    EXPECT_EQ(offer.coverAmount(true, -5, 0.5), 0);
    EXPECT_EQ(offer.coverAmount(false, 150, 4.0), 50);
    EXPECT_EQ(offer.coverAmount(false, 151, 4.0), 51); // 50.25
    EXPECT_EQ(offer.coverAmount(false, 150, 8.0), 25);
}

TEST(InsuranceOfferText, DefaultAndFilled)
{
    EXPECT_EQ(text(CInsuranceOffer().dump(412)),
              "InsuranceOffer( type=0, favSeatIdx=255, potIdx=0, pot=0, timeout=0, turn=0, bet=0, maxPotPart=0, "
              "outs=, seats=[]");
    CInsuranceOffer offer = fullOffer();
    offer.pot = -5;
    const std::string expected = "InsuranceOffer( type=1, favSeatIdx=2, potIdx=1, pot=-5, timeout=15, turn=40, "
                                 "bet=100, maxPotPart=0.5, outs=As;Kd, seats=[( idx=2, win=0.75, outs=0) "
                                 "( idx=5, win=0.25, outs=2) ]";
    EXPECT_EQ(text(offer.dump(412)), expected);
    EXPECT_EQ(text(offer.dump(300)), expected) << "the text does not follow the version";
}

TEST(InsuranceOfferEquality, EveryMemberCounts)
{
    const CInsuranceOffer base = fullOffer();
    EXPECT_EQ(base, fullOffer());
    CInsuranceOffer changed = base;
    changed.seats[1].win = 0.26f;
    EXPECT_NE(base, changed);
    changed = base;
    changed.outs.back() = 0;
    EXPECT_NE(base, changed);
    changed = base;
    changed.timeout = 1;
    EXPECT_NE(base, changed);

    CInsuranceOffer notANumber = base;
    notANumber.maxPotPart = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(notANumber, notANumber);
}

TEST(RunItTwiceOffer, WireTextAndEquality)
{
    CRunItTwiceOffer offer(1, -5, {kAceOfSpades});
    offer.timeout = 10;
    offer.seats = {{1, 0.5f, 1}};
    const TBytes bytes = recordBytes(offer, 200);
    EXPECT_EQ(hexText(bytes), "01 25 0A 01 33 01 01 00 00 00 00 00 00 E0 3F 01");
    EXPECT_EQ(offer.serializedSize(200), 16u);
    EXPECT_EQ(hexText(recordBytes(offer, 412)), hexText(bytes));
    EXPECT_EQ(text(offer.dump(412)),
              "RunItTwiceOffer( favSeatIdx=1, pot=-5, timeout=10, outs=As, seats=[( idx=1, win=0.5, outs=1) ]");
    EXPECT_EQ(text(CRunItTwiceOffer().dump(412)), "RunItTwiceOffer( favSeatIdx=255, pot=0, timeout=0, outs=, seats=[]");

    CRunItTwiceOffer back;
    ASSERT_TRUE(readsCompletely(back, bytes, 200));
    EXPECT_EQ(back, offer);
    back.seats[0].outs = 2;
    EXPECT_NE(back, offer);
}

TEST(RunItTwiceOffer, ChanceBeyondFloatRangeReadsAsInfinity)
{
    CRunItTwiceOffer offer(1, 0, {});
    offer.seats = {{1, 0.5f, 1}, {2, 0.5f, 1}};
    TBytes bytes = recordBytes(offer, 412);
    // Seat entries start after the seat, pot, timeout and two count bytes.
    const double huge[] = {1e300, -1e300};
    std::memcpy(bytes.data() + 6, &huge[0], sizeof(double));
    std::memcpy(bytes.data() + 16, &huge[1], sizeof(double));
    CRunItTwiceOffer back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.seats[0].win, std::numeric_limits<float>::infinity());
    EXPECT_EQ(back.seats[1].win, -std::numeric_limits<float>::infinity());
}

TEST(InsuranceHistoryInfo, WireAndText)
{
    CInsuranceHistoryInfo info;
    EXPECT_EQ(info.serializedSize(412), 24u) << "18 bytes and six one-byte amounts";
    info.plId = 7;
    info.plEntryIdx = 257; // its low byte travels
    info.potIdx = 1;
    info.pot = 1000;
    info.bet = 200;
    info.fee = 30;
    info.minFee = 2;
    info.subFee = -5;
    info.claim = 0;
    info.outs = 8;
    info.selOuts = 4;
    info.odds = 1.5;
    info.round = 2;
    info.retainFavor = true;
    const TBytes bytes = recordBytes(info, 412);
    EXPECT_EQ(hexText(bytes), "07 00 00 00 01 01 48 1F 00 48 06 00 1E 02 25 00 08 04 "
                              "00 00 00 00 00 00 F8 3F 02 01");
    EXPECT_EQ(info.serializedSize(412), bytes.size());
    EXPECT_EQ(text(info.dump(412)), "CInsuranceHistoryInfo( plId=7, plEntryIdx=257, potIdx=1, pot=1000, bet=200, "
                                    "fee=30, minFee=2, subFee=-5, claim=0, outs=8, selOuts=4, odds=1.5, round=2, "
                                    "retainFavor=1");

    CInsuranceHistoryInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 412));
    EXPECT_EQ(back.plEntryIdx, 1u);
    EXPECT_EQ(back.subFee, -5);
    EXPECT_EQ(back.odds, 1.5);
    EXPECT_TRUE(back.retainFavor);
}

std::vector<SRecordSweep> offerSweeps()
{
    std::vector<SRecordSweep> sweeps;
    sweeps.push_back(makeRecordSweep<CInsuranceOffer>(
        "FullInsuranceOffer", [](CInsuranceOffer& r) { r = fullOffer(); }, {354}));
    sweeps.push_back(makeRecordSweep<CInsuranceOffer>(
        "ShortInsuranceOffer",
        [](CInsuranceOffer& r) {
            r = CInsuranceOffer(4, 123456);
            r.timeout = 30;
        },
        {354}));
    sweeps.push_back(makeRecordSweep<CInsuranceOffer>("DefaultInsuranceOffer", [](CInsuranceOffer&) {}, {354}));
    sweeps.push_back(makeRecordSweep<CRunItTwiceOffer>(
        "RunItTwiceOffer",
        [](CRunItTwiceOffer& r) {
            r = CRunItTwiceOffer(3, 7000, {kAceOfSpades, kKingOfDiamonds, 0});
            r.timeout = 12;
            r.seats = {{3, 0.8f, 0}, {6, 0.2f, 3}};
        },
        {}));
    sweeps.push_back(makeRecordSweep<CInsuranceHistoryInfo>(
        "InsuranceHistoryInfo",
        [](CInsuranceHistoryInfo& r) {
            r.plId = 1;
            r.plEntryIdx = 2;
            r.potIdx = 3;
            r.pot = 4000000;
            r.bet = 5;
            r.fee = 6;
            r.minFee = 7;
            r.subFee = 8;
            r.claim = 9;
            r.outs = 10;
            r.selOuts = 11;
            r.odds = 12.5;
            r.round = 3;
            r.retainFavor = true;
        },
        {}));
    return sweeps;
}

class OfferRecordsSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(OfferRecordsSweep, VersionGates)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, OfferRecordsSweep, ::testing::ValuesIn(offerSweeps()),
                         [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

} // namespace
} // namespace offerrecordstest
