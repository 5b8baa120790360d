#include "core/app/AppTestSupport.h"
#include "core/app/QuietCoreManager.h"

#include "base/errors/Exception.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerLevelsStore.h"
#include "config/common/BuildSettings.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/CoreAppManager.h"
#include "core/settings/SettingsSession.h"
#include "protocol/records/PlayerLevelInfo.h"
#include "protocol/records/PlayerOptionInfo.h"
#include "support/LogCapture.h"
#include "support/ModelTestAccess.h"
#include "support/ModelTestRuntime.h"
#include "support/ScopedTimeSource.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace playeroptionstest {
namespace {

using apptest::CAppFixture;
using apptest::CTestNetworkClient;
using qal::base::CStringUtf8;
using Vivor::CMessage;
using Vivor::CPlayerOptionInfo;
using namespace Vivor::cc;
namespace msg = Vivor::msg;
namespace cdm = Vivor::cdm;
namespace gui = Vivor::gui;
using apptest::u;

constexpr std::uint32_t kMe = 500;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

using TOptions = std::vector<std::pair<std::string, std::string>>;

// One "CustomOptionsQuery" as it left for the lobby server.
struct CSentQuery
{
    std::uint32_t operation = 0;
    TOptions options;
};

class CNoServices : public ICoreAppServiceFactory
{
public:
    std::unique_ptr<IAppWebServicesRequestor> createWebServicesRequestor(IWebServicesHost&, cdm::CClientDataModel&,
                                                                         CNotificationPumpBase&, CNetworkClient*,
                                                                         const char*) override
    {
        return nullptr;
    }
    std::unique_ptr<IAppAvatarDownloader> createAvatarDownloader(IWebServicesHost&, cdm::CClientDataModel&,
                                                                 CNotificationPumpBase&, CNetworkClient*,
                                                                 CCacheFolder&) override
    {
        return nullptr;
    }
    std::unique_ptr<IAppInAppPurchasingService> createInAppPurchasingService(bool, CWebServicesRequestor*,
                                                                           IInAppPurchasingHost&) override
    {
        return nullptr;
    }
    std::unique_ptr<IAppClubPurchasingService> createClubPurchasingService(cdm::CClientDataModel&, IWebServicesHost&,
                                                                           CWebServicesRequestor*,
                                                                           CNetworkClient*) override
    {
        return nullptr;
    }
    std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() override { return nullptr; }
};

// The core manager with a clock the test moves and the dialogs left out.
class COptionsManager : public apptest::CQuietCoreManager
{
public:
    using CQuietCoreManager::CQuietCoreManager;
    using CCoreAppManager::sinkFace;

    std::int64_t currentMicroseconds() const override { return nowUs; }
    CStringUtf8 documentsFolder() const override { return documents; }
    void updateTableFrames() override { ++frameUpdates; }

    std::int64_t nowUs = 1'000'000'000;
    CStringUtf8 documents;
    int frameUpdates = 0;
    CPlayerNotesStore& notes() { return m_playerNotes; }
    std::int32_t subRate() const { return m_playerCustomSubRate; }
};

// The switches the tests change, put back after each test.
class CSwitches
{
public:
    CSwitches() : m_saved(Vivor::common::CVivorConfiguration::instance()) {}
    ~CSwitches()
    {
        auto& c = Vivor::common::CVivorConfiguration::instance();
        c.m_dontStoreOptions = m_saved.m_dontStoreOptions;
        c.m_useCustomPlayerSubrate = m_saved.m_useCustomPlayerSubrate;
        c.m_useResponsibleGaming = m_saved.m_useResponsibleGaming;
        c.m_useChangeCashButtons = m_saved.m_useChangeCashButtons;
        c.m_useChatMessagePopups = m_saved.m_useChatMessagePopups;
        c.m_savePlayerChatColorOnServer = m_saved.m_savePlayerChatColorOnServer;
        c.m_useTableFundsToBbConversion = m_saved.m_useTableFundsToBbConversion;
        c.m_disableLocalHandsHistory = m_saved.m_disableLocalHandsHistory;
        c.m_saveHandsHistoryByDefault = m_saved.m_saveHandsHistoryByDefault;
    }

private:
    struct Saved
    {
        explicit Saved(const Vivor::common::CVivorConfiguration& c)
            : m_dontStoreOptions(c.m_dontStoreOptions), m_useCustomPlayerSubrate(c.m_useCustomPlayerSubrate),
              m_useResponsibleGaming(c.m_useResponsibleGaming), m_useChangeCashButtons(c.m_useChangeCashButtons),
              m_useChatMessagePopups(c.m_useChatMessagePopups),
              m_savePlayerChatColorOnServer(c.m_savePlayerChatColorOnServer),
              m_useTableFundsToBbConversion(c.m_useTableFundsToBbConversion),
              m_disableLocalHandsHistory(c.m_disableLocalHandsHistory),
              m_saveHandsHistoryByDefault(c.m_saveHandsHistoryByDefault)
        {
        }
        bool m_dontStoreOptions, m_useCustomPlayerSubrate, m_useResponsibleGaming, m_useChangeCashButtons,
            m_useChatMessagePopups, m_savePlayerChatColorOnServer, m_useTableFundsToBbConversion,
            m_disableLocalHandsHistory, m_saveHandsHistoryByDefault;
    };
    Saved m_saved;
};

class PlayerOptionsTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        qal::test::CLogCapture::configureAll();
        m_core = std::make_unique<COptionsManager>(
            m_platform, m_strings, [this] { return std::make_unique<CTestNetworkClient>(m_journal, nullptr); },
            m_services);
        m_core->createDataModel(false);
        model().setConfigured();
        stores().myPlayer().setPlayerId(kMe);
        stores().lobby().markLoggedIn();
        takeNotifications();
    }

    void TearDown() override
    {
        m_core.reset();
        CAppFixture::TearDown();
    }

    cdm::CClientDataModel& model() { return *m_core->dataModel(); }
    cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(model()); }
    auto& config() { return Vivor::common::CVivorConfiguration::instance(); }

    // The option queries sent since the last call, oldest first.
    std::vector<CSentQuery> takeSent()
    {
        std::vector<CSentQuery> sent;
        for (const std::shared_ptr<CMessage>& message : model().lobbyServer()->dropQueue()) {
            if (message->typeId() != msg::CustomOptionsQuery::kType)
                continue;
            CSentQuery query;
            query.operation = msg::get(*message, msg::CustomOptionsQuery::operation);
            for (const CPlayerOptionInfo& option : msg::get(*message, msg::CustomOptionsQuery::optionsList))
                query.options.emplace_back(str(option.key), str(option.value));
            sent.push_back(std::move(query));
        }
        takeNotifications();
        return sent;
    }

    // Every stored option sent since the last call, in order.
    TOptions takeStored()
    {
        TOptions stored;
        for (const CSentQuery& query : takeSent()) {
            EXPECT_EQ(query.operation, 73u);
            stored.insert(stored.end(), query.options.begin(), query.options.end());
        }
        return stored;
    }

    std::vector<std::unique_ptr<cdm::CNotification>> takeNotifications()
    {
        return testsupport::takeNotifications(model());
    }

    void applyList(const TOptions& options)
    {
        std::shared_ptr<CMessage> reply = msg::create<msg::CustomOptionsList>();
        for (const auto& [key, value] : options)
            msg::append(*reply, msg::CustomOptionsList::optionsList, CPlayerOptionInfo(key.c_str(), value.c_str()));
        m_core->applyPlayerOptionsList(*reply);
    }

    void applyResult(std::uint32_t operation, const std::vector<std::string>& names, int resultCode)
    {
        std::shared_ptr<CMessage> request = msg::create<msg::CustomOptionsQuery>();
        msg::set(*request, msg::CustomOptionsQuery::playerId, kMe);
        msg::set(*request, msg::CustomOptionsQuery::operation, operation);
        for (const std::string& name : names)
            msg::append(*request, msg::CustomOptionsQuery::optionsList, CPlayerOptionInfo(name.c_str(), ""));
        std::shared_ptr<CMessage> result = msg::create<msg::Result>();
        msg::set(*result, msg::Result::resultCode, resultCode);
        m_core->applyPlayerOptionsResult(*request, *result);
    }

    static void writeSetting(const char* key, const QVariant& value)
    {
        CSettingsSession session = openSettings();
        settingsSetValue(session, key, value);
        closeSettings(session);
    }
    static bool hasSetting(const CStringUtf8& key)
    {
        CSettingsSession session = openSettings();
        const bool present = settingsHasValue(session, key);
        closeSettings(session);
        return present;
    }
    static CStringUtf8 settingText(const CStringUtf8& key)
    {
        CSettingsSession session = openSettings();
        const CStringUtf8 text = settingsGetString(session, key);
        closeSettings(session);
        return text;
    }

    CSwitches m_switches;
    CNoServices m_services;
    std::unique_ptr<COptionsManager> m_core;
};

