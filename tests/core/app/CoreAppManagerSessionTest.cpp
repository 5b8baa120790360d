// The core manager's session steps over a real data model, real user
// settings and, for the web API, the real requestor and a test web server.
#include "core/app/AppTestSupport.h"
#include "core/app/QuietCoreManager.h"
#include "core/app/RecordingSenders.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/device/DeviceDescription.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/CoreAppManager.h"
#include "core/net/WebServicesRequestor.h"
#include "core/store/ClubPurchasingService.h"
#include "core/store/InAppPendingLists.h"
#include "core/store/InAppPurchasingService.h"
#include "core/settings/PlayerNote.h"
#include "core/settings/SettingsSession.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerOptionInfo.h"
#include "scl/timers/Timer.h"

#include "support/LogCapture.h"
#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/ModelTestRuntime.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <QFile>
#include <QSettings>
#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace coremanagersessiontest {
namespace {

using apptest::CAppFixture;
using apptest::Journal;
using qal::base::CStringUtf8;
using qal::test::CLogCapture;
using qal::test::CTestWebServer;
using recordingsenders::SendJournal;
using Vivor::common::CVivorConfiguration;
using namespace Vivor::cc;

constexpr std::uint32_t kPlayerId = 42;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// Sets configuration switches for one test and puts them back after it.
class CSwitches
{
public:
    ~CSwitches()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            CVivorConfiguration::instance().*(it->first) = it->second;
        auto& configuration = CVivorConfiguration::instance();
        configuration.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = m_exchangeMinutes;
        configuration.m_endpointsEncryptionHash = m_hash;
        configuration.m_endpointsEncryptionSalt = m_salt;
        configuration.m_webApiClientId = m_clientId;
    }
    void set(bool CVivorConfiguration::*member, bool value)
    {
        m_saved.emplace_back(member, CVivorConfiguration::instance().*member);
        CVivorConfiguration::instance().*member = value;
    }

private:
    std::vector<std::pair<bool CVivorConfiguration::*, bool>> m_saved;
    uint m_exchangeMinutes = CVivorConfiguration::instance().m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes;
    QString m_hash = CVivorConfiguration::instance().m_endpointsEncryptionHash;
    QString m_salt = CVivorConfiguration::instance().m_endpointsEncryptionSalt;
    QString m_clientId = CVivorConfiguration::instance().m_webApiClientId;
};

// A platform that delivers push notifications.
class CPushPlatform : public apptest::CTestPlatform
{
public:
    using CTestPlatform::CTestPlatform;
    CStringUtf8 pushDeviceType() const override { return deviceType; }
    std::vector<CStringUtf8> pendingPushMessages() const override { return payloads; }

    CStringUtf8 deviceType;
    std::vector<CStringUtf8> payloads;
};

class CGeoLocation : public IAppGeoLocationProcessor
{
public:
    explicit CGeoLocation(Journal& journal) : m_journal(journal) {}
    void addListener(CCoreAppManager&) override {}
    bool isRunning() const override { return running; }
    void startLocationDetection() override { m_journal.push_back("geolocation started"); }
    void notifyListener(CCoreAppManager&) override { m_journal.push_back("geolocation told its state"); }

    bool running = false;

private:
    Journal& m_journal;
};

// The real in-app store, with its start written into the journal.
class CInAppStore : public IAppInAppPurchasingService
{
public:
    CInAppStore(std::unique_ptr<IAppInAppPurchasingService> store, Journal& journal, std::string name)
        : m_store(std::move(store)), m_journal(journal), m_name(std::move(name))
    {
    }
    bool isStarted() const override { return m_store->isStarted(); }
    void start() override
    {
        m_journal.push_back(m_name + " started");
        m_store->start();
    }
    CInAppPurchasingService* service() override { return m_store->service(); }

private:
    std::unique_ptr<IAppInAppPurchasingService> m_store;
    Journal& m_journal;
    std::string m_name;
};

// The real club shop, with the lists it is asked for written into the journal.
class CClubShop : public IAppClubPurchasingService
{
public:
    CClubShop(std::unique_ptr<IAppClubPurchasingService> shop, Journal& journal)
        : m_shop(std::move(shop)), m_journal(journal)
    {
    }
    void loadFastPurchaseProducts(ClubPurchasingServiceEntityType entity) override
    {
        m_journal.push_back("club fast-purchase list " + std::to_string(entity));
        m_shop->loadFastPurchaseProducts(entity);
    }
    bool getProductImage(char letter, std::uint32_t productId, QImage& image) const override
    {
        return m_shop->getProductImage(letter, productId, image);
    }
    CClubPurchasingService* service() override { return m_shop->service(); }

private:
    std::unique_ptr<IAppClubPurchasingService> m_shop;
    Journal& m_journal;
};

// The real web services requestors and purchasing services; the senders and
// the geolocation processor are the test's.
class CFactory : public CAppServiceFactory
{
public:
    explicit CFactory(Journal& journal) : m_journal(journal) {}

    std::unique_ptr<IAppAnalyticsSender> createAnalyticsSender(Vivor::cdm::CClientDataModel&, CNetworkClient*,
                                                               const IDefaultStrings&) override
    {
        m_journal.push_back("analytics sender made");
        return std::make_unique<recordingsenders::CRecordingAnalytics>(sent);
    }
    std::unique_ptr<IAppEventTrackingSender> createEventTrackingSender(Vivor::cdm::CClientDataModel&,
                                                                       CNetworkClient*) override
    {
        m_journal.push_back("event-tracking sender made");
        return std::make_unique<recordingsenders::CRecordingEventTracking>(sent);
    }
    std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() override
    {
        auto processor = std::make_unique<CGeoLocation>(m_journal);
        geoLocation = processor.get();
        return processor;
    }
    std::unique_ptr<IAppInAppPurchasingService> createInAppPurchasingService(bool clubsService,
                                                                           CWebServicesRequestor* requestor,
                                                                           IInAppPurchasingHost& host) override
    {
        const std::string name = clubsService ? "in-app purchasing 1" : "in-app purchasing 0";
        m_journal.push_back(name + " made");
        auto store = CAppServiceFactory::createInAppPurchasingService(clubsService, requestor, host);
        EXPECT_NE(store, nullptr);
        return store ? std::make_unique<CInAppStore>(std::move(store), m_journal, name) : nullptr;
    }
    std::unique_ptr<IAppClubPurchasingService> createClubPurchasingService(Vivor::cdm::CClientDataModel& dataModel,
                                                                           IWebServicesHost& host,
                                                                           CWebServicesRequestor* requestor,
                                                                           CNetworkClient* networkClient) override
    {
        m_journal.push_back("club purchasing made");
        auto shop = CAppServiceFactory::createClubPurchasingService(dataModel, host, requestor, networkClient);
        EXPECT_NE(shop, nullptr);
        return shop ? std::make_unique<CClubShop>(std::move(shop), m_journal) : nullptr;
    }

