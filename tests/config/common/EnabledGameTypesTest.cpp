#include "config/common/EnabledGameTypes.h"

#include "base/errors/Exception.h"
#include "config/common/VivorConfiguration.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

#include <string>

namespace {

using namespace Vivor::common;

std::string codes(const TGameTypes& list)
{
    std::string text;
    for (std::int32_t code : list)
        text += static_cast<char>(code);
    return text;
}

void switchAll(CVivorGamesConfiguration& games, bool on)
{
    const QMetaObject* meta = games.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        games.setProperty(meta->property(i).name(), on);
    games.m_enableCustomGames = on;
}

TEST(EnabledGameTypesTest, BuiltInDefaultsOfferHoldemOmahaAndStud)
{
    // The process-wide lists are built from the configuration object, which
    // holds its built-in defaults in this test program.
    EXPECT_EQ(codes(enabledGameTypes()), "HOPST");
    EXPECT_EQ(codes(enabledHoldemGameTypes()), "H");
    EXPECT_TRUE(isStudGameType('T'));
    EXPECT_FALSE(isDrawGameType('D'));
    EXPECT_TRUE(enabledRummyGameTypes().empty());
    EXPECT_FALSE(isRummyGameType('A'));
}

TEST(EnabledGameTypesTest, ListsKeepTheirFamilyOrder)
{
    CVivorGamesConfiguration all;
    switchAll(all, true);

    struct SCase
    {
        EGameTypeFamily family;
        const char* expected;
    };
    const SCase cases[] = {
        {EGameTypeFamily::All, "HOPXG[]YSTRDBECQ^NFUILMJ#6ZKAVW\\_`abc\""},
        {EGameTypeFamily::Holdem, "HJ6Z"},
        {EGameTypeFamily::Omaha, "OPXG[]Y"},
        {EGameTypeFamily::Stud, "STR\\_`a"},
        {EGameTypeFamily::Draw, "DBECQ^"},
        {EGameTypeFamily::DrawAndTurkish, "DBECQ^K"},
        {EGameTypeFamily::Chinese, "NFUIML"},
        {EGameTypeFamily::ChineseAndHoldemVariant, "NFUIMLJ6Z"},
        {EGameTypeFamily::Other, "STRDBECQ^J6Z\\_`a"},
        {EGameTypeFamily::Rummy, "AVW"},
        {EGameTypeFamily::TableCreation, "H6OPXG[]YSTRDBECKZQ"},
        {EGameTypeFamily::LobbyVivor, "HOPXG[]YSTRDBEC"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(codes(collectEnabledGameTypes(all, c.family)), c.expected) << c.expected;
}

TEST(EnabledGameTypesTest, OnlyTheSwitchedOnMembersAreListed)
{
    CVivorGamesConfiguration games;
    switchAll(games, false);
    games.m_enableHoldem = true;
    games.m_enableOmaha = true;
    EXPECT_EQ(codes(collectEnabledGameTypes(games, EGameTypeFamily::All)), "HO");
    EXPECT_TRUE(collectEnabledGameTypes(games, EGameTypeFamily::Stud).empty());

    games.m_enableCustomGames = true;
    games.m_enableHoldem = false;
    EXPECT_EQ(codes(collectEnabledGameTypes(games, EGameTypeFamily::All)), "O\"");
    EXPECT_EQ(codes(collectEnabledGameTypes(games, EGameTypeFamily::Holdem)), "");
}

TEST(EnabledGameTypesTest, ChineseGameIsDecidedByTheRulesNotTheSwitches)
{
    EXPECT_FALSE(isChineseGame(0));
    EXPECT_TRUE(isChineseGame('M'));
    EXPECT_TRUE(isChineseGame('N'));
    EXPECT_FALSE(isChineseGame('H'));
    EXPECT_THROW(isChineseGame('!'), qal::base::ELogicError);
}

TEST(EnabledGameTypesTest, HandSortingFollowsTheTwoSwitches)
{
    CVivorConfiguration& config = CVivorConfiguration::instance();
    struct SCase
    {
        bool omaha;
        bool holdem;
        std::int32_t gameType;
        bool expected;
    };
    const SCase cases[] = {
        {false, true, 'Y', true}, {true, false, 'Y', false}, {true, false, ']', true},   {false, true, ']', false},
        {false, true, 'Z', true}, {true, true, 'S', false},  {false, false, 'H', false}, {true, true, 0, false},
    };
    for (const SCase& c : cases) {
        config.m_useSortedHandCardsInOmaha = c.omaha;
        config.m_useSortedHandCardsInHoldem = c.holdem;
        EXPECT_EQ(isHandSortingOn(c.gameType), c.expected) << static_cast<char>(c.gameType);
    }
    config.m_useSortedHandCardsInOmaha = false;
    config.m_useSortedHandCardsInHoldem = false;
}

TEST(EnabledGameTypesTest, SortCardsDescendsUnlessAHiddenCardIsThere)
{
    std::vector<int> cards = {3, 40, 17};
    sortCards(cards);
    EXPECT_EQ(cards, (std::vector<int>{40, 17, 3}));
    cards = {3, -1, 17};
    sortCards(cards);
    EXPECT_EQ(cards, (std::vector<int>{3, -1, 17}));
    cards.clear();
    sortCards(cards);
    EXPECT_TRUE(cards.empty());
}

} // namespace
