// The published prize tables: computed rows with their ticket cuts and the
// winner's rounding adjustment, hand-fixed rows merged over them, shootout
// cuts and the rows by entrant count.

#include "protocol/records/PrizeConfig.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/tournaments/PrizeTableComputation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vivor;

namespace {

// A config with one table "Custom": single places 0 to places-1 and one size
// range for every entrant count, with the given fractions.
CPrizeConfig customConfig(const std::vector<double>& fractions)
{
    CPrizeTable table;
    for (std::uint32_t place = 0; place < fractions.size(); ++place)
        table.placeRanges.push_back({place, place});
    table.sizeRanges = {{0, 4294967295u}};
    table.prizePercents = {fractions};
    CPrizeConfig config;
    config.prizeTables["Custom"] = table;
    config.prizeTableNames.emplace_back("Custom");
    return config;
}

// A scheduled table-kind tournament whose pool is 100 x entries.
CTournamentInfoEx tableTournament(std::uint32_t entries)
{
    CTournamentInfoEx t;
    t.prizeDistribution = 'T';
    t.prizeTableName = "Custom";
    t.buyIn = 100;
    t.numEntries = entries;
    return t;
}

CTournamentPrizeDistribution row(std::uint32_t from, std::uint32_t to, long long amount)
{
    CTournamentPrizeDistribution r;
    r.placeFrom = from;
    r.placeTo = to;
    r.mainPrizeAmount = amount;
    return r;
}

// "from-to:amount" per row, for compact comparisons.
std::string runs(const TPrizeRows& rows)
{
    std::string text;
    for (const CTournamentPrizeDistribution& r : rows) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(r.placeFrom) + "-" + std::to_string(r.placeTo) + ":" +
            std::to_string(r.mainPrizeAmount);
    }
    return text;
}

const CPrizeCalcOptions kOptions;

TEST(BuildPrizeRows, RowsThatPayNothingAreDropped)
{
    const CPrizeConfig config = customConfig({0.4, 0.3, 0.2, 0.1, 0, 0, 0, 0});
    TPrizeRows rows;
    buildPrizeRows(config, tableTournament(10), kOptions, rows, kNoTicketLimit, 0);
    EXPECT_EQ(runs(rows), "0-0:400 1-1:300 2-2:200 3-3:100");
    EXPECT_DOUBLE_EQ(rows[1].mainPrizePercent, 0.3);
}

TEST(BuildPrizeRows, SmallRoundingLeftoversGoToTheWinner)
{
    struct SCase
    {
        std::vector<double> fractions;
        const char* expected;
    };
    const SCase cases[] = {
        {{1.0 / 3, 1.0 / 3, 1.0 / 3}, "0-0:334 1-1:333 2-2:333"},
        {{0.3, 0.3, 0.381}, "0-0:319 1-1:300 2-2:381"},
        {{0.3, 0.3, 0.38}, "0-0:300 1-1:300 2-2:380"},
        {{0.3, 0.3, 0.419}, "0-0:281 1-1:300 2-2:419"},
        {{0.3, 0.3, 0.42}, "0-0:300 1-1:300 2-2:420"},
    };
    for (const SCase& c : cases) {
        TPrizeRows rows;
        buildPrizeRows(customConfig(c.fractions), tableTournament(10), kOptions, rows, kNoTicketLimit, 0);
        EXPECT_EQ(runs(rows), c.expected);
    }
}

TEST(BuildPrizeRows, FixedKindsUseOneRunOfPaidPlaces)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = tableTournament(10);
    t.prizeDistribution = 'W';
    TPrizeRows rows;
    buildPrizeRows(config, t, kOptions, rows, kNoTicketLimit, 0);
    EXPECT_EQ(runs(rows), "0-0:1000");

    t.prizeDistribution = 'D';
    t.maxPl = 1;
    buildPrizeRows(config, t, kOptions, rows, kNoTicketLimit, 0);
    EXPECT_TRUE(rows.empty());
}

// A satellite paying three tickets from the place range 0-9.
class SatelliteRows : public ::testing::Test
{
protected:
    SatelliteRows() : config(customConfig({0.1}))
    {
        config.prizeTables["Custom"].placeRanges = {{0, 9}};
        t = tableTournament(10);
        t.ticketDistribution = 'G';
        t.ticketPrice = 100;
    }

    CPrizeConfig config;
    CTournamentInfoEx t;
};