    SendJournal sent;
    CGeoLocation* geoLocation = nullptr;

private:
    Journal& m_journal;
};

class CManager : public apptest::CQuietCoreManager
{
public:
    CManager(CPushPlatform& platform, apptest::CTestStrings& strings, CFactory& services, Journal& journal)
        : CQuietCoreManager(platform, strings, [] { return std::make_unique<CNetworkClient>(); }, services),
          m_journal(journal)
    {
    }

    void loadTableOptions() override { m_journal.push_back("loadTableOptions"); }
    void loadPlayerSpecificOptions() override { m_journal.push_back("loadPlayerSpecificOptions"); }
    std::vector<CStringUtf8> getPlayerSpecificOptionNames() override
    {
        return {"FastTournamentRegistration", "DailyResetStatistics"};
    }

    // The session state the tests look at.
    using CCoreAppManager::m_accountUpdateHandled;
    using CCoreAppManager::m_backlightQueryTimes;
    using CCoreAppManager::m_bannerPlacesRequested;
    using CCoreAppManager::m_considerReRegisterInSpin;
    using CCoreAppManager::m_dailyResetStatistics;
    using CCoreAppManager::m_deviceToken;
    using CCoreAppManager::m_exchangeRateTimer;
    using CCoreAppManager::m_favoriteTables;
    using CCoreAppManager::m_lastExchangeRateUpdate;
    using CCoreAppManager::m_noteQueryTimes;
    using CCoreAppManager::m_playerCustomSubRate;
    using CCoreAppManager::m_playerNotes;
    using CCoreAppManager::m_playerTablesRequestId;
    using CCoreAppManager::m_showLoginMessage;
    using CCoreAppManager::m_sometimeOpenedGames;

private:
    Journal& m_journal;
};

std::string urlOption(const char* name, const QUrl& url)
{
    return std::string("<option name=\"") + name + "\" value=\"" + url.toString().toStdString() + "\"/>";
}

// A full server configuration: the custom options and further elements.
std::string serverConfig(const std::string& options, const std::string& more = std::string())
{
    return "<mini-config><custom-options>" + options
           + "</custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" name=\"Bronze\"/></rate-table>"
           + more + "</mini-config>";
}

struct SentMessage
{
    std::string name;
    std::shared_ptr<Vivor::CMessage> message;
};

std::vector<std::string> optionsOf(const Vivor::CMessage& message)
{
    std::vector<std::string> options;
    using TOptions = Vivor::CVecHolder<Vivor::CPlayerOptionInfo, Vivor::CSerializer<Vivor::ISerializable>>;
    for (const Vivor::CPlayerOptionInfo& option : message.getHolder<TOptions>("optionsList")->values())
        options.push_back(str(option.key) + "=" + str(option.value));
    return options;
}

std::vector<std::pair<std::string, std::string>> formPairs(const CTestWebServer::Request& request)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const CTestWebServer::Part& part : request.parts)
        pairs.emplace_back(part.name.toStdString(), part.body.toStdString());
    return pairs;
}

class CoreAppManagerSessionTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
        clearStoreRequests();
        m_pushPlatform.bundleContent = m_platform.bundleContent;
        m_pushPlatform.bundleFonts = m_platform.bundleFonts;
        m_switches.set(&CVivorConfiguration::m_useGeoLocationCheckForLogin, false);
        m_switches.set(&CVivorConfiguration::m_useGeoLocationReporting, false);
        CVivorConfiguration::instance().m_webApiClientId = QStringLiteral("session-client");
        CVivorConfiguration::instance().m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 0;
        m_core = std::make_unique<CManager>(m_pushPlatform, m_strings, m_factory, m_journal);
        ASSERT_TRUE(m_core->startApp(true, false));
        CLogCapture::configureAll();
        // Whatever the start queued.
        takeSent();
        testsupport::takeNotifications(model());
        m_journal.clear();
    }

    void TearDown() override
    {
        if (m_core) {
            takeSent();
            m_core->stopApp();
        }
        m_core.reset();
        clearStoreRequests();
        CAppFixture::TearDown();
    }

    // The stores' requests wait in process-wide lists that outlive the stores.
    static void clearStoreRequests()
    {
        CClubPurchasingService::pendingRequests().clear();
        inAppPendingRequests().clear();
    }

    Vivor::cdm::CClientDataModel& model() { return *m_core->dataModel(); }
    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(model()); }

    void loadConfiguration(const std::string& document)
    {
        Vivor::test::loadDocument(stores().miniConfig(), document, ++m_configVersion);
    }

    void logIn(const char* nick = "ann", const char* displayName = "", std::uint32_t preferredCurrencyId = 0)
    {
        Vivor::cdm::CMyPlayerInfo info;
        info.nickName = nick;
        info.displayName = displayName;
        info.preferredCurrencyId = preferredCurrencyId;
        stores().myPlayer().setPlayerInfo(info);
        stores().myPlayer().setPlayerId(kPlayerId);
        stores().lobby().markLoggedIn();
    }

    // Everything the data model has handed to the lobby server so far.
    std::vector<SentMessage> takeSent()
    {
        std::vector<SentMessage> sent;
        for (auto& message : model().lobbyServer()->dropQueue())
            sent.push_back({str(message->name()), message});
        return sent;
    }

    static std::vector<std::string> namesOf(const std::vector<SentMessage>& sent)
    {
        std::vector<std::string> names;
        for (const SentMessage& item : sent)
            names.push_back(item.name);
        return names;
    }

    // The manager's log lines above the info level.
    std::vector<std::string> errorLines() const
    {
        std::vector<std::string> lines;
        for (const auto& record : CLogCapture::records("CC.CoreAppManager"))
            if (record.level.rfind("INFO", 0) != 0)
                lines.push_back(record.level + " " + record.message);
        return lines;
    }

    void storeSetting(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(QString::fromLatin1(key), value);
        settings.sync();
    }

    IAppWebServicesRequestor& webApi()
    {
        IAppWebServicesRequestor* requestor = m_core->getWebServicesRequestor();
        EXPECT_NE(requestor, nullptr);
        return *requestor;
    }

    CSwitches m_switches;
    CPushPlatform m_pushPlatform{m_journal};
    CFactory m_factory{m_journal};
    std::unique_ptr<CManager> m_core;
    std::int64_t m_configVersion = 0;
};

