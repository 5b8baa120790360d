#include "core/app/AppTestSupport.h"
#include "core/app/RecordingSenders.h"

#include "base/errors/Exception.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/CoreAppManager.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/notifications/NotificationSinkBase.h"
#include "core/platform/QtAppStateWatcher.h"
#include "core/settings/CacheFolder.h"
#include "game/text/ValueTextConverters.h"
#include "protocol/text/ValueKeys.h"

#include <QObject>
#include <QTimer>

namespace coremanagertest {
namespace {

using apptest::CAppFixture;
using apptest::CTestNetworkClient;
using apptest::Journal;
using apptest::q;
using apptest::u;
using apptest::writeFile;
using qal::base::CStringUtf8;
using namespace Vivor::cc;

// A service that writes its deletion into the journal.
class CJournalled
{
public:
    CJournalled(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name))
    {
        m_journal.push_back(m_name + " created");
    }
    virtual ~CJournalled() { m_journal.push_back(m_name + " deleted"); }

protected:
    Journal& m_journal;
    std::string m_name;
};

class CRequestor : public IAppWebServicesRequestor, CJournalled
{
public:
    using CJournalled::CJournalled;
    void addListener(CCoreAppManager&) override { m_journal.push_back(m_name + " listened to"); }
    CWebServicesRequestor* webServices() override { return nullptr; }
};

class CDownloader : public IAppAvatarDownloader, CJournalled
{
public:
    using CJournalled::CJournalled;
    CAvatarDownloader* downloader() override { return nullptr; }
};

class CInAppPurchasing : public IAppInAppPurchasingService, CJournalled
{
public:
    using CJournalled::CJournalled;
    bool isStarted() const override { return false; }
    void start() override { m_journal.push_back(m_name + " started"); }
    CInAppPurchasingService* service() override { return nullptr; }
};

class CClubPurchasing : public IAppClubPurchasingService, CJournalled
{
public:
    using CJournalled::CJournalled;
    void loadFastPurchaseProducts(ClubPurchasingServiceEntityType entity) override
    {
        m_journal.push_back(m_name + " list " + std::to_string(entity));
    }
    bool getProductImage(char, std::uint32_t, QImage&) const override { return false; }
    CClubPurchasingService* service() override { return nullptr; }
};

class CGeoLocation : public IAppGeoLocationProcessor, CJournalled
{
public:
    using CJournalled::CJournalled;
    void addListener(CCoreAppManager&) override { m_journal.push_back(m_name + " listened to"); }
    bool isRunning() const override { return false; }
    void startLocationDetection() override { m_journal.push_back(m_name + " started"); }
    void notifyListener(CCoreAppManager&) override { m_journal.push_back(m_name + " told its state"); }
};

// The senders' calls other than the two the stop makes are not journalled
// here (their own tests read them).
class CAnalytics : public recordingsenders::CRecordingAnalytics, CJournalled
{
public:
    CAnalytics(Journal& journal, std::string name) : CRecordingAnalytics(m_others), CJournalled(journal, std::move(name))
    {
    }
    void sendSessionEnd(const CStringUtf8& userId) override
    {
        m_journal.push_back("session end of " + userId.toStdString<char>());
    }
    void sendHits() override { m_journal.push_back("hits sent"); }

private:
    recordingsenders::SendJournal m_others;
};

class CEventTracking : public recordingsenders::CRecordingEventTracking, CJournalled
{
public:
    CEventTracking(Journal& journal, std::string name)
        : CRecordingEventTracking(m_others), CJournalled(journal, std::move(name))
    {
    }
    void sendExitApplicationEvent(std::uint32_t) override { m_journal.push_back("exit event"); }
    void sendEvents() override { m_journal.push_back("events sent"); }

private:
    recordingsenders::SendJournal m_others;
};

class CServiceFactory : public ICoreAppServiceFactory
{
public:
    explicit CServiceFactory(Journal& journal) : m_journal(journal) {}

