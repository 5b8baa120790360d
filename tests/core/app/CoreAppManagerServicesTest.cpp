#include "core/app/SessionManagerTestSupport.h"

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "core/app/PhoneRelogin.h"
#include "core/net/WebServicesRequestor.h"
#include "core/settings/SavedLoginData.h"
#include "protocol/records/TableInfo.h"

#include "support/TestWebServer.h"

namespace coremanagerservicestest {
namespace {

using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using sessionmanagertest::CSessionManagerFixture;
using sessionmanagertest::option;
using Vivor::CMessage;
using Vivor::cdm::CNotification;
namespace msg = Vivor::msg;
namespace cdm = Vivor::cdm;

CTestWebServer::Answer json(const char* body)
{
    CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = body;
    return answer;
}

// The types of the notifications waiting in the data model's queue (the
// pump is paused), taken out.
std::vector<int> takeQueued(cdm::CClientDataModel& model, std::vector<std::uint32_t>* objectIds = nullptr)
{
    std::vector<int> types;
    for (const auto& notification : model.notifications().takeAll()) {
        types.push_back(notification->type());
        if (objectIds != nullptr)
            objectIds->push_back(notification->getObjectId());
    }
    return types;
}

class CoreAppManagerServicesTest : public CSessionManagerFixture
{
protected:
    // The web API of the configuration on the test server; the requestor is
    // made after it, so it reads its address at once.
    void serveWebApi(const CTestWebServer& server)
    {
        Vivor::common::CVivorConfiguration::instance().m_webApiClientId = QStringLiteral("client-5");
        loadMiniConfig(option("webApiUrl", server.httpUrl("/api").toString().toStdString()));
        ASSERT_NE(m_core->getWebServicesRequestor(), nullptr);
        takeQueued(*m_core->dataModel());
    }
};

TEST_F(CoreAppManagerServicesTest, SenderGates)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    m_core->setContentInstallKind(2);
    const auto callAll = [this] {
        m_core->sendAnalyticsScreenView("Lobby");
        m_core->sendAnalyticsChatSent();
        m_core->sendAnalyticsCashierClick();
        m_core->sendAnalyticsOpenAccountClick();
        m_core->sendAnalyticsSitToTableClick();
        m_core->sendAnalyticsException("boom", true);
        m_core->sendEventTrackingAppStart();
        m_core->sendEventTrackingInstallUpdate();
        m_core->sendEventTrackingApplicationFailure("lost");
        m_core->sendEventTrackingHomeScreenButton("Play");
        m_core->sendEventTrackingCashGameNetworkHandling(7);
        m_core->sendEventTrackingDrop(2, 7, 11);
        m_core->sendEventTrackingDeclare(7, 11);
        m_core->sendEventTrackingTableAction(7, 11, "Fold");
    };
    const std::vector<std::string> all = {
        "screenView(user-1,Lobby)", "chatSent(user-1)",          "cashierClick(user-1)",
        "openAccountClick(user-1)", "sitToTableClick(user-1)",   "exception(user-1,boom,fatal)",
        "appStart()",               "installUpdate(2)",          "applicationFailure(42,lost)",
        "homeScreenButton(42,Play)", "cashGameNetworkHandling(42,7)", "drop(42,2,7,11)",
        "declare(42,7,11)",         "tableAction(42,7,11,Fold)",
    };
    struct Row
    {
        const char* name;
        bool senders;
        bool analytics;
        bool webengage;
        bool loggedIn;
        const char* userId;
        std::vector<std::string> sent;
    };
    const Row rows[] = {
        {"everything on", true, true, true, true, "user-1", all},
        {"no senders", false, true, true, true, "user-1", {}},
        {"switched off", true, false, false, true, "user-1", {}},
        // Logged out: the failure report and the two start events only.
        {"logged out", true, true, true, false, "user-1",
         {"exception(user-1,boom,fatal)", "appStart()", "installUpdate(2)"}},
        // No user identity: no exception report, even while logged in.
        {"no analytics user", true, true, false, true, "",
         {"screenView(,Lobby)", "chatSent()", "cashierClick()", "openAccountClick()", "sitToTableClick()"}},
    };
    for (const Row& row : rows) {
        configuration.m_useGoogleAnalytics = row.analytics;
        configuration.m_useWebengage = row.webengage;
        if (row.loggedIn)
            logIn(42);
        else
            stores().lobby().clearLoggedIn();
        recordingsenders::SendJournal sent;
        if (row.senders)
            m_core->giveSenders(sent, row.userId);
        callAll();
        EXPECT_EQ(sent, row.sent) << row.name;
        m_core->giveSenders(m_sent); // the row's journal goes out of scope
    }
}

TEST_F(CoreAppManagerServicesTest, WebPageParamsAreSetByName)
{
    m_core->setWebPageParam("a", "1");
    m_core->setWebPageParam("b", "2");
    m_core->setWebPageParam("a", "3");
    m_core->setWebPageParam("", "ignored");
    m_core->setWebPageAuthParam("sid", "x");
    m_core->setWebPageAuthParam("sid", "y");
    using Pairs = Vivor::cc::TUrlParams;
    EXPECT_EQ(m_core->webPageParams(), (Pairs{{"a", "3"}, {"b", "2"}}));
    EXPECT_EQ(m_core->webPageAuthParams(), (Pairs{{"sid", "y"}}));
    m_core->clearWebPageParams();
    EXPECT_TRUE(m_core->webPageParams().empty());
    EXPECT_TRUE(m_core->webPageAuthParams().empty());
}

TEST_F(CoreAppManagerServicesTest, PushDeviceToken)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useRemotePushNotifications = false;
    m_core->setPushDeviceToken("token-1");
    EXPECT_TRUE(m_core->pushDeviceToken().empty());

