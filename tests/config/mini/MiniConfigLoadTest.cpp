#include "config/mini/MiniConfig.h"

#include "base/errors/Exception.h"
#include "config/common/BuildSettings.h"
#include "config/common/VivorConfiguration.h"
#include "support/MiniConfigDocuments.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Vivor;
using qal::test::CLogCapture;
using Vivor::common::CVivorConfiguration;
using Vivor::test::listOption;
using Vivor::test::loadDocument;
using Vivor::test::miniDocument;
using Vivor::test::uintOption;

using TCounts = std::vector<std::uint32_t>;
using TAmounts = std::vector<std::int64_t>;

// Sets a switch of the configuration object for one test.
class CScopedSwitch
{
public:
    CScopedSwitch(bool CVivorConfiguration::*member, bool value)
        : m_member(member), m_saved(CVivorConfiguration::instance().*member)
    {
        CVivorConfiguration::instance().*member = value;
    }
    ~CScopedSwitch() { CVivorConfiguration::instance().*m_member = m_saved; }

private:
    bool CVivorConfiguration::*m_member;
    bool m_saved;
};

TEST(MiniConfigLoadTest, FreshObjectHoldsTheBuiltInDefaults)
{
    const CMiniConfig config;
    const CMiniConfigOptions o = config.options();
    EXPECT_EQ(o.m_MaxPasswordLength, 20u);
    EXPECT_EQ(o.m_ClientAutoLogoutTimeout, 900u);
    EXPECT_EQ(o.m_TimeToShowMandatoryInsuranceInSeconds, 0u);
    EXPECT_EQ(o.m_JackpotMoneyType, 'R');
    EXPECT_TRUE(o.m_EnableGuests);
    EXPECT_TRUE(o.m_WaitBBCheckedByDefault);
    EXPECT_FALSE(o.m_EnableSubInsurance);
    EXPECT_EQ(o.m_ClubMaxAnteValueInBB, 15.0);
    EXPECT_EQ(o.m_ClubDefaultPotTypeForGameCreation, 'F');
    EXPECT_EQ(o.m_PrizeDistribution, 'T');
    EXPECT_EQ(o.m_ChineseOpenFaceScoringMethod, 'O');
    EXPECT_EQ(o.m_TableAllowedSeats, TCounts{6});
    EXPECT_EQ(o.m_TableAllowedAntesInBB, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(o.m_TableAllowedBuyInsInBB, (TCounts{50, 100, 150, 200}));
    EXPECT_EQ(o.m_TableAllowedChineseUnits, TAmounts{10000});
    EXPECT_EQ(o.m_TournamentAllowedMaxPlayers, (TCounts{2, 4, 6, 9, 12, 18, 27, 45, 90}));
    EXPECT_EQ(o.m_TournamentSnGAllowedMaxPlayers, o.m_TournamentAllowedMaxPlayers);
    EXPECT_EQ(o.m_TournamentAllowedPostAddonLevelTimeSeconds, (TCounts{180, 300, 480, 600}));
    EXPECT_EQ(o.m_ClubTournamentBountyKnockoutParts, (std::vector<qal::base::CStringUtf8>{"1/4", "1/2"}));
    EXPECT_EQ(o.m_TableAllowedInsuranceTypes, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(o.m_ClientTrustedHosts.empty());
    EXPECT_TRUE(config.tableWindowSwitch());
    EXPECT_EQ(config.version(), 0);
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_MinNicknameLength), 4u);
}