TEST_F(SatelliteRows, TicketsWithoutLeftover)
{
    t.shadowCopyPrizePool = 300;
    TPrizeRows rows;
    buildPrizeRows(config, t, kOptions, rows, kNoTicketLimit, 0);
    // 0-2 win tickets; 3-9 pays nothing and is dropped.
    EXPECT_EQ(runs(rows), "0-2:0");
    EXPECT_TRUE(rows[0].satteliteTicket);

    // A second prize keeps the run after the tickets visible.
    t.prize2 = 1000;
    t.prize2Distribution = 'P';
    t.prize2Param = 10;
    buildPrizeRows(config, t, kOptions, rows, kNoTicketLimit, 0);
    EXPECT_EQ(runs(rows), "0-2:0 3-9:0");
    EXPECT_FALSE(rows[1].satteliteTicket);
    EXPECT_EQ(rows[1].secondPrizeAmount, 100);
}

TEST_F(SatelliteRows, TicketsWithLeftover)
{
    t.shadowCopyPrizePool = 350;
    TPrizeRows rows;
    buildPrizeRows(config, t, kOptions, rows, kNoTicketLimit, 0);
    // The place after the tickets receives the pool less three ticket prices.
    EXPECT_EQ(runs(rows), "0-2:0 3-3:50");
    EXPECT_TRUE(rows[0].satteliteTicket);
    EXPECT_FALSE(rows[1].satteliteTicket);

    t.ticketLeftoverSuppressed = true;
    buildPrizeRows(config, t, kOptions, rows, kNoTicketLimit, 0);
    EXPECT_EQ(runs(rows), "0-2:0");
}

TEST_F(SatelliteRows, HandFixedRowsReserveTicketsAndCash)
{
    t.shadowCopyPrizePool = 350;
    // A hand-fixed row at place 2 takes 30: the tickets stop before it.
    TPrizeRows custom = {row(2, 2, 30)};
    TPrizeRows rows;
    prizeDistributionTable(config, t, kOptions, custom, rows);
    EXPECT_EQ(runs(rows), "0-1:0 2-2:30");
    EXPECT_TRUE(rows[0].satteliteTicket);

    custom[0].skipInTicketReserve = true;
    prizeDistributionTable(config, t, kOptions, custom, rows);
    EXPECT_EQ(runs(rows), "0-1:0 2-2:30");
}

TEST(PrizeDistributionTable, CoveredCustomRowsLeaveTheComputedRows)
{
    const CPrizeConfig config = customConfig({0.5, 0.3, 0.2});
    const CTournamentInfoEx t = tableTournament(10);
    TPrizeRows rows;
    prizeDistributionTable(config, t, kOptions, {row(1, 1, 300), row(3, 3, 0)}, rows);
    EXPECT_EQ(runs(rows), "0-0:500 1-1:300 2-2:200");
    prizeDistributionTable(config, t, kOptions, {}, rows);
    EXPECT_EQ(runs(rows), "0-0:500 1-1:300 2-2:200");
}

TEST(PrizeDistributionTable, CustomRowsReplaceTheComputedOnesFromTheirFirstPlace)
{
    const CPrizeConfig config = customConfig({0.5, 0.3, 0.2});
    CTournamentInfoEx t = tableTournament(10);
    TPrizeRows rows;
    prizeDistributionTable(config, t, kOptions, {row(2, 2, 250), row(1, 1, 250)}, rows);
    EXPECT_EQ(runs(rows), "0-0:500 1-2:250");
    // The share of the run as the table sees it.
    EXPECT_DOUBLE_EQ(rows[1].mainPrizePercent, 0.25);

    // A shared prize takes its share from the amount and the pool.
    t.sharedPrizeType = 'E';
    prizeDistributionTable(config, t, kOptions, {row(1, 2, 400)}, rows);
    EXPECT_EQ(runs(rows), "0-0:500 1-2:400");
    EXPECT_DOUBLE_EQ(rows[1].mainPrizePercent, 0.4);
}

TEST(PrizeDistributionTable, EmptyCustomAmountsAreFilledUnlessLateRegistrationEnds)
{
    const CPrizeConfig config = customConfig({0.5, 0.3, 0.2});
    CTournamentInfoEx t = tableTournament(10);
    t.finishLRAfterFPLT = false;
    TPrizeRows custom = {row(0, 0, 700), row(1, 1, 0)};
    TPrizeRows rows;
    prizeDistributionTable(config, t, kOptions, custom, rows);
    EXPECT_EQ(runs(rows), "0-0:700 1-1:300");
    t.finishLRAfterFPLT = true;
    prizeDistributionTable(config, t, kOptions, custom, rows);
    EXPECT_EQ(runs(rows), "0-0:700 1-1:0");
}