    configuration.m_useRemotePushNotifications = true;
    configuration.m_enableRemotePushNotificationsForAllUsers = false;
    m_core->setPushDeviceToken("token-1");
    EXPECT_EQ(m_core->pushDeviceToken().toStdString<char>(), "token-1");
    m_core->setPushDeviceToken("");
    EXPECT_TRUE(m_core->pushDeviceToken().empty());
}

TEST_F(CoreAppManagerServicesTest, LookupsAndLabels)
{
    EXPECT_EQ(m_core->getAccountFeatureLabel('V').toStdString<char>(), "VIP card");
    EXPECT_EQ(m_core->getAccountFeatureLabel('R').toStdString<char>(), "dlg.account.label-features-rabbit-hunting");
    EXPECT_TRUE(m_core->getAccountFeatureLabel('X').empty());
    EXPECT_EQ(m_core->getBannerPlaceId("top"), 0);

    m_core->requestResultsView(0);
    m_core->requestResultsView(31);
    std::vector<std::uint32_t> ids;
    EXPECT_EQ(takeQueued(*m_core->dataModel(), &ids), std::vector<int>{cdm::ntResultsViewRequested});
    EXPECT_EQ(ids, std::vector<std::uint32_t>{31});
}

TEST_F(CoreAppManagerServicesTest, AClubTableIsNotedForItsClub)
{
    Vivor::CTableInfo plain;
    plain.tableId = 70;
    m_core->noteClubTableOpened(plain, 4);
    EXPECT_EQ(m_core->dataModel()->clubs().getTableClub(70), 0u);
    EXPECT_EQ(pendingOf(msg::getClubMembersList::kType), 0u);

    Vivor::CTableInfo club;
    club.tableId = 71;
    club.isClubTable = true;
    m_core->noteClubTableOpened(club, 4);
    EXPECT_EQ(m_core->dataModel()->clubs().getTableClub(71), 4u);
    EXPECT_EQ(pendingOf(msg::getClubMembersList::kType), 1u);
}

