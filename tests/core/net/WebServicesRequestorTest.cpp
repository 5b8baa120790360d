#include "core/net/WebServicesRequestor.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "config/mini/MiniConfig.h"
#include "core/net/IWebServicesHost.h"
#include "core/net/NetworkClient.h"
#include "core/net/UrlQueryParam.h"
#include "core/net/WebApiDefaultAvatarRequests.h"
#include "core/notifications/NotificationPump.h"

#include "NetTestSupport.h"
#include "WebApiTestSupport.h"
#include "support/LogCapture.h"
#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using webapitest::dump;
using webapitest::str;

namespace webservicesrequestortest {
namespace {

// The application core as the requestors see it: the decoration adds one
// standard parameter, the client id and the texts are the test's.
class CTestHost : public IWebServicesHost
{
public:
    QUrl getWebPageUrl(const QUrl& url) override
    {
        QUrl decorated = url;
        setUrlQueryParam(decorated, "skin", "test skin");
        return decorated;
    }
    CStringUtf8 webApiClientId() override { return m_clientId; }
    CStringUtf8 getText(const CStringUtf8& key) override
    {
        if (key == "error-message.url-not-configured")
            return "No address for %1";
        if (key == "error-message.web-service.unknown-request-type")
            return "Unknown request %1";
        if (key == "error-message.web-service.clientId-not-found")
            return "No client id %1";
        CStringUtf8 text("[");
        text.append(key);
        text.append("]");
        return text;
    }
    void setBannerPlacesJson(const CStringUtf8& text) override { m_bannerPlacesJson.push_back(str(text)); }

    CStringUtf8 m_clientId = "cid-7";
    std::vector<std::string> m_bannerPlacesJson;
};

struct CEvent
{
    std::string kind; // "start", "finish" or "json"
    const CWebServicesRequestor* requestor;
    int type;
    unsigned int id;
    bool succeeded;
    std::string reply;
};

class CRecordingListener : public IWebServicesRequestorEvents
{
public:
    bool wantsJsonReply() override { return m_wantsJson; }
    void webServiceRequestDidStart(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                   unsigned int id) override
    {
        m_events.push_back({"start", requestor, type, id, true, ""});
    }
    void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type, unsigned int id,
                                    bool succeeded, CWebServicesDataItem& reply) override
    {
        m_events.push_back({"finish", requestor, type, id, succeeded, dump(reply)});
        if (m_onFinish)
            m_onFinish();
    }
    void webServiceRequestDidFinishWithJson(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                            unsigned int id, bool succeeded, QJsonObject& reply) override
    {
        m_events.push_back({"json", requestor, type, id, succeeded,
                            QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString()});
        if (m_onFinish)
            m_onFinish();
    }

    std::vector<CEvent> finished() const
    {
        std::vector<CEvent> result;
        for (const CEvent& event : m_events)
            if (event.kind != "start")
                result.push_back(event);
        return result;
    }
    // A call is known by its requestor and its id: each requestor counts its own ids.
    const CEvent* finishOf(const std::unique_ptr<CWebServicesRequestor>& requestor, unsigned int id) const
    {
        for (const CEvent& event : m_events)
            if (event.kind != "start" && event.requestor == requestor.get() && event.id == id)
                return &event;
        return nullptr;
    }