// ---- The server configuration's arrival.

TEST_F(CoreAppManagerSessionTest, InfoDataIsRebuiltEncipheredFromTheConfiguration)
{
    auto& configuration = CVivorConfiguration::instance();
    configuration.m_endpointsEncryptionHash = QStringLiteral("endpoints-pass");
    configuration.m_endpointsEncryptionSalt = QStringLiteral("endpoints-salt");

    struct Row
    {
        const char* name;
        std::string document;
        const char* expected; // empty: no "InfoData" at all
    };
    const std::string updateEndpoints =
        "<reserved-endpoints><endpoints type=\"upd\" platform=\"any\">"
        "<endpoint value=\"https://u1.example\" ping=\"/health\"/><endpoint value=\"https://u2.example\"/>"
        "</endpoints></reserved-endpoints>";
    const Row rows[] = {
        {"own address of UpdateURL",
         serverConfig("<option name=\"UpdateURL\" value=\"https://upd.example/list.ini\"/>"),
         "https://upd.example/list.ini\n|"},
        {"UpdateURL on its endpoints", serverConfig("<option name=\"UpdateURL\" value=\"/list.ini\" endpoint=\"upd\"/>",
                                                      updateEndpoints),
         "https://u1.example/list.ini\nhttps://u1.example/health|https://u2.example/list.ini\nhttps://u2.example/|"},
        {"endpoint group update",
         serverConfig("", "<reserved-endpoints><endpoints type=\"update\" platform=\"any\">"
                            "<endpoint value=\"https://a.example/%option-path%?k=1\" ping=\"files\"/>"
                            "</endpoints></reserved-endpoints>"),
         "https://a.example/?k=1\nhttps://a.example/files?k=1|"},
        {"reserved endpoints",
         serverConfig("", "<reserved-endpoints><endpoint value=\"r1.example\"/><endpoint value=\"r2.example\"/>"
                            "</reserved-endpoints>"),
         "r1.example|r2.example|"},
        {"no update address", serverConfig(""), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        storeSetting("InfoData", QByteArray("older value"));
        loadConfiguration(row.document);
        m_core->onNTReady(nullptr);

        QSettings settings;
        if (*row.expected == '\0') {
            EXPECT_FALSE(settings.contains("InfoData"));
            continue;
        }
        const QByteArray stored = settings.value("InfoData").toByteArray();
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_FALSE(stored.contains("example")) << "stored in the clear";
        CSettingsSession session = openSettings();
        EXPECT_EQ(str(settingsGetEncrypted(session, "InfoData", "endpoints-pass", "endpoints-salt")), row.expected);
        EXPECT_NE(str(settingsGetEncrypted(session, "InfoData", "other-pass", "endpoints-salt")), row.expected);
    }
}

TEST_F(CoreAppManagerSessionTest, ReadyMakesTheSendersOnceAndFollowsTheConfiguration)
{
    m_switches.set(&CVivorConfiguration::m_useGoogleAnalytics, true);
    m_switches.set(&CVivorConfiguration::m_useWebengage, true);
    loadConfiguration(serverConfig("<option name=\"MaxTableDialogsNumber\" value=\"7\"/>"));

    m_core->onNTReady(nullptr);
    m_core->onNTReady(nullptr);

    EXPECT_EQ(m_journal, (Journal{"loadTableOptions", "analytics sender made", "event-tracking sender made",
                                  "loadTableOptions"}));
    // The first installation, as the content's installation at the start found it.
    EXPECT_EQ(m_factory.sent, (SendJournal{"appStart()", "installUpdate(2)"}));
    EXPECT_EQ(m_core->getMaxTableDialogsNumber(), 7);
}

TEST_F(CoreAppManagerSessionTest, ReadyWithoutTheSendersSwitchedOnMakesNone)
{
    m_core->onNTReady(nullptr);
    m_core->createWebEngage();
    EXPECT_EQ(m_journal, (Journal{"loadTableOptions"}));
    EXPECT_TRUE(m_factory.sent.empty());
    // Without the option the player's own limit is not narrowed.
    EXPECT_EQ(m_core->getMaxTableDialogsNumber(), CVivorConfiguration::instance().m_maxTableDialogsNumber);
}

TEST_F(CoreAppManagerSessionTest, ReadyStartsTheGeolocationOnlyWhenNothingElseStartsIt)
{
    struct Row
    {
        const char* name;
        bool startAtLogin;
        bool startAtTableOpen;
        bool running;
        bool started;
    };
    const Row rows[] = {
        {"reporting alone", false, false, false, true},
        {"already running", false, false, true, false},
        {"started at login", true, false, false, false},
        {"started at table open", false, true, false, false},
    };
    m_switches.set(&CVivorConfiguration::m_useGeoLocationReporting, true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSwitches rowSwitches;
        rowSwitches.set(&CVivorConfiguration::m_useGeoLocationStartAtLogin, row.startAtLogin);
        rowSwitches.set(&CVivorConfiguration::m_useGeoLocationStartAtTableOpen, row.startAtTableOpen);
        ASSERT_NE(m_core->getGeoLocationProcessor(), nullptr);
        m_factory.geoLocation->running = row.running;
        m_journal.clear();
        m_core->onNTReady(nullptr);
        EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "geolocation started"), row.started ? 1 : 0);
    }
}

