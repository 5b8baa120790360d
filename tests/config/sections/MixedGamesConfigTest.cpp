#include "config/sections/MixedGamesConfig.h"

#include "base/errors/Exception.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace mixedgamesconfigtest {
namespace {

using qal::test::CLogCapture;
using qal::test::CXmlFixture;
using Vivor::CMixedGamesConfig;

const char* const kMixed = R"(<mixed-games>
  <mixed-game name="HORSE">
    <game type="gt.holdem" pot-type="pt.fixed" low-bet="200" cap-in-bb="4"/>
    <game type="gt.omaha-hl" pot-type="pt.pot-limit" allin-or-fold="true" straddle="true" num-restraddle="2"
          run-it-twice="rit.always-ask" ante-in-bb="0.25" ante-type="ant.gavi-ante"/>
    <note/>
    <game type="gt.razz" pot-type="pt.fixed" low-bet="0"/>
  </mixed-game>
  <other name="x"/>
  <mixed-game name="Empty"/>
  <mixed-game name="HORSE"><game type="gt.stud" pot-type="pt.fixed"/></mixed-game>
</mixed-games>)";

CMixedGamesConfig configured(const std::string& text)
{
    CMixedGamesConfig config;
    config.configure(CXmlFixture(text).root());
    return config;
}

TEST(MixedGamesConfigTest, ReadsEveryGameWithItsSettings)
{
    const CMixedGamesConfig config = configured(kMixed);
    ASSERT_EQ(config.mixedGames().size(), 3u);
    const auto games = config.gamesOf("HORSE");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].gameType, 'H');
    EXPECT_EQ(games[0].potType, 'F');
    EXPECT_EQ(games[0].lowBet, 200);
    EXPECT_EQ(games[0].capInBb, 4);
    EXPECT_EQ(games[0].runItTwiceMode, '_');
    EXPECT_EQ(games[0].anteType, '_');
    EXPECT_TRUE(games[1].allinOrFold);
    EXPECT_TRUE(games[1].straddle);
    EXPECT_EQ(games[1].numRestraddle, 2u);
    EXPECT_EQ(games[1].runItTwiceMode, 'S');
    EXPECT_EQ(games[1].anteInBb, 0.25);
    EXPECT_EQ(games[1].anteType, 'E');
    EXPECT_EQ(games[2].lowBet, 0);
    EXPECT_TRUE(config.gamesOf("Empty").empty());
    EXPECT_TRUE(config.gamesOf("horse").empty());
}

TEST(MixedGamesConfigTest, UnsupportedFeaturesAreSwitchedOffWithAWarning)
{
    CLogCapture::configureAll();
    const CMixedGamesConfig config = configured(
        "<m><mixed-game name=\"A\">"
        "<game type=\"gt.holdem\" pot-type=\"pt.fixed\" run-it-twice=\"rit.always-on\"/>"
        "<game type=\"gt.stud\" pot-type=\"pt.fixed\" allin-or-fold=\"true\" straddle=\"true\" num-restraddle=\"2\"/>"
        "<game type=\"gt.holdem\" pot-type=\"pt.unlimited\" allin-or-fold=\"True\" run-it-twice=\"rit.off\"/>"
        "</mixed-game></m>");
    const auto games = config.gamesOf("A");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].runItTwiceMode, '_');
    EXPECT_FALSE(games[1].allinOrFold);
    EXPECT_FALSE(games[1].straddle);
    EXPECT_EQ(games[1].numRestraddle, 0u);
    EXPECT_FALSE(games[2].allinOrFold);
    EXPECT_EQ(CLogCapture::messages("Vivor.Config.MixedGames"),
              (std::vector<std::string>{
                  "runItTwiceMode used for unsupported mixed game: type=gt.holdem, pot=pt.fixed",
                  "Allin or fold used for unsupported mixed game: type=gt.stud, pot=pt.fixed",
                  "Straddle used for unsupported mixed game: type=gt.stud, pot=pt.fixed",
                  "numRestraddle used without straddle: type=gt.stud, pot=pt.fixed",
              }));
}