    std::unique_ptr<IAppWebServicesRequestor> createWebServicesRequestor(IWebServicesHost&,
                                                                         Vivor::cdm::CClientDataModel&,
                                                                         CNotificationPumpBase&, CNetworkClient* client,
                                                                         const char* endpointOption) override
    {
        EXPECT_NE(client, nullptr);
        return std::make_unique<CRequestor>(m_journal, std::string(endpointOption) + " requestor");
    }
    std::unique_ptr<IAppAvatarDownloader> createAvatarDownloader(IWebServicesHost&, Vivor::cdm::CClientDataModel&,
                                                                 CNotificationPumpBase&,
                                                                 CNetworkClient* client,
                                                                 CCacheFolder& folder) override
    {
        EXPECT_NE(client, nullptr);
        avatarsFolder = q(folder.path());
        return std::make_unique<CDownloader>(m_journal, "avatar downloader");
    }
    std::unique_ptr<IAppInAppPurchasingService> createInAppPurchasingService(bool clubsService, CWebServicesRequestor*,
                                                                           IInAppPurchasingHost&) override
    {
        return std::make_unique<CInAppPurchasing>(m_journal,
                                                  clubsService ? "in-app purchasing 1" : "in-app purchasing 0");
    }
    std::unique_ptr<IAppClubPurchasingService> createClubPurchasingService(Vivor::cdm::CClientDataModel&,
                                                                           IWebServicesHost&, CWebServicesRequestor*,
                                                                           CNetworkClient*) override
    {
        return std::make_unique<CClubPurchasing>(m_journal, "club purchasing");
    }
    std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() override
    {
        return std::make_unique<CGeoLocation>(m_journal, "geolocation processor");
    }

    QString avatarsFolder;

private:
    Journal& m_journal;
};

// The pump tells at its deletion whether the data model still exists.
class CJournalledPump : public CNotificationPumpBase
{
public:
    CJournalledPump(Vivor::cdm::CClientDataModel* dataModel, Journal& journal, CCoreAppManager& manager)
        : CNotificationPumpBase(dataModel, false), m_journal(journal), m_manager(manager)
    {
        m_journal.push_back("pump created");
    }
    ~CJournalledPump() override
    {
        // Reads the manager's base, which the manager's own destructor keeps.
        const CCoreAppManager& manager = m_manager;
        m_journal.push_back(manager.dataModel() != nullptr ? "pump deleted before the data model"
                                                           : "pump deleted without a data model");
    }

private:
    Journal& m_journal;
    CCoreAppManager& m_manager;
};

class CManager : public CCoreAppManager
{
public:
    CManager(apptest::CTestPlatform& platform, apptest::CTestStrings& strings, Journal& journal,
             NetworkClientFactory makeNetworkClient, CServiceFactory& services)
        : CCoreAppManager(platform, strings, std::move(makeNetworkClient), services), m_journal(journal)
    {
    }

    std::unique_ptr<CNotificationPumpBase> createNotificationPump() override
    {
        return std::make_unique<CJournalledPump>(dataModel(), m_journal, *this);
    }
    void createDataModel(bool withLobbyAddress) override
    {
        m_journal.push_back("createDataModel");
        CCoreAppManager::createDataModel(withLobbyAddress);
        // The companions that are Qt objects tell of their end.
        // The journal outlives the manager, whose own destructor may delete them.
        Journal& journal = m_journal;
        QObject::connect(appStateWatcher(), &QObject::destroyed,
                         [&journal] { journal.push_back("app-state watcher deleted"); });
        QObject::connect(notificationSink(), &QObject::destroyed, [&journal] { journal.push_back("sink deleted"); });
    }
    void loadTableOptions() override { m_journal.push_back("loadTableOptions"); }
    void prepareLocalData() override
    {
        m_journal.push_back("prepareLocalData");
        CCoreAppManager::prepareLocalData();
    }
    void applyHandsHistorySettings() override { m_journal.push_back("applyHandsHistorySettings"); }
    void registerValueConverters() override
    {
        m_journal.push_back("registerValueConverters");
        CCoreAppManager::registerValueConverters();
    }
    void updateTableFrames() override { ++frameUpdates; }

    void handleNotification(const Vivor::cdm::CNotification*) override {}
    std::uint32_t getNotificationMask() override { return 0; }
    void showInfoAlertMessage(const CStringUtf8&, const CStringUtf8&, AnswerCallback, bool) override {}
    void showWarningAlertMessage(const CStringUtf8&, const CStringUtf8&, AnswerCallback, bool) override {}
    void showErrorAlertMessage(const CStringUtf8&, const CStringUtf8&, AnswerCallback, bool) override {}
    void showYesNoQuestionDialog(const CStringUtf8&, const CStringUtf8&, AnswerCallback answer, const CStringUtf8&,
                                 const CStringUtf8&, bool) override
    {
        // Answered from the event loop, as a dialog would be.
        QTimer::singleShot(30, [answer, this] { answer(questionAnswer); });
    }
    using CCoreAppManager::showYesNoQuestionDialog;