TEST(MiniConfigLoadTest, ClubParadigmTakesListDefaultsFromTheConfigurationObject)
{
    const CScopedSwitch clubs(&CVivorConfiguration::m_useClubsParadigm, true);
    const CMiniConfig config;
    const CMiniConfigOptions o = config.options();
    EXPECT_EQ(o.m_TournamentAllowedMaxPlayers, (TCounts{2, 5, 10, 15, 20, 25, 50, 75, 100, 150, 200, 500}));
    EXPECT_EQ(o.m_TournamentSnGAllowedMaxPlayers, o.m_TournamentAllowedMaxPlayers);
    EXPECT_EQ(o.m_TableAllowedBuyInsInBB.size(), 12u);
    EXPECT_EQ(o.m_TableExtendPlayTimeSeconds.back(), 259200u);
    EXPECT_EQ(o.m_TournamentAllowedBuyIns.back(), 10000);
    EXPECT_EQ(o.m_TournamentAllowedLevelsBeforeBreak.size(), 10u);
    EXPECT_EQ(o.m_TableAllowedMaxBetCapsInBB, (TCounts{5, 10, 50, 100}));
}

TEST(MiniConfigLoadTest, MinimalDocumentKeepsDefaultsEmptiesFourListsAndWarnsPerMissingOption)
{
    CLogCapture::configureAll();
    CMiniConfig config;
    loadDocument(config, miniDocument(""), 7);
    const CMiniConfigOptions o = config.options();
    const CMiniConfigOptions defaults = CMiniConfig().options();
    EXPECT_EQ(o.m_MaxPasswordLength, 20u);
    EXPECT_TRUE(o.m_TableAllowedSeats.empty());
    EXPECT_TRUE(o.m_TableAllowedSpeeds.empty());
    EXPECT_TRUE(o.m_TableAllowedLowBets.empty());
    EXPECT_TRUE(o.m_TableAllowedAntesInBB.empty());
    EXPECT_EQ(o.m_TableAllowedBuyInsInBB, defaults.m_TableAllowedBuyInsInBB);
    EXPECT_EQ(o.m_TableAllowedCalltime, defaults.m_TableAllowedCalltime);
    EXPECT_EQ(o.m_AllowedChineseScoringMethods, defaults.m_AllowedChineseScoringMethods);
    EXPECT_EQ(config.version(), 7);
    ASSERT_EQ(config.rateTable().size(), 1u);
    EXPECT_EQ(config.rateTable()[0].m_name, "Bronze");

    std::map<std::string, int> warningsByReader;
    for (const std::string& message : CLogCapture::messages("Vivor.MiniConfig"))
        ++warningsByReader[message.substr(0, message.find(' '))];
    const std::map<std::string, int> expected = {
        {"CMiniConfig::loadStrValue", 3},      {"CMiniConfig::loadUIntValue", 26},
        {"CMiniConfig::loadFundsValue", 2},    {"CMiniConfig::loadFloatValue", 4},
        {"CMiniConfig::loadBoolValue", 84},    {"CMiniConfig::loadVector", 30 + 2},
        {"CMiniConfig::loadEnumListValue", 3}, {"CMiniConfig::loadHttpEndpoints", 1},
    };
    EXPECT_EQ(warningsByReader, expected);
    const auto messages = CLogCapture::messages("Vivor.MiniConfig");
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "CMiniConfig::loadUIntValue CXmlElem: Child node property-uint[name='MaxPasswordLength'] not "
                        "found in /mini-config"),
              messages.end());
}

TEST(MiniConfigLoadTest, LaterDocumentWithoutAnOptionRestoresItsDefault)
{
    CMiniConfig config;
    loadDocument(config, miniDocument(uintOption("MaxPasswordLength", "30") +
                                      "<property-str name=\"AvatarUrl\" value=\"https://a.b/img\"/>"));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_MaxPasswordLength), 30u);
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_AvatarUrl), "https://a.b/img/");
    loadDocument(config, miniDocument(""));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_MaxPasswordLength), 20u);
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_AvatarUrl), "");
    loadDocument(config, miniDocument("<property-str name=\"AvatarUrl\" value=\"https://a.b/\"/>"));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_AvatarUrl), "https://a.b/");
}

