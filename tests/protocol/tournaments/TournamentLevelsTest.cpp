// A tournament's levels: the geometric rule and the named level tables.

#include "base/errors/Exception.h"
#include "protocol/records/LevelsConfig.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/tournaments/GeometricLevels.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Vivor;

namespace {

std::vector<long long> smallBlinds(const std::vector<CLevelStakes>& levels)
{
    std::vector<long long> blinds;
    for (const CLevelStakes& level : levels)
        blinds.push_back(level.smallBlind);
    return blinds;
}

TEST(GeometricLevels, TwentyDoubledUpToAHundredChips)
{
    CTournamentInfoEx t;
    t.TT = 'G';
    t.maxPl = 5;
    t.startFunds = 20;
    t.levelChange = {20, 2};
    ASSERT_EQ(t.chipsInPlay(), 100);

    const CLevelsConfig config;
    EXPECT_EQ(config.tournamentLevelCount(t), 4u);
    EXPECT_EQ(smallBlinds(config.tournamentLevels(t)), (std::vector<long long>{10, 20, 40, 80}));
    for (std::uint32_t level = 0; level < 4; ++level)
        EXPECT_EQ(config.tournamentLevelStakes(level, t).ante, 0);
    EXPECT_EQ(config.tournamentLevelStakes(2, t).smallBlind, 40);
    EXPECT_EQ(config.tournamentLevelStakes(9, t).smallBlind, 80);
}

TEST(GeometricLevels, RulesWithoutLevels)
{
    struct SCase
    {
        long long start;
        std::uint32_t multiplier;
        long long limit;
    };
    const SCase cases[] = {{20, 1, 100}, {20, 0, 100}, {100, 2, 100}, {150, 2, 100}, {0, 2, 100}, {-5, 2, 100}};
    for (const SCase& c : cases) {
        EXPECT_EQ(geometricLevelCount(c.start, c.multiplier, c.limit), 0u) << c.start << "x" << c.multiplier;
        // The list still starts with level 0.
        EXPECT_EQ(geometricLevels(c.start, c.multiplier, c.limit).size(), 1u);
    }
    EXPECT_EQ(geometricLevelStakes(4000000000u, 20, 1, 100).smallBlind, 10);
    EXPECT_EQ(geometricLevelStakes(4000000000u, 20, 0, 100).smallBlind, 0);
}

// The small blind keeps every digit of large level values.
TEST(GeometricLevels, LargeValuesKeepTheirDigits)
{
    const long long start = 100000003;
    EXPECT_EQ(geometricLevelStakes(0, start, 2, 1LL << 40).smallBlind, 50000001);
    EXPECT_EQ(geometricLevels(start, 2, 1LL << 40)[1].smallBlind, 100000003);
}

TEST(GeometricLevels, ProductsBeyondTheRangeReachTheLimit)
{
    const long long max = std::numeric_limits<long long>::max();
    EXPECT_EQ(geometricLevelCount(1LL << 62, 4, max), 2u);
    EXPECT_EQ(geometricLevels(1LL << 62, 4, max).size(), 2u);
    EXPECT_EQ(geometricLevelStakes(1, 1LL << 62, 4, max).smallBlind, 1LL << 62);
    EXPECT_EQ(geometricLevelCount(1, 2, max), 64u);
}

TEST(TableLevels, TournamentWithoutGeometricRule)
{
    CLevelsConfig config;
    CTournamentInfoEx t;
    EXPECT_EQ(config.tournamentLevelCount(t), 31u);
    EXPECT_EQ(config.tournamentLevelStakes(40, t), (CLevelStakes{100000000, 10000000}));
    EXPECT_EQ(config.tournamentLevels(t).size(), 31u);

    config.levelTables.push_back({"Turbo", {{10, 0}, {20, 2}}});
    t.levelTableName = "Turbo";
    EXPECT_EQ(config.tournamentLevelCount(t), 2u);
    EXPECT_EQ(config.tournamentLevelStakes(1, t), (CLevelStakes{20, 2}));

    config.levelTables.clear();
    EXPECT_EQ(config.tournamentLevelCount(t), 0u);
    EXPECT_TRUE(config.tournamentLevels(t).empty());
    EXPECT_THROW(config.tournamentLevelStakes(0, t), qal::base::ELogicError);
}

} // namespace
