#include "config/common/VivorConfiguration.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

#include <limits>
#include <set>
#include <string>

namespace {

using Vivor::common::BuyInSliderButton;
using Vivor::common::CVivorConfiguration;
using Vivor::common::CVivorGamesConfiguration;

// Exposes how many connections the change signal has.
class CInspectableConfiguration : public CVivorConfiguration
{
public:
    int changeReceivers() const { return receivers(SIGNAL(configurationChanged())); }
};

// Collects what the buy-in list writes report.
class CReportedErrors
{
public:
    CReportedErrors()
    {
        CVivorConfiguration::setScriptErrorReporter([this](const QString& text) { m_texts.push_back(text); });
    }
    ~CReportedErrors() { CVivorConfiguration::setScriptErrorReporter(nullptr); }

    const std::vector<QString>& texts() const { return m_texts; }

private:
    std::vector<QString> m_texts;
};

QVariantMap button(const QVariant& type, const QVariant& value)
{
    QVariantMap map;
    if (type.isValid())
        map.insert("type", type);
    if (value.isValid())
        map.insert("value", value);
    return map;
}

TEST(VivorConfigurationTest, HasOneHundredSixtyNineNamedPropertiesAllNotifyingConfigurationChanged)
{
    CVivorConfiguration config;
    const QMetaObject* meta = config.metaObject();
    EXPECT_EQ(meta->propertyCount() - meta->propertyOffset(), 169);
    std::set<std::string> names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        names.insert(property.name());
        ASSERT_TRUE(property.hasNotifySignal()) << property.name();
        EXPECT_EQ(std::string(property.notifySignal().name().constData()), "configurationChanged") << property.name();
        const bool readOnly = std::string(property.name()) == "enableAppsFlyer" ||
                              std::string(property.name()) == "enableInAppPurchasing";
        EXPECT_EQ(property.isWritable(), !readOnly) << property.name();
    }
    EXPECT_EQ(names.size(), 169u);
}

TEST(VivorConfigurationTest, SwitchesDefaultToFalseExceptTheDocumentedOnes)
{
    // checkServerCertificate is on by default: the certificate check is not
    // something a build should lose by leaving a switch out.
    const std::set<std::string> onByDefault = {"ratesSliderWheelStepEqBB", "hideMoneyTextWhileSittingOut",
                                               "requireMobileInitialLogin", "showSatelliteAsRegular",
                                               "checkServerCertificate"};
    CVivorConfiguration config;
    const QMetaObject* meta = config.metaObject();
    int switches = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.userType() != QMetaType::Bool)
            continue;
        ++switches;
        EXPECT_EQ(property.read(&config).toBool(), onByDefault.count(property.name()) == 1) << property.name();
    }
    EXPECT_EQ(switches, 118);
}

