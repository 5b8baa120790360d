#include "core/app/AppTestSupport.h"
#include "core/app/QuietCoreManager.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/CoreAppManager.h"
#include "core/net/NetworkClient.h"

#include "cdm/support/TestLobbyServer.h"
#include "support/ScopedTimeSource.h"

#include <chrono>
#include <string>
#include <vector>

namespace geolocationreporttest {
namespace {

using apptest::CAppFixture;
using qal::base::CStringUtf8;
using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::CTestLobbyServerOptions;
using namespace Vivor::cc;
using namespace std::chrono_literals;

// The type of "SetDeviceGPSCoordinates".
constexpr int kDevicePositionType = 555;
// The last request of a newly opened session.
constexpr int kSessionOpenedType = 290;

using CManager = apptest::CQuietCoreManager;

// One position the processor reports, seconds after the one before.
struct Report
{
    int afterSeconds;
    double latitude;
    double longitude;
    bool sent;
};

class GeoLocationReportTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedReporting = configuration.m_useGeoLocationReporting;
        m_savedInterval = configuration.m_geoLocationReportingIntervalSeconds;
        m_savedSimpleSocket = configuration.m_enableSimpleSocket;
        configuration.m_enableSimpleSocket = true;

        CTestLobbyServerOptions options;
        options.lifetime = 60s;
        m_server = std::make_unique<CTestLobbyServer>(options);
        ASSERT_TRUE(m_server->isReady());
        shipMinimalContent();
        const std::string clientIni = "[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort="
                                      + std::to_string(m_server->port()) + "\nEnableWebSockets=false\n";
        apptest::writeFile(bundleContent() + "Client.ini", QByteArray::fromStdString(clientIni));
        m_core = std::make_unique<CManager>(m_platform, m_strings,
                                            [] { return std::make_unique<CNetworkClient>(); }, m_factory);
    }

    void TearDown() override
    {
        if (m_core && m_core->dataModel() != nullptr)
            m_core->stopApp();
        m_core.reset();
        m_server.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_useGeoLocationReporting = m_savedReporting;
        configuration.m_geoLocationReportingIntervalSeconds = m_savedInterval;
        configuration.m_enableSimpleSocket = m_savedSimpleSocket;
        CAppFixture::TearDown();
    }

    // Starts the manager connected to the test lobby server, with reporting
    // configured as given.
    void startConnected(bool reporting, unsigned int intervalSeconds)
    {
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_useGeoLocationReporting = reporting;
        configuration.m_geoLocationReportingIntervalSeconds = intervalSeconds;
        ASSERT_TRUE(m_core->startApp(true, true));
        ASSERT_NE(m_core->dataModel(), nullptr);
        ASSERT_TRUE(CTestLobbyServer::waitUntil(
            [&] { return !m_server->receivedOfType(kSessionOpenedType).empty(); }, 10s));
    }

    // Reports the positions in turn; the positions the server receives.
    std::vector<std::pair<double, double>> report(const std::vector<Report>& reports)
    {
        testsupport::CScopedTimeSource clock("2026-12-17 10:00:00");
        std::size_t expected = 0;
        for (const Report& item : reports) {
            clock.advance(item.afterSeconds);
            m_core->geoLocationUpdated(nullptr, item.latitude, item.longitude);
            if (item.sent)
                ++expected;
        }
        // The last expected report arrives after any that should not go.
        EXPECT_TRUE(m_server->waitForMessages(kDevicePositionType, expected, 10s));
        CTestLobbyServer::waitUntil([] { return false; }, 300ms);
        std::vector<std::pair<double, double>> received;
        for (const auto& message : m_server->receivedOfType(kDevicePositionType))
            received.emplace_back(Vivor::cdm::test::fieldValue<double>(*message, "latitude"),
                                  Vivor::cdm::test::fieldValue<double>(*message, "longitude"));
        return received;
    }

    static std::vector<std::pair<double, double>> sentOf(const std::vector<Report>& reports)
    {
        std::vector<std::pair<double, double>> sent;
        for (const Report& item : reports)
            if (item.sent)
                sent.emplace_back(item.latitude, item.longitude);
        return sent;
    }

    std::pair<double, double> storedPosition() const
    {
        double latitude = 0;
        double longitude = 0;
        EXPECT_TRUE(m_core->dataModel()->getGeoPosition(latitude, longitude));
        return {latitude, longitude};
    }

    CAppServiceFactory m_factory;
    std::unique_ptr<CTestLobbyServer> m_server;
    std::unique_ptr<CManager> m_core;

private:
    bool m_savedReporting = false;
    unsigned int m_savedInterval = 0;
    bool m_savedSimpleSocket = false;
};

TEST_F(GeoLocationReportTest, WithAnIntervalAPositionTooSoonAfterTheLastSentIsOnlyStored)
{
    startConnected(true, 60);
    const std::vector<Report> reports = {
        {0, 10.0, -20.0, true},
        {10, -10.5, 20.25, false},
        {49, -10.75, 20.25, false},
        {1, -11.0, 20.5, true},
        {30, -11.25, 20.5, false},
    };
    EXPECT_EQ(report(reports), sentOf(reports));
    EXPECT_EQ(storedPosition(), std::make_pair(-11.25, 20.5));
}

TEST_F(GeoLocationReportTest, WithoutAnIntervalEveryPositionIsSent)
{
    startConnected(true, 0);
    const std::vector<Report> reports = {{0, 10.0, -20.0, true}, {10, -10.5, 20.25, true}, {0, -10.5, 20.5, true}};
    EXPECT_EQ(report(reports), sentOf(reports));
    EXPECT_EQ(storedPosition(), std::make_pair(-10.5, 20.5));
}

TEST_F(GeoLocationReportTest, WithoutReportingNothingIsStoredOrSent)
{
    startConnected(false, 0);
    EXPECT_TRUE(report({{0, 10.0, -20.0, false}, {10, -10.5, 20.25, false}}).empty());
    double latitude = 0;
    double longitude = 0;
    EXPECT_FALSE(m_core->dataModel()->getGeoPosition(latitude, longitude));
}

} // namespace
} // namespace geolocationreporttest