// ---- The option names and the server's replies.

TEST_F(PlayerOptionsTest, EveryQueriedNameIsAppliedWhenTheServerReturnsIt)
{
    const std::vector<CStringUtf8> names = m_core->getPlayerSpecificOptionNames();
    ASSERT_EQ(names.size(), 53u);
    EXPECT_EQ(str(names.front()), "ConsiderReRegisterInSpin");
    EXPECT_EQ(str(names.back()), "PlayerSometimeOpenedGames");
    EXPECT_EQ(std::set<CStringUtf8>(names.begin(), names.end()).size(), names.size());

    TOptions all;
    for (const CStringUtf8& name : names)
        all.emplace_back(str(name), "");
    all.emplace_back("NoSuchOption", "1");
    qal::test::CLogCapture::clear();
    applyList(all);
    const std::vector<std::string> warnings = qal::test::CLogCapture::messages("CC.CoreAppManager");
    EXPECT_EQ(warnings, std::vector<std::string>{"Unknown user options key received: NoSuchOption"});
    const auto notifications = takeNotifications();
    EXPECT_EQ(testsupport::countOfType(notifications, cdm::ntPlayerOptionsUpdated), 1);
}

TEST_F(PlayerOptionsTest, ReceivedValuesAndTheirBadForms)
{
    config().m_useChangeCashButtons = true;
    gui::CChangeCashButtonsSettings custom = m_core->getChangeCashKeysConst();
    custom.postFlopKeys = {"cbt.none", "cbt.none", "cbt.none", "cbt.none"};
    custom.percents = {1, 2, 3, 4};
    m_core->Vivor::gui::CGameOptionsHolder::setChangeCashKeys(custom);
    m_core->Vivor::gui::CGameOptionsHolder::setAutoRebuyAmountInBbOption(40);

    applyList({{"ConsiderReRegisterInSpin", "0"},
               {"DailyResetStatistics", " 1 "},
               {"HideLoginMessage", "true"},
               {"PlayerCustomSubRate", "7"},
               {"PlayerCustomSubRate", "abc"},
               {"AutoRebuyAmountInBb", "12x"},
               {"AutoRebuyMinLimitInBb", "-3"},
               {"ChangeCashBtn1PreKey", "cbt.bb"},
               {"RunItTwice", "1"},
               {"PlayerChatColor", "#102030"},
               {"player_avatar_backlight_77", " #80FF0000 "},
               {"player_avatar_backlight_78", "red"},
               {"player_avatar_backlight_x", "#FF0000"},
               {"PlayerSometimeOpenedGames", " gt.big2,, gt.no-such-game "},
               {"FavoriteSeat", "6:3 9:0"},
               {"FavoriteTable", "5;;7;"}});

    EXPECT_FALSE(m_core->getConsiderReRegisterInSpin());
    EXPECT_TRUE(m_core->getDailyResetStatistics());
    EXPECT_TRUE(m_core->isLoginMessageShown()) << "only \"1\" is true";
    EXPECT_EQ(m_core->subRate(), 7) << "a number that does not read keeps the level";
    EXPECT_EQ(m_core->getAutoRebuyAmountInBbOption(), 40);
    EXPECT_EQ(m_core->getAutoRebuyMinLimitInBbOption(), -3);
    EXPECT_TRUE(m_core->getRunItTwiceOption());
    EXPECT_EQ(m_core->getPlayerChatColorOption(), 0xFF302010u);

    // Only the received change-cash key is kept; the other fifteen fields
    // are back at their defaults.
    const gui::CChangeCashButtonsSettings defaults = gui::CChangeCashButtonsSettings::fromConfiguration();
    gui::CChangeCashButtonsSettings expected = defaults;
    expected.preFlopKeys[0] = "cbt.bb";
    EXPECT_TRUE(m_core->getChangeCashKeysConst() == expected);

    std::uint32_t color = 0;
    ASSERT_TRUE(m_core->getPlayerAvatarBacklight(77, color));
    EXPECT_EQ(color, 0x800000FFu);
    EXPECT_FALSE(m_core->getPlayerAvatarBacklight(78, color));
    const std::vector<std::string> warnings = qal::test::CLogCapture::messages("CC.CoreAppManager");
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& text) {
                                return text.rfind("Unable to load received player avatar backlight color: ", 0) == 0;
                            }),
              2);

    EXPECT_TRUE(m_core->isPlayerGameSometimeOpened('c'));
    EXPECT_FALSE(m_core->isPlayerGameSometimeOpened(0));
    EXPECT_EQ(m_core->getFavoriteSeat(6), 3u);
    EXPECT_EQ(m_core->getFavoriteSeat(9), 0u);
    EXPECT_TRUE(m_core->isFavoriteTable(5));
    EXPECT_TRUE(m_core->isFavoriteTable(7));
    EXPECT_TRUE(takeSent().empty()) << "applying a reply writes nothing back";
}

