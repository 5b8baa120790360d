// Prize amounts of runs of places: the main prize by prize kind and ticket
// distribution, ticket places and leftovers, the second prize, and the spread
// of rounding differences.

#include "protocol/records/PrizeConfig.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/tournaments/PrizeAmounts.h"
#include "protocol/tournaments/PrizeTableFractions.h"
#include "protocol/tournaments/TicketPrizes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor;

namespace {

// A scheduled tournament whose pool is buyIn x entries.
CTournamentInfoEx scheduled(char prizeKind, long long buyIn, std::uint32_t entries)
{
    CTournamentInfoEx t;
    t.prizeDistribution = prizeKind;
    t.buyIn = buyIn;
    t.numEntries = entries;
    return t;
}

long long mainPrize(const CPrizeConfig& config, const CTournamentInfoEx& t, long long pool, std::uint32_t first,
                    std::uint32_t last, const CPrizeCalcOptions& options = {})
{
    return mainPrizeForPool(config, t, options, pool, first, last);
}

class PrizeAmounts : public ::testing::Test
{
protected:
    CPrizeConfig config;
};

TEST_F(PrizeAmounts, WinnerTakesAll)
{
    const CTournamentInfoEx t = scheduled('W', 100, 10);
    EXPECT_EQ(mainPrize(config, t, 1000, 0, 0), 1000);
    EXPECT_EQ(mainPrize(config, t, 1000, 1, 1), 0);
    EXPECT_EQ(prizePlaceCount(config, t, 500), 1u);
}

TEST_F(PrizeAmounts, DoubleOrNothingAndFiftyFifty)
{
    CTournamentInfoEx t = scheduled('D', 100, 10);
    t.maxPl = 10;
    for (std::uint32_t place = 0; place < 5; ++place)
        EXPECT_EQ(mainPrize(config, t, 1000, place, place), 200) << place;
    EXPECT_EQ(mainPrize(config, t, 1000, 5, 5), 0);
    EXPECT_EQ(prizePlaceCount(config, t, 10), 5u);

    t.prizeDistribution = 'F';
    t.startFunds = 1000;
    EXPECT_EQ(mainPrize(config, t, 1000, 4, 4), 100);
    EXPECT_EQ(mainPrize(config, t, 1000, 5, 5), 0);
    EXPECT_EQ(fiftyFiftyPrizePer100Chips(t, 0), 500);
    EXPECT_EQ(fiftyFiftyPrizePer100Chips(t, 5), 0);
    t.startFunds = 0;
    EXPECT_EQ(fiftyFiftyPrizePer100Chips(t, 0), 0);
}

TEST_F(PrizeAmounts, StandingsChangeTheDivisor)
{
    CTournamentInfoEx t = scheduled('D', 100, 10);
    t.maxPl = 10;
    const std::vector<CPrizeStanding> standings = {{400, 7, 9}, {600, 2, 3}, {100, 1, 1}};
    const CPrizeCalcOptions options;
    // The first standing inside the paid half: count 3, divisor 4.
    EXPECT_EQ(mainPrizeAmount(config, t, options, 1000, 0, 0, nullptr, 0, standings, kNoTicketLimit, 0), 250);
    t.prizeDistribution = 'F';
    // 500/4 plus 350 chips x 500 / 700 chips held in the paid half.
    EXPECT_EQ(mainPrizeAmount(config, t, options, 1000, 0, 0, nullptr, 350, standings, kNoTicketLimit, 0), 375);
    const std::vector<CPrizeStanding> zeroDivisor = {{10, 0, -1}};
    EXPECT_EQ(mainPrizeAmount(config, t, options, 1000, 0, 0, nullptr, 5, zeroDivisor, kNoTicketLimit, 0), 250);
}

TEST_F(PrizeAmounts, SmallFieldReturnsBuyIns)
{
    struct SCase
    {
        std::uint32_t participants;
        long long places[3];
    };
    const SCase cases[] = {{5, {20, 20, 10}}, {3, {40, 10, 0}}, {2, {50, 0, 0}}, {1, {0, 0, 0}}, {0, {0, 0, 0}}};
    for (const SCase& c : cases) {
        const CTournamentInfoEx t = scheduled('S', 10, c.participants);
        for (std::uint32_t place = 0; place < 3; ++place)
            EXPECT_EQ(mainPrize(config, t, 50, place, place), c.places[place]) << c.participants << "/" << place;
        EXPECT_EQ(mainPrize(config, t, 50, 0, 2), c.places[0] + c.places[1] + c.places[2]);
        EXPECT_EQ(mainPrize(config, t, 50, 2, 3), 0);
    }
}

TEST_F(PrizeAmounts, SpinPrizes)
{
    CTournamentInfoEx t = scheduled('P', 100, 3);
    t.spinTotalPrizeAmount = 1200;
    CPrizeCalcOptions threeWay;
    threeWay.spinThreeWaySplit = true;
    const long long withSplit[] = {1000, 100, 100, 0};
    const long long whole[] = {1200, 0, 0, 0};
    for (std::uint32_t place = 0; place < 4; ++place) {
        EXPECT_EQ(mainPrize(config, t, 0, place, place, threeWay), withSplit[place]) << place;
        EXPECT_EQ(mainPrize(config, t, 0, place, place), whole[place]) << place;
    }
    EXPECT_EQ(mainPrize(config, t, 0, 0, 1, threeWay), 1100);
    EXPECT_EQ(mainPrize(config, t, 0, 0, 2, threeWay), 1200);
    EXPECT_EQ(mainPrize(config, t, 0, 1, 2, threeWay), 100);

    // Call break: the second winner's part, the rest to the winner.
    t.GT = 98;
    t.callBreakSecondWinnerPrizePart = 0.25;
    EXPECT_EQ(mainPrize(config, t, 0, 0, 0), 900);
    EXPECT_EQ(mainPrize(config, t, 0, 1, 1), 300);
    EXPECT_EQ(mainPrize(config, t, 0, 2, 2), 0);
    t.spinTotalPrizeAmount = 0;
    EXPECT_EQ(mainPrize(config, t, 0, 0, 0), 0);
}

TEST_F(PrizeAmounts, PrizeTableShares)
{
    const CTournamentInfoEx t = scheduled('T', 100, 25);
    double fraction = -1.0;
    const CPrizeCalcOptions options;
    EXPECT_EQ(mainPrizeAmount(config, t, options, 10000, 4, 4, &fraction, 0, {}, kNoTicketLimit, 0), 500);
    EXPECT_DOUBLE_EQ(fraction, 0.05);
    EXPECT_EQ(mainPrizeAmount(config, t, options, 10000, 6, 9, &fraction, 0, {}, kNoTicketLimit, 0), 0);
    EXPECT_DOUBLE_EQ(fraction, 0.0);
    EXPECT_EQ(prizePlaceCount(config, t, 25), 6u);

    const CTournamentInfoEx big = scheduled('T', 100, 150);
    EXPECT_EQ(mainPrizeAmount(config, big, options, 10000, 10, 14, &fraction, 0, {}, kNoTicketLimit, 0), 120);
    EXPECT_DOUBLE_EQ(fraction, 0.012);
    EXPECT_EQ(prizePlaceCount(config, big, 150), 20u);
    // The buy-in pool 15000, 27.5% to the winner.
    EXPECT_EQ(mainPrizeForRange(config, big, options, 0, 0), 4125);
}

TEST_F(PrizeAmounts, TableCountsAndFractions)
{
    const CTournamentInfoEx t = scheduled('T', 100, 25);
    EXPECT_TRUE(isTableFullyDistributed(config, t, 25));
    EXPECT_DOUBLE_EQ(tableTotalFraction(config, t, 25), 1.0);
    EXPECT_DOUBLE_EQ(averagePlaceFraction(config, t, 0, 1, 25), (0.43 + 0.24) / 2);
    EXPECT_DOUBLE_EQ(averagePlaceFraction(config, t, 2, 1, 25), 0.0);
    EXPECT_EQ(minEntrantsForPaidPlaces(config, t, 1), 0u);
    EXPECT_EQ(minEntrantsForPaidPlaces(config, t, 3), 8u);
    EXPECT_EQ(minEntrantsForPaidPlaces(config, t, 1000), 1501u);
    EXPECT_DOUBLE_EQ(leadingPrizeFraction(config, t, 2), 0.43 + 0.24);
    EXPECT_EQ(tableFractions(config, t, 25).size(), 20u);
    EXPECT_EQ(tablePlaceRanges(config, t).size(), 20u);
    EXPECT_EQ(tableSizeRanges(config, t).size(), 15u);

    CPrizeConfig none;
    none.prizeTables.clear();
    EXPECT_EQ(minEntrantsForPaidPlaces(none, t, 3), 1u);
    EXPECT_DOUBLE_EQ(averagePlaceFraction(none, t, 0, 3, 25), 0.0);
    EXPECT_EQ(prizePlaceCount(none, t, 25), 0u);
}

TEST_F(PrizeAmounts, GrossPoolScalesBackWhatWasPaid)
{
    CTournamentInfoEx t = scheduled('T', 100, 25);
    EXPECT_EQ(grossPoolForPaid(config, t, 2, 0), 2500);
    // 2500 - 670 paid to places 0 and 1, which hold 0.67 of the pool.
    EXPECT_EQ(grossPoolForPaid(config, t, 2, 670), 2731);
    t.guaranteedPrize = 3000;
    EXPECT_EQ(grossPoolForPaid(config, t, 2, 670), 3000);
    t.guaranteedPrize = 0;
    EXPECT_EQ(grossPoolForPaid(config, t, 0, 670), 2500);
}

TEST_F(PrizeAmounts, TicketPlaceCounts)
{
    CTournamentInfoEx t = scheduled('T', 0, 17);
    t.ticketDistribution = 'P';
    t.ticketPlacesValue = 10;
    EXPECT_EQ(ticketPlaceCount(t), 2u);
    t.ticketDistribution = 'F';
    t.ticketPlacesValue = 4;
    EXPECT_EQ(ticketPlaceCount(t), 4u);
    t.numPlayersLeft = 3;
    EXPECT_EQ(ticketPlacesLeft(t), 3u);

    CTournamentInfoEx priced = scheduled('T', 0, 1);
    priced.ticketDistribution = 'A';
    priced.virtualPrizePool = 0;
    priced.extraBuyIn = 1050;
    priced.ticketPrice = 100;
    EXPECT_EQ(priced.prizePool(), 1050);
    EXPECT_EQ(ticketPlaceCount(priced), 10u);
    priced.ticketPrice = 0;
    EXPECT_EQ(ticketPlaceCount(priced), 0u);
    priced.ticketDistribution = ' ';
    EXPECT_EQ(ticketPlaceCount(priced), 0u);
}

TEST_F(PrizeAmounts, TicketRangesAndLeftovers)
{
    CTournamentInfoEx t = scheduled('T', 0, 1);
    t.ticketDistribution = 'A';
    t.extraBuyIn = 1050;
    t.ticketPrice = 100;
    EXPECT_TRUE(rangeHasTicketsAG(t, 9, kNoTicketLimit));
    EXPECT_FALSE(rangeHasTicketsAG(t, 10, kNoTicketLimit));
    EXPECT_FALSE(rangeHasTicketsAG(t, 5, 5));
    EXPECT_FALSE(rangeHasTickets(t, 0, 0, kNoTicketLimit));
    t.flags = CTournamentInfo::kFlagSatellite;
    EXPECT_TRUE(rangeHasTickets(t, 9, 12, kNoTicketLimit));
    t.ticketDistribution = 'T';
    EXPECT_FALSE(rangeHasTickets(t, 9, 12, kNoTicketLimit));

    // The run holding place 10, the first after the tickets, shares the 50 left.
    EXPECT_EQ(ticketLeftover(t, 10, 10, kNoTicketLimit, 0), 50);
    long long remainder = -1;
    EXPECT_EQ(ticketLeftover(t, 10, 12, kNoTicketLimit, 0, &remainder), 16);
    EXPECT_EQ(remainder, 2);
    EXPECT_EQ(ticketLeftover(t, 10, 10, kNoTicketLimit, 20), 30);
    EXPECT_EQ(ticketLeftover(t, 11, 12, kNoTicketLimit, 0), 0);
    EXPECT_EQ(ticketLeftover(t, 0, 9, kNoTicketLimit, 0), 0);
    EXPECT_EQ(ticketLeftover(t, 0, 4294967295u, kNoTicketLimit, 0), 0);
    t.ticketLeftoverSuppressed = true;
    EXPECT_EQ(ticketLeftover(t, 10, 10, kNoTicketLimit, 0), 0);

    CTournamentInfoEx special;
    EXPECT_FALSE(isSpecialPrizeRange(special, 0, 0));
    special.flags = CTournamentInfo::kFlagSpecialPrize;
    EXPECT_TRUE(isSpecialPrizeRange(special, 0, 0));
    EXPECT_FALSE(isSpecialPrizeRange(special, 0, 1));
}

// When the tickets cover every seat of a sit-and-go, the cash left after them
// goes to the winner's run.
TEST_F(PrizeAmounts, EveryPlayerWinsATicket)
{
    CTournamentInfoEx t;
    t.TT = 'G';
    t.state = 'G';
    t.maxPl = 5;
    t.buyIn = 100;
    t.prizeDistribution = 'W';
    t.ticketDistribution = 'T';
    t.ticketPrice = 90;
    ASSERT_EQ(t.prizePool(), 500);
    ASSERT_EQ(ticketPlaceCount(t), 5u);
    const CPrizeCalcOptions options;
    EXPECT_EQ(mainPrizeWithTickets(config, t, options, 500, 0, 0, nullptr, 0, {}, kNoTicketLimit, 0), 50);
    EXPECT_EQ(mainPrizeWithTickets(config, t, options, 500, 1, 1, nullptr, 0, {}, kNoTicketLimit, 0), 0);
    // Fewer tickets than seats: the ordinary leftover rule.
    t.ticketPrice = 110;
    EXPECT_EQ(mainPrizeWithTickets(config, t, options, 500, 0, 0, nullptr, 0, {}, kNoTicketLimit, 0), 0);
    // A scheduled tournament in registration measures against no players.
    t.ticketPrice = 90;
    t.TT = 'S';
    t.numEntries = 5;
    EXPECT_EQ(mainPrizeWithTickets(config, t, options, 500, 0, 0, nullptr, 0, {}, kNoTicketLimit, 0), 0);
}

TEST_F(PrizeAmounts, PerPlaceListsSpreadTheRemainder)
{
    CTournamentInfoEx t = scheduled('D', 100, 6);
    t.maxPl = 6;
    const CPrizeCalcOptions options;
    EXPECT_EQ(mainPrizeAmountsPerPlace(config, t, options, 1000, 1000, 0, 0, 2, 0, {}),
              (std::vector<long long>{334, 333, 333}));
    EXPECT_EQ(mainPrizeAmountsPerPlace(config, t, options, 1000, 1000, 0, 1, 2, 0, {}),
              (std::vector<long long>{333, 333}));
    EXPECT_TRUE(mainPrizeAmountsPerPlace(config, t, options, 1000, 1000, 0, 0, 4294967295u, 0, {}).empty());

    t.prizeDistribution = 'T';
    t.prize2 = 100;
    t.prize2Distribution = 'P';
    t.prize2Param = 3;
    CSecondPrizeContext context;
    context.reservedAmount = 10;
    EXPECT_EQ(secondPrizeAmountsPerPlace(config, t, context, 0, 2), (std::vector<long long>{30, 30, 30}));
    context.reservedAmount = 0;
    EXPECT_EQ(secondPrizeAmountsPerPlace(config, t, context, 0, 2), (std::vector<long long>{34, 33, 33}));
}

TEST_F(PrizeAmounts, SecondPrizeKinds)
{
    CTournamentInfoEx t = scheduled('T', 100, 25);
    t.prize2 = 300;
    CSecondPrizeContext context;
    double fraction = -1;

    t.prize2Distribution = 'P';
    t.prize2Param = 3;
    EXPECT_EQ(secondPrizeAmount(config, t, context, 0, 0, &fraction), 100);
    EXPECT_DOUBLE_EQ(fraction, 1.0 / 3);
    EXPECT_EQ(secondPrizeAmount(config, t, context, 0, 4, &fraction), 60);
    EXPECT_EQ(secondPrizeAmount(config, t, context, 3, 3, &fraction), 0);

    t.prize2Distribution = 'S';
    t.prize2Param = 25;
    EXPECT_EQ(secondPrizeAmount(config, t, context, 0, 0, &fraction), 129);
    EXPECT_DOUBLE_EQ(fraction, 0.43);

    t.prize2Distribution = 'W';
    t.prize2Param = 3;
    context.entrantsOverride = 25;
    EXPECT_EQ(secondPrizeForRange(config, t, context, 0, 0), 129);
    context.entrantsOverride = 0;
    // The fewest entrants that pay 3 places: the range from 8 (0.46 to the winner).
    EXPECT_EQ(secondPrizeForRange(config, t, context, 0, 0), 138);

    t.prize2Distribution = 'T';
    t.prize2TokenPoolStep = 1000;
    context.poolAmount = 3500;
    EXPECT_EQ(secondPrizeTokenCount(t, 3500), 3);
    EXPECT_EQ(secondPrizeForRange(config, t, context, 2, 2), 300);
    EXPECT_EQ(secondPrizeForRange(config, t, context, 3, 3), 0);
    EXPECT_TRUE(secondPrizeIsToken(config, t, context, 2, 2));
    EXPECT_FALSE(secondPrizeIsToken(config, t, context, 3, 3));

    t.prize2Distribution = 'X';
    EXPECT_EQ(secondPrizeForRange(config, t, context, 0, 0), 0);

    CTournamentInfoEx fixed = scheduled('W', 100, 25);
    fixed.prize2 = 300;
    EXPECT_EQ(secondPrizeForRange(config, fixed, context, 0, 5), 300);
    EXPECT_EQ(secondPrizeForRange(config, fixed, context, 1, 5), 0);
}

TEST_F(PrizeAmounts, GrantTicketSecondPrize)
{
    CTournamentInfoEx t;
    t.prize2Distribution = 'G';
    t.prize2GrantTicketPlaces = 3;
    t.prize2GrantTicketPrice = 500;
    EXPECT_TRUE(secondPrizeIsGrantTicket(t, 2, 2, 0));
    EXPECT_FALSE(secondPrizeIsGrantTicket(t, 3, 3, 0));
    t.prize2Distribution = 'R';
    EXPECT_FALSE(secondPrizeIsGrantTicket(t, 0, 0, 499));
    EXPECT_TRUE(secondPrizeIsGrantTicket(t, 0, 0, 500));
    t.prize2Distribution = 'P';
    EXPECT_FALSE(secondPrizeIsGrantTicket(t, 0, 0, 500));
}

// Entrants that did not take part or were removed beyond the entries counted
// leave no participants, instead of about 4.29e9.
TEST_F(PrizeAmounts, InconsistentCountsLeaveNoParticipants)
{
    CTournamentInfoEx t = scheduled('S', 10, 3);
    t.numPlayersNotParticipated = 2;
    t.numPlayersKicked = 2;
    EXPECT_EQ(participantCount(t), 0u);
    EXPECT_EQ(mainPrize(config, t, 50, 0, 0), 0);

    // Second prize kind 'S' without a parameter: the built-in column for 0 to 3
    // entrants pays the whole fund to the winner.
    CTournamentInfoEx second = scheduled('T', 10, 3);
    second.numPlayersNotParticipated = 5;
    second.prize2 = 1000;
    second.prize2Distribution = 'S';
    EXPECT_EQ(secondPrizeForRange(config, second, {}, 0, 0), 1000);

    // And the second count of topPrizeShareCount is 0 participants.
    second.buyIn = 0;
    ASSERT_EQ(second.prizePool(), 0);
    EXPECT_EQ(topPrizeShareCount(config, second, 10), 0u);
    second.numPlayersNotParticipated = 0;
    EXPECT_EQ(topPrizeShareCount(config, second, 10), 3u);
}

TEST_F(PrizeAmounts, TopPrizeShareCount)
{
    CTournamentInfoEx t = scheduled('D', 100, 10);
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 5u);
    t.prizeDistribution = 'W';
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 1u);
    t.prizeDistribution = 'T';
    // The built-in columns pay no two places alike: the winner alone.
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 1u);
    t.prizeDistribution = 'Q';
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 0u);
    t.buyIn = 0;
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 10u);
    t.prize2 = 100;
    t.prize2Distribution = 'P';
    t.prize2Param = 4;
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 4u);
    t.prize2Distribution = 'Z';
    EXPECT_EQ(topPrizeShareCount(config, t, 10), 0u);
}

TEST(SpreadRemainder, UnitsGoRoundFromPlaceZero)
{
    struct SCase
    {
        long long total;
        long long maximum;
        std::vector<long long> amounts;
        std::vector<long long> expected;
    };
    const SCase cases[] = {
        {100, 100, {33, 33, 33}, {34, 33, 33}},
        {100, 100, {34, 34, 34}, {33, 33, 34}},
        {100, 1, {34, 34, 34}, {33, 34, 34}},
        {1000, 100, {333, 333, 333}, {334, 333, 333}},
        {107, 100, {10, 10, 10}, {36, 36, 35}},
        {100, 0, {33, 33, 33}, {33, 33, 33}},
        {99, 100, {33, 33, 33}, {33, 33, 33}},
        {5, 100, {}, {}},
    };
    for (const SCase& c : cases) {
        std::vector<long long> amounts = c.amounts;
        spreadRemainder(c.total, c.maximum, amounts);
        EXPECT_EQ(amounts, c.expected) << c.total << "/" << c.maximum;
    }
}

} // namespace