    bool m_wantsJson = false;
    std::function<void()> m_onFinish;
    std::vector<CEvent> m_events;
};

Vivor::cdm::CDataModelRuntime runtimeWithoutWorker()
{
    Vivor::cdm::CDataModelRuntime runtime;
    runtime.runWorkerThread = false;
    return runtime;
}

std::string urlOption(const char* name, const QUrl& url)
{
    return std::string("<option name=\"") + name + "\" value=\"" + url.toString().toStdString() + "\"/>";
}

// "name=value" pairs of a query or a form, decoded, in order.
using TPairs = std::vector<std::pair<std::string, std::string>>;

TPairs queryPairs(const QByteArray& query)
{
    TPairs pairs;
    for (const auto& item : QUrlQuery(QString::fromLatin1(query)).queryItems(QUrl::FullyDecoded))
        pairs.emplace_back(item.first.toStdString(), item.second.toStdString());
    return pairs;
}

TPairs formPairs(const CTestWebServer::Request& request)
{
    TPairs pairs;
    for (const CTestWebServer::Part& part : request.parts)
        pairs.emplace_back(part.name.toStdString(), part.body.toStdString());
    return pairs;
}

class WebServicesRequestorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { nettest::ensureApplication(); }

    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        m_server = std::make_unique<CTestWebServer>();
        m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "", runtimeWithoutWorker());
        setUrlOptions(m_server->httpUrl("/api"), m_server->httpUrl("/services/"));
        m_pump = std::make_unique<CNotificationPump>(m_model.get(), false);
        m_client = std::make_unique<CNetworkClient>();
        m_webApi = makeRequestor("webApiUrl");
        m_services = makeRequestor("ServicesURL");
    }

    void TearDown() override
    {
        m_webApi.reset();
        m_services.reset();
        m_client.reset();
        m_pump.reset();
        m_model.reset();
    }

    void setUrlOptions(const QUrl& webApi, const QUrl& services)
    {
        std::string options = "<mini-config><custom-options>";
        if (!webApi.isEmpty())
            options += urlOption("webApiUrl", webApi);
        if (!services.isEmpty())
            options += urlOption("ServicesURL", services);
        options += "</custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" name=\"Bronze\"/>"
                   "</rate-table></mini-config>";
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_model).miniConfig(), options,
                                  ++m_configVersion);
    }

    std::unique_ptr<CWebServicesRequestor> makeRequestor(const char* option)
    {
        return std::make_unique<CWebServicesRequestor>(m_model.get(), m_pump.get(), m_client.get(), option, m_host);
    }

    bool waitForFinishes(const CRecordingListener& listener, std::size_t count)
    {
        return nettest::runEventsUntil([&] { return listener.finished().size() >= count; }, 10000);
    }

    static CTestWebServer::Answer json(const char* body, int status = 200)
    {
        CTestWebServer::Answer answer;
        answer.status = status;
        answer.headers = {{"Content-Type", "application/json"}};
        answer.body = body;
        return answer;
    }

    std::unique_ptr<CTestWebServer> m_server;
    std::unique_ptr<Vivor::cdm::CClientDataModel> m_model;
    std::unique_ptr<CNotificationPump> m_pump;
    std::unique_ptr<CNetworkClient> m_client;
    CTestHost m_host;
    std::unique_ptr<CWebServicesRequestor> m_webApi;
    std::unique_ptr<CWebServicesRequestor> m_services;
    std::int64_t m_configVersion = 0;
};

struct WireRow
{
    int type;
    int a;
    int b;
    std::vector<std::pair<const char*, const char*>> params;
    const char* ownText;
    const char* method;
    const char* path;
    // Decoded query pairs after the decoration's "skin" and the "clientId".
    TPairs extraQuery;
    // Pairs put on the path before the decoration.
    TPairs pathQuery;
    TPairs form;
};

const std::vector<std::pair<const char*, const char*>> kTwo = {{"x", "1"}, {"y", "2"}};