TEST_F(PlayerOptionsTest, RepliesComeBackThroughTheNotification)
{
    // The server answers the manager's own read through the data model.
    m_core->requestPlayersOptions({42});
    auto sent = model().lobbyServer()->dropQueue();
    ASSERT_EQ(sent.size(), 1u);
    takeNotifications();

    std::shared_ptr<CMessage> reply = msg::create<msg::CustomOptionsList>();
    msg::append(*reply, msg::CustomOptionsList::optionsList,
                CPlayerOptionInfo("player_note_42", CPlayerNote(42, "Ann & Bob", "tight").toXml()));
    cdm::CNotification notification(cdm::ntResponse, 0, m_core->sinkFace());
    notification.setRequest(sent.front());
    notification.setReply(reply);
    m_core->onNTPlayerOptionsResponse(&notification);

    ASSERT_NE(m_core->findPlayerNote(42), nullptr);
    EXPECT_EQ(str(m_core->findPlayerNote(42)->nick()), "Ann & Bob");
    const auto notifications = takeNotifications();
    ASSERT_FALSE(notifications.empty());
    EXPECT_EQ(notifications.front()->type(), cdm::ntPlayerNoteLoaded);
    EXPECT_EQ(notifications.front()->getObjectId(), 42u);
}

// ---- Stored options and the clean-up of their older local copies.

TEST_F(PlayerOptionsTest, AConfirmedStoreDeletesTheOlderLocalCopies)
{
    config().m_useChangeCashButtons = false;
    writeSetting("PlayerSubRate_500", 3);
    writeSetting("PlayerSpecificOptions/500/PlayerCustomSubRate", 3);
    writeSetting("PlayerSpecificOptions/500/AutoRebuyEnabled", true);
    writeSetting("PlayerSpecificOptions/500/AvatarsBacklight", "1:#FF0000");
    writeSetting("RunItTwice", true);
    writeSetting("TableHotKeys_UseHotKeys", true);
    writeSetting("ChangeCashBtn1PreKey", "cbt.bb");

    // A failed store keeps every copy.
    applyResult(73, {"PlayerCustomSubRate", "AutoRebuyEnabled", "RunItTwice"}, 5);
    EXPECT_TRUE(hasSetting("PlayerSubRate_500"));
    EXPECT_TRUE(hasSetting("PlayerSpecificOptions/500/AutoRebuyEnabled"));
    EXPECT_TRUE(hasSetting("RunItTwice"));
    EXPECT_EQ(testsupport::countOfType(takeNotifications(), cdm::ntPlayerOptionsUpdated), 0);

    applyResult(73,
                {"PlayerCustomSubRate", "AutoRebuyEnabled", "RunItTwice", "TableHotKeys_UseHotKeys",
                 "ChangeCashBtn1PreKey", "player_avatar_backlight_1"},
                0);
    EXPECT_FALSE(hasSetting("PlayerSubRate_500"));
    EXPECT_TRUE(hasSetting("PlayerSpecificOptions/500/PlayerCustomSubRate")) << "not a per-player key";
    EXPECT_FALSE(hasSetting("PlayerSpecificOptions/500/AutoRebuyEnabled"));
    EXPECT_FALSE(hasSetting("PlayerSpecificOptions/500/AvatarsBacklight"));
    EXPECT_FALSE(hasSetting("RunItTwice"));
    EXPECT_FALSE(hasSetting("TableHotKeys_UseHotKeys"));
    EXPECT_TRUE(hasSetting("ChangeCashBtn1PreKey")) << "kept while the change-cash buttons are off";
    EXPECT_EQ(testsupport::countOfType(takeNotifications(), cdm::ntPlayerOptionsUpdated), 1);
}

// ---- The manager's option setters.

TEST_F(PlayerOptionsTest, SettersAndTheSwitchesThatGovernThem)
{
    config().m_dontStoreOptions = true;
    m_core->setConsiderReRegisterInSpin(false);
    EXPECT_FALSE(m_core->getConsiderReRegisterInSpin());
    m_core->setLoginMessageShown(false);
    EXPECT_EQ(takeStored(), (TOptions{{"HideLoginMessage", "1"}}));

    config().m_dontStoreOptions = false;
    m_core->setDailyResetStatistics(true);
    m_core->setDailyResetStatistics(true);
    EXPECT_EQ(takeStored(), (TOptions{{"DailyResetStatistics", "1"}}));

    config().m_useCustomPlayerSubrate = false;
    m_core->setVipStatusLevel(4);
    EXPECT_EQ(m_core->getVipStatusLevel(), -1);
    EXPECT_TRUE(takeSent().empty());
    config().m_useCustomPlayerSubrate = true;
    EXPECT_EQ(m_core->getVipStatusLevel(), 0) << "-1 is raised to 0";
    m_core->setVipStatusLevel(4);
    EXPECT_EQ(m_core->getVipStatusLevel(), 4);
    EXPECT_EQ(takeStored(), (TOptions{{"PlayerCustomSubRate", "4"}}));

    // Unchanged auto-rebuy values send nothing, yet the change is announced.
    m_core->setAutoRebuyOption(m_core->getAutoRebuyEnabledOption(), m_core->getAutoRebuyMinLimitInBbOption(),
                               m_core->getAutoRebuyAmountInBbOption());
    EXPECT_TRUE(model().lobbyServer()->dropQueue().empty());
    EXPECT_EQ(testsupport::countOfType(takeNotifications(), cdm::ntAutoRebuyOptionsChanged), 1);
    m_core->setAutoRebuyOption(true, 10, 40);
    EXPECT_EQ(takeStored(), (TOptions{{"AutoRebuyEnabled", "1"}, {"AutoRebuyMinLimitInBb", "10"}}));

    // Local per-player options: the quick-seating amount keeps its low 32 bits.
    m_core->setQuickSeatingAmountInBbOption(0x100000005LL);
    m_core->setFastTournamentRegistration(true);
    EXPECT_EQ(str(settingText("PlayerSpecificOptions/500/QuickSeatingAmountInBb")), "5");
    EXPECT_EQ(m_core->getQuickSeatingAmountInBbOption(), 0x100000005LL);
    EXPECT_EQ(str(settingText("PlayerSpecificOptions/500/FastTournamentRegistration")), "true");
    EXPECT_TRUE(takeSent().empty());

    // Logged out, the setters that need the login do nothing.
    stores().lobby().clearLoggedIn();
    m_core->setQuickSeatingEnabledOption(true);
    m_core->setAutoRebuyOption(false, 0, 1);
    EXPECT_FALSE(m_core->getQuickSeatingEnabledOption());
    EXPECT_TRUE(m_core->getAutoRebuyEnabledOption());
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerOptionsTest, FavouritesAreStoredOnTheServer)
{
    m_core->setFavoriteSeat(9, 0);
    m_core->setFavoriteSeat(6, 3);
    m_core->setFavoriteSeat(2, 255);
    EXPECT_EQ(takeStored(), (TOptions{{"FavoriteSeat", "9:0"}, {"FavoriteSeat", "6:3 9:0"}, {"FavoriteSeat", "6:3 9:0"}}));
    EXPECT_EQ(m_core->getFavoriteSeat(2), 255u);

    m_core->addFavoriteTable(12);
    m_core->addFavoriteTable(3);
    m_core->addFavoriteTable(12);
    m_core->removeFavoriteTable(99);
    EXPECT_EQ(takeStored(), (TOptions{{"FavoriteTable", "12"}, {"FavoriteTable", "3;12"}}));
    m_core->removeFavoriteTable(12);
    EXPECT_EQ(takeStored(), (TOptions{{"FavoriteTable", "3"}}));
}