TEST_F(CoreAppManagerSessionTest, ReadyMakesTheClubStoreOnlyForAConfiguredLogin)
{
    m_switches.set(&CVivorConfiguration::m_useClubsParadigm, false);
    m_core->onNTReady(nullptr);
    logIn();
    m_core->onNTReady(nullptr);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "club purchasing made"), 0);

    model().setConfigured();
    m_journal.clear();
    m_core->onNTReady(nullptr);
    m_core->onNTReady(nullptr);
    // Made and asked for the player's fast-purchase list once; without the
    // clubs paradigm there is no clubs' list.
    EXPECT_EQ(m_journal, (Journal{"loadTableOptions", "club purchasing made", "club fast-purchase list 5",
                                  "loadTableOptions"}));
}

// ---- Device identifiers reported to the web API.

TEST_F(CoreAppManagerSessionTest, ThePushDeviceTokenReachesTheWebApi)
{
    CTestWebServer server;
    // A requestor made before the configuration came follows its address.
    webApi();
    loadConfiguration(serverConfig(urlOption("webApiUrl", server.httpUrl("/api"))));
    m_switches.set(&CVivorConfiguration::m_useRemotePushNotifications, true);
    m_pushPlatform.deviceType = "desktop-test";
    m_core->m_deviceToken = "token-1";

    struct Row
    {
        const char* name;
        bool forAllUsers;
        bool loggedIn;
        const char* path; // null: nothing sent
    };
    const Row rows[] = {
        {"logged out", false, false, nullptr},
        {"logged out, for all users", true, false, "/api/notifications/onesignal/device"},
        {"logged in", false, true, "/api/notifications/onesignal/device/bind-user"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSwitches rowSwitches;
        rowSwitches.set(&CVivorConfiguration::m_enableRemotePushNotificationsForAllUsers, row.forAllUsers);
        if (row.loggedIn)
            logIn();
        m_core->onNTReady(nullptr);
        if (row.path == nullptr) {
            EXPECT_EQ(webApi().webServices()->pendingCount(), 0u);
            continue;
        }
        ASSERT_TRUE(testsupport::runEventsUntil([&] { return !server.requestsTo(row.path).empty(); }, 10000));
        const CTestWebServer::Request request = server.requestsTo(row.path).back();
        EXPECT_EQ(request.method.toStdString(), "POST");
        EXPECT_EQ(request.path.toStdString(), row.path);
        EXPECT_EQ(formPairs(request), (std::vector<std::pair<std::string, std::string>>{
                                          {"deviceToken", "token-1"}, {"deviceType", "desktop-test"}}));
    }
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

TEST_F(CoreAppManagerSessionTest, NoDeviceTypeOrNoTokenSendsNothing)
{
    m_switches.set(&CVivorConfiguration::m_useRemotePushNotifications, true);
    struct Row
    {
        const char* name;
        const char* deviceType;
        const char* token;
    };
    // This system's platform gives no device type at all.
    const Row rows[] = {{"no device type", "", "token-1"}, {"no token", "desktop-test", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_pushPlatform.deviceType = row.deviceType;
        m_core->m_deviceToken = row.token;
        m_core->sendApnsDeviceToken();
        EXPECT_EQ(webApi().webServices()->pendingCount(), 0u);
    }
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

TEST_F(CoreAppManagerSessionTest, ARefusedDeviceTokenIsLoggedWithTheRequestorsWords)
{
    // No web API address: the requestor refuses the call.
    m_switches.set(&CVivorConfiguration::m_useRemotePushNotifications, true);
    m_pushPlatform.deviceType = "desktop-test";
    m_core->m_deviceToken = "token-1";
    m_core->sendApnsDeviceToken();
    const std::vector<std::string> lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("ERROR Error sending APNS Device Token. Web API error: ", 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::string("ERROR Error sending APNS Device Token. Web API error: ").size());
}

TEST_F(CoreAppManagerSessionTest, OpenedPushNotificationsAreReportedUntilOneHasNoId)
{
    CTestWebServer server;
    loadConfiguration(serverConfig(urlOption("webApiUrl", server.httpUrl("/api"))));
    m_switches.set(&CVivorConfiguration::m_useRemotePushNotifications, true);
    m_pushPlatform.payloads = {
        R"({"custom":{"i":"ab/c-12","a":{"x":"y"}},"title":"Hi"})",
        "u=https://x.example,i=77",
        R"({"title":"no id here"})",
        R"({"i":"never-sent"})",
    };

    m_core->onNTReady(nullptr);
    // Sent at once: the payload without an id stopped the rest.
    EXPECT_EQ(webApi().webServices()->pendingCount(), 2u);

    ASSERT_TRUE(testsupport::runEventsUntil([&] { return server.requests().size() >= 2; }, 10000));
    const std::vector<CTestWebServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two calls may arrive in either order.
    const std::string deviceId = str(Vivor::cdm::platformUuid());
    std::vector<std::vector<std::pair<std::string, std::string>>> forms;
    for (const CTestWebServer::Request& request : requests) {
        EXPECT_EQ(request.path.toStdString(), "/api/notifications/onesignal/push-notification/opened");
        forms.push_back(formPairs(request));
    }
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(forms, (std::vector<std::vector<std::pair<std::string, std::string>>>{
                         {{"deviceId", deviceId}, {"id", "77"}}, {{"deviceId", deviceId}, {"id", "abc-12"}}}));
    EXPECT_EQ(errorLines(), (std::vector<std::string>{"ERROR ID push notification has empty value"}));
}

TEST_F(CoreAppManagerSessionTest, PushPayloadsAreOnlyReadWhenPushNotificationsAreOn)
{
    m_pushPlatform.payloads = {R"({"i":"5"})"};
    m_core->onNTReady(nullptr);
    EXPECT_EQ(webApi().webServices()->pendingCount(), 0u);
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

TEST_F(CoreAppManagerSessionTest, TheAppsFlyerBindingStaysOffOnThisPlatform)
{
    logIn();
    m_core->sendAppsFlyerId();
    m_core->onNTAuthorizationStateUpdated(nullptr);
    // The login's banner request is refused (no web API address here); nothing
    // else is sent or logged.
    EXPECT_EQ(webApi().webServices()->pendingCount(), 0u);
    EXPECT_EQ(errorLines(), std::vector<std::string>{
                                "ERROR Error request for banner places. Web API error: error-message.url-not-configured"});
}

// ---- Login and logout.

TEST_F(CoreAppManagerSessionTest, AFakeAuthorizationNotificationChangesNothing)
{
    logIn();
    m_core->m_bannerPlacesRequested = true;
    Vivor::cdm::CNotification fake(Vivor::cdm::ntAuthorizationStateUpdated);
    fake.setParam("tag", "fake");
    m_core->onNTAuthorizationStateUpdated(&fake);

    EXPECT_TRUE(m_core->m_bannerPlacesRequested);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(QSettings().contains("LastSessionAuth"));
}

TEST_F(CoreAppManagerSessionTest, LoginBringsTheSessionUpInOrder)
{
    stores().miniConfig().setAuthText("auth-of-session");
    logIn();
    testsupport::takeNotifications(model());
    m_core->onNTAuthorizationStateUpdated(nullptr);

    // Every request is the manager's own, so its sink takes the answers.
    const void* const sinkFace = static_cast<IQueuedNotificationSink*>(m_core.get());
    int begins = 0;
    for (const auto& notification : testsupport::takeNotifications(model())) {
        if (notification->type() == Vivor::cdm::ntBeginRequest) {
            ++begins;
            EXPECT_EQ(notification->requester(), sinkFace);
        }
    }
    EXPECT_EQ(begins, 5);
    const std::vector<SentMessage> sent = takeSent();
    EXPECT_EQ(namesOf(sent), (std::vector<std::string>{"GetLobbyState", "CustomOptionsQuery", "GetBalance",
                                                       "GetPlayerTablesByPlayerId", "GetPlayerTournaments"}));
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[1].message->getHolder<Vivor::CVHolder<unsigned int>>("operation")->value(), unsigned('G'));
    EXPECT_EQ(optionsOf(*sent[1].message),
              (std::vector<std::string>{"FastTournamentRegistration=", "DailyResetStatistics="}));
    EXPECT_EQ(sent[3].message->getHolder<Vivor::CVHolder<unsigned int>>("playerId")->value(), kPlayerId);
    EXPECT_EQ(m_core->m_playerTablesRequestId, sent[3].message->messageId());
    EXPECT_NE(m_core->m_playerTablesRequestId, 0u);
    // Not configured yet: no club store.
    EXPECT_EQ(m_journal, (Journal{"loadPlayerSpecificOptions"}));
    EXPECT_EQ(str(m_core->getLastSessionAuth()), "auth-of-session");
    EXPECT_FALSE(m_core->m_exchangeRateTimer);
}

TEST_F(CoreAppManagerSessionTest, OlderBacklightsMoveToTheServerAsPlayerOptions)
{
    struct Row
    {
        const char* name;
        const char* stored;
        std::vector<std::string> options;
    };
    const Row rows[] = {
        {"two fields, alpha first in the text", "7,4278255360", {"player_avatar_backlight_7=#FF00FF00"}},
        {"empty entries and fields are skipped", ";;10,,16711935;", {"player_avatar_backlight_10=#00FF00FF"}},
        {"one field and three fields are skipped", "8;9,1,2;11,305419896",
         {"player_avatar_backlight_11=#12785634"}},
        {"an unreadable number ends the list", "12,255;x,3;14,5", {"player_avatar_backlight_12=#00FF0000"}},
        {"a colour beyond 32 bits ends the list", "15,4294967296;16,1", {}},
    };
    logIn();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        storeSetting("PlayerSpecificOptions/42/AvatarsBacklight", QString::fromLatin1(row.stored));
        m_core->onNTAuthorizationStateUpdated(nullptr);
        std::vector<std::string> options;
        for (const SentMessage& item : takeSent()) {
            if (item.name != "CustomOptionsQuery"
                || item.message->getHolder<Vivor::CVHolder<unsigned int>>("operation")->value() != unsigned('I'))
                continue;
            for (const std::string& option : optionsOf(*item.message))
                options.push_back(option);
        }
        EXPECT_EQ(options, row.options);
    }
    // Another player's older list is not this player's.
    QSettings().remove("PlayerSpecificOptions/42");
    storeSetting("PlayerSpecificOptions/43/AvatarsBacklight", "7,1");
    m_core->onNTAuthorizationStateUpdated(nullptr);
    EXPECT_EQ(namesOf(takeSent()), (std::vector<std::string>{"GetLobbyState", "CustomOptionsQuery", "GetBalance",
                                                              "GetPlayerTablesByPlayerId", "GetPlayerTournaments"}));
}

// The keys of the notes stored by the login, in order.
std::vector<std::string> storedNoteKeys(const std::vector<SentMessage>& sent)
{
    std::vector<std::string> keys;
    for (const SentMessage& item : sent) {
        if (item.name != "CustomOptionsQuery"
            || item.message->getHolder<Vivor::CVHolder<unsigned int>>("operation")->value() != unsigned('I'))
            continue;
        for (const std::string& option : optionsOf(*item.message))
            keys.push_back(option.substr(0, option.find('=')));
    }
    return keys;
}

TEST_F(CoreAppManagerSessionTest, LoginStoresOnlyTheChangedNotesOfTheSession)
{
    logIn();
    m_core->m_playerNotes.setOwner(kPlayerId);
    m_core->m_playerNotes.insertOrReplace(std::make_unique<CPlayerNote>(102, "bob", "stored note"));
    auto edited = std::make_unique<CPlayerNote>(103, "cid", "old text");
    edited->setNote("edited note");
    CPlayerNote* editedNote = edited.get();
    m_core->m_playerNotes.insertOrReplace(std::move(edited));

    m_core->onNTAuthorizationStateUpdated(nullptr);

    const std::vector<SentMessage> sent = takeSent();
    EXPECT_EQ(storedNoteKeys(sent), (std::vector<std::string>{"player_note_103"}));
    for (const SentMessage& item : sent) {
        if (item.name == "CustomOptionsQuery"
            && item.message->getHolder<Vivor::CVHolder<unsigned int>>("operation")->value() == unsigned('I')) {
            EXPECT_EQ(optionsOf(*item.message)[0], "player_note_103=" + str(editedNote->toXml()));
        }
    }
    EXPECT_EQ(editedNote->pendingSaves(), 1);
    EXPECT_EQ(m_core->m_playerNotes.find(102)->pendingSaves(), 0);
}

TEST_F(CoreAppManagerSessionTest, LoginMovesTheOlderNotesFileToTheServer)
{
    const QString file = path("PlayerNotes.xml");
    apptest::writeFile(file, "<notes><n id=\"201\" nick=\"dan\" note=\"tight\"/>"
                             "<n id=\"202\" nick=\"eve\" note=\"loose\"/></notes>");
    m_core->m_playerNotes.loadFromFile(apptest::u(file));
    logIn();
    m_core->onNTAuthorizationStateUpdated(nullptr);

    std::vector<std::string> keys = storedNoteKeys(takeSent());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"player_note_201", "player_note_202"}));
    // The file goes once the server confirms the notes, not before.
    EXPECT_TRUE(QFile::exists(file));

    // A file without notes has nothing to move: it goes at once.
    apptest::writeFile(file, "<notes/>");
    m_core->m_playerNotes.loadFromFile(apptest::u(file));
    m_core->onNTAuthorizationStateUpdated(nullptr);
    EXPECT_TRUE(storedNoteKeys(takeSent()).empty());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(CoreAppManagerSessionTest, LoginStartsTheExchangeRateTimerOnce)
{
    CVivorConfiguration::instance().m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 5;
    logIn();
    const QDateTime before = QDateTime::currentDateTimeUtc();
    m_core->onNTAuthorizationStateUpdated(nullptr);
    ASSERT_TRUE(m_core->m_exchangeRateTimer);
    Vivor::scl::CTimer* timer = m_core->m_exchangeRateTimer.get();
    EXPECT_EQ(timer->id(), -1);
    EXPECT_TRUE(timer->isRepeating());
    EXPECT_TRUE(timer->isAlive());
    const QDateTime first = m_core->m_lastExchangeRateUpdate;
    EXPECT_GE(first, before.addSecs(-1));

    m_core->onNTAuthorizationStateUpdated(nullptr);
    EXPECT_EQ(m_core->m_exchangeRateTimer.get(), timer);
    EXPECT_EQ(m_core->m_lastExchangeRateUpdate, first);
}

TEST_F(CoreAppManagerSessionTest, LoginChecksTheDevicePositionAsConfigured)
{
    struct Row
    {
        const char* name;
        bool checkForLogin;
        bool startAtLogin;
        bool running;
        const char* expected; // null: nothing
    };
    const Row rows[] = {
        {"check, not running", true, false, false, "geolocation started"},
        {"check, running", true, false, true, "geolocation told its state"},
        {"start at login", false, true, false, "geolocation started"},
        {"start at login, running", false, true, true, nullptr},
    };
    // The processor is made when reporting is on.
    m_switches.set(&CVivorConfiguration::m_useGeoLocationReporting, true);
    m_switches.set(&CVivorConfiguration::m_useGeoLocationStartAtTableOpen, true);
    logIn();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSwitches rowSwitches;
        rowSwitches.set(&CVivorConfiguration::m_useGeoLocationCheckForLogin, row.checkForLogin);
        rowSwitches.set(&CVivorConfiguration::m_useGeoLocationStartAtLogin, row.startAtLogin);
        ASSERT_NE(m_core->getGeoLocationProcessor(), nullptr);
        m_factory.geoLocation->running = row.running;
        m_journal.clear();
        m_core->onNTAuthorizationStateUpdated(nullptr);
        Journal geo;
        for (const std::string& entry : m_journal) {
            if (entry.rfind("geolocation", 0) == 0)
                geo.push_back(entry);
        }
        EXPECT_EQ(geo, row.expected != nullptr ? Journal{row.expected} : Journal{});
    }
}