    void giveSenders()
    {
        setAnalyticsSender(std::make_unique<CAnalytics>(m_journal, "analytics"), "user-1");
        setEventTrackingSender(std::make_unique<CEventTracking>(m_journal, "event tracking"));
    }

    int frameUpdates = 0;
    bool questionAnswer = false;

private:
    Journal& m_journal;
};

// The configuration switches a test changes, put back after it.
class CConfigurationScope
{
public:
    CConfigurationScope() : m_saved(snapshot()) {}
    ~CConfigurationScope() { restore(m_saved); }

private:
    struct Values
    {
        bool geoCheck, geoReporting, analytics, webengage, webSockets;
        uint geoInterval;
        int maxTables;
        QString wsUri;
    };
    static Values snapshot()
    {
        const auto& c = Vivor::common::CVivorConfiguration::instance();
        return {c.m_useGeoLocationCheckForLogin, c.m_useGeoLocationReporting,   c.m_useGoogleAnalytics,
                c.m_useWebengage,                c.m_enableWebSocketFrameDistiler, c.m_geoLocationReportingIntervalSeconds,
                c.m_maxTableDialogsNumber,       c.m_lobbyWsURI};
    }
    static void restore(const Values& v)
    {
        auto& c = Vivor::common::CVivorConfiguration::instance();
        c.m_useGeoLocationCheckForLogin = v.geoCheck;
        c.m_useGeoLocationReporting = v.geoReporting;
        c.m_useGoogleAnalytics = v.analytics;
        c.m_useWebengage = v.webengage;
        c.m_enableWebSocketFrameDistiler = v.webSockets;
        c.m_geoLocationReportingIntervalSeconds = v.geoInterval;
        c.m_maxTableDialogsNumber = v.maxTables;
        c.m_lobbyWsURI = v.wsUri;
    }
    Values m_saved;
};

class CoreAppManagerTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
        m_core = std::make_unique<CManager>(
            m_platform, m_strings, m_journal,
            [this] { return std::make_unique<CTestNetworkClient>(m_journal, nullptr); }, m_services);
        m_core->setUrlOpener([this](const CStringUtf8& url) { m_opened.push_back(url.toStdString<char>()); });
    }

    void TearDown() override
    {
        m_core.reset();
        CAppFixture::TearDown();
    }

    // The journal from the first entry that starts with the text.
    Journal journalFrom(const std::string& first) const
    {
        auto found = std::find_if(m_journal.begin(), m_journal.end(),
                                  [&first](const std::string& entry) { return entry.rfind(first, 0) == 0; });
        return Journal(found, m_journal.end());
    }

    CConfigurationScope m_configurationScope;
    CServiceFactory m_services{m_journal};
    std::unique_ptr<CManager> m_core;
    std::vector<std::string> m_opened;
};

TEST_F(CoreAppManagerTest, StartBuildsTheDataModelAndItsCompanionsAfterTheSimpleStart)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useGeoLocationReporting = true;
    configuration.m_geoLocationReportingIntervalSeconds = 60;

    ASSERT_TRUE(m_core->startApp(true, false));

    // The simple start ran first: its locale observer is its last step.
    const Journal expected = {
        "locale observer created",
        "createDataModel",
        "pump created",
        "loadTableOptions",
        "prepareLocalData",
        "avatar downloader created",
        "applyHandsHistorySettings",
        "geolocation processor created",
        "geolocation processor listened to",
    };
    EXPECT_EQ(journalFrom("locale observer created"), expected);

    EXPECT_NE(m_core->dataModel(), nullptr);
    EXPECT_NE(m_core->notificationPump(), nullptr);
    EXPECT_NE(m_core->notificationSink(), nullptr);
    EXPECT_NE(m_core->appStateWatcher(), nullptr);
    EXPECT_EQ(m_services.avatarsFolder, cacheFolder() + "avatars/");
    EXPECT_TRUE(QFileInfo(cacheFolder() + "avatars").isDir());
    // The content installation's kind reaches the core manager.
    EXPECT_EQ(m_core->contentInstallKind(), 2);
    m_core->stopApp();
}