TEST_F(PlayerOptionsTest, FavouriteTablesAnnounceEachChange)
{
    m_core->addFavoriteTable(12);
    m_core->addFavoriteTable(12);
    m_core->removeFavoriteTable(12);
    m_core->removeFavoriteTable(12);
    std::vector<std::uint32_t> changed;
    for (const auto& notification : takeNotifications()) {
        if (notification->type() == cdm::ntFavoriteTablesChanged)
            changed.push_back(notification->getObjectId());
    }
    EXPECT_EQ(changed, (std::vector<std::uint32_t>{12, 12}));
}

TEST_F(PlayerOptionsTest, GamesOpenedAtLeastOnce)
{
    m_core->setPlayerGameSometimeOpened(0, true);
    m_core->setPlayerGameSometimeOpened('c', false);
    EXPECT_TRUE(takeSent().empty());
    m_core->setPlayerGameSometimeOpened('c', true);
    m_core->setPlayerGameSometimeOpened('c', true);
    EXPECT_EQ(takeStored(), (TOptions{{"PlayerSometimeOpenedGames", "gt.big2"}}));
    m_core->setPlayerGameSometimeOpened('c', false);
    const std::vector<CSentQuery> sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].operation, 82u);
    EXPECT_EQ(sent[0].options, (TOptions{{"PlayerSometimeOpenedGames", ""}}));
}

// ---- The login-time load.

TEST_F(PlayerOptionsTest, LoginLoadMovesOlderLocalValuesToTheServer)
{
    config().m_useChatMessagePopups = true;
    config().m_useChangeCashButtons = false;
    config().m_useTableFundsToBbConversion = true;
    writeSetting("PlayerSpecificOptions/500/QuickSeatingEnabled", true);
    writeSetting("PlayerSpecificOptions/500/QuickSeatingAmountInBb", -2);
    writeSetting("PlayerSpecificOptions/500/AutoRebuyEnabled", true);
    writeSetting("PlayerSpecificOptions/500/HidePlayerAvatar", "12,,7,x,9");
    writeSetting("PlayerSpecificOptions/500/BlockPlayerChatMessages", "4");
    writeSetting("PlayerSpecificOptions/501/HidePlayerPopupChatMessages", "8");
    writeSetting("TableHotKeys_UseHotKeys", true);
    writeSetting("ConvertTableFundsToBB", m_core->getConvertTableFundsToBBOption());

    m_core->loadPlayerSpecificOptions();

    EXPECT_TRUE(m_core->getQuickSeatingEnabledOption());
    EXPECT_EQ(m_core->getQuickSeatingAmountInBbOption(), -2);
    EXPECT_EQ(m_core->hiddenAvatarPlayers(), (std::vector<std::uint32_t>{7, 12})) << "the list ends at \"x\"";
    EXPECT_EQ(m_core->blockedChatPlayers(), (std::vector<std::uint32_t>{4}));
    EXPECT_TRUE(m_core->hiddenPopupChatPlayers().empty()) << "another player's list";
    EXPECT_TRUE(m_core->getTableHotKeysOption().useHotKeys);
    EXPECT_EQ(m_core->frameUpdates, 1);
    // The hidden-avatar list is not written back by the load.
    EXPECT_EQ(str(settingText("PlayerSpecificOptions/500/HidePlayerAvatar")), "12,,7,x,9");

    const TOptions stored = takeStored();
    const TOptions expected = {{"AutoRebuyEnabled", "1"},
                               {"TableHotKeys_UseHotKeys", "1"},
                               {"ConvertTableFundsToBB",
                                m_core->getConvertTableFundsToBBOption() ? "1" : "0"}};
    EXPECT_EQ(stored, expected) << "unchanged values move when an older key exists; nothing else is sent";
}