TEST(VivorConfigurationTest, FreshObjectReadsTheBuiltInNumbersTextsAndLists)
{
    CVivorConfiguration config;
    struct SCase
    {
        const char* name;
        QVariant expected;
    };
    const SCase cases[] = {
        {"maxTableDialogsNumber", QVariant(2147483647)},
        {"timeToShowLastPlayerAction", QVariant(4294967295u)},
        {"specificMoneyTypeToUseWithRealMoneyInFilter", QVariant(95)},
        {"maxLoaderParallelDownloads", QVariant(1)},
        {"shortTournamentPlayersRequestSize", QVariant(100)},
        {"tournamentsListSortingMethod", QVariant(1)},
        {"tableSceneAnimationDurationFactor", QVariant(1.0)},
        {"serversPingIntervalSecs", QVariant(0u)},
        {"decreaseRemainingSecondsOnMilliseconds", QVariant(0)},
        {"lobbyWsURI", QVariant(QString("/"))},
        {"webApiClientId", QVariant(QString())},
        {"clientSkinKey", QVariant(QString())},
    };
    for (const SCase& c : cases) {
        const QVariant value = config.property(c.name);
        EXPECT_EQ(value.userType(), c.expected.userType()) << c.name;
        EXPECT_EQ(value, c.expected) << c.name;
    }
    EXPECT_EQ(config.m_tournamentSpeeds, std::vector<int>{std::numeric_limits<int>::max()});
    EXPECT_EQ(config.m_clubGameExtendPlayTimeSeconds, config.m_clubGameAllowedPlayTimeSeconds);
    EXPECT_EQ(config.m_clubGameAllowedPlayTimeSeconds.size(), 11u);
    EXPECT_EQ(config.m_clubGameAllowedPlayTimeSeconds.back(), 259200);
    EXPECT_EQ(config.m_clubTournamentAllowedLevelsBeforeBreak, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(config.m_tableAllowedStakeTypes, (std::vector<int>{0, 4, 3, 2, 1}));
    EXPECT_EQ(config.property("tournamentAllowedMaxPlayers").value<std::vector<int>>(),
              (std::vector<int>{2, 4, 6, 9, 12, 18, 27, 45, 90}));
    EXPECT_TRUE(config.property("useGeoLocationCheckForLoginWithCountries").value<std::vector<QString>>().empty());
}

TEST(VivorConfigurationTest, StructuredDefaultsHoldTheSortColumns)
{
    CVivorConfiguration config;
    const QVariantList cash = config.property("defaultColumnsToSortCashTablesList").toList();
    ASSERT_EQ(cash.size(), 1);
    EXPECT_EQ(cash[0].toMap().value("sortRole").toString(), "TableName");
    EXPECT_EQ(cash[0].toMap().value("ascendingOrder").userType(), QMetaType::Bool);

    for (const char* name : {"defaultColumnsToSortTournamentsList", "defaultColumnsToSortSitAndGoList"}) {
        const QVariantList list = config.property(name).toList();
        ASSERT_EQ(list.size(), 2) << name;
        EXPECT_EQ(list[0].toMap().value("sortRole").toString(), "State") << name;
        EXPECT_EQ(list[1].toMap().value("sortRole").toString(), "Name") << name;
        EXPECT_TRUE(list[1].toMap().value("ascendingOrder").toBool()) << name;
    }

    const QVariantMap players = config.property("defaultColumnForSortPlayersListInTournamentLobby").toMap();
    EXPECT_EQ(players.value("waitstart").toMap().value("sortRole").toString(), "Name");
    EXPECT_EQ(players.value("started").toMap().value("sortRole").toString(), "Place");
    EXPECT_EQ(players.value("started").toMap().value("sortOrder").userType(), QMetaType::Int);
}

TEST(VivorConfigurationTest, SubObjectsAreFreshAndReachableAsProperties)
{
    CVivorConfiguration config;
    auto* games = config.property("gamesConfiguration").value<CVivorGamesConfiguration*>();
    ASSERT_EQ(games, config.m_gamesConfiguration);
    ASSERT_NE(games, nullptr);
    EXPECT_NE(config.m_sngBuyInPlusEntryFeeLevelConfiguration, config.m_tableStakesConfiguration);
    EXPECT_EQ(config.m_tableStakesConfiguration->property("high").toLongLong(), 0);
    EXPECT_TRUE(games->property("enableHoldem").toBool());
    EXPECT_FALSE(games->property("enableMixedGames").toBool());
}

TEST(VivorConfigurationTest, WriteBeforeReadOnlyStoresAndEmitsOnlyOnChange)
{
    CVivorConfiguration config;
    int emitted = 0;
    QObject::connect(&config, &CVivorConfiguration::configurationChanged, [&emitted] { ++emitted; });

    EXPECT_TRUE(config.setProperty("maxTableDialogsNumber", 4));
    EXPECT_EQ(config.m_maxTableDialogsNumber, 4);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(config.setProperty("maxTableDialogsNumber", 4));
    EXPECT_EQ(emitted, 1);

    config.setProperty("tableAllowedStakeTypes", QVariant::fromValue(std::vector<int>{0, 4, 3, 2, 1}));
    EXPECT_EQ(emitted, 1);
    config.setProperty("tableAllowedStakeTypes", QVariant::fromValue(std::vector<int>{1}));
    EXPECT_EQ(emitted, 2);
    EXPECT_EQ(config.m_tableAllowedStakeTypes, std::vector<int>{1});
}

TEST(VivorConfigurationTest, ReadOnlySwitchesCannotBeWrittenAndReadFalse)
{
    CVivorConfiguration config;
    EXPECT_FALSE(config.setProperty("enableAppsFlyer", true));
    EXPECT_FALSE(config.setProperty("enableInAppPurchasing", true));
    EXPECT_FALSE(config.property("enableAppsFlyer").toBool());
    EXPECT_FALSE(config.property("enableInAppPurchasing").toBool());
}

TEST(VivorConfigurationTest, SecondSetReadOnlyConnectsTheGuardOnce)
{
    CInspectableConfiguration config;
    EXPECT_EQ(config.changeReceivers(), 0);
    config.setReadOnly();
    config.setReadOnly();
    EXPECT_TRUE(config.isReadOnly());
    EXPECT_EQ(config.changeReceivers(), 1);
}

TEST(VivorConfigurationDeathTest, ChangingAValueInReadOnlyModeEndsTheProcessWithStatus69)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CVivorConfiguration config;
            config.setReadOnly();
            config.setProperty("maxTableDialogsNumber", 2147483647); // unchanged: nothing happens
            config.m_useSittingOutText = true;                       // direct writes are not watched
            config.setBuyInSliderButtons({});                        // nor are the button lists
            config.checkConsistency();
            std::fprintf(stderr, "still running\n");
            config.setProperty("maxTableDialogsNumber", 3);
        },
        ::testing::ExitedWithCode(69),
        "still running.*!!!! CVivorConfiguration: a property value changed in read-only mode, exiting\\.\\.\\.");
}