TEST_F(CoreAppManagerServicesTest, DisconnectsAreReportedOnceAndOnlyForUsedServers)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useGoogleAnalytics = true;
    configuration.m_useWebengage = true;
    logIn(42);
    m_core->giveSenders(m_sent);
    const auto disconnect = [](const char* tag, int first, int references) {
        CNotification notification(cdm::ntDisconnected);
        notification.setTag(tag);
        notification.setIntParam("firstDisconnect", first);
        notification.setIntParam("referenceCount", references);
        return notification;
    };
    struct Row
    {
        const char* name;
        CNotification notification;
        std::vector<std::string> sent;
    };
    const Row rows[] = {
        {"lobby", disconnect("lobby", 1, 0),
         {"exception(user-1,Lobby server disconnected,not fatal)", "applicationFailure(42,Lobby server disconnected)"}},
        {"lobby again", disconnect("lobby", 0, 0), {}},
        {"game server in use", disconnect("game-1", 1, 2),
         {"exception(user-1,Game server disconnected,not fatal)", "applicationFailure(42,Game server disconnected)"}},
        {"game server unused", disconnect("game-1", 1, 0), {}},
    };
    for (const Row& row : rows) {
        m_sent.clear();
        m_core->deliver(row.notification);
        EXPECT_EQ(m_sent, row.sent) << row.name;
    }
    configuration.m_useGoogleAnalytics = false;
    m_sent.clear();
    m_core->deliver(disconnect("lobby", 1, 0));
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(CoreAppManagerServicesTest, TournamentRegistrationsAreCountedPerOccurrence)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useWebengage = true;
    logIn(42);
    m_core->giveSenders(m_sent);
    for (const std::uint32_t id : {5u, 7u}) {
        Vivor::CTournamentInfoEx tournament;
        tournament.id = id;
        stores().tournaments().updateTournamentEx(tournament);
    }
    m_core->dataModel()->setConfigured();
    std::shared_ptr<CMessage> message = msg::create<msg::RegisterInTournamentsResponse>();
    msg::append(*message, msg::RegisterInTournamentsResponse::tournamentIdxs, std::vector<unsigned int>{7, 5, 7});
    CNotification notification(cdm::ntMessage);
    notification.setTag("lobby");
    notification.setReply(message);
    m_core->deliver(notification);

    EXPECT_EQ(m_sent, (std::vector<std::string>{"tournamentRegister(42,5)", "tournamentRegister(42,7)",
                                                "tournamentRegister(42,7)"}));
    std::vector<std::shared_ptr<CMessage>> pending;
    m_core->dataModel()->getPendingRequests(msg::GetLobbyTournamentInfo::kType, pending);
    std::vector<std::uint32_t> asked;
    for (const auto& request : pending)
        asked.push_back(msg::get(*request, msg::GetLobbyTournamentInfo::tournamentId));
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{5, 7}));
}

TEST_F(CoreAppManagerServicesTest, ANewLoginTokenIsSavedAndHandedToTheDataModel)
{
    m_core->saveLoginData("alice", "pw", true, true, "", "", "", "", false, false);
    std::shared_ptr<CMessage> message = msg::create<msg::UpdateLoginToken>();
    msg::set(*message, msg::UpdateLoginToken::loginToken, CStringUtf8("token-77"));
    CNotification notification(cdm::ntMessage);
    notification.setReply(message);
    m_core->deliver(notification);

    Vivor::cc::CSavedLoginData saved;
    saved.load();
    EXPECT_EQ(saved.m_loginToken.toStdString<char>(), "token-77");
    EXPECT_EQ(saved.m_userNick.toStdString<char>(), "alice");
    EXPECT_EQ(m_core->dataModel()->loginToken().toStdString<char>(), "token-77");
}