// Every per-player key of the load, from empty settings and from settings
// with values: an absent key leaves the option as it was.
TEST_F(PlayerOptionsTest, PerPlayerKeysOfTheLoginLoad)
{
    using Getter = std::function<long long(const COptionsManager&)>;
    const struct
    {
        const char* key;
        Getter get;
        long long absent;
        QVariant stored;
        long long loaded;
    } rows[] = {
        {"QuickSeatingEnabled", [](const COptionsManager& m) { return m.getQuickSeatingEnabledOption(); }, false,
         true, true},
        {"QuickSeatingAmountInBb", [](const COptionsManager& m) { return m.getQuickSeatingAmountInBbOption(); }, 0,
         -7, -7},
        {"AutoRebuyEnabled", [](const COptionsManager& m) { return m.getAutoRebuyEnabledOption(); }, false, true,
         true},
        {"AutoRebuyMinLimitInBb", [](const COptionsManager& m) { return m.getAutoRebuyMinLimitInBbOption(); }, 0, 25,
         25},
        {"AutoRebuyAmountInBb", [](const COptionsManager& m) { return m.getAutoRebuyAmountInBbOption(); }, 40, 80,
         80},
        {"FastTournamentRegistration", [](const COptionsManager& m) { return m.getFastTournamentRegistration(); },
         false, true, true},
        {"HidePlayerAvatar", [](const COptionsManager& m) { return m.isPlayerAvatarHidden(31) ? 1 : 0; }, 0,
         QStringLiteral("31"), 1},
    };

    m_core->loadPlayerSpecificOptions();
    for (const auto& row : rows)
        EXPECT_EQ(row.get(*m_core), row.absent) << row.key << " absent";
    EXPECT_TRUE(takeSent().empty()) << "nothing to move";

    for (const auto& row : rows) {
        writeSetting(qal::base::concat("PlayerSpecificOptions/500/", row.key).c_str(), row.stored);
        m_core->loadPlayerSpecificOptions();
        EXPECT_EQ(row.get(*m_core), row.loaded) << row.key;
    }
}

// ---- The table options.

TEST_F(PlayerOptionsTest, RunItTwiceKeepsToTheSwitchWhileTheSliderOptionsDoNot)
{
    config().m_dontStoreOptions = true;
    m_core->setRunItTwiceOption(true);
    m_core->setActivateWheelEventForRatesSliderOption(!m_core->getActivateWheelEventForRatesSliderOption());
    EXPECT_TRUE(m_core->getRunItTwiceOption());
    const TOptions stored = takeStored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].first, "ActivateWheelEventForRatesSlider");

    config().m_dontStoreOptions = false;
    m_core->setRunItTwiceOption(true);
    EXPECT_TRUE(takeSent().empty()) << "unchanged, no older key";
    writeSetting("RunItTwice", true);
    m_core->setRunItTwiceOption(true);
    EXPECT_EQ(takeStored(), (TOptions{{"RunItTwice", "1"}}));
}

TEST_F(PlayerOptionsTest, ChangeCashKeysWriteChangedFieldsAndOlderKeys)
{
    const gui::CChangeCashButtonsSettings same = m_core->getChangeCashKeysConst();
    m_core->setChangeCashKeys(same);
    EXPECT_TRUE(takeSent().empty());

    writeSetting("ChangeCashBtn2PostKey", "cbt.12");
    writeSetting("ChangeCashBBValue4", 2.5);
    m_core->setChangeCashKeys(same);
    TOptions expected = {{"ChangeCashBtn2PostKey", str(same.postFlopKeys[1])},
                         {"ChangeCashBBValue4", "2.5"}};
    EXPECT_EQ(takeStored(), expected);

    gui::CChangeCashButtonsSettings changed = same;
    changed.percents[2] = 40;
    changed.bbValues[0] = 3.25;
    m_core->setChangeCashKeys(changed);
    expected = {{"ChangeCashBtn2PostKey", str(same.postFlopKeys[1])},
                {"ChangeCashPercent3", "40"},
                {"ChangeCashBBValue1", "3.25"},
                {"ChangeCashBBValue4", "2.5"}};
    EXPECT_EQ(takeStored(), expected);
    EXPECT_EQ(m_core->getChangeCashKeysConst().percents[2], 40);
}

TEST_F(PlayerOptionsTest, HotKeysAndColours)
{
    gui::CTableHotKeysSettings keys = m_core->getTableHotKeysOption();
    keys.fold = "Ctrl+Shift+F";
    keys.activeFrameColor = 0xFF0000FF; // red
    keys.extraEntry = "F2";
    m_core->setTableHotKeysOption(keys);
    EXPECT_EQ(m_core->frameUpdates, 1);
    EXPECT_EQ(takeStored(), (TOptions{{"TableHotKeys_FoldHotKeySequence", "Ctrl+Shift+F"},
                                      {"TableHotKeys_ActiveFrameColor", "#FF0000"},
                                      {"TableHotKeys_ExtraEntryHotKeySequence", "F2"}}));

    m_core->setPlayerAvatarBacklight(9, 0x80FF0000);
    m_core->removePlayerAvatarBacklight(9);
    const std::vector<CSentQuery> sent = takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].options, (TOptions{{"player_avatar_backlight_9", "#800000FF"}}));
    EXPECT_EQ(sent[1].operation, 82u);
    EXPECT_EQ(sent[1].options, (TOptions{{"player_avatar_backlight_9", ""}}));
}

TEST_F(PlayerOptionsTest, StraddleAndChatColour)
{
    m_core->Vivor::gui::CGameOptionsHolder::setNoStraddleOption(true);
    m_core->setAutoStraddleOption(true);
    EXPECT_TRUE(m_core->getAutoStraddleOption());
    EXPECT_FALSE(m_core->getNoStraddleOption());
    EXPECT_EQ(takeStored(), (TOptions{{"AutoStraddle", "1"}}));

    // A level without the permission keeps the colour.
    m_core->setPlayerChatColorOption(0x00FF00);
    EXPECT_EQ(m_core->getPlayerChatColorOption(), 0u);
    EXPECT_TRUE(takeSent().empty());

    Vivor::CPlayerLevelInfo level;
    level.id = 3;
    level.permissions = Vivor::CPlayerLevelInfo::kAllowChangeChatColor;
    stores().playerLevels().setPlayerLevels({level});
    cdm::CMyPlayerInfo info = stores().myPlayer().getPlayerInfo();
    info.playerLevel = 3;
    stores().myPlayer().setPlayerInfo(info);
    m_core->setPlayerChatColorOption(0x00FF00);
    EXPECT_EQ(m_core->getPlayerChatColorOption(), 0x00FF00u);
    EXPECT_EQ(takeStored(), (TOptions{{"PlayerChatColor", "#00FF00"}}));
}