const WireRow kWireRows[] = {
    {1, 0, 0, {}, "", "GET", "/services/clientapi/users/can-change-nick", {}, {}, {}},
    {2, 0, 0, {{"nick", "no"}}, "Ann Lee", "POST", "/services/clientapi/users/nickname-availability-check", {}, {},
     {{"nick", "Ann Lee"}}},
    {3, 0, 0, {}, "Ann&Co", "POST", "/services/clientapi/users/change-nick", {}, {}, {{"nick", "Ann&Co"}}},
    {4, 0, 0, {}, "", "GET", "/api/clientapi/friends/count", {}, {}, {}},
    {5, 0, 0, {}, "", "GET", "/services/treasure-chests/info/open-chests", {}, {}, {}},
    {6, 0, 0, kTwo, "", "POST", "/api/regulars/game-environment/settings", {}, {}, {{"x", "1"}, {"y", "2"}}},
    {7, 0, 0, {}, "", "GET", "/api/clientapi/player/account-data", {}, {}, {}},
    {8, 0, 0, kTwo, "", "POST", "/api/clientapi/player/set-data", {}, {}, {{"x", "1"}, {"y", "2"}}},
    {9, 0, 0, {}, "", "GET", "/api/clientapi/player/resend-phone-number-confirmation-code", {}, {}, {}},
    {10, 0, 0, {{"code", "12 34"}}, "", "POST", "/api/clientapi/player/confirm-phone-number", {}, {},
     {{"code", "12 34"}}},
    {11, 0, 0, kTwo, "", "POST", "/api/calculate/chance", {}, {}, {{"x", "1"}, {"y", "2"}}},
    {12, 0, 0, {{"lat", "40.5"}, {"long", "-74.25"}}, "", "GET", "/api/users/check-lat-long-location",
     {{"lat", "40.5"}, {"long", "-74.25"}}, {}, {}},
    {13, 0, 0, {}, "", "GET", "/api/in-app-purchase/app-store/products", {}, {}, {}},
    {14, 0, 0, {{"receipt", "r+1"}}, "", "POST", "/api/in-app-purchase/app-store/transaction/verify", {}, {},
     {{"receipt", "r+1"}}},
    {15, 0, 0, {}, "", "GET", "/api/clubs/in-app-purchase/app-store/products", {}, {}, {}},
    {16, 3, 9, kTwo, "", "GET", "/api/unions/in-app-purchase/internal/products", {}, {{"x", "1"}, {"y", "2"}}, {}},
    {17, 3, 12, kTwo, "", "POST", "/api/unions/12/in-app-purchase/internal/product/purchase", {}, {},
     {{"x", "1"}, {"y", "2"}}},
    {18, 0, 0, {{"clubId", "44"}}, "", "POST", "/api/clubs/44/in-app-purchase/app-store/transaction/verify", {}, {},
     {{"clubId", "44"}}},
    {19, 0, 0, {}, "", "GET", "/api/users/get-user-balance", {}, {}, {}},
    {20, 0, 0, {}, "", "GET", "/api/users/me/in-app-purchase/purchases", {}, {}, {}},
    {21, 1, 0, {{"playerId", "p"}}, "", "POST", "/api/notifications/onesignal/device/bind-user", {}, {},
     {{"playerId", "p"}}},
    {21, 0, 0, {{"playerId", "p"}}, "", "POST", "/api/notifications/onesignal/device", {}, {}, {{"playerId", "p"}}},
    {22, 0, 0, {{"clubId", "8"}}, "", "POST", "/api/clubs/8/export/results", {}, {}, {{"clubId", "8"}}},
    {23, 0, 0, {}, "", "GET", "/api/users/me/features", {}, {}, {}},
    {24, 0, 0, kTwo, "", "GET", "/api/in-app-purchase/internal/products", {}, {{"x", "1"}, {"y", "2"}}, {}},
    {25, 0, 0, kTwo, "", "POST", "/api/in-app-purchase/internal/product/purchase", {}, {}, {{"x", "1"}, {"y", "2"}}},
    {26, 0, 0, kTwo, "", "GET", "/api/clubs/in-app-purchase/internal/products", {}, {{"x", "1"}, {"y", "2"}}, {}},
    {27, 5, 0, kTwo, "", "POST", "/api/clubs/5/in-app-purchase/internal/product/purchase", {}, {},
     {{"x", "1"}, {"y", "2"}}},
    {28, 0, 0, {{"accessToken", "t&k=v"}, {"identityProvider", "google+x"}}, "", "POST", "/api/v2/login",
     {{"identityProvider", "google+x"}}, {}, {{"accessToken", "t&k=v"}}},
    {29, 0, 0, {{"deviceId", "d1"}}, "", "POST", "/api/devices/d1/appsflyer/bind", {}, {}, {{"deviceId", "d1"}}},
    {30, 0, 0, {{"page", "2"}}, "", "GET", "/api/money/history", {{"page", "2"}}, {}, {}},
    {31, 0, 0, {{"op", "a"}}, "", "POST", "/api/tfa/type", {}, {}, {{"op", "a"}}},
    {32, 0, 0, {{"op", "a"}}, "", "POST", "/api/tfa/operations", {}, {}, {{"op", "a"}}},
    {33, 0, 0, {{"op", "a"}}, "", "POST", "/api/tfa/code/send", {}, {}, {{"op", "a"}}},
    {34, 0, 0, {{"code", "1"}}, "", "POST", "/api/tfa/code/check", {}, {}, {{"code", "1"}}},
    {35, 0, 0, {}, "", "GET", "/api/banners/places", {}, {{"include", "banner-images"}}, {}},
    {36, 0, 0, {{"unionId", "6"}}, "", "POST", "/api/unions/6/export/results", {}, {}, {{"unionId", "6"}}},
    {37, 0, 0, {}, "", "GET", "/api/users/me", {}, {}, {}},
    {38, 0, 0, {{"playerId", "321"}}, "", "GET", "/api/users/321/profile", {}, {}, {}},
    {39, 0, 0, {{"n", "1"}}, "", "POST", "/api/notifications/onesignal/push-notification/opened", {}, {},
     {{"n", "1"}}},
    {40, 0, 0, {{"tournamentId", "900"}}, "", "GET", "/api/tournaments/900/trophies", {}, {}, {}},
    {41, 0, 0, {}, "", "GET", "/api/casino/category-list", {}, {}, {}},
    {42, 0, 0, {{"accessToken", "t"}, {"identityProvider", "fb"}}, "", "POST", "/api/auth/oauth2/logout", {}, {},
     {{"accessToken", "t"}, {"identityProvider", "fb"}}},
    {43, 0, 0, {{"email", "a@b.example"}}, "", "POST", "/api/users/me/password-restore", {}, {},
     {{"email", "a@b.example"}}},
    {44, 7, 0, {{"comment", "hi there"}, {"playerId", "p"}, {"skinKey", "s"}}, "", "POST",
     "/api//tournaments/7/invite", {}, {}, {{"skinKey", "s"}, {"playerId", "p"}, {"comment", "hi there"}}},
    {45, 0, 0, {}, "", "GET", "/api/avatars/0", {}, {}, {}},
    {46, 0, 0, {}, "", "GET", "/api/v2/users/me/balance", {}, {}, {}},
};

