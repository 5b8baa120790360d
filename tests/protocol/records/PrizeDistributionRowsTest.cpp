// Prize rows and future prize rows: version gates, the percent texts of older
// peers, log texts and the row order.

#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/TournamentFuturePrizeDistribution.h"
#include "protocol/records/TournamentPrizeDistribution.h"
#include "protocol/text/PercentText.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <stdexcept>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

void fillRow(CTournamentPrizeDistribution& r)
{
    r.placeFrom = 3;
    r.placeTo = 5;
    r.mainPrizeAmount = 2500;
    r.mainPrizePercent = 0.125;
    r.secondPrizeAmount = -40;
    r.secondPrizePercent = 0.25;
    r.satteliteTicket = true;
    r.specialPrize = true;
    r.payed = true;
    r.fiftyFiftyPrizePer100Chips = 500;
    r.shootoutRound = 200;
    r.secondPrizeHasToken = true;
    r.tokenPrize = true;
    r.secondPrizeHasGrantTicket = true;
}

void fillFutureRow(CTournamentFuturePrizeDistribution& r)
{
    r.playersFrom = 21;
    r.playersTo = 30;
    r.numPrizePlaces = 6;
    r.numTicketPlacesFrom = 2;
    r.numTicketPlacesTo = 3;
}

class PrizeRowSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(PrizeRowSweep, GatesRoundTripsSizesAndTruncation)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    PrizeRows, PrizeRowSweep,
    ::testing::Values(makeRecordSweep<CTournamentPrizeDistribution>("CTournamentPrizeDistribution", fillRow,
                                                                    {237, 242, 252, 348}),
                      makeRecordSweep<CTournamentFuturePrizeDistribution>("CTournamentFuturePrizeDistribution",
                                                                          fillFutureRow, {})),
    [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

TEST(PrizeRowWire, PercentIsTextBelow348)
{
    CTournamentPrizeDistribution r;
    r.mainPrizePercent = 0.125;
    // placeFrom, placeTo, mainPrizeAmount, then the percent.
    const std::string at347 = hexText(recordBytes(r, 347));
    const std::string at348 = hexText(recordBytes(r, 348));
    EXPECT_EQ(at347.substr(0, 44), "00 00 00 00 00 00 00 00 00 04 00 31 32 2E 35");
    EXPECT_EQ(at348.substr(0, 50), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 C0 3F");
    // The zero second percent is "0.0" below 348.
    EXPECT_NE(at347.find("00 03 00 30 2E 30 00 00 00"), std::string::npos);
    EXPECT_EQ(r.serializedSize(347), recordBytes(r, 347).size());
}

TEST(PrizeRowWire, PercentTextKeepsOneDecimalOfThePercentage)
{
    CTournamentPrizeDistribution r;
    r.mainPrizePercent = 0.12345;
    CTournamentPrizeDistribution back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(r, 300), 300));
    EXPECT_DOUBLE_EQ(back.mainPrizePercent, 0.123);
}