TEST_F(PlayerOptionsTest, PlayerListsAndLocalTableOptions)
{
    m_core->setPlayerAvatarHidden(7, true);
    m_core->setPlayerAvatarHidden(3, true);
    m_core->setPlayerAvatarHidden(7, false);
    EXPECT_EQ(str(settingText("PlayerSpecificOptions/500/HidePlayerAvatar")), "3");
    m_core->setPlayerChatBlocked(12, true);
    m_core->setPlayerChatBlocked(345, true);
    EXPECT_EQ(str(settingText("PlayerSpecificOptions/500/BlockPlayerChatMessages")), "12,345");

    m_core->setChinesePocketCardsSortOrderOption(2);
    EXPECT_EQ(str(settingText("ChinesePocketCardsSortOrder")), "2");
    EXPECT_TRUE(takeSent().empty());

    m_core->setDisplayFlagOnAvatarOption(m_core->getDisplayFlagOnAvatarOption());
    EXPECT_EQ(testsupport::countOfType(takeNotifications(), cdm::ntPlayerOptionsUpdated), 0);
    m_core->setDisplayFlagOnAvatarOption(!m_core->getDisplayFlagOnAvatarOption());
    EXPECT_EQ(testsupport::countOfType(takeNotifications(), cdm::ntPlayerOptionsUpdated), 1);
}

// Every key of the table options, read from an empty settings file and from
// one with values.
TEST_F(PlayerOptionsTest, TableOptionsFromTheSettings)
{
    const Vivor::CMiniConfigOptions server = model().miniConfig().options();
    using Getter = std::function<long long(const COptionsManager&)>;
    const struct
    {
        const char* key;
        Getter get;
        long long absent; // the value when the key is missing
        QVariant stored;
        long long loaded;
    } rows[] = {
        {"Animation", [](const COptionsManager& m) { return m.getAnimationOption(); }, server.m_Animation,
         !server.m_Animation, !server.m_Animation},
        {"Sound", [](const COptionsManager& m) { return m.getSoundOption(); }, server.m_Sounds, !server.m_Sounds,
         !server.m_Sounds},
        {"DisplayBetAmounts", [](const COptionsManager& m) { return m.getDisplayBetAmountsOption(); },
         server.m_DisplayBetAmounts, !server.m_DisplayBetAmounts, !server.m_DisplayBetAmounts},
        {"MuckLosingHand", [](const COptionsManager& m) { return m.getMuckLosingHandOption(); },
         server.m_AutoMuckCards, !server.m_AutoMuckCards, !server.m_AutoMuckCards},
        {"AutoPostBlinds", [](const COptionsManager& m) { return m.getAutoPostBlindsOption(); },
         server.m_AutoPostBlinds, !server.m_AutoPostBlinds, !server.m_AutoPostBlinds},
        {"AutoPostAnte", [](const COptionsManager& m) { return m.getAutoPostAnteOption(); }, server.m_AutoPostAnte,
         !server.m_AutoPostAnte, !server.m_AutoPostAnte},
        {"RunItTwice", [](const COptionsManager& m) { return m.getRunItTwiceOption(); }, server.m_RunItTwice,
         !server.m_RunItTwice, !server.m_RunItTwice},
        {"AutoStraddle", [](const COptionsManager& m) { return m.getAutoStraddleOption(); }, server.m_AutoStraddle,
         !server.m_AutoStraddle, !server.m_AutoStraddle},
        {"UseFoldAsFastFold", [](const COptionsManager& m) { return m.getUseFoldAsFastFoldOption(); }, false, true,
         true},
        {"BankUp", [](const COptionsManager& m) { return m.getBankUpOption(); }, server.m_BankUp, !server.m_BankUp,
         !server.m_BankUp},
        {"HideOtherPlayersBankUp", [](const COptionsManager& m) { return m.getHideOtherPlayersBankUpOption(); },
         server.m_HideOtherPlayersBankUp, !server.m_HideOtherPlayersBankUp, !server.m_HideOtherPlayersBankUp},
        {"DisablePopUpChatMessages", [](const COptionsManager& m) { return m.getDisablePopUpChatMessagesOption(); },
         server.m_DisablePopUpChatMessages, !server.m_DisablePopUpChatMessages, !server.m_DisablePopUpChatMessages},
        {"DisableDealerChatMessages",
         [](const COptionsManager& m) { return m.getDisableDealerChatMessagesOption(); },
         server.m_DisableDealerChatMessages, !server.m_DisableDealerChatMessages,
         !server.m_DisableDealerChatMessages},
        {"AutoOpenTable", [](const COptionsManager& m) { return m.getAutoOpenTableOption(); },
         server.m_ShowTableOnYourTurn, !server.m_ShowTableOnYourTurn, !server.m_ShowTableOnYourTurn},
        {"BetOnEnterPressed", [](const COptionsManager& m) { return m.getBetOnEnterPressedOption(); },
         server.m_BetRaiseUsingEnterKey, !server.m_BetRaiseUsingEnterKey, !server.m_BetRaiseUsingEnterKey},
        {"DisableStatistics", [](const COptionsManager& m) { return m.getDisableStatisticsOption(); },
         server.m_DisableStatistics, !server.m_DisableStatistics, !server.m_DisableStatistics},
        {"DontOpenTournLobbyOnStart", [](const COptionsManager& m) { return m.getDontOpenTournLobbyOnStartOption(); },
         server.m_DontOpenTournLobbyOnStart, !server.m_DontOpenTournLobbyOnStart,
         !server.m_DontOpenTournLobbyOnStart},
        {"ChineseLeavedCardsDisplayOption",
         [](const COptionsManager& m) { return m.getChineseLeavedCardsDisplayOption(); }, 1, 3, 3},
        {"ChinesePocketCardsSortOrder",
         [](const COptionsManager& m) { return m.getChinesePocketCardsSortOrderOption(); }, 0, 2, 2},
        {"DontConfirmFold", [](const COptionsManager& m) { return m.getDontConfirmFoldOption(); }, false, true, true},
        {"TableRebuyMsgBox", [](const COptionsManager& m) { return m.getTableRebuyMsgBoxOption(); }, false, true,
         true},
        {"LockTableOrientation", [](const COptionsManager& m) { return m.getLockTableOrientationOption(); }, true,
         false, false},
        {"DisplayFlagOnAvatar", [](const COptionsManager& m) { return m.getDisplayFlagOnAvatarOption(); }, true,
         false, false},
        // A text that is no number reads as 0.
        {"ChineseLeavedCardsDisplayOption",
         [](const COptionsManager& m) { return m.getChineseLeavedCardsDisplayOption(); }, 1, QStringLiteral("x"),
         0},
    };

    m_core->loadTableOptions();
    for (const auto& row : rows)
        EXPECT_EQ(row.get(*m_core), row.absent) << row.key << " absent";

    for (const auto& row : rows) {
        {
            QSettings settings;
            settings.clear();
            settings.sync();
        }
        writeSetting(row.key, row.stored);
        m_core->loadTableOptions();
        EXPECT_EQ(row.get(*m_core), row.loaded) << row.key << " stored";
        m_core->loadTableOptions();
        EXPECT_EQ(row.get(*m_core), row.loaded) << row.key << " loaded twice";
    }
    EXPECT_TRUE(takeSent().empty()) << "the table options stay local";
}