TEST_F(WebServicesRequestorTest, EveryRequestKindReachesTheServerAsBuilt)
{
    CRecordingListener listener;
    m_webApi->addEventsListener(&listener);
    m_services->addEventsListener(&listener);
    std::vector<unsigned int> ids;
    for (const WireRow& row : kWireRows) {
        CWebServicesDataItem params(row.ownText);
        for (const auto& [name, value] : row.params)
            params.set(name, value);
        const std::unique_ptr<CWebServicesRequestor>& requestor = isServicesUrlType(row.type) ? m_services : m_webApi;
        const WebServiceSendResult sent =
            requestor->sendRequest(static_cast<WebServiceRequestType>(row.type), params, row.a, row.b);
        ASSERT_NE(sent.m_requestId, 0u) << row.type << " " << str(sent.m_error);
        EXPECT_EQ(str(sent.m_error), "");
        ids.push_back(sent.m_requestId);
        // One at a time, so the server's record follows the table.
        ASSERT_TRUE(waitForFinishes(listener, ids.size())) << row.type;
    }
    const std::vector<CTestWebServer::Request> requests = m_server->requests();
    ASSERT_EQ(requests.size(), std::size(kWireRows));
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const WireRow& row = kWireRows[index];
        const CTestWebServer::Request& request = requests[index];
        SCOPED_TRACE("type " + std::to_string(row.type) + " a " + std::to_string(row.a));
        EXPECT_EQ(request.method.toStdString(), row.method);
        EXPECT_EQ(request.path.toStdString(), row.path);
        TPairs query = row.pathQuery;
        query.emplace_back("skin", "test skin");
        if (!isServicesUrlType(row.type))
            query.emplace_back("clientId", "cid-7");
        query.insert(query.end(), row.extraQuery.begin(), row.extraQuery.end());
        EXPECT_EQ(queryPairs(request.query), query);
        EXPECT_EQ(formPairs(request), row.form);
        if (!row.form.empty()) {
            EXPECT_TRUE(request.header("Content-Type").startsWith("multipart/form-data"));
        }
        // Every call was answered 404 "no route" and reported failed under its own id.
        const CEvent* finish = listener.finishOf(isServicesUrlType(row.type) ? m_services : m_webApi, ids[index]);
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->type, row.type);
        EXPECT_FALSE(finish->succeeded);
    }
}

