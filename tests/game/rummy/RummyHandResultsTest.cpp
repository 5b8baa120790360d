// The record of one rummy deal's outcome: wire form with its version gate,
// dump, lookups and reading into a used record.

#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "game/rummy/RummyHandResults.h"
#include "protocol/records/RecordWire.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace rummyhandresultstest {
namespace {

constexpr int k7h = 22;

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

void fillResults(CRummyHandResults& results)
{
    results.handNumber = 3;
    results.wildJoker = k7h;
    results.setSeatResult(2, 80, -5, 50, CRummyHandResults::kLost);
    results.setSeatResult(0, -5, 120, -(1LL << 30), CRummyHandResults::kWon);
    results.seatResults[2].lostBatch = true;
}

TEST(RummyHandResults, VersionGate)
{
    sweepVersionGates(makeRecordSweep<CRummyHandResults>("CRummyHandResults", fillResults,
                                                         {kRummyResultsWildJokerSinceVersion}));
}

TEST(RummyHandResults, WireFormPutsWonBeforeScore)
{
    CRummyHandResults results(1, k7h);
    results.setSeatResult(2, 80, -5, 50, CRummyHandResults::kLost);
    results.seatResults[2].lostBatch = true;
    const TBytes funds = writtenBytes(kFullProtocolVersion, [](CBinaryOutStream& out) { wire::money().write(out, 50); });
    const TBytes expected = concatBytes(concatBytes(fromHex("01 16 01 02 FB FF 50 00"), funds), fromHex("01 01"));
    EXPECT_EQ(hexText(recordBytes(results, kFullProtocolVersion)), hexText(expected));
}

TEST(RummyHandResults, BeforeVersion368TheWildJokerStaysBehind)
{
    CRummyHandResults source;
    fillResults(source);
    const TBytes bytes = recordBytes(source, 367);
    EXPECT_EQ(bytes.size() + 1, recordBytes(source, 368).size());

    CRummyHandResults back(9, 40);
    ASSERT_TRUE(readsCompletely(back, bytes, 367));
    EXPECT_EQ(back.wildJoker, -1);
    EXPECT_EQ(back.handNumber, 3);
    EXPECT_EQ(back.seatResults, source.seatResults);
    EXPECT_EQ(back.seatResult(0).score, -5);
    EXPECT_EQ(back.seatResult(2).won, -5);
    EXPECT_EQ(text(back.dump(367)).find("wildJoker"), std::string::npos);
}

TEST(RummyHandResults, Dump)
{
    EXPECT_EQ(text(CRummyHandResults(4, -1).dump(kFullProtocolVersion)),
              "CRummyHandResults( handNumber=4, wildJoker=## )");
    EXPECT_EQ(text(CRummyHandResults(4, -1).dump(367)), "CRummyHandResults( handNumber=4 )");

    CRummyHandResults results;
    fillResults(results);
    EXPECT_EQ(text(results.dump(kFullProtocolVersion)),
              "CRummyHandResults( handNumber=3, wildJoker=7h"
              ", [seat=0, type=0, score=-5, won=120, funds=-1073741824, lostBatch=0]"
              ", [seat=2, type=1, score=80, won=-5, funds=50, lostBatch=1] )");
}

TEST(RummyHandResults, SeatWithoutEntryIsStillPlaying)
{
    CRummyHandResults results;
    const CRummyHandResults::SeatResult missing = results.seatResult(4);
    EXPECT_EQ(missing.type, CRummyHandResults::kStillPlaying);
    EXPECT_EQ(missing.score, 0);
    EXPECT_FALSE(missing.lostBatch);
    EXPECT_TRUE(results.seatResults.empty());

    results.seatResults[4].lostBatch = true;
    results.setSeatResult(4, 1, 2, 3, CRummyHandResults::kMiddleDrop);
    EXPECT_FALSE(results.seatResult(4).lostBatch);
    EXPECT_EQ(results.seatResult(4).type, CRummyHandResults::kMiddleDrop);
}

TEST(RummyHandResults, ReadReplacesTheEntriesOfAUsedRecord)
{
    CRummyHandResults source(2, 5);
    source.setSeatResult(1, 10, 20, 30, CRummyHandResults::kWon);
    CRummyHandResults used;
    fillResults(used);
    ASSERT_TRUE(readsCompletely(used, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(used, source);
}

TEST(RummyHandResults, EqualityLooksAtEveryField)
{
    CRummyHandResults a;
    fillResults(a);
    CRummyHandResults b = a;
    EXPECT_EQ(a, b);
    b.wildJoker = 23;
    EXPECT_NE(a, b);
    b = a;
    b.seatResults[0].lostBatch = true;
    EXPECT_NE(a, b);
}

} // namespace
} // namespace rummyhandresultstest