TEST_F(PlayerOptionsTest, DisplayMoneyTypeOnlyWhenOffered)
{
    const std::int32_t before = model().getDisplayMoneyType();
    writeSetting("Lobby/DisplayMoneyType", 12345);
    m_core->loadTableOptions();
    EXPECT_EQ(model().getDisplayMoneyType(), before);
}

TEST_F(PlayerOptionsTest, HandHistorySettings)
{
    config().m_disableLocalHandsHistory = false;
    config().m_saveHandsHistoryByDefault = false;
    m_core->applyHandsHistorySettings();
    EXPECT_FALSE(model().saveHandHistory());
    EXPECT_EQ(str(model().handHistoryFolder()), "");
    EXPECT_EQ(model().handHistoryDays(), 30);

    config().m_saveHandsHistoryByDefault = true;
    m_core->documents = u(path("docs"));
    m_core->applyHandsHistorySettings();
    EXPECT_TRUE(model().saveHandHistory());
    EXPECT_EQ(str(model().handHistoryFolder()),
              str(u(path("docs/"))) + Vivor::kApplicationTitle + "/dlg.hands-history-options.default-folder-name/");

    writeSetting("HandsHistoryDir", "");
    writeSetting("HandsHistoryDays", 7);
    m_core->applyHandsHistorySettings();
    EXPECT_FALSE(model().saveHandHistory()) << "no folder, no saving";
    EXPECT_EQ(model().handHistoryDays(), 7);

    config().m_disableLocalHandsHistory = true;
    m_core->applyHandsHistorySettings();
    EXPECT_FALSE(model().saveHandHistory());
    EXPECT_EQ(model().handHistoryDays(), -1);
}

// ---- The player's notes.

TEST_F(PlayerOptionsTest, ANoteIsSentAsEscapedXmlOnlyWhenItChanges)
{
    testsupport::CScopedTimeSource clock("2026-12-17 10:20:30");
    EXPECT_TRUE(m_core->setPlayerNote(42, "Ann & Bob", "calls \"light\" <always>"));
    EXPECT_FALSE(m_core->setPlayerNote(42, "Ann & Bob", "calls \"light\" <always>"));
    const TOptions stored = takeStored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].first, "player_note_42");
    EXPECT_EQ(stored[0].second,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<player-note id=\"42\" nick=\"Ann &amp; Bob\" note=\"calls &quot;light&quot; &lt;always&gt;\" "
              "modified=\"2026-12-17 10:20:30\"/>");
    ASSERT_NE(m_core->findPlayerNote(42), nullptr);
    EXPECT_EQ(m_core->findPlayerNote(42)->pendingSaves(), 1);
    EXPECT_TRUE(m_core->findPlayerNote(42)->isChanged());

    // The server confirms: the save is no longer pending and the note is clean.
    applyResult(73, {"player_note_42"}, 0);
    EXPECT_EQ(m_core->findPlayerNote(42)->pendingSaves(), 0);
    EXPECT_FALSE(m_core->findPlayerNote(42)->isChanged());
    const auto notifications = takeNotifications();
    ASSERT_GE(notifications.size(), 1u);
    EXPECT_EQ(notifications.front()->type(), cdm::ntPlayerNoteLoaded);
    EXPECT_EQ(notifications.front()->getObjectId(), 42u);

    m_core->deletePlayerNote(42);
    m_core->deletePlayerNote(42);
    const std::vector<CSentQuery> removed = takeSent();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].operation, 82u);
    EXPECT_EQ(removed[0].options, (TOptions{{"player_note_42", ""}}));
}

TEST_F(PlayerOptionsTest, AFailedSaveKeepsTheNoteChanged)
{
    m_core->setPlayerNote(7, "x", "first");
    m_core->setPlayerNote(7, "x", "second");
    takeSent();
    applyResult(73, {"player_note_7"}, 0);
    EXPECT_TRUE(m_core->findPlayerNote(7)->isChanged()) << "another save is still under way";
    applyResult(73, {"player_note_7"}, 3);
    EXPECT_EQ(m_core->findPlayerNote(7)->pendingSaves(), 0);
    EXPECT_TRUE(m_core->findPlayerNote(7)->isChanged());
}

TEST_F(PlayerOptionsTest, TheLegacyNotesFileGoesOnceEveryNoteIsOnTheServer)
{
    const QString file = path("PlayerNotes.xml");
    apptest::writeFile(file, "<notes><n id=\"42\" nick=\"a\" note=\"b\"/><n id=\"43\" nick=\"c\" note=\"d\"/></notes>");
    m_core->notes().loadFromFile(u(file));
    for (CPlayerNote* note : m_core->notes().listNotes())
        note->setNote(qal::base::concat(note->note(), "!"));

    m_core->notes().find(42)->clearChanged();
    applyResult(73, {"player_note_42"}, 0);
    EXPECT_TRUE(QFile::exists(file)) << "note 43 is not on the server yet";
    m_core->notes().find(43)->clearChanged();
    applyResult(73, {"RunItTwice"}, 0);
    EXPECT_TRUE(QFile::exists(file)) << "only a note's result deletes the file";
    applyResult(73, {"player_note_43"}, 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(m_core->notes().hasFile());
}

TEST_F(PlayerOptionsTest, NotesAndBacklightsAreAskedAtMostEveryFiveMinutes)
{
    m_core->requestPlayersOptions({kMe, 42});
    std::vector<CSentQuery> sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].operation, 71u);
    EXPECT_EQ(sent[0].options, (TOptions{{"player_note_42", ""}, {"player_avatar_backlight_42", ""}}));

    m_core->nowUs += 299'000'000;
    m_core->requestPlayersOptions({42});
    EXPECT_TRUE(takeSent().empty());
    m_core->nowUs += 1'000'000;
    m_core->requestPlayersOptions({42});
    EXPECT_EQ(takeSent().size(), 1u);

    // A key that a query still under way asks for is not asked again.
    m_core->nowUs += 600'000'000;
    m_core->requestPlayersOptions({43});
    m_core->nowUs += 600'000'000;
    m_core->requestPlayersOptions({43, 44});
    sent = takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].options, (TOptions{{"player_note_44", ""}, {"player_avatar_backlight_44", ""}}));

    // Nothing while logged out.
    m_core->nowUs += 600'000'000;
    stores().lobby().clearLoggedIn();
    m_core->requestPlayersOptions({45});
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerOptionsTest, TheLegacyNotesFileIsReadAtStartAndADamagedOneReported)
{
    const QString file = appDataFolder() + "PlayerNotes.xml";
    apptest::writeFile(file, "<?xml version=\"1.0\"?>\n<notes>\n"
                             "  <note id=\"42\" nick=\"A&amp;B\" note=\"3-bets &lt;light&gt;\" "
                             "modified=\"2020-01-02 03:04:05\"/>\n</notes>\n");
    const QByteArray before = apptest::readFile(file);
    m_core->prepareLocalData();
    ASSERT_NE(m_core->findPlayerNote(42), nullptr);
    EXPECT_EQ(str(m_core->findPlayerNote(42)->note()), "3-bets <light>");
    EXPECT_EQ(str(m_core->findPlayerNote(42)->noteKey()), "player_note_42");
    EXPECT_TRUE(m_core->playerNotes().hasFile());
    EXPECT_EQ(apptest::readFile(file), before) << "read, never written";

    qal::test::CLogCapture::clear();
    apptest::writeFile(file, "<notes><note id=\"42\" nick=\"A\" note=\"B\"/>");
    m_core->prepareLocalData();
    EXPECT_EQ(m_core->findPlayerNote(42), nullptr);
    EXPECT_FALSE(m_core->playerNotes().hasFile());
    const std::vector<std::string> warnings = qal::test::CLogCapture::messages("CC.CoreAppManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to load player notes: ", 0), 0u) << warnings[0];
    EXPECT_TRUE(QFile::exists(file)) << "a damaged file is left alone";
}