TEST(MiniConfigLoadTest, ListsAreSortedAndReplacedByTheirRules)
{
    CMiniConfig config;
    loadDocument(config,
                 miniDocument(listOption("property-uint-list", "TableAllowedSeats", {"9", "2", "6"}) +
                              listOption("property-uint-list", "ClubTournamentAllowedRebuyTimes", {"3", "1", "0"}) +
                              listOption("property-uint-list", "TableAllowedBuyInsInBB", {"20", "10"}) +
                              listOption("property-uint-list", "TableAllowedLowBets", {"-5", "100"}) +
                              listOption("property-float-list", "TableAllowedVPIP", {"0.5", "0.125"}) +
                              listOption("property-str-list", "ClientTrustedHosts", {"Pay.Example.COM"}) +
                              listOption("property-enum-list", "TableAllowedGameTypesForVPIP",
                                         {"gt.omaha", "gt.nothing", "gt.holdem"})));
    CMiniConfigOptions o = config.options();
    EXPECT_EQ(o.m_TableAllowedSeats, (TCounts{2, 6, 9}));
    EXPECT_EQ(o.m_ClubTournamentAllowedRebuyTimes, (TCounts{3, 1, 0}));
    EXPECT_EQ(o.m_TableAllowedBuyInsInBB, (TCounts{10, 20}));
    EXPECT_EQ(o.m_TableAllowedLowBets, (TAmounts{-5, 100}));
    EXPECT_EQ(o.m_TableAllowedVPIP, (std::vector<double>{0.125, 0.5}));
    EXPECT_EQ(o.m_ClientTrustedHosts, std::vector<qal::base::CStringUtf8>{"pay.example.com"});
    EXPECT_EQ(o.m_TableAllowedGameTypesForVPIP, (std::vector<std::int32_t>{'O', 0, 'H'}));

    // An empty list replaces only the lists that are always replaced.
    loadDocument(config, miniDocument(listOption("property-uint-list", "TableAllowedBuyInsInBB", {}) +
                                      listOption("property-uint-list", "TableAllowedSeats", {}) +
                                      listOption("property-enum-list", "TableAllowedGameTypesForVPIP", {})));
    o = config.options();
    EXPECT_EQ(o.m_TableAllowedBuyInsInBB, (TCounts{10, 20}));
    EXPECT_TRUE(o.m_TableAllowedSeats.empty());
    EXPECT_EQ(o.m_ClientTrustedHosts, std::vector<qal::base::CStringUtf8>{"pay.example.com"});
    EXPECT_EQ(o.m_TableAllowedGameTypesForVPIP, (std::vector<std::int32_t>{'O', 0, 'H'}));

    // A missing enumeration list comes back to its built-in default.
    loadDocument(config, miniDocument(""));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_TableAllowedGameTypesForVPIP),
              (std::vector<std::int32_t>{'H', 'O'}));
}

TEST(MiniConfigLoadTest, ScalarKindsReadTheirValues)
{
    CMiniConfig config;
    loadDocument(config,
                 miniDocument(uintOption("DefaultClubsJackpotMinBankToEnable", "-12") +
                              "<property-bool name=\"EnableGuests\" value=\"True\"/>"
                              "<property-bool name=\"RunItTwice\" value=\"true\"/>"
                              "<property-float name=\"StudBringInPart\" value=\"0.75\"/>"
                              "<property-enum name=\"ClubDefaultPotTypeForGameCreation\" value=\"pt.none-such\"/>"
                              "<property-enum name=\"PrizeDistribution\" value=\"td.spin\"/>"
                              "<property-enum name=\"ClubCreateTableDefaultGameType\"/>"
                              "<property-str name=\"JackpotMoneyType\" value=\"mt.money-17\"/>"
                              "<property-str name=\"ClientTitle\" value=\"Title\"/>"));
    const CMiniConfigOptions o = config.options();
    EXPECT_EQ(o.m_DefaultClubsJackpotMinBankToEnable, -12);
    EXPECT_FALSE(o.m_EnableGuests);
    EXPECT_TRUE(o.m_RunItTwice);
    EXPECT_EQ(o.m_StudBringInPart, 0.75);
    EXPECT_EQ(o.m_ClubDefaultPotTypeForGameCreation, 0);
    EXPECT_EQ(o.m_PrizeDistribution, 'P');
    EXPECT_EQ(o.m_ClubCreateTableDefaultGameType, 0);
    EXPECT_EQ(o.m_JackpotMoneyType, 'P');
    EXPECT_EQ(o.m_ClientTitle, "Title");

    loadDocument(config, miniDocument("<property-str name=\"JackpotMoneyType\" value=\"mt.unheard\"/>"));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_JackpotMoneyType), 0);
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_ClubDefaultPotTypeForGameCreation), 'F');
}

