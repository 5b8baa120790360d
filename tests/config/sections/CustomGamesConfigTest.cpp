#include "config/sections/CustomGamesConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlWriter.h"
#include "game/rules/GameParameters.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using qal::test::CLogCapture;
using qal::test::CXmlFixture;
using Vivor::CCustomGamesConfig;
using Vivor::CGameParameters;

std::string game(const std::string& properties, const char* templateKey = "gt.holdem")
{
    std::string text = "<game name=\"G\">";
    if (templateKey != nullptr)
        text += std::string("<property-enum name=\"templateGameType\" value=\"") + templateKey + "\"/>";
    return text + properties + "</game>";
}

std::string uintProperty(const char* name, const char* value)
{
    return std::string("<property-uint name=\"") + name + "\" value=\"" + value + "\"/>";
}

std::string strProperty(const char* name, const char* value)
{
    return std::string("<property-str name=\"") + name + "\" value=\"" + value + "\"/>";
}

CCustomGamesConfig configured(const std::string& games)
{
    CCustomGamesConfig config;
    config.configure(CXmlFixture("<custom-games>" + games + "</custom-games>").root());
    return config;
}

TEST(CustomGamesConfigTest, GameWithOnlyATemplateTakesTheTemplateValues)
{
    const CCustomGamesConfig config = configured(game("") + "<other/>");
    ASSERT_EQ(config.games().size(), 1u);
    CCustomGamesConfig::GameInfo expected;
    expected.takeFrom(CGameParameters('H'));
    const CCustomGamesConfig::GameInfo read = config.gameByName("G");
    EXPECT_EQ(read.templateGameType, 'H');
    EXPECT_EQ(read.toString(), expected.toString());
    EXPECT_EQ(read.handCardsVisibility, expected.handCardsVisibility);
    EXPECT_EQ(read.combinationOrder, expected.combinationOrder);
    EXPECT_EQ(read.suitOrder, expected.suitOrder);
}

TEST(CustomGamesConfigTest, MissingTemplateIsLoggedAndRefused)
{
    CLogCapture::configureAll();
    CCustomGamesConfig config;
    try {
        config.configure(CXmlFixture("<custom-games>" + game("", nullptr) + "</custom-games>").root());
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Unknown custom game type template: name=G, type=0");
    }
    EXPECT_EQ(CLogCapture::messages("Vivor.SectionConfig"),
              std::vector<std::string>{
                  "CXmlElem: Child node property-enum[name='templateGameType'] not found in /custom-games/game"});
    EXPECT_THROW(configured(game("", "gt.bogus")), qal::base::ELogicError);
}