TEST(VivorConfigurationTest, ConsistencyCheckSettlesOrRefusesGeolocationSwitches)
{
    struct SCase
    {
        bool checkForLogin;
        bool withCountries;
        bool startAtLogin;
        bool startAtTableOpen;
        bool throws;
        bool checkForLoginAfter;
    };
    const SCase cases[] = {
        {true, true, true, false, false, false},  {true, true, false, true, false, false},
        {true, false, true, false, true, true},   {true, false, false, true, true, true},
        {true, false, false, false, false, true}, {false, false, true, true, false, false},
    };
    for (const SCase& c : cases) {
        CVivorConfiguration config;
        config.m_useGeoLocationCheckForLogin = c.checkForLogin;
        if (c.withCountries)
            config.m_useGeoLocationCheckForLoginWithCountries = {"IN"};
        config.m_useGeoLocationStartAtLogin = c.startAtLogin;
        config.m_useGeoLocationStartAtTableOpen = c.startAtTableOpen;
        config.m_webApiClientId = "client";
        if (c.throws) {
            try {
                config.checkConsistency();
                ADD_FAILURE() << "no exception";
            } catch (const qal::base::ELogicError& e) {
                EXPECT_STREQ(e.what(), "Vivor Configuration error: useGeoLocationStartAtLogin and "
                                       "useGeoLocationStartAtTableOpen must be disabled while "
                                       "useGeoLocationCheckForLogin enabled!");
            }
            // Nothing further is changed once the check refuses.
            EXPECT_TRUE(config.m_clientSkinKey.isEmpty());
        } else {
            config.checkConsistency();
            EXPECT_EQ(config.m_clientSkinKey, "client");
        }
        EXPECT_EQ(config.m_useGeoLocationCheckForLogin, c.checkForLoginAfter);
    }
}

TEST(VivorConfigurationTest, ConsistencyCheckKeepsAGivenSkinKeyAndEmitsNothing)
{
    CVivorConfiguration config;
    int emitted = 0;
    QObject::connect(&config, &CVivorConfiguration::configurationChanged, [&emitted] { ++emitted; });
    config.m_clientSkinKey = "skin";
    config.m_webApiClientId = "client";
    config.checkConsistency();
    EXPECT_EQ(config.m_clientSkinKey, "skin");
    config.m_clientSkinKey.clear();
    config.checkConsistency();
    EXPECT_EQ(config.m_clientSkinKey, "client");
    EXPECT_EQ(emitted, 0);
}