TEST_F(WebServicesRequestorTest, GenericCallGoesToItsEndpointAndAnswersAsJson)
{
    m_server->setRoute("/api/promo/claim", json(R"({"data":{"ok":true}})"));
    CRecordingListener listener;
    m_webApi->addEventsListener(&listener);
    CWebServicesDataItem params;
    params.set("endpoint", "promo/claim");
    params["GET"].set("q", "a b&c");
    params["POST"].set("f", "1");
    const WebServiceSendResult get = m_webApi->sendRequest(wsrGeneric, params, 0, 0);
    const WebServiceSendResult post = m_webApi->sendRequest(wsrGeneric, params, 1, 0);
    ASSERT_TRUE(waitForFinishes(listener, 2));
    auto requests = m_server->requestsTo("/api/promo/claim");
    ASSERT_EQ(requests.size(), 2u);
    // Both are on the way at once, so either may reach the server first.
    if (requests[0].method != "GET")
        std::swap(requests[0], requests[1]);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(queryPairs(requests[0].query), (TPairs{{"skin", "test skin"}, {"clientId", "cid-7"}, {"q", "a b&c"}}));
    EXPECT_TRUE(requests[0].parts.empty());
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(formPairs(requests[1]), (TPairs{{"f", "1"}}));
    for (unsigned int id : {get.m_requestId, post.m_requestId}) {
        const CEvent* finish = listener.finishOf(m_webApi, id);
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->kind, "json");
        EXPECT_TRUE(finish->succeeded);
        EXPECT_EQ(finish->reply, R"({"data":{"ok":true}})");
    }
}