TEST_F(CoreAppManagerTest, StopTakesTheServicesDownInOrder)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useGeoLocationCheckForLogin = true;
    configuration.m_useGoogleAnalytics = true;
    configuration.m_useWebengage = true;

    ASSERT_TRUE(m_core->startApp(true, false));
    ASSERT_NE(m_core->getServicesRequestor(), nullptr);
    ASSERT_NE(m_core->getWebServicesRequestor(), nullptr);
    ASSERT_NE(m_core->getInAppPurchasingService(false), nullptr);
    ASSERT_NE(m_core->getInAppPurchasingService(true), nullptr);
    ASSERT_NE(m_core->getClubPurchasingService(), nullptr);
    m_core->giveSenders();
    m_journal.clear();

    m_core->stopApp();

    // Not logged in: the senders only send what they hold.
    const Journal expected = {
        "app-state watcher deleted",
        "hits sent",
        "events sent",
        "geolocation processor deleted",
        "in-app purchasing 0 deleted",
        "in-app purchasing 1 deleted",
        "club purchasing deleted",
        "avatar downloader deleted",
        "ServicesURL requestor deleted",
        "webApiUrl requestor deleted",
        "sink deleted",
        "network client deleted",
        "locale observer released",
        "pump deleted before the data model",
    };
    EXPECT_EQ(m_journal, expected);
    EXPECT_EQ(m_core->dataModel(), nullptr);
    EXPECT_EQ(m_core->notificationPump(), nullptr);
    // After the stop the services are not made again.
    EXPECT_EQ(m_core->getWebServicesRequestor(), nullptr);
    EXPECT_EQ(m_core->getClubPurchasingService(), nullptr);
}

TEST_F(CoreAppManagerTest, StopWithTheSendersSwitchedOffLeavesThemAlone)
{
    ASSERT_TRUE(m_core->startApp(true, false));
    m_core->giveSenders();
    m_journal.clear();
    m_core->stopApp();
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "hits sent"), 0);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "events sent"), 0);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "geolocation processor deleted"), 0);
}

TEST_F(CoreAppManagerTest, AFailedSimpleStartMakesNoDataModel)
{
    m_platform.otherInstance = true;
    EXPECT_FALSE(m_core->startApp(true, false));
    EXPECT_EQ(m_core->dataModel(), nullptr);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "createDataModel"), 0);
}

TEST_F(CoreAppManagerTest, ServicesAreMadeOnFirstUseOnlyWithADataModel)
{
    EXPECT_EQ(m_core->getWebServicesRequestor(), nullptr);
    EXPECT_EQ(m_core->getInAppPurchasingService(true), nullptr);
    EXPECT_EQ(m_core->getGeoLocationProcessor(), nullptr);
    EXPECT_TRUE(m_journal.empty());

    ASSERT_TRUE(m_core->startApp(true, false));
    m_journal.clear();
    IAppWebServicesRequestor* first = m_core->getWebServicesRequestor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_core->getWebServicesRequestor(), first);
    EXPECT_EQ(m_journal, (Journal{"webApiUrl requestor created", "webApiUrl requestor listened to"}));
    m_core->stopApp();
}

TEST_F(CoreAppManagerTest, AnAvatarsFolderThatCannotBeMadeStopsTheStart)
{
    // A file where the folder should be.
    writeFile(cacheFolder() + "avatars", "not a folder");
    try {
        m_core->startApp(true, false);
        FAIL() << "the start went on";
    } catch (const qal::base::EOSError& error) {
        EXPECT_EQ(error.message().toStdString<char>(), "Cannot create " + (cacheFolder() + "avatars").toStdString());
    }
    EXPECT_TRUE(apptest::hasMessage("CCoreAppManager::startApp(): error starting Vivor subsystem: Cannot create "
                                    + (cacheFolder() + "avatars").toStdString()));
}

TEST_F(CoreAppManagerTest, TheLobbyServerComesFromClientIni)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_lobbyWsURI = QStringLiteral("/ws-default");
    configuration.m_enableWebSocketFrameDistiler = true;
    struct Row
    {
        const char* name;
        QByteArray ini;
        std::string address;
        int port;
        std::string wsUri;
        bool webSockets;
    };
    const Row rows[] = {
        {"all keys",
         "[Connection]\nLobbyAddress=lobby.test.example\nLobbyClientPort=443\nLobbyWsURI=/lobby\n"
         "EnableWebSockets=false\n",
         "lobby.test.example", 443, "/lobby", false},
        {"no port, no WebSocket switch", "[Connection]\nLobbyAddress=10.1.2.3\n", "10.1.2.3", 20001, "/ws-default", true},
        {"other sections only", "[Settings]\nlocale2=de\n", Vivor::cc::kDefaultLobbyHost, 20001, "/ws-default", true},
        {"no file", QByteArray(), Vivor::cc::kDefaultLobbyHost, 20001, "/ws-default", true},
    };
    for (const Row& row : rows) {
        QFile::remove(contentFolder() + "Client.ini");
        if (!row.ini.isNull())
            writeFile(contentFolder() + "Client.ini", row.ini);
        const QByteArray before = apptest::readFile(contentFolder() + "Client.ini");
        const Vivor::cdm::CServerEndpoint endpoint = m_core->getLobbyServerDescription();
        EXPECT_EQ(endpoint.address.toStdString<char>(), row.address) << row.name;
        EXPECT_EQ(endpoint.port, row.port) << row.name;
        EXPECT_EQ(endpoint.wsURI.toStdString<char>(), row.wsUri) << row.name;
        EXPECT_EQ(endpoint.enableWebSocketFrameDistiler, row.webSockets) << row.name;
        // Nothing is written.
        EXPECT_EQ(apptest::readFile(contentFolder() + "Client.ini"), before) << row.name;
        EXPECT_EQ(QFileInfo::exists(contentFolder() + "Client.ini"), !row.ini.isNull()) << row.name;
    }
}