TEST(MixedGamesConfigTest, FailureKeepsWhatTheSectionHeldBefore)
{
    // The section is read aside: a mixed game that fails part-way leaves the
    // section as it was, not with the mixed games read before the failure.
    struct SCase
    {
        const char* xml;
        const char* error;
    };
    const SCase cases[] = {
        {"<m><mixed-game name=\"B\"><game type=\"gt.stud\" pot-type=\"pt.fixed\"/></mixed-game>"
         "<mixed-game name=\"C\"><game type=\"gt.unknown\" pot-type=\"pt.fixed\"/></mixed-game></m>",
         "Unknown game type: "},
        {"<m><mixed-game name=\"B\"/><mixed-game><game type=\"gt.stud\" pot-type=\"pt.fixed\"/></mixed-game></m>",
         nullptr},
        {"<m><mixed-game name=\"B\"><game type=\"gt.stud\" pot-type=\"pt.fixed\" low-bet=\"x\"/></mixed-game></m>",
         nullptr},
        {"<m><mixed-game name=\"B\"><game type=\"gt.stud\"/></mixed-game></m>", nullptr},
    };
    for (const SCase& c : cases) {
        CMixedGamesConfig config = configured(kMixed);
        try {
            config.configure(CXmlFixture(c.xml).root());
            ADD_FAILURE() << "no exception: " << c.xml;
        } catch (const qal::base::ELogicError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        } catch (const qal::base::EException&) {
            EXPECT_EQ(c.error, nullptr);
        }
        EXPECT_EQ(config.mixedGames().size(), 3u) << c.xml;
    }
    CMixedGamesConfig config = configured(kMixed);
    EXPECT_THROW(config.configure(qal::base::xml::CXmlElem()), qal::base::xml::EXmlNullNode);
    EXPECT_EQ(config.mixedGames().size(), 3u);
}

TEST(MixedGamesConfigTest, FirstGameOfTheSetDecidesThePotType)
{
    const CMixedGamesConfig config = configured(
        "<m><mixed-game name=\"Mix\"><game type=\"gt.holdem\" pot-type=\"pt.fixed\"/>"
        "<game type=\"gt.omaha\" pot-type=\"pt.pot-limit\"/><game type=\"gt.holdem\" pot-type=\"pt.pot-limit\"/>"
        "</mixed-game><mixed-game name=\"Mix\"><game type=\"gt.razz\" pot-type=\"pt.fixed\"/></mixed-game></m>");
    const std::set<std::int32_t> holdemOmaha = {'H', 'O'};
    EXPECT_TRUE(config.containsAnyGameType("Mix", holdemOmaha));
    EXPECT_TRUE(config.containsAnyGameType("Mix", holdemOmaha, 0));
    EXPECT_TRUE(config.containsAnyGameType("Mix", holdemOmaha, 'F'));
    EXPECT_FALSE(config.containsAnyGameType("Mix", holdemOmaha, 'P'));
    EXPECT_TRUE(config.containsAnyGameType("Mix", {'O'}, 'P'));
    EXPECT_FALSE(config.containsAnyGameType("Mix", {'R'}));
    EXPECT_FALSE(config.containsAnyGameType("Mix", {}));
    EXPECT_FALSE(config.containsAnyGameType("Other", holdemOmaha));
}

TEST(MixedGamesConfigTest, SavedSectionReadsBackTheSameAndCarriesTheExample)
{
    CMixedGamesConfig config = configured(kMixed);
    const qal::base::CStringUtf8 text = config.toXml();
    const std::string saved = text.c_str();
    EXPECT_NE(saved.find("<game type=\"gt.razz\" pot-type=\"pt.fixed\"/>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<!-- <mixed-game name=\"Example\">\n      <game type=\"gt.holdem\" "
                         "pot-type=\"pt.pot-limit\" low-bet=\"100\" allin-or-fold=\"false\" straddle=\"true\" "
                         "num-restraddle=\"1\" run-it-twice=\"rit.always-on\" ante-in-bb=\"0.2\" "
                         "ante-type=\"ant.ante-before-blinds\"/>\n    </mixed-game>\n -->"),
              std::string::npos)
        << saved;
    CMixedGamesConfig again = configured(saved);
    EXPECT_EQ(again.toXml(), text);
    ASSERT_EQ(again.mixedGames().size(), 3u);
    EXPECT_EQ(again.gamesOf("HORSE")[1].anteType, 'E');

    CMixedGamesConfig empty;
    CMixedGamesConfig emptyAgain = configured(empty.toXml().c_str());
    EXPECT_TRUE(emptyAgain.mixedGames().empty());
}

} // namespace
} // namespace mixedgamesconfigtest
