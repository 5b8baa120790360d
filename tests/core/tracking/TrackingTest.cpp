#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "config/common/QtText.h"
#include "core/app/CoreAppValues.h"
#include "core/app/IDefaultStrings.h"
#include "core/net/NetworkClient.h"
#include "core/tracking/GoogleAnalytics.h"
#include "core/tracking/WebEngage.h"
#include "scl/timers/Timer.h"

#include "support/GuiApplication.h"
#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <algorithm>

using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using Vivor::fromQString;
using Vivor::toQString;
using namespace Vivor::cc;

namespace trackingtest {
namespace {

class CStrings : public IDefaultStrings
{
public:
    CStringUtf8 language;
    void loadFromFile(const CStringUtf8&) override {}
    CStringUtf8 languageCode() const override { return language; }
    void setLanguageCode(const CStringUtf8&) override {}
    CStringUtf8 getText(const CStringUtf8& key) const override { return key; }
    std::vector<CLanguageEntry> languagesList() const override { return {}; }
};

class TrackingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testsupport::ensureGuiApplication("core_tracking_tests");
        s_server = new CTestWebServer();
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        m_client = std::make_unique<CNetworkClient>();
        m_dataModel = std::make_unique<Vivor::cdm::CClientDataModel>(CStringUtf8("en"), CStringUtf8(), CStringUtf8());
        setTrackingId("UA-7");
        m_run = "/run" + QByteArray::number(++s_run);
        m_path = m_run + "/batch";
    }
    void TearDown() override
    {
        m_client.reset();
        m_dataModel.reset();
    }

    void setTrackingId(const char* id)
    {
        const std::string document = std::string("<mini-config><custom-options><option name=\"GoogleAnalyticsTID\" "
                                                 "value=\"")
                                     + id
                                     + "\"/></custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" "
                                       "name=\"Bronze\"/></rate-table></mini-config>";
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_dataModel).miniConfig(), document, 1);
    }
    // The analytics sender posting to this test's own path of the server.
    std::unique_ptr<CGoogleAnalytics> makeAnalytics()
    {
        s_server->setRoute(m_path, CTestWebServer::Answer{200, {}, "ok"});
        const QUrl base = s_server->httpUrl("");
        // The sender posts to "http://<host>/batch": here below this test's own path.
        return std::make_unique<CGoogleAnalytics>(*m_client, *m_dataModel, m_strings,
                                                  fromQString(base.authority() + QString::fromUtf8(m_run)));
    }
    static std::string line(const CGoogleAnalytics& sender, std::size_t index)
    {
        return sender.queuedHits().at(index).toStdString<char>();
    }

    static inline CTestWebServer* s_server = nullptr;
    static inline int s_run = 0;
    std::unique_ptr<CNetworkClient> m_client;
    std::unique_ptr<Vivor::cdm::CClientDataModel> m_dataModel;
    CStrings m_strings;
    QByteArray m_run;
    QByteArray m_path;
};

TEST_F(TrackingTest, HitLinesCarryTheParametersInOrderAndEncoded)
{
    auto sender = makeAnalytics();
    EXPECT_TRUE(sender->timer().isAlive());
    const std::string system = QUrl::toPercentEncoding(QSysInfo::productType() + " " + QSysInfo::productVersion(),
                                                       "!$'()*,;:@")
                                   .toStdString();
    const std::string head = "v=1&t=screenview&tid=UA-7&uid=a%2Fb&av=23.4.2.50.180109%20(" + system
                             + ")&app_name=KestravClubs";

    sender->sendScreenView(CStringUtf8("a?/b"), CStringUtf8("dlg_lobby/main? x&y=z é"));
    EXPECT_EQ(line(*sender, 0), head + "&cd=dlg_lobby%2Fmain%20x%26y%3Dz%20%C3%A9");

    sender->sendException(CStringUtf8("a/b"), CStringUtf8(), false);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const std::string size =
        std::to_string(screen->geometry().width()) + "x" + std::to_string(screen->geometry().height());
    const std::string exception = line(*sender, 1);
    EXPECT_EQ(exception.find("exd="), std::string::npos);
    EXPECT_NE(exception.find("&exf=0&sr=" + size + "&ul=en-us&ua=" + system), std::string::npos) << exception;
    EXPECT_EQ(exception.rfind("v=1&t=exception&", 0), 0u);

    m_strings.language = CStringUtf8("de");
    sender->sendLoginEvent(CStringUtf8(""));
    EXPECT_NE(line(*sender, 2).find("&uid=&"), std::string::npos);
    EXPECT_NE(line(*sender, 2).find("&ec=Authentication&ea=Login&sr=" + size + "&ul=de&ua="), std::string::npos);
}