TEST_F(CoreAppManagerSessionTest, LoginAfterTheConfigurationMakesTheStoresAndSendsTheDeviceToken)
{
    CTestWebServer server;
    loadConfiguration(serverConfig(urlOption("webApiUrl", server.httpUrl("/api"))));
    model().setConfigured();
    m_switches.set(&CVivorConfiguration::m_useClubsParadigm, true);
    m_switches.set(&CVivorConfiguration::m_useRemotePushNotifications, true);
    m_pushPlatform.deviceType = "desktop-test";
    m_core->m_deviceToken = "token-2";
    logIn();

    m_core->onNTAuthorizationStateUpdated(nullptr);

    // In-app purchasing is off on this platform.
    EXPECT_EQ(m_journal, (Journal{"loadPlayerSpecificOptions", "club purchasing made", "club fast-purchase list 5",
                                  "club fast-purchase list 6"}));
    for (const char* list :
         {"/api/in-app-purchase/internal/products", "/api/clubs/in-app-purchase/internal/products"}) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(testsupport::runEventsUntil([&] { return !server.requestsTo(list).empty(); }, 10000));
        const CTestWebServer::Request request = server.requestsTo(list).front();
        EXPECT_EQ(request.method.toStdString(), "GET");
        EXPECT_EQ(QUrlQuery(QString::fromLatin1(request.query)).queryItemValue("filter", QUrl::FullyDecoded),
                  QStringLiteral(R"({"isFastPurchase":{"operator":"=","value":1}})"));
    }
    const QByteArray path("/api/notifications/onesignal/device/bind-user");
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !server.requestsTo(path).empty(); }, 10000));
    const CTestWebServer::Request request = server.requestsTo(path).front();
    EXPECT_EQ(formPairs(request), (std::vector<std::pair<std::string, std::string>>{{"deviceToken", "token-2"},
                                                                                     {"deviceType", "desktop-test"}}));
}