TEST(MiniConfigLoadTest, HardcodedCaptionIgnoresTheDocumentTitle)
{
    const CScopedSwitch caption(&CVivorConfiguration::m_useHardcodedAppCaption, true);
    CMiniConfig config;
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_ClientTitle), kApplicationTitle);
    loadDocument(config, miniDocument("<property-str name=\"ClientTitle\" value=\"Server title\"/>"));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_ClientTitle), kApplicationTitle);
}

TEST(MiniConfigLoadTest, FailedLoadChangesNothing)
{
    struct SCase
    {
        std::string document;
        const char* what;
    };
    const std::string options = uintOption("MaxPasswordLength", "40");
    const SCase cases[] = {
        {"<m>" + options + "<rate-table/></m>", "no custom-options"},
        {"<m>" + options + "<custom-options/></m>", "no rate-table"},
        {"<m>" + options + "<custom-options/><rate-table><rate-item level=\"1\" amount-from=\"2\"/></rate-table></m>",
         "rate-item without name"},
        {miniDocument(options + uintOption("MinPasswordLength", "-1")), "negative count"},
        {miniDocument(options + uintOption("MinPasswordLength", "12ab")), "count with letters"},
        {miniDocument(options + "<property-uint name=\"MinPasswordLength\"/>"), "count without value"},
        {miniDocument(options + listOption("property-uint-list", "TableAllowedSeats", {"2", "-6"})),
         "negative count item"},
        {miniDocument(options + "<property-float-list name=\"TableAllowedVPIP\"><item/></property-float-list>"),
         "item without value"},
        {miniDocument(options + "<club-money-table><club-money-entry money-type=\"mt.money-17\" "
                                "club-money-type=\"cmt.chips\" club-creation=\"true\" club-creation-amount=\"1\" "
                                "union-creation=\"true\" union-creation-amount=\"1\"/><club-money-entry "
                                "money-type=\"mt.money-17\" club-money-type=\"cmt.diamonds\" club-creation=\"true\" "
                                "club-creation-amount=\"1\" union-creation=\"true\" union-creation-amount=\"1\"/>"
                                "</club-money-table>"),
         "repeated club money type"},
        {miniDocument(options + "<table-cash-table><table-cash-item name=\"A\" default-min-rate=\"1\" "
                                "default-max-rate=\"2\"/></table-cash-table>"),
         "cash list without Default"},
        {miniDocument(options + "<spin-prize-tables><spin-prize-table name=\"x\" max-multiplier=\"x\"/>"
                                "</spin-prize-tables>"),
         "bad spin multiplier"},
    };
    for (const SCase& c : cases) {
        CMiniConfig config;
        loadDocument(config, miniDocument(uintOption("MaxPasswordLength", "25")), 3);
        EXPECT_THROW(loadDocument(config, c.document, 4), qal::base::EException) << c.what;
        EXPECT_EQ(config.option(&CMiniConfigOptions::m_MaxPasswordLength), 25u) << c.what;
        EXPECT_EQ(config.version(), 3) << c.what;
    }
}