TEST_F(TrackingTest, TheChatHitIsQueuedOnceBetweenSessionEnds)
{
    auto sender = makeAnalytics();
    sender->sendChatSentEvent(CStringUtf8("7"));
    sender->sendChatSentEvent(CStringUtf8("7"));
    ASSERT_EQ(sender->queuedHits().size(), 1u);
    sender->sendSessionEnd(CStringUtf8("7"));
    sender->sendChatSentEvent(CStringUtf8("7"));
    ASSERT_EQ(sender->queuedHits().size(), 3u);
    EXPECT_NE(line(*sender, 1).find("&sc=end"), std::string::npos);
    EXPECT_NE(line(*sender, 2).find("&ec=chat&ea=sent"), std::string::npos);
}

TEST_F(TrackingTest, WithoutATrackingIdNothingIsQueued)
{
    setTrackingId("");
    auto sender = makeAnalytics();
    sender->sendCashierClickEvent(CStringUtf8("1"));
    EXPECT_TRUE(sender->queuedHits().empty());
}

TEST_F(TrackingTest, AtMost101HitsWait)
{
    auto sender = makeAnalytics();
    for (int i = 0; i < 150; ++i)
        sender->sendScreenView(CStringUtf8("u"), CStringUtf8(("s" + std::to_string(i)).c_str()));
    ASSERT_EQ(sender->queuedHits().size(), 101u);
    EXPECT_NE(line(*sender, 0).find("&cd=s49"), std::string::npos);
    EXPECT_NE(line(*sender, 100).find("&cd=s149"), std::string::npos);
}

TEST_F(TrackingTest, HitsArePostedInBatchesOfTwenty)
{
    auto sender = makeAnalytics();
    for (int i = 0; i < 45; ++i)
        sender->sendOpenAccountClickEvent(CStringUtf8(("u" + std::to_string(i)).c_str()));
    sender->sendHits();
    EXPECT_TRUE(sender->queuedHits().empty());
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return s_server->requestsTo(m_path).size() == 3; }, 10000));
    std::vector<QByteArray> bodies;
    for (const auto& request : s_server->requestsTo(m_path)) {
        EXPECT_EQ(request.method, "POST");
        bodies.push_back(request.body);
    }
    std::sort(bodies.begin(), bodies.end(), [](const QByteArray& a, const QByteArray& b) {
        return a.count('\n') > b.count('\n');
    });
    EXPECT_EQ(bodies[0].count('\n'), 20);
    EXPECT_TRUE(bodies[0].endsWith('\n'));
    EXPECT_EQ(bodies[1].count('\n'), 20);
    EXPECT_EQ(bodies[2].count('\n'), 4);
    EXPECT_FALSE(bodies[2].endsWith('\n'));
    EXPECT_TRUE(bodies[2].contains("uid=u44&"));
    // An empty queue posts nothing.
    sender->sendHits();
    testsupport::runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(s_server->requestsTo(m_path).size(), 3u);
}

std::string documentOf(const CWebEngage& sender, std::size_t index)
{
    return sender.queuedEvents().at(index).toStdString<char>();
}

TEST_F(TrackingTest, EventsWithoutAnEndpointStayWithTheClient)
{
    CWebEngage sender(*m_client, *m_dataModel);
    EXPECT_TRUE(sender.timer().isAlive());
    sender.sendAppStartEvent();
    sender.sendLoginSuccessEvent(12);
    EXPECT_TRUE(sender.queuedEvents().empty());
    sender.sendEvents();
    testsupport::runEventsUntil([] { return false; }, 100);
    EXPECT_EQ(m_client->requestsInFlight(), 0u);
}