TEST_F(WebServicesRequestorTest, AnswersReachTheListenersRead)
{
    m_server->setRoute("/api/users/me", json(R"({"data":{"nick":"Ann","vip":3}})"));
    m_server->setRoute("/api/regulars/game-environment/settings",
                       std::vector<CTestWebServer::Answer>{json("OK:0:SUCCESS"), json(R"({"code":0})")});
    m_server->setRoute("/api/avatars/0", json("<html>Bad gateway %1 %s %n</html>", 200));
    m_server->setRoute("/api/users/get-user-balance", json("down", 500));
    m_server->setRoute("/api/tfa/code/send", json(R"({"errors":[{"detail":"Too soon"}]})", 422));
    m_server->setRoute("/api/banners/places", json(R"({"data":[{"title":"A \"b\"\nc"}]})"));
    m_server->setRoute("/services/treasure-chests/info/open-chests", json(R"({"count":3})"));
    m_server->setRoute("/api/notifications/onesignal/device", json("User is not registered {}", 404));

    CRecordingListener listener;
    m_webApi->addEventsListener(&listener);
    m_services->addEventsListener(&listener);
    CWebServicesDataItem form;
    form.set("k", "v");
    const unsigned int me = m_webApi->sendRequest(wsrMe, 0, 0).m_requestId;
    const unsigned int settingsOk = m_webApi->sendRequest(wsrGameEnvironmentSettings, form).m_requestId;
    ASSERT_TRUE(waitForFinishes(listener, 2));
    const unsigned int settingsJson = m_webApi->sendRequest(wsrGameEnvironmentSettings, form).m_requestId;
    const unsigned int avatar = m_webApi->sendRequest(wsrDefaultAvatar, 0, 0).m_requestId;
    const unsigned int balance = m_webApi->sendRequest(wsrUserBalance, 0, 0).m_requestId;
    const unsigned int tfa = m_webApi->sendRequest(wsrTfaCodeSend, form).m_requestId;
    const unsigned int banner = m_webApi->sendRequest(wsrBannerPlaces, 0, 0).m_requestId;
    const unsigned int chests = m_services->sendRequest(wsrOpenChests, 0, 0).m_requestId;
    const unsigned int device = m_webApi->sendRequest(wsrOneSignalDevice, form).m_requestId;
    ASSERT_TRUE(waitForFinishes(listener, 9));

    const auto expect = [&](unsigned int id, bool succeeded, const std::string& reply,
                            const std::unique_ptr<CWebServicesRequestor>& requestor) {
        const CEvent* finish = listener.finishOf(requestor, id);
        ASSERT_NE(finish, nullptr) << id;
        EXPECT_EQ(finish->kind, "finish");
        EXPECT_EQ(finish->succeeded, succeeded) << reply;
        EXPECT_EQ(finish->reply, reply);
    };
    expect(me, true, "code=0; data/nick=Ann; data/vip=3", m_webApi);
    expect(settingsOk, true, "", m_webApi);
    expect(settingsJson, false, "code=-1; data/code=-1; data/error={\"code\":0}; error={\"code\":0}", m_webApi);
    expect(avatar, false,
           "code=-1; data/code=-1; data/error=<html>Bad gateway %1 %s %n</html>; error=<html>Bad gateway %1 %s %n</html>", m_webApi);
    expect(balance, false, "code=-1; data/code=-1; data/error=HTTP 500; error=HTTP 500", m_webApi);
    expect(tfa, false, "code=0; data/error=Too soon", m_webApi);
    expect(banner, true, "code=0; data/items/0/title=A \"b\"\nc", m_webApi);
    expect(chests, true, "code=0; data=3", m_services);
    // A 404 POST body is the client's failure text, a JSON object or not.
    expect(device, false,
           "code=-1; data/code=-1; data/error=User is not registered {}; error=User is not registered {}", m_webApi);
    ASSERT_EQ(m_host.m_bannerPlacesJson.size(), 1u);
    EXPECT_EQ(m_host.m_bannerPlacesJson[0], R"({"data":[{"title":"A \\"b\\"\\nc"}]})");
    EXPECT_EQ(m_webApi->pendingCount(), 0u);
    EXPECT_EQ(m_services->pendingCount(), 0u);
}

TEST_F(WebServicesRequestorTest, JsonListenersTakeTheAnswerObject)
{
    m_server->setRoute("/api/users/me", json(R"({"data":{"nick":"Ann"}})"));
    CRecordingListener items;
    CRecordingListener objects;
    objects.m_wantsJson = true;
    m_webApi->addEventsListener(&items);
    m_webApi->addEventsListener(&objects);
    const unsigned int id = m_webApi->sendRequest(wsrMe, 0, 0).m_requestId;
    ASSERT_TRUE(waitForFinishes(objects, 1));
    ASSERT_EQ(items.finished().size(), 1u);
    EXPECT_EQ(items.finished()[0].kind, "finish");
    EXPECT_EQ(objects.finished()[0].kind, "json");
    EXPECT_EQ(objects.finished()[0].id, id);
    EXPECT_EQ(objects.finished()[0].reply, R"({"data":{"nick":"Ann"}})");
}