TEST_F(CoreAppManagerSessionTest, LogoutResetsTheSessionState)
{
    logIn();
    m_core->onNTAuthorizationStateUpdated(nullptr);
    m_core->onNTAccountUpdated(nullptr);
    m_core->setJustRegistered(true);
    // What the server's options and the session set meanwhile.
    m_core->m_considerReRegisterInSpin = false;
    m_core->m_dailyResetStatistics = true;
    m_core->m_playerCustomSubRate = 35;
    m_core->m_showLoginMessage = false;
    m_core->m_favoriteTables.add(5);
    m_core->m_noteQueryTimes[7] = 1;
    m_core->m_backlightQueryTimes[7] = 1;
    m_core->m_sometimeOpenedGames.insert(3);
    ASSERT_TRUE(m_core->m_accountUpdateHandled);
    ASSERT_NE(m_core->m_playerTablesRequestId, 0u);
    takeSent();

    model().resetSession(true);
    ASSERT_FALSE(model().lobbyStore().isLoggedIn());
    m_core->m_bannerPlacesRequested = true;
    m_core->onNTAuthorizationStateUpdated(nullptr);

    EXPECT_FALSE(m_core->m_accountUpdateHandled);
    EXPECT_EQ(m_core->m_playerTablesRequestId, 0u);
    EXPECT_TRUE(m_core->m_considerReRegisterInSpin);
    EXPECT_FALSE(m_core->m_dailyResetStatistics);
    EXPECT_EQ(m_core->m_playerCustomSubRate, -1);
    EXPECT_TRUE(m_core->m_showLoginMessage);
    EXPECT_FALSE(m_core->isJustRegistered());
    EXPECT_TRUE(m_core->m_favoriteTables.tables().empty());
    EXPECT_TRUE(m_core->m_noteQueryTimes.empty());
    EXPECT_TRUE(m_core->m_backlightQueryTimes.empty());
    EXPECT_TRUE(m_core->m_sometimeOpenedGames.empty());
    EXPECT_FALSE(m_core->m_bannerPlacesRequested);
    // A logout asks the lobby server for nothing.
    for (const SentMessage& item : takeSent())
        EXPECT_NE(item.name, "GetLobbyState");
}