TEST_F(TrackingTest, EventDocuments)
{
    CWebEngage sender(*m_client, *m_dataModel);
    sender.setEndpoint(QUrl("http://127.0.0.1:9/events"), CStringUtf8());
    sender.sendLoginSuccessEvent(12);
    sender.sendLoginFailureEvent(CStringUtf8("+44 7000"));
    for (const int round : {0, 1, 2})
        sender.sendDropEvent(5, round, 31, 77);
    for (const int kind : {0, 1, 2, 3})
        sender.sendInstallUpdateEvent(kind);
    const std::vector<std::string> expected = {
        R"({"eventData":{"Mobile Number":""},"eventName":"Application_Login_Success","userId":"12"})",
        R"({"anonymousId":"anonimousIdForEvents","eventData":{"Mobile Number or login or email":"+44 7000"},)"
        R"("eventName":"Application_Login_Failure"})",
        R"({"eventData":{"Game ID":"77","Table ID":"31","User ID":"5"},"eventName":"Drop","userId":"5"})",
        R"({"eventData":{"Game ID":"77","Table ID":"31","User ID":"5"},"eventName":"Drop","userId":"5"})",
        R"({"eventData":{"Game ID":"77","Table ID":"31","User ID":"5"},"eventName":"Mid Drop","userId":"5"})",
        R"({"anonymousId":"anonimousIdForEvents","eventData":{"description":"has been updated"},)"
        R"("eventName":"App_Install_Update"})",
        R"({"anonymousId":"anonimousIdForEvents","eventData":{"description":"first installation"},)"
        R"("eventName":"App_Install_Update"})",
    };
    ASSERT_EQ(sender.queuedEvents().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(documentOf(sender, i), expected[i]);

    // Without an authorization value the queue is dropped at the send.
    sender.sendEvents();
    EXPECT_TRUE(sender.queuedEvents().empty());
    EXPECT_EQ(m_client->requestsInFlight(), 0u);
}

TEST_F(TrackingTest, AProfileChangeQueuesItsEventThenItsOutcome)
{
    CWebEngage sender(*m_client, *m_dataModel);
    sender.setEndpoint(QUrl("http://127.0.0.1:9/events"), CStringUtf8("secret"));
    auto request = Vivor::msg::create<Vivor::msg::ChangeMailingAddress>();
    using M = Vivor::msg::ChangeMailingAddress;
    Vivor::msg::set(*request, M::firstName, CStringUtf8("Ann"));
    Vivor::msg::set(*request, M::lastName, CStringUtf8("Lee"));
    Vivor::msg::set(*request, M::city, CStringUtf8("Oslo"));
    Vivor::msg::set(*request, M::address, CStringUtf8("Main 1"));
    Vivor::msg::set(*request, M::zipCode, CStringUtf8("0150"));
    Vivor::msg::set(*request, M::phoneNumber, CStringUtf8("555"));
    Vivor::cdm::CNotification notification(10);
    notification.setRequest(request);
    sender.sendProfileEditEvent(9, true, &notification, M::kType);
    ASSERT_EQ(sender.queuedEvents().size(), 2u);
    const QJsonObject first = QJsonDocument::fromJson(QByteArray(sender.queuedEvents()[0].c_str())).object();
    EXPECT_EQ(first.value("eventName").toString(), "Profile_editEvent");
    const QJsonObject data = first.value("eventData").toObject();
    EXPECT_EQ(data.value("User edits").toString(), "Personal Information (success)");
    EXPECT_EQ(data.value("Address").toString(), "Oslo, Main 1");
    EXPECT_EQ(data.value("Postal code").toString(), "0150");
    EXPECT_EQ(data.value("Phone Number").toString(), "555");
    EXPECT_EQ(data.value("first name").toString(), "Ann");
    EXPECT_EQ(documentOf(sender, 1), R"({"eventName":"Profile_edit_Success","userId":"9"})");
}

TEST_F(TrackingTest, EventsArePostedOneEachWithTheirHeaders)
{
    const QByteArray path = m_path + "/events";
    s_server->setRoute(path, CTestWebServer::Answer{201, {}, "{}"});
    CWebEngage sender(*m_client, *m_dataModel);
    sender.setEndpoint(s_server->httpUrl(QString::fromUtf8(path)), CStringUtf8("Bearer k1"));
    sender.sendDeclareEvent(3, 4, 5);
    sender.sendHomeScreenButtonEvent(3, CStringUtf8("Deposit_button"));
    sender.sendEvents();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return s_server->requestsTo(path).size() == 2; }, 10000));
    std::vector<QByteArray> bodies;
    for (const auto& request : s_server->requestsTo(path)) {
        EXPECT_EQ(request.header("Authorization"), "Bearer k1");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        bodies.push_back(request.body);
    }
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies[0], R"({"eventData":{"ButtonClicked":"ButtonClicked","Button_name":"Deposit_button"},)"
                         R"("eventName":"HomeScreen_button","userId":"3"})");
    EXPECT_EQ(bodies[1], R"({"eventData":{"Game ID":"5","Table ID":"4","User ID":"3"},"eventName":"Declare",)"
                         R"("userId":"3"})");
}

} // namespace
} // namespace trackingtest