TEST(VivorConfigurationTest, BuyInButtonListsReadAsTypeAndValueMaps)
{
    CVivorConfiguration config;
    const QVariantList buttons = config.property("buyInSliderButtons").toList();
    ASSERT_EQ(buttons.size(), 4);
    const char* types[] = {"Min", "Percent", "Percent", "Max"};
    const double values[] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 0.0};
    for (int i = 0; i < 4; ++i) {
        const QVariantMap map = buttons[i].toMap();
        EXPECT_EQ(map.size(), 2);
        EXPECT_EQ(map.value("type").toString(), types[i]);
        EXPECT_EQ(map.value("value").toDouble(), values[i]);
    }
    const QVariantList withBlinds = config.property("buyInSliderButtonsWithBlinds").toList();
    ASSERT_EQ(withBlinds.size(), 5);
    EXPECT_EQ(withBlinds[2].toMap().value("type").toString(), "BigBlind");
    EXPECT_EQ(withBlinds[2].toMap().value("value").toDouble(), 100.0);
}

TEST(VivorConfigurationTest, BuyInButtonListWriteConvertsWithoutSignal)
{
    CReportedErrors errors;
    CVivorConfiguration config;
    int emitted = 0;
    QObject::connect(&config, &CVivorConfiguration::configurationChanged, [&emitted] { ++emitted; });
    EXPECT_TRUE(
        config.setProperty("buyInSliderButtonsWithBlinds", QVariantList{button("BigBlind", "20"), button("Max", 0)}));
    ASSERT_EQ(config.m_buyInSliderButtonsWithBlinds.size(), 2u);
    EXPECT_EQ(config.m_buyInSliderButtonsWithBlinds[0], BuyInSliderButton(BuyInSliderButton::BigBlind, 20.0));
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(errors.texts().empty());
}

TEST(VivorConfigurationTest, BadBuyInButtonListIsReportedAndLeavesTheListEmpty)
{
    struct SCase
    {
        QVariantList list;
        const char* error;
    };
    const SCase cases[] = {
        {{button("Min", 0), button("percent", 0.5)},
         "Invalid object is passed to buyInSliderButtons property. Wrong type value percent"},
        {{button("Min", QVariant())},
         "Invalid object is passed to buyInSliderButtons property. The object must have fields: type (string) "
         "and value (double)"},
        {{button(QVariant(), 1)},
         "Invalid object is passed to buyInSliderButtons property. The object must have fields: type (string) "
         "and value (double)"},
        {{button("Max", "abc")},
         "Invalid object is passed to buyInSliderButtons property. Can't convert abc to double"},
        {{button("BuyInSliderButton::Min", 1)},
         "Invalid object is passed to buyInSliderButtons property. Wrong type value BuyInSliderButton::Min"},
    };
    for (const SCase& c : cases) {
        CReportedErrors errors;
        CVivorConfiguration config;
        config.setProperty("buyInSliderButtons", c.list);
        EXPECT_TRUE(config.m_buyInSliderButtons.empty());
        ASSERT_EQ(errors.texts().size(), 1u);
        EXPECT_EQ(errors.texts()[0].toStdString(), c.error);
    }
}

TEST(VivorGamesConfigurationTest, PropertiesComeInTheirFixedOrderAndRummyGamesIsComputed)
{
    CVivorGamesConfiguration games;
    const QMetaObject* meta = games.metaObject();
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 49);
    EXPECT_STREQ(meta->property(meta->propertyOffset()).name(), "enablePromo");
    EXPECT_STREQ(meta->property(meta->propertyOffset() + 8).name(), "enableRummyGames");
    EXPECT_STREQ(meta->property(meta->propertyCount() - 1).name(), "enableBig2");

    EXPECT_FALSE(games.enableRummyGames());
    EXPECT_FALSE(games.setProperty("enableRummyGames", true));
    EXPECT_FALSE(games.property("enableRummyGames").toBool());
    EXPECT_TRUE(games.setProperty("enableRummyPool", true));
    EXPECT_TRUE(games.m_enableRummyPool);
    EXPECT_TRUE(games.property("enableRummyGames").toBool());

    int defaultOn = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        defaultOn += CVivorGamesConfiguration().property(meta->property(i).name()).toBool() ? 1 : 0;
    EXPECT_EQ(defaultOn, 10);
}

TEST(VivorConfigurationTest, InstanceIsOneObject)
{
    EXPECT_EQ(&CVivorConfiguration::instance(), &CVivorConfiguration::instance());
    EXPECT_FALSE(CVivorConfiguration::instance().isReadOnly());
}

} // namespace