TEST(MiniConfigLoadTest, FilterMixedGameFlagComesFromTheCustomOption)
{
    CMiniConfig config;
    loadDocument(config, "<m><custom-options><option name=\"filtermixedgamelikecomposinggames\" value=\"true\"/>"
                         "</custom-options><rate-table/></m>");
    EXPECT_TRUE(config.filterMixedGameLikeComposingGames());
    loadDocument(config, "<m><custom-options><option name=\"FilterMixedGameLikeComposingGames\" value=\"TRUE\"/>"
                         "</custom-options><rate-table/></m>");
    EXPECT_FALSE(config.filterMixedGameLikeComposingGames());
}

TEST(MiniConfigLoadTest, ChineseScoringOptionsAreReadUnderOneGuard)
{
    CMiniConfig config;
    loadDocument(config,
                 miniDocument(listOption("property-enum-list", "AllowedChineseScoringMethods", {"pt.scoring-2-4"}) +
                              "<property-enum name=\"ChineseOpenFaceScoringMethod\" value=\"pt.scoring-2-4\"/>"));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_AllowedChineseScoringMethods), std::vector<std::int32_t>{'T'});
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_ChineseOpenFaceScoringMethod), 'T');

    loadDocument(config,
                 miniDocument("<property-enum-list name=\"AllowedChineseScoringMethods\"><item "
                              "value=\"pt.scoring-2-4\"/><item/></property-enum-list>"
                              "<property-enum name=\"ChineseOpenFaceScoringMethod\" value=\"pt.scoring-2-6\"/>"));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_AllowedChineseScoringMethods),
              (std::vector<std::int32_t>{'O', 'T', 'W'}));
    EXPECT_EQ(config.option(&CMiniConfigOptions::m_ChineseOpenFaceScoringMethod), 'O');
}

TEST(MiniConfigLoadTest, SectionsAndTablesGoLive)
{
    CMiniConfig config;
    loadDocument(config,
                 miniDocument("<mixed-games><mixed-game name=\"HO\"><game type=\"gt.holdem\" pot-type=\"pt.fixed\"/>"
                              "</mixed-game></mixed-games>"
                              "<fixed-rake default-rake-part=\"0.03\" default-cap-part=\"2\"/>"
                              "<spin-prize-tables><spin-prize-table name=\"S\" max-multiplier=\"10\"/>"
                              "<spin-prize-table name=\"S\" max-multiplier=\"12\"/></spin-prize-tables>"
                              "<vpip-limits><range name=\"a\" bb-from=\"1\" bb-to=\"5\"/></vpip-limits>"));
    EXPECT_EQ(config.mixedGames().gamesOf("HO").size(), 1u);
    EXPECT_EQ(config.fixedRake().rakePartsFor(2), std::vector<double>{0.03});
    EXPECT_EQ(config.spinPrizeMaxMultiplier("S"), 12u);
    EXPECT_EQ(config.vpipLimits().size(), 1u);

    // A load without them brings the built-in sections back.
    loadDocument(config, miniDocument(""));
    EXPECT_TRUE(config.mixedGames().mixedGames().empty());
    EXPECT_EQ(config.fixedRake().rakePartsFor(2), std::vector<double>{0.01});
    EXPECT_EQ(config.spinPrizeMaxMultiplier("S"), 0u);
    EXPECT_TRUE(config.vpipLimits().empty());
}

