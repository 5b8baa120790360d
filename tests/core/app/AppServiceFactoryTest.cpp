#include "core/app/AppTestSupport.h"
#include "core/app/QuietCoreManager.h"
#include "core/app/WebServerAnswers.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/AppAvatarDownloader.h"
#include "core/app/AppGeoLocationProcessor.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/CoreAppManager.h"
#include "core/net/AvatarDownloader.h"
#include "core/net/WebServicesRequestor.h"
#include "core/tracking/GoogleAnalytics.h"
#include "core/tracking/WebEngage.h"

#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <QFile>
#include <QUrlQuery>

namespace appservicefactorytest {
namespace {

using apptest::CAppFixture;
using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using webserveranswers::json;
using webserveranswers::queryValue;
using namespace Vivor::cc;

using CManager = apptest::CQuietCoreManager;

// Records the finished calls of a requestor.
class CFinishes : public IWebServicesRequestorEvents
{
public:
    void webServiceRequestDidFinish(CWebServicesRequestor*, WebServiceRequestType type, unsigned int id,
                                    bool succeeded, CWebServicesDataItem&) override
    {
        m_finished.push_back({type, id, succeeded});
    }

    struct Finish
    {
        int type;
        unsigned int id;
        bool succeeded;
    };
    std::vector<Finish> m_finished;
};

std::string urlOption(const char* name, const QUrl& url)
{
    return std::string("<option name=\"") + name + "\" value=\"" + url.toString().toStdString() + "\"/>";
}

class AppServiceFactoryTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedClientId = configuration.m_webApiClientId;
        m_savedGeoCheck = configuration.m_useGeoLocationCheckForLogin;
        m_savedGeoReporting = configuration.m_useGeoLocationReporting;
        configuration.m_webApiClientId = QStringLiteral("app-client-9");
        m_core = std::make_unique<CManager>(m_platform, m_strings,
                                            [] { return std::make_unique<CNetworkClient>(); }, m_factory);
    }

    void TearDown() override
    {
        m_core.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_webApiClientId = m_savedClientId;
        configuration.m_useGeoLocationCheckForLogin = m_savedGeoCheck;
        configuration.m_useGeoLocationReporting = m_savedGeoReporting;
        CAppFixture::TearDown();
    }

    // The server-sent configuration with the web API and the avatars on the test server.
    void loadMiniConfig(const CTestWebServer& server)
    {
        const std::string document = "<mini-config><custom-options>"
                                     + urlOption("webApiUrl", server.httpUrl("/api"))
                                     + urlOption("AvatarURL", server.httpUrl("/img/"))
                                     + "</custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" "
                                       "name=\"Bronze\"/></rate-table></mini-config>";
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_core->dataModel()).miniConfig(), document,
                                  1);
    }

    CAppServiceFactory m_factory;
    std::unique_ptr<CManager> m_core;
    QString m_savedClientId;
    bool m_savedGeoCheck = false;
    bool m_savedGeoReporting = false;
};

TEST_F(AppServiceFactoryTest, RealServicesAreMadeOnFirstUseAndDeletedAtTheStop)
{
    EXPECT_EQ(m_core->getWebServicesRequestor(), nullptr);
    ASSERT_TRUE(m_core->startApp(true, false));

    // The avatar downloader comes with the local data, over the avatars folder.
    ASSERT_NE(m_core->avatarDownloader(), nullptr);
    CAvatarDownloader* downloader = m_core->avatarDownloader()->downloader();
    ASSERT_NE(downloader, nullptr);
    EXPECT_TRUE(downloader->avatarFileUrl(5).isEmpty());

    IAppWebServicesRequestor* webApi = m_core->getWebServicesRequestor();
    IAppWebServicesRequestor* services = m_core->getServicesRequestor();
    ASSERT_NE(webApi, nullptr);
    ASSERT_NE(services, nullptr);
    EXPECT_NE(webApi, services);
    EXPECT_EQ(m_core->getWebServicesRequestor(), webApi);
    EXPECT_EQ(m_core->getServicesRequestor(), services);
    ASSERT_NE(webApi->webServices(), nullptr);
    ASSERT_NE(services->webServices(), nullptr);
    EXPECT_EQ(webApi->webServices()->urlOptionName().toStdString<char>(), "webApiUrl");
    EXPECT_EQ(services->webServices()->urlOptionName().toStdString<char>(), "ServicesURL");

    m_core->stopApp();
    EXPECT_EQ(m_core->avatarDownloader(), nullptr);
    EXPECT_EQ(m_core->dataModel(), nullptr);
    // After the stop nothing is made again.
    EXPECT_EQ(m_core->getWebServicesRequestor(), nullptr);
    EXPECT_EQ(m_core->getServicesRequestor(), nullptr);
}