TEST_F(CoreAppManagerSessionTest, EachLoginLoadsTheShopListsAndALogoutKeepsTheStores)
{
    CTestWebServer server;
    const QByteArray playerList("/api/in-app-purchase/internal/products");
    const QByteArray clubsList("/api/clubs/in-app-purchase/internal/products");
    CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = R"({"data":[{"id":"31","attributes":{"name":"One","type":"K"}}]})";
    server.setRoute(playerList, std::vector<CTestWebServer::Answer>(2, answer));
    server.setRoute(clubsList, std::vector<CTestWebServer::Answer>(2, answer));
    loadConfiguration(serverConfig(urlOption("webApiUrl", server.httpUrl("/api"))));
    model().setConfigured();
    m_switches.set(&CVivorConfiguration::m_useClubsParadigm, true);
    const auto bothAnswered = [&](std::size_t count) {
        return testsupport::runEventsUntil(
            [&] {
                return server.requestsTo(playerList).size() == count && server.requestsTo(clubsList).size() == count
                       && CClubPurchasingService::pendingRequests().empty();
            },
            10000);
    };

    logIn();
    m_core->onNTAuthorizationStateUpdated(nullptr);
    ASSERT_TRUE(bothAnswered(1));
    IAppClubPurchasingService* shop = m_core->getClubPurchasingService();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->service()->m_playerProducts.size(), 1u);
    EXPECT_EQ(shop->service()->m_clubsProducts.size(), 1u);

    m_journal.clear();
    model().resetSession(true);
    m_core->onNTAuthorizationStateUpdated(nullptr);
    // The stores and their lists stay over a logout.
    EXPECT_EQ(m_journal, Journal{});
    EXPECT_EQ(m_core->getClubPurchasingService(), shop);
    EXPECT_EQ(shop->service()->m_playerProducts.size(), 1u);

    logIn();
    m_core->onNTAuthorizationStateUpdated(nullptr);
    EXPECT_EQ(m_journal, (Journal{"loadPlayerSpecificOptions", "club fast-purchase list 5",
                                  "club fast-purchase list 6"}));
    ASSERT_TRUE(bothAnswered(2));
    EXPECT_EQ(m_core->getClubPurchasingService(), shop);
}

// ---- Account updates and the display currency.

class AccountUpdateTest : public CoreAppManagerSessionTest
{
protected:
    void SetUp() override
    {
        CoreAppManagerSessionTest::SetUp();
        m_switches.set(&CVivorConfiguration::m_useGoogleAnalytics, true);
        m_switches.set(&CVivorConfiguration::m_useWebengage, true);
        m_core->onNTReady(nullptr);
        m_factory.sent.clear();
    }

    void addCurrency(std::uint32_t id, std::int32_t moneyType, std::uint32_t flags)
    {
        Vivor::CCurrencyInfo info;
        info.id = id;
        info.mt = moneyType;
        info.isoCode = CStringUtf8("C").append(CStringUtf8::fromUInt32(id));
        info.flags = flags;
        stores().currencies().updateCurrency(info);
    }

    std::vector<std::int32_t> limitsRequested()
    {
        std::vector<std::int32_t> moneyTypes;
        for (const SentMessage& item : takeSent()) {
            if (item.name == "GetPlayerLimits")
                moneyTypes.push_back(item.message->getHolder<Vivor::CVHolder<int>>("moneyType")->value());
        }
        return moneyTypes;
    }

    std::int32_t storedDisplayMoneyType() const { return QSettings().value("Lobby/DisplayMoneyType", -7).toInt(); }
};