TEST(MiniConfigLoadTest, OptionalPartThatFailsPartWayGoesLiveAtItsDefaults)
{
    // Each optional part is read aside: a document error part-way leaves it at
    // its built-in defaults, not with the entries read before the error.
    CMiniConfig config;
    loadDocument(
        config,
        miniDocument("<vpip-limits><range name=\"a\" bb-from=\"1\" bb-to=\"2\"/><range name=\"b\" bb-from=\"3\" "
                     "bb-to=\"4\"/><range name=\"c\" bb-from=\"5\"/></vpip-limits>"
                     "<spin-prize-tables><spin-prize-table name=\"a\" max-multiplier=\"2\"/><spin-prize-table "
                     "name=\"b\"/></spin-prize-tables>"
                     "<club-table-auto-resume-num-players><players from=\"2\"/></club-table-auto-resume-num-players>"
                     "<insurance-players><players><property-uint name=\"MaxUsedOuts\" value=\"9\"/></players>"
                     "</insurance-players>"
                     "<insurance-odds><odds game-type=\"gt.holdem\"><item outs=\"1\" odds=\"2\"/></odds><odds/>"
                     "</insurance-odds>"
                     "<insurance-slider-steps><item min=\"0\" max=\"9\" step=\"1\"/><item/></insurance-slider-steps>"
                     "<club-transfer-options><option-entry option-type=\"cto.option-01\" direction=\"ctd.transfer\"/>"
                     "<option-entry/></club-transfer-options>"
                     "<club-money-table><club-money-entry money-type=\"mt.money-01\" club-money-type=\"cmt.chips\" "
                     "club-creation=\"true\" club-creation-amount=\"5\" union-creation=\"true\" "
                     "union-creation-amount=\"5\"/><club-money-entry/></club-money-table>"
                     "<mixed-games><mixed-game name=\"A\"/><mixed-game/></mixed-games>"
                     "<custom-games><game name=\"C\"><property-enum name=\"templateGameType\" value=\"gt.holdem\"/>"
                     "</game><game/></custom-games>"
                     "<client-add-money-limits><item money-type=\"mt.money-01\"/></client-add-money-limits>"
                     "<fixed-rake default-rake-part=\"0.5\"/>"));
    EXPECT_TRUE(config.vpipLimits().empty());
    EXPECT_TRUE(config.spinPrizeTables().empty());
    const CClubTableAutoResumeConfig::TResumeValues builtInRanges = CClubTableAutoResumeConfig().resumeValues();
    EXPECT_EQ(config.clubTableAutoResume().resumeValues(), builtInRanges);
    const CInsurancePlayersConfig players = config.insurancePlayers();
    ASSERT_EQ(players.players().size(), 2u);
    EXPECT_EQ(players.maxUsedOuts(2), 14u);
    EXPECT_EQ(players.maxAllowedPots(3), 1u);
    EXPECT_TRUE(config.insuranceOdds().allOdds().empty());
    EXPECT_TRUE(config.insuranceSliderSteps().steps().empty());
    EXPECT_TRUE(config.clubTransferOptions().options().empty());
    EXPECT_EQ(config.clubMoneyTable().entries().size(), 4u);
    EXPECT_EQ(config.clubMoneyTable().moneyTypeForClubMoneyType('C'), 'A');
    EXPECT_TRUE(config.mixedGames().mixedGames().empty());
    EXPECT_TRUE(config.customGames().games().empty());
    EXPECT_EQ(config.addMoneyLimit('P'), 200000);
    EXPECT_EQ(config.fixedRake().rakePartsFor(2), std::vector<double>{0.01});
}

TEST(MiniConfigLoadTest, PrizeAndLevelsConfigurationsKeepTheirVersionsAcrossLoads)
{
    CMiniConfig config;
    CSelfHolder<CPrizeConfig> unset(0, false);
    config.setPrizeConfig(unset, 5);
    EXPECT_FALSE(config.hasPrizeConfig());
    EXPECT_EQ(config.prizeConfigVersion(), 5);
    CSelfHolder<CLevelsConfig> levels(0, false);
    levels.setValue(CLevelsConfig());
    config.setLevelsConfig(levels, 9);
    EXPECT_TRUE(config.hasLevelsConfig());
    config.setAuthText("token");
    config.setServerTimeOffset(-3);
    loadDocument(config, miniDocument(""), 11);
    EXPECT_EQ(config.prizeConfigVersion(), 5);
    EXPECT_EQ(config.levelsConfigVersion(), 9);
    EXPECT_TRUE(config.hasLevelsConfig());
    EXPECT_EQ(config.authText(), "token");
    EXPECT_EQ(config.serverTimeOffset(), -3);
    EXPECT_EQ(config.version(), 11);
}

} // namespace