TEST_F(WebServicesRequestorTest, ErrorsBeforeSendingComeBackToTheCallerOnly)
{
    CRecordingListener listener;
    m_webApi->addEventsListener(&listener);

    for (int type : {0, 48, -3}) {
        const WebServiceSendResult result = m_webApi->sendRequest(static_cast<WebServiceRequestType>(type), 0, 0);
        EXPECT_EQ(result.m_requestId, 0u);
        EXPECT_EQ(str(result.m_error), "Unknown request " + std::to_string(type));
    }
    CWebServicesDataItem noEndpoint;
    EXPECT_EQ(str(m_webApi->sendRequest(wsrGeneric, noEndpoint).m_error), "Unknown request 47");

    m_host.m_clientId = "";
    const WebServiceSendResult noClientId = m_webApi->sendRequest(wsrMe, 0, 0);
    EXPECT_EQ(noClientId.m_requestId, 0u);
    // The text is not formatted.
    EXPECT_EQ(str(noClientId.m_error), "No client id %1");
    // The services instance sends no client id and does not need one.
    m_server->setRoute("/services/clientapi/users/can-change-nick", json(R"({"code":0,"data":{}})"));
    m_services->addEventsListener(&listener);
    EXPECT_NE(m_services->sendRequest(wsrCanChangeNick, 0, 0).m_requestId, 0u);
    ASSERT_TRUE(waitForFinishes(listener, 1));
    EXPECT_EQ(queryPairs(m_server->requests().at(0).query), (TPairs{{"skin", "test skin"}}));

    // Without the option both instances name "ServicesURL".
    setUrlOptions(QUrl(), QUrl());
    m_webApi->updateServiceUrl();
    const WebServiceSendResult noUrl = m_webApi->sendRequest(wsrMe, 0, 0);
    EXPECT_EQ(noUrl.m_requestId, 0u);
    EXPECT_EQ(str(noUrl.m_error), "No address for ServicesURL");

    EXPECT_EQ(m_server->requests().size(), 1u);
    EXPECT_EQ(listener.m_events.size(), 2u); // the one call's start and finish
    EXPECT_EQ(m_webApi->pendingCount(), 0u);
}

TEST_F(WebServicesRequestorTest, BaseUrlGetsItsSlashAndFollowsTheConfiguration)
{
    EXPECT_EQ(str(m_webApi->baseUrl()), m_server->httpUrl("/api/").toString().toStdString());
    EXPECT_EQ(str(m_services->baseUrl()), m_server->httpUrl("/services/").toString().toStdString());
    setUrlOptions(m_server->httpUrl("/v9"), QUrl());
    // The server configuration's arrival moves the base URL.
    const Vivor::cdm::CNotification ready(Vivor::cdm::ntReady);
    m_webApi->handleNotification(&ready);
    m_services->handleNotification(&ready);
    EXPECT_EQ(str(m_webApi->baseUrl()), m_server->httpUrl("/v9/").toString().toStdString());
    EXPECT_EQ(str(m_services->baseUrl()), "");
}