TEST_F(CoreAppManagerServicesTest, CasinoCategoriesFromTheWebApi)
{
    CTestWebServer server;
    struct Row
    {
        const char* name;
        const char* body;
        std::vector<std::pair<std::string, std::string>> categories;
    };
    const Row rows[] = {
        {"categories with all",
         R"({"data":[{"type":"game-category","attributes":{"alias":"slots","name":"Slots","is-active":1}},
                     {"type":"casino-game-category","attributes":{"alias":"all","name":"Everything"}},
                     {"type":"banner","attributes":{"alias":"x","name":"X"}},
                     {"type":"game-category","is-active":false,"attributes":{"alias":"off","name":"Off"}},
                     {"type":"game-category","attributes":{"alias":"dark","name":"Dark","is-active":"0"}},
                     {"type":"game-category","attributes":{"alias":"","name":"Nameless"}},
                     {"type":"game-category"},
                     {"attributes":{"alias":"live","name":"Live","is-active":"true"}}]})",
         {{"slots", "Slots"}, {"all", "Everything"}, {"live", "Live"}}},
        {"no all", R"({"data":[{"type":"game-category","attributes":{"alias":"cards","name":"Cards"}}]})",
         {{"all", "All"}, {"cards", "Cards"}}},
        {"empty", R"({"data":[]})", {{"all", "All"}}},
    };
    serveWebApi(server);
    for (const Row& row : rows) {
        server.setRoute("/api/casino/category-list", {json(row.body)});
        const std::size_t before = server.requestsTo("/api/casino/category-list").size();
        m_core->requestCasinoGameCategories();
        std::vector<int> queued;
        ASSERT_TRUE(testsupport::runEventsUntil(
            [&] {
                const std::vector<int> more = takeQueued(*m_core->dataModel());
                queued.insert(queued.end(), more.begin(), more.end());
                return std::find(queued.begin(), queued.end(), 107) != queued.end();
            },
            10000))
            << row.name;
        EXPECT_EQ(server.requestsTo("/api/casino/category-list").size(), before + 1) << row.name;
        std::vector<std::pair<std::string, std::string>> categories;
        for (const auto& pair : m_core->casinoGameCategories())
            categories.emplace_back(pair.first.toStdString<char>(), pair.second.toStdString<char>());
        EXPECT_EQ(categories, row.categories) << row.name;
    }
}

TEST_F(CoreAppManagerServicesTest, BannerPlacesAreAskedOnceUntilTheHourOrTheLanguageComes)
{
    CTestWebServer server;
    server.setRoute("/api/banners/places",
                    {json(R"({"data":[{"id":"12","type":"banner-places",
                                       "attributes":{"code":"lobby-top","has-active-banners":true}},
                                      {"id":"x","attributes":{"has-active-banners":false}},
                                      {"id":"14"}]})")});
    serveWebApi(server);
    m_core->requestBannerPlaces();
    m_core->requestBannerPlaces();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_core->bannerPlacesTimer() != nullptr; }, 10000));
    EXPECT_EQ(takeQueued(*m_core->dataModel()), std::vector<int>{114});
    ASSERT_EQ(m_core->bannerPlaces().size(), 2u);
    EXPECT_EQ(m_core->bannerPlaces()[0].id, 12);
    EXPECT_EQ(m_core->bannerPlaces()[0].code.toStdString<char>(), "lobby-top");
    EXPECT_TRUE(m_core->bannerPlaces()[0].hasActiveBanners);
    EXPECT_EQ(m_core->bannerPlaces()[1].id, 0);
    EXPECT_TRUE(m_core->bannerPlaces()[1].code.empty());
    EXPECT_FALSE(m_core->bannerPlaces()[1].hasActiveBanners);
    EXPECT_EQ(m_core->getBannerPlaceId("lobby-top"), 12);
    EXPECT_EQ(server.requestsTo("/api/banners/places").size(), 1u);
    EXPECT_TRUE(m_core->bannerPlacesTimer()->isRepeating());

    // The hourly turn and a new language ask again.
    m_core->onTimerFired(*m_core->bannerPlacesTimer());
    CNotification language(cdm::ntLocaleChanged);
    m_core->deliver(language);
    ASSERT_TRUE(server.waitForRequests(3, 10000));
    EXPECT_EQ(server.requestsTo("/api/banners/places").size(), 3u);
}