TEST_F(PlayerOptionsTest, RepliesToOtherRequestersAreLeftAlone)
{
    std::shared_ptr<CMessage> reply = msg::create<msg::CustomOptionsList>();
    msg::append(*reply, msg::CustomOptionsList::optionsList, CPlayerOptionInfo("DailyResetStatistics", "1"));
    int window = 0;
    cdm::CNotification notification(cdm::ntResponse, 0, &window);
    notification.setReply(reply);
    m_core->onNTPlayerOptionsResponse(&notification);
    EXPECT_FALSE(m_core->getDailyResetStatistics());
}

TEST_F(PlayerOptionsTest, ABadReceivedNoteIsReportedAndSkipped)
{
    qal::test::CLogCapture::clear();
    applyList({{"player_note_5", "<player-note id=\"5\" nick=\"x\""}, {"player_note_6", "<player-note id=\"6\" nick=\"y\" note=\"z\"/>"}});
    EXPECT_EQ(m_core->findPlayerNote(5), nullptr);
    ASSERT_NE(m_core->findPlayerNote(6), nullptr);
    const std::vector<std::string> warnings = qal::test::CLogCapture::messages("CC.CoreAppManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to load received player note from XML: ", 0), 0u) << warnings[0];
}

// ---- The responsible-gaming limits.

TEST_F(PlayerOptionsTest, LimitChangesAreSentWhenTheyChangeSomething)
{
    config().m_useResponsibleGaming = true;
    const auto sentLimits = [this] {
        std::vector<std::tuple<int, bool, int, long long>> result;
        for (const std::shared_ptr<CMessage>& message : model().lobbyServer()->dropQueue()) {
            if (message->typeId() == msg::ClientChangePlayerLimits::kType)
                result.emplace_back(msg::get(*message, msg::ClientChangePlayerLimits::operation),
                                    msg::get(*message, msg::ClientChangePlayerLimits::active),
                                    msg::get(*message, msg::ClientChangePlayerLimits::moneyType),
                                    msg::get(*message, msg::ClientChangePlayerLimits::value));
        }
        return result;
    };

    EXPECT_FALSE(m_core->setPlayerLimit(3, false, 'R', 100, nullptr)) << "absent and inactive";
    EXPECT_FALSE(m_core->setPlayerLimit(2, true, 'R', 100, nullptr)) << "kind 2 has no setter";
    EXPECT_TRUE(m_core->setPlayerLimit(1, true, 'R', 7199, nullptr));
    EXPECT_TRUE(m_core->setPlayerLimit(6, true, 'R', 500, nullptr));
    EXPECT_EQ(sentLimits(), (std::vector<std::tuple<int, bool, int, long long>>{{1, true, 'R', 1}, {6, true, 'R', 500}}));

    // The server confirms the deposit limit.
    std::shared_ptr<CMessage> request = msg::create<msg::ClientChangePlayerLimits>();
    msg::set(*request, msg::ClientChangePlayerLimits::operation, 6);
    msg::set(*request, msg::ClientChangePlayerLimits::active, true);
    msg::set(*request, msg::ClientChangePlayerLimits::moneyType, static_cast<int>('R'));
    msg::set(*request, msg::ClientChangePlayerLimits::value, 500LL);
    cdm::CNotification confirmed(cdm::ntResponse);
    confirmed.setRequest(request);
    m_core->applyPlayerLimitChange(&confirmed);
    EXPECT_EQ(m_core->getPlayerLimits('R').getLimit(6).amount, 500);
    EXPECT_EQ(m_core->getPlayerLimits('R').moneyType, 'R');

    EXPECT_FALSE(m_core->setPlayerLimit(6, true, 'R', 500, nullptr)) << "the same amount";
    EXPECT_TRUE(m_core->setPlayerLimit(6, false, 'R', 0, nullptr));
    sentLimits();

    // A two-hour self-restriction, confirmed, then asked again for 7,200 seconds.
    msg::set(*request, msg::ClientChangePlayerLimits::operation, 1);
    msg::set(*request, msg::ClientChangePlayerLimits::value, 2LL);
    m_core->applyPlayerLimitChange(&confirmed);
    EXPECT_FALSE(m_core->setPlayerLimit(1, true, 'R', 7200, nullptr));
    EXPECT_TRUE(m_core->setPlayerLimit(1, true, 'R', 3600, nullptr));

    msg::set(*request, msg::ClientChangePlayerLimits::active, false);
    m_core->applyPlayerLimitChange(&confirmed);
    EXPECT_FALSE(m_core->getPlayerLimits('R').hasLimit(1));

    config().m_useResponsibleGaming = false;
    EXPECT_FALSE(m_core->setPlayerLimit(6, true, 'R', 10, nullptr));
    EXPECT_EQ(m_core->getPlayerLimits('P').moneyType, 'P');
}

} // namespace
} // namespace playeroptionstest