TEST(CombineRows, ComputedRowsKeepThePlacesMergedRowsLeave)
{
    struct SCase
    {
        TPrizeRows computed;
        TPrizeRows merged;
        const char* expected;
    };
    const SCase cases[] = {
        {{}, {row(3, 3, 9)}, "3-3:9"},
        {{row(0, 0, 500), row(1, 5, 100)}, {row(3, 3, 9)}, "0-0:500 1-2:100 3-3:9 4-5:100"},
        {{row(0, 4, 100)}, {row(3, 6, 9)}, "0-2:100 3-6:9"},
        {{row(4, 9, 100)}, {row(2, 6, 9)}, "2-6:9 7-9:100"},
        {{row(0, 9, 100)}, {row(0, 2, 9), row(7, 9, 8)}, "0-2:9 3-6:100 7-9:8"},
        {{row(1, 2, 100)}, {row(0, 5, 9)}, "0-5:9"},
        {{row(6, 8, 100)}, {row(0, 5, 9)}, "0-5:9 6-8:100"},
    };
    for (const SCase& c : cases) {
        TPrizeRows rows;
        combineRows(c.computed, c.merged, rows);
        EXPECT_EQ(runs(rows), c.expected);
    }
}

TEST(CoversRows, SameAmountWithinARow)
{
    const TPrizeRows rows = {row(0, 0, 500), row(1, 4, 100)};
    EXPECT_TRUE(coversRows(rows, {row(2, 3, 100)}));
    EXPECT_TRUE(coversRows(rows, {row(7, 7, 0)}));
    EXPECT_FALSE(coversRows(rows, {row(3, 5, 100)}));
    EXPECT_FALSE(coversRows(rows, {row(0, 0, 400)}));
    CTournamentPrizeDistribution secondOnly = row(9, 9, 0);
    secondOnly.secondPrizeAmount = 5;
    EXPECT_FALSE(coversRows(rows, {secondOnly}));
}

struct SRound
{
    std::uint32_t numPlayers;
};

TEST(ShootoutRows, FirstPlacesBelongToTheFinalRound)
{
    struct SCase
    {
        std::vector<SRound> rounds;
        TPrizeRows rows;
        const char* expected;
        std::vector<std::uint32_t> roundsOfPieces;
    };
    const SCase cases[] = {
        {{{10}, {2}}, {row(0, 3, 7)}, "0-1:7 2-3:7", {1, 0}},
        {{{10}, {2}}, {row(0, 0, 9), row(1, 3, 7)}, "0-0:9 1-1:7 2-3:7", {1, 1, 0}},
        {{{4}, {2}}, {row(0, 9, 7)}, "0-1:7 2-5:7", {1, 0}},
        {{{10}, {0}}, {row(0, 3, 7)}, "0-3:7", {0}},
        {{}, {row(0, 3, 7)}, "0-3:7", {0}},
    };
    for (const SCase& c : cases) {
        TPrizeRows pieces;
        splitRowsByShootoutRound(c.rows, c.rounds, pieces);
        EXPECT_EQ(runs(pieces), c.expected);
        std::vector<std::uint32_t> rounds;
        for (const CTournamentPrizeDistribution& piece : pieces)
            rounds.push_back(piece.shootoutRound);
        EXPECT_EQ(rounds, c.roundsOfPieces) << c.expected;
    }
}

TEST(FuturePrizeRows, ByPrizeKind)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.prizeDistribution = 'W';
    std::vector<CTournamentFuturePrizeDistribution> rows;
    futurePrizeDistributionTable(config, t, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dump(0), "CTournamentFuturePrizeDistribution(playersFrom=0,playersTo=4294967295,"
                               "numPrizePlaces=1,numTicketPlacesFrom=0,numTicketPlacesTo=4294967295,)");

    for (char kind : {'D', 'F'}) {
        t.prizeDistribution = kind;
        futurePrizeDistributionTable(config, t, rows);
        EXPECT_TRUE(rows.empty()) << kind;
    }

    // The built-in table: one row per entrant range, tickets by a sample pool.
    t.prizeDistribution = 'T';
    t.ticketDistribution = 'G';
    t.ticketPrice = 250;
    t.buyIn = 100;
    futurePrizeDistributionTable(config, t, rows);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0].dump(0), "CTournamentFuturePrizeDistribution(playersFrom=0,playersTo=3,numPrizePlaces=1,"
                               "numTicketPlacesFrom=0,numTicketPlacesTo=1,)");
    EXPECT_EQ(rows[3].playersFrom, 21u);
    EXPECT_EQ(rows[3].numPrizePlaces, 6u);
    EXPECT_EQ(rows[3].numTicketPlacesFrom, 8u);
    EXPECT_EQ(rows[3].numTicketPlacesTo, 12u);
    EXPECT_EQ(rows[14].numPrizePlaces, 150u);
    EXPECT_EQ(rows[14].numTicketPlacesTo, 4294967295u);
}

} // namespace