TEST(CustomGamesConfigTest, RefusedValuesNameTheirRule)
{
    struct SCase
    {
        std::string properties;
        const char* error;
    };
    const SCase cases[] = {
        {uintProperty("minPlayersToStart", "1"),
         "Invalid value minPlayersToStart, must be greater or equal 2: name=G, value=1"},
        {uintProperty("cardsOnTableFirst", "6"),
         "Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=G, value=6"},
        {uintProperty("cardsOnTablePreflop", "4"),
         "Invalid value cardsOnTablePreflop, must be less or equal cardsOnTableFirst: name=G, value=4"},
        {uintProperty("cardsFromTableInCombination", "6"),
         "Invalid value cardsFromTableInCombination, must be less or equal cardsOnTable: name=G, value=6"},
        {uintProperty("cardsOnHand", "0"), "Invalid value cardsOnHand, must be greater 1: name=G, value=0"},
        {uintProperty("cardsOnHandFirst", "0"), "Invalid value cardsOnHandFirst, must be greater 1: name=G, value=0"},
        {uintProperty("cardsOnHandExtra", "1") + uintProperty("cardsOnHandFirst", "4"),
         "Invalid value cardsOnHandExtra, must be equal cardsOnHandFirst-cardsOnHand: name=G, cardsOnHandExtra=1, "
         "cardsOnHand=2, cardsOnHandFirst=4"},
        {uintProperty("cardsFromHandInCombination", "0"),
         "Invalid value cardsFromHandInCombination, must be greater 1: name=G, value=0"},
        {uintProperty("cardsFromHandInCombination", "3"),
         "Invalid value cardsFromHandInCombination, must be less or equal cardsOnHand: name=G, value=3"},
        {uintProperty("maxCardsToDraw", "3"),
         "Invalid value maxCardsToDraw, must be less or equal cardsOnHand: name=G, value=3"},
        {uintProperty("cardsOnHandExtra", "1") + uintProperty("cardsOnHandFirst", "3") +
             uintProperty("maxCardsToDraw", "3"),
         "Invalid value maxCardsToDraw, must be equal to cardsOnHandExtra: name=G, maxCardsToDraw=3, "
         "cardsOnHandExtra=1"},
        {uintProperty("cardsOnHandExtra", "1") + uintProperty("cardsOnHandFirst", "3") +
             uintProperty("numberOfDrawRounds", "1"),
         "Invalid value numberOfDrawRounds, must be zero then cardsOnHandExtra has value: name=G, "
         "numberOfDrawRounds=1, cardsOnHandExtra=1"},
        {strProperty("lowerCardInDeck", "Joker"), "Invalid value lowerCardInDeck, too large: name=G, value=52"},
        {strProperty("lowerCardInDeck", "##"), "Invalid value lowerCardInDeck, too large: name=G, value=-1"},
        {strProperty("lowerCardInDeck", "6c;7c"),
         "Invalid format lowerCardInDeck, must be one card: name=G, value=6c;7c"},
        {strProperty("lowerCardInDeck", ""), "Invalid format lowerCardInDeck, must be one card: name=G, value="},
        {strProperty("lowerCardInDeck", "6x"), "Invalid format lowerCardInDeck, must be one card: name=G, value=6x"},
    };
    for (const SCase& c : cases) {
        try {
            configured(game(c.properties));
            ADD_FAILURE() << "no exception: " << c.error;
        } catch (const qal::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(CustomGamesConfigTest, AcceptedOverridesAreKept)
{
    const CCustomGamesConfig config =
        configured(game(uintProperty("cardsOnHand", "1") + uintProperty("cardsFromHandInCombination", "1")) +
                   "<game name=\"Extra\"><property-enum name=\"templateGameType\" value=\"gt.holdem\"/>" +
                   uintProperty("cardsOnHandExtra", "1") + uintProperty("cardsOnHandFirst", "3") +
                   uintProperty("maxCardsToDraw", "1") + strProperty("lowerCardInDeck", " 6 c ") +
                   strProperty("handCardsVisibility", "011") + "</game>");
    EXPECT_EQ(config.gameByName("G").cardsOnHand, 1u);
    const auto extra = config.gameByName("Extra");
    EXPECT_EQ(extra.cardsOnHandExtra, 1u);
    EXPECT_EQ(extra.lowerCardInDeck, 16);
    EXPECT_EQ(extra.handCardsVisibility, (std::vector<bool>{false, true, true}));
}

TEST(CustomGamesConfigTest, VisibilityTextSetsBitsOnlyAndStopsAtTheLastBit)
{
    const CCustomGamesConfig config = configured(game(strProperty("handCardsVisibility", "101")) +
                                                 "<game name=\"Up\"><property-enum name=\"templateGameType\" "
                                                 "value=\"gt.omaha\"/>" +
                                                 strProperty("handCardsVisibility", "0000000") + "</game>");
    CCustomGamesConfig::GameInfo holdem;
    holdem.takeFrom(CGameParameters('H'));
    std::vector<bool> expected = holdem.handCardsVisibility;
    ASSERT_EQ(expected.size(), 2u);
    expected[0] = true;
    EXPECT_EQ(config.gameByName("G").handCardsVisibility, expected);

    CCustomGamesConfig::GameInfo omaha;
    omaha.takeFrom(CGameParameters('O'));
    EXPECT_EQ(config.gameByName("Up").handCardsVisibility, omaha.handCardsVisibility);
}

TEST(CustomGamesConfigTest, OrderListGivesEachValueItsLastPosition)
{
    const CCustomGamesConfig config = configured(
        game("<property-enum-list name=\"combinationOrder\"><item value=\"cmb.pair\"/><item value=\"cmb.flush\"/>"
             "<item value=\"cmb.pair\"/></property-enum-list>"
             "<property-enum-list name=\"suitOrder\"><item value=\"suit.spades\"/><item value=\"suit.clubs\"/>"
             "</property-enum-list>"));
    const auto read = config.gameByName("G");
    EXPECT_EQ(read.combinationOrder, (CCustomGamesConfig::TOrder{{1, 2}, {5, 1}}));
    EXPECT_EQ(read.suitOrder, (CCustomGamesConfig::TOrder{{3, 0}, {0, 1}}));
}

TEST(CustomGamesConfigTest, RefusedGameLeavesTheSectionAsItWas)
{
    CCustomGamesConfig config = configured(game(""));
    EXPECT_THROW(config.configure(CXmlFixture("<custom-games><game name=\"A\"><property-enum "
                                              "name=\"templateGameType\" value=\"gt.omaha\"/></game>" +
                                              game(uintProperty("cardsOnHand", "0")) + "</custom-games>")
                                      .root()),
                 qal::base::ELogicError);
    EXPECT_THROW(config.configure(CXmlFixture("<custom-games><game/></custom-games>").root()),
                 qal::base::xml::EAttributeNotFound);
    ASSERT_EQ(config.games().size(), 1u);
    EXPECT_EQ(config.games()[0].templateGameType, 'H');
    config.reset();
    EXPECT_EQ(config.games().size(), 1u);
    EXPECT_EQ(config.gameByName("A").templateGameType, 0);
}

TEST(CustomGamesConfigTest, EmptySectionSavesOnlyTheExampleComment)
{
    CCustomGamesConfig config;
    const std::string text = config.toXml().c_str();
    const std::size_t comment = text.find("<!-- <game name=\"Example\">");
    ASSERT_NE(comment, std::string::npos) << text;
    EXPECT_EQ(text.rfind("<game"), comment + 5);
    EXPECT_NE(text.find("<property-enum name=\"templateGameType\" value=\"gt.holdem\"/>"), std::string::npos);
    EXPECT_NE(text.find("<property-str name=\"handCardsVisibility\" value=\"00\"/>"), std::string::npos);
    EXPECT_NE(text.find("<item value=\"cmb.royal-flush\"/>"), std::string::npos);
    EXPECT_NE(text.find("<property-str name=\"lowerCardInDeck\" value=\"2c\"/>"), std::string::npos);
    EXPECT_TRUE(configured("").games().empty());
}

TEST(CustomGamesConfigTest, SavedGamesReadBackTheSame)
{
    CCustomGamesConfig config = configured(
        game(uintProperty("cardsOnHand", "3") + uintProperty("cardsOnHandFirst", "3") +
             strProperty("lowerCardInDeck", "7h") + strProperty("handCardsVisibility", "001") +
             "<property-enum-list name=\"suitOrder\"><item value=\"suit.hearts\"/><item value=\"suit.spades\"/>"
             "</property-enum-list>"));
    const qal::base::CStringUtf8 text = config.toXml();
    CCustomGamesConfig again;
    again.configure(CXmlFixture(text.c_str()).root());
    EXPECT_EQ(again.toXml(), text);
    const auto read = again.gameByName("G");
    EXPECT_EQ(read.toString(), config.gameByName("G").toString());
    EXPECT_EQ(read.lowerCardInDeck, 22);
    EXPECT_EQ(read.handCardsVisibility, config.gameByName("G").handCardsVisibility);
    EXPECT_EQ(read.suitOrder, (CCustomGamesConfig::TOrder{{2, 0}, {3, 1}}));
}

TEST(CustomGamesConfigTest, CountsAreWrittenAsTheirLow32Bits)
{
    CCustomGamesConfig::GameInfo info;
    info.takeFrom(CGameParameters('H'));
    info.name = "Wide";
    info.templateGameType = 'H';
    info.cardsOnTable = (std::uint64_t{1} << 32) + 5;
    qal::base::xml::CXmlWriter writer;
    writer.writeStartElement("custom-games");
    CCustomGamesConfig::writeGame(writer, info);
    writer.writeEndElement();
    EXPECT_NE(std::string(writer.text().c_str()).find("<property-uint name=\"cardsOnTable\" value=\"5\"/>"),
              std::string::npos);
    CCustomGamesConfig read;
    read.configure(CXmlFixture(writer.text().c_str()).root());
    EXPECT_EQ(read.gameByName("Wide").cardsOnTable, 5u);
}

TEST(CustomGamesConfigTest, ApplyToCarriesTheValuesIntoTheRules)
{
    const CCustomGamesConfig config =
        configured(game(uintProperty("cardsOnHand", "3") + uintProperty("cardsOnHandFirst", "3") +
                        uintProperty("minPlayersToStart", "3") + strProperty("lowerCardInDeck", "6c")));
    CGameParameters rules('H', 'U', 100);
    config.gameByName("G").applyTo(rules);
    EXPECT_EQ(rules.cardsOnHand(), 3u);
    EXPECT_EQ(rules.minPlayersToStart(), 3u);
    EXPECT_EQ(rules.lowerCardInDeck(), 16);
    EXPECT_EQ(rules.potType(), 'U');
}

TEST(CustomGamesConfigTest, CopiesAreIndependent)
{
    CCustomGamesConfig config = configured(game(""));
    CCustomGamesConfig copy(config);
    config.configure(CXmlFixture("<custom-games/>").root());
    EXPECT_EQ(copy.games().size(), 1u);
    copy = config;
    EXPECT_TRUE(copy.games().empty());
}

} // namespace