TEST_F(CoreAppManagerTest, OnlyWebMailAndTheClientsOwnPagesAreOpened)
{
    ASSERT_TRUE(m_core->startApp(true, false));
    writeFile(contentFolder() + "pages/help.html", "<html/>");
    struct Row
    {
        std::string url;
        bool opened;
    };
    const Row rows[] = {
        {"https://other.example.net/promo", true},
        {"http://other.example.net/promo", true},
        {"mailto:support@example.com", true},
        {"qrc:/pages/help.html", true},
        {"file://" + (contentFolder() + "pages/help.html").toStdString(), true},
        {"file://" + (contentFolder() + "../../evil.sh").toStdString(), false},
        {"file:///usr/bin/xterm", false},
        {"vivor://lobby", false},
        {"javascript:alert(1)", false},
        {"smb://host/share/run.exe", false},
    };
    for (const Row& row : rows) {
        m_opened.clear();
        m_core->openWebPage(CStringUtf8(row.url));
        EXPECT_EQ(m_opened.size(), row.opened ? 1u : 0u) << row.url;
        if (row.opened && !m_opened.empty()) {
            EXPECT_EQ(m_opened.front().rfind(row.url.substr(0, 6), 0), 0u) << m_opened.front();
        }
    }
    m_core->stopApp();
}

TEST_F(CoreAppManagerTest, BannerUrls)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    const QString savedBonus = configuration.m_bonusCode;
    struct Row
    {
        const char* pathOrUrl;
        const char* baseUrl;
        const char* bonusCode;
        Vivor::cc::TUrlParams params;
        std::string expected;
    };
    const Row rows[] = {
        {"https://cdn.example.com/b.png", "https://ignored.example.com/", "", {}, "https://cdn.example.com/b.png"},
        {"", "", "", {}, ""},
        // No data model yet: no configured banner address.
        {"banners/top", "", "B7", {}, ""},
        {"banners/top", "https://cdn.example.com/%option-path%?v=1", "", {{"w", "2"}},
         "https://cdn.example.com/banners/top?v=1&w=2"},
        {"banners/top", "https://cdn.example.com/%option-path%", "B7", {{"w", "2"}},
         "https://cdn.example.com/banners/top?w=2&bonusCode=B7"},
    };
    for (const Row& row : rows) {
        configuration.m_bonusCode = QString::fromUtf8(row.bonusCode);
        EXPECT_EQ(m_core->getBannerUrl(row.pathOrUrl, row.baseUrl, "", row.params).toStdString<char>(), row.expected)
            << row.pathOrUrl << " " << row.baseUrl;
    }
    configuration.m_bonusCode = savedBonus;
}

TEST_F(CoreAppManagerTest, TableMarksCallForFramesOnlyWhenTheyMayChange)
{
    m_core->setTableAwaitingAction(0, 5000);
    EXPECT_EQ(m_core->frameUpdates, 0);
    m_core->setTableAwaitingAction(7, 0);
    EXPECT_TRUE(m_core->tablesAwaitingAction().empty());
    EXPECT_EQ(m_core->frameUpdates, 1);
    m_core->setTableAwaitingAction(7, 5000);
    m_core->setTableAwaitingAction(8, 3000);
    m_core->setTableAwaitingAction(7, 4000);
    using Entries = std::vector<std::pair<std::uint32_t, std::int32_t>>;
    EXPECT_EQ(m_core->tablesAwaitingAction(), (Entries{{7, 4000}, {8, 3000}}));
    m_core->setTableAwaitingAction(7, 0);
    EXPECT_EQ(m_core->tablesAwaitingAction(), (Entries{{8, 3000}}));

    m_core->frameUpdates = 0;
    m_core->setActiveTable(9, true);
    m_core->setActiveTable(5, false);
    m_core->setActiveTable(9, true);
    EXPECT_EQ(m_core->activeTableId(), 9u);
    EXPECT_EQ(m_core->frameUpdates, 1);
    m_core->setActiveTable(9, false);
    EXPECT_EQ(m_core->activeTableId(), 0u);
    EXPECT_EQ(m_core->frameUpdates, 2);
}

