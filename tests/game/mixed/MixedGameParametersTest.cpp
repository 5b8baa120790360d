// The text form of mixed-game rotations and its conversions.

#include "game/mixed/MixedGameParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vivor;

namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

SMixedGame game(std::int32_t gameType, std::int32_t potType, long long lowBet, double ante)
{
    SMixedGame result;
    result.gameType = gameType;
    result.potType = potType;
    result.lowBet = lowBet;
    result.anteInBB = ante;
    return result;
}

constexpr const char* kExample = "72 70 200_0;79 70 400_0.5";

TEST(MixedGameParameters, ExampleRoundTrips)
{
    std::vector<SMixedGame> games;
    ASSERT_TRUE(parseMixedGameParameters(kExample, games));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].gameType, 'H');
    EXPECT_EQ(games[0].potType, 'F');
    EXPECT_EQ(games[0].lowBet, 200);
    EXPECT_EQ(games[0].anteInBB, 0.0);
    EXPECT_EQ(games[1].gameType, 'O');
    EXPECT_EQ(games[1].lowBet, 400);
    EXPECT_EQ(games[1].anteInBB, 0.5);
    // The options the text does not carry are at their defaults.
    EXPECT_EQ(games[1].capInBB, 0);
    EXPECT_FALSE(games[1].allinOrFold);
    EXPECT_FALSE(games[1].straddle);
    EXPECT_EQ(games[1].numRestraddle, 0);
    EXPECT_EQ(games[1].runItTwice, '_');
    EXPECT_EQ(games[1].anteType, '_');
    EXPECT_EQ(text(mixedGameParametersText(games)), kExample);

    std::vector<std::uint32_t> types{1}, potTypes{2};
    std::vector<long long> lowBets{3};
    std::vector<double> antes{4};
    ASSERT_TRUE(parseMixedGameParameterLists(kExample, types, potTypes, lowBets, antes));
    EXPECT_EQ(types, (std::vector<std::uint32_t>{72, 79}));
    EXPECT_EQ(potTypes, (std::vector<std::uint32_t>{70, 70}));
    EXPECT_EQ(lowBets, (std::vector<long long>{200, 400}));
    EXPECT_EQ(antes, (std::vector<double>{0.0, 0.5}));
    EXPECT_EQ(text(mixedGameParametersTextFromLists(types, potTypes, lowBets, antes)), kExample);
}

TEST(MixedGameParameters, ReadingTable)
{
    struct SRow
    {
        const char* text;
        bool ok;
        // The rotation written back from what was read.
        const char* readBack;
    };
    const SRow rows[] = {
        {"", true, ""},
        {"72 70 200_0;79 70 400_0.5;", true, "72 70 200_0;79 70 400_0.5"},
        {"72 70", true, ""},
        {"72 70 200_0;79 70", true, "72 70 200_0"},
        {"72;70;200", true, "72 70 200_0"},
        {"72 70 200", true, "72 70 200_0"},
        {"72 70 200_", true, "72 70 200_0"},
        {"72 70 200_1.25_9", true, "72 70 200_1.25"},
        {"72 70 x", false, ""},
        {"x 70 200", false, ""},
        {"72 70 200_0;79 x 400", false, "72 70 200_0"},
        {"72 70 200_y", false, ""},
        {"72 70 _0.5", false, ""},
        {"72  70 200", false, ""},
        {"72 70 200 79 70 400_0.1", true, "72 70 200_0;79 70 400_0.1"},
        {"-1 70 5", true, "-1 70 5_0"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<SMixedGame> games{game('Z', 'Z', 1, 1)};
        EXPECT_EQ(parseMixedGameParameters(row.text, games), row.ok);
        EXPECT_EQ(text(mixedGameParametersText(games)), row.readBack);

        std::vector<std::uint32_t> types{9}, potTypes{9};
        std::vector<long long> lowBets{9};
        std::vector<double> antes{9};
        EXPECT_EQ(parseMixedGameParameterLists(row.text, types, potTypes, lowBets, antes), row.ok);
        EXPECT_EQ(types.size(), games.size());
        EXPECT_EQ(antes.size(), games.size());
        EXPECT_EQ(text(mixedGameParametersTextFromLists(types, potTypes, lowBets, antes)), row.readBack);
    }
}

TEST(MixedGameParameters, WritingUsesSignedNumbersAndShortDoubles)
{
    const std::vector<SMixedGame> games{game('H', 'U', -5, 0.35), game('D', 'F', 1LL << 40, 2)};
    EXPECT_EQ(text(mixedGameParametersText(games)), "72 85 -5_0.35;68 70 1099511627776_2");
    EXPECT_EQ(text(mixedGameParametersText({})), "");
}

TEST(MixedGameParameters, ListsOfDifferentLengths)
{
    // A short ante list gives ante 0; a short pot-type list cuts the entries.
    EXPECT_EQ(text(mixedGameParametersTextFromLists({72, 79, 68}, {70, 80, 85}, {200, 400, 600}, {0.5})),
              "72 70 200_0.5;79 80 400_0;68 85 600_0");
    EXPECT_EQ(text(mixedGameParametersTextFromLists({72, 79, 68}, {70}, {200, 400, 600}, {0.5, 1, 2})),
              "72 70 200_0.5");
    EXPECT_EQ(text(mixedGameParametersTextFromLists({72, 79}, {70, 70}, {}, {1})), "");
}

TEST(MixedGameParameters, MessageFields)
{
    TMixedGameCodesField types(0, false);
    TMixedGameCodesField potTypes(0, false);
    TMixedGameLowBetsField lowBets(0, false);
    TMixedGameAntesField antes(0, false);
    for (unsigned int code : {72u, 79u})
        types.addValue(code);
    for (unsigned int code : {70u, 80u})
        potTypes.addValue(code);
    lowBets.addValue(200);
    lowBets.addValue(400);
    antes.addValue(0.25);

    EXPECT_EQ(text(mixedGameParametersTextFromFields(types, potTypes, lowBets, antes)), "72 70 200_0.25;79 80 400_0");

    std::vector<SMixedGame> games{game('B', 'F', 1, 0)};
    mixedGamesFromFields(types, potTypes, lowBets, antes, games);
    ASSERT_EQ(games.size(), 3u) << "appends to what the list held";
    EXPECT_EQ(text(mixedGameParametersText(games)), "66 70 1_0;72 70 200_0.25;79 80 400_0");
    EXPECT_EQ(games[2].runItTwice, '_');
    EXPECT_EQ(games[2].anteType, '_');
}

TEST(MixedGameParameters, FixedLimitGames)
{
    std::vector<SMixedGame> games;
    EXPECT_FALSE(hasFixedLimitGame(games));
    ASSERT_TRUE(parseMixedGameParameters("72 70 200_0", games));
    EXPECT_TRUE(hasFixedLimitGame(games));
    ASSERT_TRUE(parseMixedGameParameters("72 85 200_0;79 80 400_0", games));
    EXPECT_FALSE(hasFixedLimitGame(games));
    ASSERT_TRUE(parseMixedGameParameters("72 85 200_0;79 70 400_0", games));
    EXPECT_TRUE(hasFixedLimitGame(games));
}

} // namespace