TEST_F(CoreAppManagerServicesTest, ExchangeRatesAreAskedWhenThePeriodHasPassed)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 5;
    m_core->makeExchangeRateTimer();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Row
    {
        const char* name;
        QDateTime last;
        bool asked;
    };
    const Row rows[] = {
        {"four minutes ago", now.addSecs(-240), false},
        {"five minutes ago", now.addSecs(-300), true},
        {"never", QDateTime(), true},
    };
    for (const Row& row : rows) {
        m_core->setLastExchangeRateUpdate(row.last);
        const std::size_t currencies = pendingOf(msg::GetCurrencyList::kType);
        const std::size_t rates = pendingOf(msg::GetCurrencyExchangeRateList::kType);
        m_core->onTimerFired(*m_core->exchangeRateTimer());
        if (row.asked) {
            // The data model sends no second currencies list while one is pending.
            EXPECT_EQ(pendingOf(msg::GetCurrencyList::kType), 1u) << row.name;
            EXPECT_EQ(pendingOf(msg::GetCurrencyExchangeRateList::kType), rates + 1) << row.name;
            EXPECT_GE(m_core->lastExchangeRateUpdate(), now) << row.name;
        } else {
            EXPECT_EQ(pendingOf(msg::GetCurrencyList::kType), currencies) << row.name;
            EXPECT_EQ(pendingOf(msg::GetCurrencyExchangeRateList::kType), rates) << row.name;
            EXPECT_EQ(m_core->lastExchangeRateUpdate(), row.last) << row.name;
        }
    }
    // Switched off, the timer is not the exchange-rate timer's turn.
    configuration.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 0;
    m_core->setLastExchangeRateUpdate(QDateTime());
    const std::size_t currencies = pendingOf(msg::GetCurrencyList::kType);
    m_core->onTimerFired(*m_core->exchangeRateTimer());
    EXPECT_EQ(pendingOf(msg::GetCurrencyList::kType), currencies);
}

TEST_F(CoreAppManagerServicesTest, TheReLoginTagCarriesTheLoginAndTheForm)
{
    using Vivor::cc::parsePhoneReloginTag;
    int form = 0;
    const CStringUtf8 tag = Vivor::cc::makePhoneReloginTag("495551234", &form);
    const Vivor::cc::CPhoneReloginTag parsed = parsePhoneReloginTag(tag);
    EXPECT_EQ(parsed.loginText.toStdString<char>(), "495551234");
    EXPECT_EQ(parsed.requester, reinterpret_cast<std::uintptr_t>(&form));
    struct Row
    {
        const char* tag;
        const char* login;
        std::uintptr_t requester;
    };
    const Row rows[] = {
        {"5551234", "5551234", 0},
        {"5551234\nzz", "5551234", 0},
        {"\n1f", "", 0x1f},
    };
    for (const Row& row : rows) {
        const Vivor::cc::CPhoneReloginTag read = parsePhoneReloginTag(row.tag);
        EXPECT_EQ(read.loginText.toStdString<char>(), row.login) << row.tag;
        EXPECT_EQ(read.requester, row.requester) << row.tag;
    }
}

TEST_F(CoreAppManagerServicesTest, AReLoginTagWithoutALoginLogsNobodyIn)
{
    Vivor::common::CVivorConfiguration::instance().m_phoneNumberLogonPrefix = QStringLiteral("49");
    m_core->makeReloginTimer();
    m_core->reloginTimer()->setName("\n0");
    m_core->onTimerFired(*m_core->reloginTimer());
    EXPECT_EQ(m_core->reloginTimer(), nullptr);
    EXPECT_EQ(pendingOf(msg::Login::kType), 0u);
}

TEST_F(CoreAppManagerServicesTest, TheStopDeletesTheTimers)
{
    Vivor::common::CVivorConfiguration::instance().m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 5;
    Vivor::common::CVivorConfiguration::instance().m_phoneNumberLogonPrefix = QStringLiteral("49");
    CTestWebServer server;
    server.setRoute("/api/banners/places", {json(R"({"data":[]})")});
    serveWebApi(server);
    m_core->requestBannerPlaces();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return m_core->bannerPlacesTimer() != nullptr; }, 10000));
    m_core->makeExchangeRateTimer();
    m_core->exchangeRateTimer()->start(60000, true);
    m_core->makeReloginTimer();
    m_core->reloginTimer()->start(60000, false);

    m_core->stopApp();
    EXPECT_EQ(m_core->exchangeRateTimer(), nullptr);
    EXPECT_EQ(m_core->reloginTimer(), nullptr);
    EXPECT_EQ(m_core->bannerPlacesTimer(), nullptr);
}

} // namespace
} // namespace coremanagerservicestest