TEST_F(CoreAppManagerTest, ClubRulesAndTheTableWindowLimit)
{
    m_core->addClubWithPendingRules(4);
    m_core->addClubWithPendingRules(4);
    m_core->addClubWithPendingRules(6);
    m_core->removeClubWithPendingRules(4);
    EXPECT_FALSE(m_core->hasPendingClubRules(4));
    EXPECT_TRUE(m_core->hasPendingClubRules(6));

    Vivor::common::CVivorConfiguration::instance().m_maxTableDialogsNumber = 8;
    EXPECT_EQ(m_core->getMaxTableDialogsNumber(), 8);
    m_core->setMaxTableDialogsNumber(3);
    EXPECT_EQ(m_core->getMaxTableDialogsNumber(), 3);
}

TEST_F(CoreAppManagerTest, TheBlockingQuestionWaitsForTheAnswer)
{
    for (const bool answer : {true, false}) {
        m_core->questionAnswer = answer;
        EXPECT_EQ(m_core->showYesNoQuestionDialog("text", "caption", "yes", "no", false), answer);
    }
}

TEST_F(CoreAppManagerTest, BusyCursorOnAndOffLeavesNoOverrideCursor)
{
    m_core->setBusyCursor(nullptr, true);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    m_core->setBusyCursor(nullptr, false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CoreAppManagerTest, TheLastSessionAuthIsHandedToTheDataModel)
{
    ASSERT_TRUE(m_core->startApp(true, false));
    m_core->setLastSessionAuth("auth-of-last-run");
    EXPECT_EQ(m_core->getLastSessionAuth().toStdString<char>(), "auth-of-last-run");
    EXPECT_FALSE(QSettings().value("LastSessionAuth").toByteArray().contains("auth-of-last-run"));
    m_core->createDataModel(false);
    EXPECT_EQ(m_core->dataModel()->lastAuth().toStdString<char>(), "auth-of-last-run");
    m_core->stopApp();
}

} // namespace
} // namespace coremanagertest

namespace coremanagertest {
namespace {

TEST_F(CoreAppManagerTest, TheStartFinishesAnInstallationLeftPendingAndRegistersTheConverters)
{
    ASSERT_TRUE(m_core->startApp(true, false));
    m_core->stopApp();
    const Journal firstStart = journalFrom("strings loaded from ");
    ASSERT_GE(firstStart.size(), 2u);
    EXPECT_EQ(firstStart[1], "registerValueConverters");
    // The converters hold their tables and name the codes of the log texts.
    EXPECT_EQ(Vivor::valueTextConverter("PlayerAction").getItemByValue(14).text, "Wait for BB");
    EXPECT_EQ(Vivor::valueKey(Vivor::converters::kMoneyType, '~'), "mt.money-59");
    EXPECT_EQ(Vivor::valueKey(Vivor::converters::kAnimationType, 44), "at.throw-emoji");
    Vivor::setValueKeySource(nullptr);

    // An earlier update left two files pending; one has its download by now.
    apptest::writeFile(cacheFolder() + "update.filelist", "[Content]\nlate.txt=3\nstill.txt=4\n");
    apptest::writeFile(contentFolder() + "late.txt.tmp", "late");
    m_core.reset();
    m_journal.clear();
    m_core = std::make_unique<CManager>(
        m_platform, m_strings, m_journal,
        [this] { return std::make_unique<CTestNetworkClient>(m_journal, nullptr); }, m_services);
    ASSERT_TRUE(m_core->startApp(true, false));
    m_core->stopApp();

    QFile late(contentFolder() + "late.txt");
    ASSERT_TRUE(late.open(QIODevice::ReadOnly));
    EXPECT_EQ(late.readAll(), "late");
    QFile list(cacheFolder() + "update.filelist");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), "[Content]\nstill.txt=4\n");
}

} // namespace
} // namespace coremanagertest