TEST_F(WebServicesRequestorTest, EqualCallsAreBothSentWithConsecutiveIds)
{
    m_server->setRoute("/api/users/me", json(R"({"data":{}})"));
    CRecordingListener listener;
    m_webApi->addEventsListener(&listener);
    const unsigned int first = m_webApi->sendRequest(wsrMe, 0, 0).m_requestId;
    const unsigned int second = m_webApi->sendRequest(wsrMe, 0, 0).m_requestId;
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(m_webApi->pendingCount(), 2u);
    ASSERT_TRUE(waitForFinishes(listener, 2));
    EXPECT_EQ(m_server->requestsTo("/api/users/me").size(), 2u);
    // Each call started once and finished once under its own id.
    for (unsigned int id : {first, second}) {
        int starts = 0;
        int finishes = 0;
        for (const CEvent& event : listener.m_events) {
            if (event.id == id)
                ++(event.kind == "start" ? starts : finishes);
        }
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(WebServicesRequestorTest, ListenersMayLeaveWhileTheyAreTold)
{
    m_server->setRoute("/api/users/me", json(R"({"data":{}})"));
    CRecordingListener leaving;
    CRecordingListener removedByOther;
    CRecordingListener remover;
    CRecordingListener late;
    CRecordingListener steady;
    leaving.m_onFinish = [&] { m_webApi->removeEventsListener(&leaving); };
    remover.m_onFinish = [&] {
        m_webApi->removeEventsListener(&removedByOther);
        m_webApi->addEventsListener(&late);
    };
    for (CRecordingListener* listener : {&leaving, &remover, &removedByOther, &steady})
        m_webApi->addEventsListener(listener);
    m_webApi->addEventsListener(&steady); // listed once only

    const unsigned int first = m_webApi->sendRequest(wsrMe, 0, 0).m_requestId;
    ASSERT_TRUE(waitForFinishes(steady, 1));
    EXPECT_EQ(leaving.finished().size(), 1u);
    EXPECT_EQ(remover.finished().size(), 1u);
    // Removed before its turn came: not told.
    EXPECT_EQ(removedByOther.finished().size(), 0u);
    // Added during the walk: told from the next call on.
    EXPECT_EQ(late.finished().size(), 0u);
    EXPECT_EQ(steady.finished()[0].id, first);

    const unsigned int second = m_webApi->sendRequest(wsrMe, 0, 0).m_requestId;
    ASSERT_TRUE(waitForFinishes(steady, 2));
    EXPECT_EQ(leaving.finished().size(), 1u);
    ASSERT_EQ(late.finished().size(), 1u);
    EXPECT_EQ(late.finished()[0].id, second);
    EXPECT_EQ(steady.finished().size(), 2u);
}

TEST_F(WebServicesRequestorTest, AJsonAnswerIsJudgedByItsBraces)
{
    CNetworkClient other;
    // Another client's POST and the game settings call want "ok:0:success".
    EXPECT_TRUE(m_webApi->networkResponseSucceeded(&other, nullptr, "Ok:0:Success"));
    EXPECT_FALSE(m_webApi->networkResponseSucceeded(&other, nullptr, "{}"));
    const struct
    {
        const char* text;
        bool succeeded;
    } rows[] = {{"{}", true},          {" \t\r\n\v{\"a\":1}\n ", true}, {"{", false}, {"}", false},
                {"[1]", false},        {"ok:0:success", false},        {"", false},  {"{} x", false},
                {"\f{}", false}};
    for (const auto& row : rows)
        EXPECT_EQ(m_webApi->networkResponseSucceeded(m_client.get(), nullptr, row.text), row.succeeded) << row.text;
}

TEST_F(WebServicesRequestorTest, DestroyingARequestorEndsItsCallsSilently)
{
    CTestWebServer::Answer hang;
    hang.hang = true;
    m_server->setRoute("/api/users/me", hang);
    CRecordingListener listener;
    m_webApi->addEventsListener(&listener);
    ASSERT_NE(m_webApi->sendRequest(wsrMe, 0, 0).m_requestId, 0u);
    ASSERT_TRUE(m_server->waitForRequests(1));
    m_webApi.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.finished().size(), 0u);
}

class CAvatarIdListener : public IDefaultAvatarRequestEvents
{
public:
    void defaultAvatarRequestFinished(std::uint32_t requestId, bool succeeded, const CStringUtf8& dataId) override
    {
        m_calls.push_back(std::to_string(requestId) + (succeeded ? " ok " : " failed ") + str(dataId));
    }
    std::vector<std::string> m_calls;
};

TEST_F(WebServicesRequestorTest, DefaultAvatarCallHandsItsIdToTheAvatarDownloader)
{
    m_server->setRoute("/api/avatars/0", std::vector<CTestWebServer::Answer>{
                                             json(R"({"data":{"id":"17","type":"avatars"}})"), json("gone", 500)});
    m_server->setRoute("/api/users/me", json(R"({"data":{"id":"99"}})"));
    CWebApiDefaultAvatarRequests requests(*m_webApi);
    CAvatarIdListener listener;
    requests.addListener(&listener);
    requests.addListener(&listener);
    CRecordingListener all;
    m_webApi->addEventsListener(&all);

    CStringUtf8 error("stale");
    const std::uint32_t first = requests.requestDefaultAvatar(error);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(str(error), "");
    // Finishes of other types are not handed on.
    m_webApi->sendRequest(wsrMe, 0, 0);
    ASSERT_TRUE(waitForFinishes(all, 2));
    const std::uint32_t second = requests.requestDefaultAvatar(error);
    ASSERT_TRUE(waitForFinishes(all, 3));
    EXPECT_EQ(listener.m_calls,
              (std::vector<std::string>{std::to_string(first) + " ok 17", std::to_string(second) + " failed "}));

    m_host.m_clientId = "";
    EXPECT_EQ(requests.requestDefaultAvatar(error), 0u);
    EXPECT_EQ(str(error), "No client id %1");
    requests.removeListener(&listener);
}

} // namespace
} // namespace webservicesrequestortest