constexpr std::uint32_t kActive = 0x1;
constexpr std::uint32_t kTables = 0x2;
constexpr std::uint32_t kTournaments = 0x4;
constexpr std::uint32_t kDeposits = 0x8;
constexpr std::uint32_t kRealMoney = 0x200;
constexpr std::uint32_t kPlayMoney = 0x800;

TEST_F(AccountUpdateTest, TheFirstUpdateIdentifiesThePlayerAndAsksForTheLimits)
{
    m_switches.set(&CVivorConfiguration::m_useResponsibleGaming, true);
    addCurrency(1, 'R', kActive | kRealMoney | kTables);
    addCurrency(2, 'P', kActive | kPlayMoney | kTables);
    addCurrency(3, 'E', kActive | kRealMoney);
    addCurrency(4, 'D', kActive | kRealMoney | kDeposits);
    addCurrency(5, 'T', kActive | kRealMoney | kTournaments);
    logIn();
    takeSent();

    m_core->onNTAccountUpdated(nullptr);

    EXPECT_EQ(m_factory.sent, (SendJournal{"login(42)", "loginSuccess(42)"}));
    // Ascending by money type.
    EXPECT_EQ(limitsRequested(), (std::vector<std::int32_t>{'D', 'R', 'T'}));
    EXPECT_TRUE(m_core->m_accountUpdateHandled);

    // The second update of the same login sends nothing of this.
    m_core->onNTAccountUpdated(nullptr);
    EXPECT_EQ(m_factory.sent.size(), 2u);
    EXPECT_TRUE(limitsRequested().empty());
}

TEST_F(AccountUpdateTest, TheAnalyticsIdentityIsTheShownNameWhenAskedFor)
{
    struct Row
    {
        const char* name;
        bool gaUseNickname;
        bool useDisplayName;
        const char* displayName;
        bool justRegistered;
        SendJournal expected;
    };
    const Row rows[] = {
        {"player id", false, true, "Annie", false, {"login(42)", "loginSuccess(42)"}},
        {"nick", true, false, "Annie", false, {"login(ann)", "loginSuccess(42)"}},
        {"display name", true, true, "Annie", false, {"login(Annie)", "loginSuccess(42)"}},
        {"empty display name", true, true, "", false, {"login(ann)", "loginSuccess(42)"}},
        {"just registered", false, false, "", true,
         {"signUp(42)", "login(42)", "registered(42)", "loginSuccess(42)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSwitches rowSwitches;
        rowSwitches.set(&CVivorConfiguration::m_gaUseNickname, row.gaUseNickname);
        loadConfiguration(serverConfig("", std::string("<property-bool name=\"UseDisplayNameInsteadOfNickInClient\" "
                                                       "value=\"")
                                               + (row.useDisplayName ? "true" : "false") + "\"/>"));
        logIn("ann", row.displayName);
        m_core->m_accountUpdateHandled = false;
        m_core->setJustRegistered(row.justRegistered);
        m_factory.sent.clear();
        m_core->onNTAccountUpdated(nullptr);
        EXPECT_EQ(m_factory.sent, row.expected);
    }
}

TEST_F(AccountUpdateTest, ThePreferredCurrencyBecomesTheDisplayCurrency)
{
    m_switches.set(&CVivorConfiguration::m_usePreferredMoneyTypeAsDisplay, true);
    addCurrency(1, 'R', kActive | kRealMoney | kTables);
    addCurrency(3, 'E', kActive | kRealMoney | kTables);
    logIn("ann", "", 3);
    m_strings.setLanguageCode("de");
    testsupport::takeNotifications(model());

    m_core->onNTAccountUpdated(nullptr);

    EXPECT_EQ(model().getDisplayMoneyType(), 'E');
    EXPECT_EQ(storedDisplayMoneyType(), 'E');
    std::vector<std::string> localeTags;
    for (const auto& notification : testsupport::takeNotifications(model())) {
        if (notification->type() == Vivor::cdm::ntLocaleChanged)
            localeTags.push_back(str(notification->getTag()));
    }
    EXPECT_EQ(localeTags, (std::vector<std::string>{"de"}));

    // A later update of the same login leaves a choice made meanwhile alone...
    m_core->setDisplayMoneyType('R');
    m_core->onNTAccountUpdated(nullptr);
    EXPECT_EQ(model().getDisplayMoneyType(), 'R');
    // ...unless the player has just registered.
    m_core->setJustRegistered(true);
    m_core->onNTAccountUpdated(nullptr);
    EXPECT_EQ(model().getDisplayMoneyType(), 'E');
    EXPECT_EQ(storedDisplayMoneyType(), 'E');
}

TEST_F(AccountUpdateTest, ADisabledPreferredCurrencyLeavesTheDisplayCurrency)
{
    m_switches.set(&CVivorConfiguration::m_usePreferredMoneyTypeAsDisplay, true);
    addCurrency(1, 'R', kActive | kRealMoney | kTables);
    addCurrency(3, 'E', kActive | kRealMoney | kTables);
    m_core->setDisplayMoneyType('R');
    // The preferred currency is switched off (an inactive announcement removes it).
    addCurrency(3, 'E', kRealMoney | kTables);
    logIn("ann", "", 3);

    m_core->onNTAccountUpdated(nullptr);

    EXPECT_EQ(model().getDisplayMoneyType(), 'R');
    EXPECT_EQ(storedDisplayMoneyType(), 'R');
}

TEST_F(AccountUpdateTest, AnUpdateWhileLoggedOutOnlyMarksTheUpdateHandled)
{
    m_switches.set(&CVivorConfiguration::m_useResponsibleGaming, true);
    addCurrency(1, 'R', kActive | kRealMoney | kTables);
    m_core->onNTAccountUpdated(nullptr);
    EXPECT_TRUE(m_core->m_accountUpdateHandled);
    EXPECT_TRUE(m_factory.sent.empty());
    EXPECT_TRUE(limitsRequested().empty());
}

} // namespace
} // namespace coremanagersessiontest