// The percent texts never take the locale's decimal comma.
TEST(PrizeRowWire, PercentTextIgnoresTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(percentToText(0.125, 1), "12.5");
    EXPECT_DOUBLE_EQ(percentFromText("12.5"), 0.125);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(PrizeRowWire, PercentTextConversions)
{
    EXPECT_EQ(percentToText(0.25, 1), "25.0");
    EXPECT_EQ(percentToText(0.25, 0), "25.0");
    EXPECT_EQ(percentToText(0.0125, 2), "1.25");
    EXPECT_DOUBLE_EQ(percentFromText(""), 0.0);
    EXPECT_DOUBLE_EQ(percentFromText("25.0"), 0.25);
    EXPECT_THROW(percentFromText("abc"), qal::base::EConversionException);
}

TEST(PrizeRowWire, FlagsAbsentBelowTheirVersions)
{
    CTournamentPrizeDistribution r;
    fillRow(r);
    struct SCase
    {
        std::uint32_t version;
        bool token;
        bool tokenPrize;
        bool grantTicket;
    };
    const SCase cases[] = {{236, false, false, false}, {237, true, false, false}, {242, true, true, false},
                           {251, true, true, false},   {252, true, true, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.version);
        CTournamentPrizeDistribution back;
        fillRow(back);
        ASSERT_TRUE(readsCompletely(back, recordBytes(r, c.version), c.version));
        EXPECT_EQ(back.secondPrizeHasToken, c.token);
        EXPECT_EQ(back.tokenPrize, c.tokenPrize);
        EXPECT_EQ(back.secondPrizeHasGrantTicket, c.grantTicket);
    }
}

TEST(PrizeRowWire, ShootoutRoundIsVariableLength)
{
    CTournamentPrizeDistribution r;
    r.shootoutRound = 100;
    const std::size_t small = recordBytes(r, 400).size();
    r.shootoutRound = 200;
    EXPECT_EQ(recordBytes(r, 400).size(), small + 1);
    EXPECT_EQ(r.serializedSize(400), small + 1);
}

TEST(PrizeRowText, DefaultAndFilled)
{
    const CTournamentPrizeDistribution empty;
    EXPECT_EQ(empty.dump(0), "CTournamentPrizeDistribution( placeFrom=0 placeTo=0 mainPrizeAmount=0 mainPrizePercent=0 "
                             "secondPrizeAmount=0 secondPrizePercent=0 satteliteTicket=0 specialPrize=0 payed=0 "
                             "fiftyFiftyPrizePer100Chips=0 shootoutRound=0 secondPrizeHasToken=0 "
                             "secondPrizeHasGrantTicket=0 tokenPrize=0 )");
    CTournamentPrizeDistribution r;
    fillRow(r);
    EXPECT_EQ(r.dump(0), "CTournamentPrizeDistribution( placeFrom=3 placeTo=5 mainPrizeAmount=2500 "
                         "mainPrizePercent=0.125 secondPrizeAmount=-40 secondPrizePercent=0.25 satteliteTicket=1 "
                         "specialPrize=1 payed=1 fiftyFiftyPrizePer100Chips=500 shootoutRound=200 "
                         "secondPrizeHasToken=1 secondPrizeHasGrantTicket=1 tokenPrize=1 )");
}

TEST(FuturePrizeRow, WireAndText)
{
    CTournamentFuturePrizeDistribution r;
    fillFutureRow(r);
    r.playersTo = CTournamentFuturePrizeDistribution::kUnbounded;
    EXPECT_EQ(hexText(recordBytes(r, 0)), "15 00 00 00 FF FF FF FF 06 00 00 00 02 00 00 00 03 00 00 00");
    EXPECT_EQ(r.serializedSize(0), 20u);
    EXPECT_EQ(r.dump(0), "CTournamentFuturePrizeDistribution(playersFrom=21,playersTo=4294967295,numPrizePlaces=6,"
                         "numTicketPlacesFrom=2,numTicketPlacesTo=3,)");
}

TEST(PrizeRowOrder, PlaceFromThenLargerPrizeFirst)
{
    auto row = [](std::uint32_t from, long long amount) {
        CTournamentPrizeDistribution r;
        r.placeFrom = from;
        r.placeTo = from;
        r.mainPrizeAmount = amount;
        return r;
    };
    std::vector<CTournamentPrizeDistribution> rows = {row(2, 10), row(0, -5), row(0, 30), row(1, 0)};
    std::sort(rows.begin(), rows.end(), prizeRowLess);
    EXPECT_EQ(rows[0].mainPrizeAmount, 30);
    EXPECT_EQ(rows[1].mainPrizeAmount, -5);
    EXPECT_EQ(rows[2].placeFrom, 1u);
    EXPECT_EQ(rows[3].placeFrom, 2u);
}

} // namespace