TEST_F(AppServiceFactoryTest, TheManagersRequestorReachesTheServerWithTheClientId)
{
    CTestWebServer server;
    server.setRoute("/api/users/me", json(R"({"data":{"id":"77"}})"));
    ASSERT_TRUE(m_core->startApp(true, false));
    loadMiniConfig(server);

    CWebServicesRequestor* requestor = m_core->getWebServicesRequestor()->webServices();
    ASSERT_NE(requestor, nullptr);
    CFinishes finishes;
    requestor->addEventsListener(&finishes);
    const WebServiceSendResult sent = requestor->sendRequest(wsrMe, CWebServicesDataItem(), 0, 0);
    ASSERT_NE(sent.m_requestId, 0u) << sent.m_error.toStdString<char>();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !finishes.m_finished.empty(); }, 10000));
    requestor->removeEventsListener(&finishes);

    EXPECT_EQ(finishes.m_finished[0].type, wsrMe);
    EXPECT_EQ(finishes.m_finished[0].id, sent.m_requestId);
    EXPECT_TRUE(finishes.m_finished[0].succeeded);
    const std::vector<CTestWebServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method.toStdString(), "GET");
    EXPECT_EQ(requests[0].path.toStdString(), "/api/users/me");
    EXPECT_EQ(queryValue(requests[0], "clientId"), "app-client-9");
    m_core->stopApp();
}

TEST_F(AppServiceFactoryTest, TheAvatarDownloaderUsesTheWebApiAndTheAvatarAddressOfTheConfiguration)
{
    CTestWebServer server;
    server.setRoute("/api/avatars/0", json(R"({"data":{"id":"123"}})"));
    CTestWebServer::Answer image;
    image.headers = {{"Content-Type", "image/png"}};
    image.body = QByteArray("\x89PNG\r\n\x1a\n-avatar-7", 17);
    server.setRoute("/img/avatars/7/7.png", image);
    ASSERT_TRUE(m_core->startApp(true, false));
    loadMiniConfig(server);
    // The downloader's requestor was made before the configuration came; its
    // arrival moves the requestor's address as this does.
    auto* held = dynamic_cast<CAppAvatarDownloader*>(m_core->avatarDownloader());
    ASSERT_NE(held, nullptr);
    held->webApiRequestor().updateServiceUrl();
    CAvatarDownloader& downloader = *held->downloader();

    downloader.requestDefaultAvatarId();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return downloader.defaultAvatarId() != 0; }, 10000));
    EXPECT_EQ(downloader.defaultAvatarId(), 123u);

    downloader.requestAvatar(7);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !downloader.isPending(7); }, 10000));
    const QUrl file = downloader.avatarFileUrl(7);
    ASSERT_FALSE(file.isEmpty());
    QFile saved(file.toLocalFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), image.body);
    EXPECT_TRUE(file.toLocalFile().startsWith(QDir::cleanPath(apptest::q(m_core->avatarsFolder()->path()))));

    const std::vector<CTestWebServer::Request> calls = server.requestsTo("/api/avatars/0");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(queryValue(calls[0], "clientId"), "app-client-9");
    m_core->stopApp();
}

TEST_F(AppServiceFactoryTest, TheManagerGetsTheRealGeolocationProcessor)
{
    auto& configuration = Vivor::common::CVivorConfiguration::instance();
    configuration.m_useGeoLocationCheckForLogin = true;
    configuration.m_useGeoLocationReporting = true;
    ASSERT_TRUE(m_core->startApp(true, false));
    IAppGeoLocationProcessor* geoLocation = m_core->getGeoLocationProcessor();
    ASSERT_NE(geoLocation, nullptr);
    EXPECT_NE(dynamic_cast<CAppGeoLocationProcessor*>(geoLocation), nullptr);
    EXPECT_EQ(m_core->getGeoLocationProcessor(), geoLocation);
    // Made at the start; detection starts later.
    EXPECT_FALSE(geoLocation->isRunning());
    EXPECT_NE(m_core->getWebServicesRequestor(), nullptr);
    m_core->stopApp();
    EXPECT_EQ(m_core->dataModel(), nullptr);
}

} // namespace
} // namespace appservicefactorytest

namespace appservicefactorytest {
namespace {

TEST_F(AppServiceFactoryTest, TheSendersAreTheRealOnesWhenThereIsAnHttpClient)
{
    ASSERT_TRUE(m_core->startApp(true, false));
    Vivor::cdm::CClientDataModel& dataModel = *m_core->dataModel();
    Vivor::cc::CNetworkClient client;
    const auto analytics = m_factory.createAnalyticsSender(dataModel, &client, m_strings);
    const auto tracking = m_factory.createEventTrackingSender(dataModel, &client);
    EXPECT_NE(dynamic_cast<Vivor::cc::CGoogleAnalytics*>(analytics.get()), nullptr);
    EXPECT_NE(dynamic_cast<Vivor::cc::CWebEngage*>(tracking.get()), nullptr);
    EXPECT_EQ(m_factory.createAnalyticsSender(dataModel, nullptr, m_strings), nullptr);
    EXPECT_EQ(m_factory.createEventTrackingSender(dataModel, nullptr), nullptr);
    m_core->stopApp();
}

} // namespace
} // namespace appservicefactorytest
