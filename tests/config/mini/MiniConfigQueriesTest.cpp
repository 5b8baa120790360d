#include "config/mini/MiniConfig.h"

#include "base/errors/Exception.h"
#include "config/common/VivorConfiguration.h"
#include "support/MiniConfigDocuments.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Vivor;
using Vivor::test::listOption;
using Vivor::test::loadDocument;

std::string documentWithOptions(const std::string& options, const std::string& body = "")
{
    return "<m><custom-options>" + options + "</custom-options><rate-table/>" + body + "</m>";
}

TEST(MiniConfigQueriesTest, ListUpdateIntervalsAreSpreadWithinTheirRange)
{
    std::srand(12345);
    CMiniConfig config;
    loadDocument(config, documentWithOptions("<option name=\"TablesListUpdateInterval\" value=\"100\"/>"
                                             "<option name=\"LobbyStatsUpdateInterval\" value=\"20\"/>"
                                             "<option name=\"TournamentsListUpdateInterval\" value=\"0\"/>"
                                             "<option name=\"ClubMembersListUpdateInterval\" value=\"40\"/>"));
    struct SCase
    {
        const char* name;
        std::int32_t defaultValue;
        std::uint32_t low;
        std::uint32_t high;
    };
    const SCase cases[] = {
        {"TablesListUpdateInterval", 30, 100, 125},    {"LobbyStatsUpdateInterval", 30, 20, 25},
        {"TournamentsListUpdateInterval", 30, 0, 5},   {"TournamentTablesUpdateInterval", 30, 30, 38},
        {"ClubMembersListUpdateInterval", 15, 40, 40}, {"tableslistupdateinterval", 30, 100, 100},
    };
    for (const SCase& c : cases) {
        std::uint32_t lowest = 0xFFFFFFFF;
        std::uint32_t highest = 0;
        for (int i = 0; i < 400; ++i) {
            const std::uint32_t value = config.getUIntValue(c.name, c.defaultValue);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_GE(lowest, c.low) << c.name;
        EXPECT_LE(highest, c.high) << c.name;
        // The draws cover most of the range.
        EXPECT_GE(highest - lowest, (c.high - c.low) * 3 / 4) << c.name;
    }
}

TEST(MiniConfigQueriesTest, CustomOptionValuesAndAttributes)
{
    CMiniConfig config;
    loadDocument(config, documentWithOptions("<option name=\"Letters\" value=\"12ab\"/>"
                                             "<option name=\"Negative\" value=\"-1\"/>"
                                             "<option name=\"TournamentTablesUpdateInterval\" value=\"x\" "
                                             "period=\"40\"/>"));
    EXPECT_EQ(config.getStrValue("letters"), "12ab");
    EXPECT_THROW(config.getUIntValue("Letters", 3), qal::base::EConversionException);
    EXPECT_EQ(config.getUIntValue("Negative", 3), 4294967295u);
    EXPECT_EQ(config.getUIntValue("Missing", 3), 3u);
    const std::uint32_t spread = config.getUIntAttribute("TournamentTablesUpdateInterval", "PERIOD", 1);
    EXPECT_GE(spread, 40u);
    EXPECT_LE(spread, 50u);
}

TEST(MiniConfigQueriesTest, NearestAllowedValueAndJitter)
{
    EXPECT_EQ(nearestAllowedValue(7, {2, 5, 10}), 10u);
    EXPECT_EQ(nearestAllowedValue(12, {2, 5, 10}), 10u);
    EXPECT_EQ(nearestAllowedValue(5, {2, 5, 10}), 5u);
    EXPECT_EQ(nearestAllowedValue(3, {}), 3u);
    EXPECT_EQ(addRandomJitter(10, 0.0), 10);
    EXPECT_EQ(addRandomJitter(10, -2.0), 8);
}

TEST(MiniConfigQueriesTest, TableSizesAndStakesByGameType)
{
    CMiniConfig config;
    loadDocument(config, documentWithOptions(
                             "", listOption("property-uint-list", "TableAllowedSeats", {"2", "6", "9"}) +
                                     listOption("property-uint-list", "TableAllowedLowBets", {"50"}) +
                                     listOption("property-uint-list", "TableAllowedPracticeRummyPoolEntryFee", {"7"})));
    EXPECT_EQ(config.allowedTableSizes('#'), (std::vector<std::uint32_t>{2, 6, 9}));
    EXPECT_EQ(config.allowedTableSizes(0), (std::vector<std::uint32_t>{2, 6, 9}));
    EXPECT_EQ(config.allowedTableSizes('A'), (std::vector<std::uint32_t>{2, 6}));
    EXPECT_EQ(config.allowedTableSizes('N'), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(config.allowedTableSizes('H'), (std::vector<std::uint32_t>{2, 6, 9}));

    EXPECT_EQ(config.allowedStakes('W', true), std::vector<std::int64_t>{7});
    EXPECT_EQ(config.allowedStakes('W', false), (std::vector<std::int64_t>{50, 100, 150, 200, 300, 500}));
    EXPECT_EQ(config.allowedStakes('H', true), std::vector<std::int64_t>{50});
    EXPECT_EQ(config.allowedStakes('A', false), (std::vector<std::int64_t>{80, 160, 400, 800}));
    // The Chinese units default to the built-in low bets, not the loaded ones.
    EXPECT_EQ(config.allowedStakes('M', true), std::vector<std::int64_t>{10000});

    EXPECT_TRUE(config.isChineseScoringMethodAllowed('W'));
    EXPECT_FALSE(config.isChineseScoringMethodAllowed('F'));
    EXPECT_TRUE(config.isGameTypeAllowedForVpip('O'));
    EXPECT_FALSE(config.isGameTypeAllowedForVpip('S'));
}

TEST(MiniConfigQueriesTest, AddMoneyVpipAndSpinTables)
{
    CMiniConfig config;
    EXPECT_EQ(config.addMoneyFrom('P'), 50000);
    EXPECT_EQ(config.addMoneyLimit('R'), 0);
    loadDocument(config,
                 documentWithOptions("", "<client-add-money-limits><item money-type=\"mt.money-01\" amount-from=\"1\" "
                                         "amount-limit=\"2\" amount-step=\"3\" use-time-limitation=\"false\"/>"
                                         "</client-add-money-limits>"
                                         "<vpip-limits><range name=\"a\" bb-from=\"10\" bb-to=\"20\"/></vpip-limits>"
                                         "<spin-prize-tables><spin-prize-table name=\"Big\" max-multiplier=\"1000\"/>"
                                         "</spin-prize-tables>"));
    EXPECT_EQ(config.addMoneyStep('R'), 3);
    EXPECT_EQ(config.addMoneyLimit('P'), 0);
    EXPECT_TRUE(config.isInVpipLimits(20));
    EXPECT_TRUE(config.isInVpipLimits(10));
    EXPECT_FALSE(config.isInVpipLimits(21));
    EXPECT_EQ(config.spinPrizeMaxMultiplier("Big"), 1000u);
    EXPECT_EQ(config.spinPrizeMaxMultiplier("big"), 0u);
}

TEST(MiniConfigQueriesTest, MixedAndCustomGames)
{
    CMiniConfig config;
    loadDocument(
        config,
        documentWithOptions("", "<mixed-games><mixed-game name=\"Mix\"><game type=\"gt.holdem\" pot-type=\"pt.fixed\"/>"
                                "<game type=\"gt.omaha\" pot-type=\"pt.pot-limit\"/></mixed-game></mixed-games>"
                                "<custom-games><game name=\"Custom\"><property-enum name=\"templateGameType\" "
                                "value=\"gt.omaha\"/></game></custom-games>"));
    auto& switches = common::CVivorConfiguration::instance();
    switches.m_showMixedInHoldemOmahaLists = false;
    EXPECT_TRUE(config.mixedGameHasGameType("Mix", {'H', 'O'}, 'P'));
    switches.m_showMixedInHoldemOmahaLists = true;
    EXPECT_FALSE(config.mixedGameHasGameType("Mix", {'H', 'O'}, 'P'));
    EXPECT_TRUE(config.mixedGameHasAnyGameType("Mix", {'O'}, 'P'));
    switches.m_showMixedInHoldemOmahaLists = false;

    EXPECT_EQ(config.customGame("Custom").templateGameType, 'O');
    EXPECT_EQ(config.customGame("custom").templateGameType, 0);
}

} // namespace
