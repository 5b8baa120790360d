#include "core/app/AppTestSupport.h"
#include "core/app/QuietCoreManager.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/AppGeoLocationProcessor.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/CoreAppManager.h"
#include "core/net/GeoPositionSources.h"
#include "core/net/NetworkClient.h"
#include "core/net/WebServicesRequestor.h"

#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <QBuffer>
#include <QDateTime>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QPointer>
#include <QUrlQuery>

#include <string>

namespace appgeolocationprocessortest {
namespace {

using apptest::CAppFixture;
using qal::base::CStringUtf8;
using qal::test::CTestWebServer;
using namespace Vivor::cc;

using CManager = apptest::CQuietCoreManager;

// An NMEA receiver with nothing to say until the test hands it a fix.
class CQuietReceiver : public IGeoPositionSources
{
public:
    QGeoPositionInfoSource* createDefaultSource(QObject* parent) override
    {
        auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        source->setDevice(new QBuffer(source));
        made = source;
        return source;
    }
    QStringList availableSources() override { return {}; }
    QGeoPositionInfoSource* createSource(const QString&, QObject*) override { return nullptr; }

    QPointer<QNmeaPositionInfoSource> made;
};

class AppGeoLocationProcessorTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        shipMinimalContent();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedClientId = configuration.m_webApiClientId;
        m_savedCheck = configuration.m_useGeoLocationCheckForLogin;
        m_savedReporting = configuration.m_useGeoLocationReporting;
        m_savedInterval = configuration.m_geoLocationReportingIntervalSeconds;
        configuration.m_webApiClientId = QStringLiteral("app-client-9");
        configuration.m_useGeoLocationCheckForLogin = true;
        configuration.m_useGeoLocationReporting = true;
        configuration.m_geoLocationReportingIntervalSeconds = 0;
        m_core = std::make_unique<CManager>(m_platform, m_strings,
                                            [] { return std::make_unique<CNetworkClient>(); }, m_factory);
    }

    void TearDown() override
    {
        m_core.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_webApiClientId = m_savedClientId;
        configuration.m_useGeoLocationCheckForLogin = m_savedCheck;
        configuration.m_useGeoLocationReporting = m_savedReporting;
        configuration.m_geoLocationReportingIntervalSeconds = m_savedInterval;
        CAppFixture::TearDown();
    }

    CAppServiceFactory m_factory;
    std::unique_ptr<CManager> m_core;
    QString m_savedClientId;
    bool m_savedCheck = false;
    bool m_savedReporting = false;
    unsigned int m_savedInterval = 0;
};

TEST_F(AppGeoLocationProcessorTest, TheProcessorChecksOnTheManagersRequestorAndTellsTheManager)
{
    CTestWebServer server;
    CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = R"({"data":{"success":true,"region":"north"}})";
    server.setRoute("/api/users/check-lat-long-location", answer);
    ASSERT_TRUE(m_core->startApp(true, false));
    const std::string document = "<mini-config><custom-options><option name=\"webApiUrl\" value=\""
                                 + server.httpUrl("/api").toString().toStdString()
                                 + "\"/></custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" "
                                   "name=\"Bronze\"/></rate-table></mini-config>";
    Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_core->dataModel()).miniConfig(), document, 1);
    CWebServicesRequestor* requestor = m_core->getWebServicesRequestor()->webServices();
    requestor->updateServiceUrl();

    auto sources = std::make_unique<CQuietReceiver>();
    CQuietReceiver& receiver = *sources;
    CAppGeoLocationProcessor geoLocation(std::move(sources));
    EXPECT_FALSE(geoLocation.isRunning());
    geoLocation.addListener(*m_core);
    geoLocation.startLocationDetection();
    ASSERT_TRUE(geoLocation.isRunning());
    ASSERT_FALSE(receiver.made.isNull());
    emit receiver.made->positionUpdated(
        QGeoPositionInfo(QGeoCoordinate(-1.25, -48.5), QDateTime::currentDateTimeUtc()));
    ASSERT_TRUE(testsupport::runEventsUntil(
        [&] {
            return !server.requestsTo("/api/users/check-lat-long-location").empty() && requestor->pendingCount() == 0;
        },
        10000));

    const CTestWebServer::Request check = server.requestsTo("/api/users/check-lat-long-location")[0];
    const QUrlQuery query(QString::fromLatin1(check.query));
    EXPECT_EQ(query.queryItemValue("latitude").toStdString(), "-1.25");
    EXPECT_EQ(query.queryItemValue("longitude").toStdString(), "-48.5");
    EXPECT_EQ(query.queryItemValue("clientId").toStdString(), "app-client-9");
    // The manager heard the position and keeps it in the data model.
    double latitude = 0;
    double longitude = 0;
    ASSERT_TRUE(m_core->dataModel()->getGeoPosition(latitude, longitude));
    EXPECT_DOUBLE_EQ(latitude, -1.25);
    EXPECT_DOUBLE_EQ(longitude, -48.5);
    EXPECT_TRUE(geoLocation.processor().errorText().empty());
    m_core->stopApp();
}

} // namespace
} // namespace appgeolocationprocessortest
