#include "core/net/GeoLocationProcessor.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"
#include "core/net/GeoPositionSources.h"
#include "core/net/IWebServicesHost.h"
#include "core/net/NetworkClient.h"
#include "core/net/WebServicesRequestor.h"
#include "core/notifications/NotificationPump.h"

#include "NetTestSupport.h"
#include "support/LogCapture.h"
#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;
using qal::test::CTestWebServer;

namespace geolocationprocessortest {
namespace {

// One fix of the simulated receiver: its time after the first fix, in
// milliseconds, and the signed position in degrees.
struct Fix
{
    int atMs;
    double latitude;
    double longitude;
};

// "ddmm.mmmmmm,H" (or "dddmm..." for longitudes) of a signed coordinate.
std::string nmeaCoordinate(double degrees, int degreeDigits, char positive, char negative)
{
    const double magnitude = std::fabs(degrees);
    const int whole = static_cast<int>(magnitude);
    char text[40];
    std::snprintf(text, sizeof text, "%0*d%09.6f,%c", degreeDigits, whole, (magnitude - whole) * 60.0,
                  degrees < 0 ? negative : positive);
    return text;
}

// A recommended-minimum sentence of a valid fix at 12:00 plus atMs.
std::string rmcSentence(const Fix& fix)
{
    const int seconds = fix.atMs / 1000;
    char time[24];
    std::snprintf(time, sizeof time, "12%02d%02d.%03d", seconds / 60, seconds % 60, fix.atMs % 1000);
    const std::string body = std::string("GPRMC,") + time + ",A," + nmeaCoordinate(fix.latitude, 2, 'N', 'S') + ","
                             + nmeaCoordinate(fix.longitude, 3, 'E', 'W') + ",0.0,0.0,171226,,";
    unsigned char checksum = 0;
    for (char c : body)
        checksum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", checksum);
    return "$" + body + tail;
}

// A real NMEA source replaying a file at the pace of its time stamps. The
// update interval the processor asks for is kept for the test and not
// applied, so that the replay is not held back to one fix in ten seconds.
class CReplaySource : public QNmeaPositionInfoSource
{
public:
    CReplaySource(const QString& file, int initialIntervalMs, QObject* parent)
        : QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent), m_file(file)
    {
        QNmeaPositionInfoSource::setUpdateInterval(initialIntervalMs);
        setDevice(&m_file);
    }

    void setUpdateInterval(int msec) override { requestedInterval = msec; }
    // The platform's error signal, as a failing receiver raises it.
    void raiseError(QGeoPositionInfoSource::Error code) { emit QGeoPositionInfoSource::error(code); }
    // A fix that arrives after the replay has ended.
    void deliver(double latitude, double longitude)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc()));
    }

    int requestedInterval = -1;

private:
    QFile m_file;
};

// Sources made from one NMEA file; the default one unless told otherwise.
class CReplaySources : public IGeoPositionSources
{
public:
    explicit CReplaySources(QString file, int initialIntervalMs = 0)
        : m_file(std::move(file)), m_initialIntervalMs(initialIntervalMs)
    {
    }

    QGeoPositionInfoSource* createDefaultSource(QObject* parent) override
    {
        return hasDefault ? make(parent) : nullptr;
    }
    QStringList availableSources() override { return names; }
    QGeoPositionInfoSource* createSource(const QString& name, QObject* parent) override
    {
        asked.push_back(name);
        return name == makeableName ? make(parent) : nullptr;
    }

    bool hasDefault = true;
    QStringList names;
    QString makeableName;
    QStringList asked;
    QPointer<CReplaySource> last;

private:
    QGeoPositionInfoSource* make(QObject* parent)
    {
        auto* source = new CReplaySource(m_file, m_initialIntervalMs, parent);
        last = source;
        return source;
    }

    QString m_file;
    int m_initialIntervalMs;
};

class CTestHost : public IWebServicesHost
{
public:
    QUrl getWebPageUrl(const QUrl& url) override { return url; }
    CStringUtf8 webApiClientId() override { return "geo-client"; }
    CStringUtf8 getText(const CStringUtf8& key) override
    {
        CStringUtf8 text("text of ");
        text.append(key);
        return text;
    }
    void setBannerPlacesJson(const CStringUtf8&) override {}
};

// What a listener heard, one line per call.
class CRecordingListener : public IGeoLocationProcessorEvents
{
public:
    void geoLocationUpdated(CGeoLocationProcessor*, double latitude, double longitude) override
    {
        positions.emplace_back(latitude, longitude);
        events.push_back("updated");
    }
    void geoLocationChecked(CGeoLocationProcessor* processor, double, double, bool canLogin,
                            const CStringUtf8& errorText) override
    {
        events.push_back(std::string("checked ") + (canLogin ? "1" : "0") + " [" + errorText.toStdString<char>()
                         + "]");
        detectingWhenChecked = processor->isDetecting();
    }
    void geoLocationError(CGeoLocationProcessor*, const CStringUtf8& message, bool accessDenied) override
    {
        events.push_back(std::string("error ") + message.toStdString<char>() + (accessDenied ? " denied" : ""));
    }

    bool heard(const std::string& prefix) const
    {
        for (const std::string& event : events)
            if (event.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    std::vector<std::pair<double, double>> positions;
    std::vector<std::string> events;
    bool detectingWhenChecked = false;
};

CTestWebServer::Answer json(const std::string& body, int delayMs = 0)
{
    CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = QByteArray::fromStdString(body);
    answer.delayMs = delayMs;
    return answer;
}

std::string queryValue(const CTestWebServer::Request& request, const char* name)
{
    return QUrlQuery(QString::fromLatin1(request.query))
        .queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded)
        .toStdString();
}

const char kCheckPath[] = "/api/users/check-lat-long-location";

class GeoLocationProcessorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { nettest::ensureApplication(); }

    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedCheck = configuration.m_useGeoLocationCheckForLogin;
        m_savedCountries = configuration.m_useGeoLocationCheckForLoginWithCountries;
        m_savedClientId = configuration.m_webApiClientId;
        configuration.m_useGeoLocationCheckForLogin = false;
        configuration.m_useGeoLocationCheckForLoginWithCountries.clear();
        configuration.m_webApiClientId = QStringLiteral("geo-client");

        Vivor::cdm::CDataModelRuntime runtime;
        runtime.runWorkerThread = false;
        m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "", runtime);
        m_pump = std::make_unique<CNotificationPump>(m_model.get(), false);
        m_client = std::make_unique<CNetworkClient>();
    }

    void TearDown() override
    {
        m_requestor.reset();
        m_client.reset();
        m_pump.reset();
        m_model.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_useGeoLocationCheckForLogin = m_savedCheck;
        configuration.m_useGeoLocationCheckForLoginWithCountries = m_savedCountries;
        configuration.m_webApiClientId = m_savedClientId;
    }

    // The web API requestor, on the test server or without an address.
    void makeRequestor(const CTestWebServer* server)
    {
        std::string document = "<mini-config><custom-options>";
        if (server != nullptr)
            document += "<option name=\"webApiUrl\" value=\"" + server->httpUrl("/api").toString().toStdString()
                        + "\"/>";
        document += "</custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" name=\"Bronze\"/>"
                    "</rate-table></mini-config>";
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_model).miniConfig(), document, 1);
        m_requestor =
            std::make_unique<CWebServicesRequestor>(m_model.get(), m_pump.get(), m_client.get(), "webApiUrl", m_host);
    }

    QString writeFixes(const std::vector<Fix>& fixes)
    {
        const QString path = m_folder.filePath(QStringLiteral("fixes-%1.nmea").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const Fix& fix : fixes)
            file.write(rmcSentence(fix).c_str());
        return path;
    }

    // A processor over the replay of the fixes, with the listener listed.
    std::unique_ptr<CGeoLocationProcessor> makeProcessor(const std::vector<Fix>& fixes,
                                                         CRecordingListener& listener)
    {
        auto sources = std::make_unique<CReplaySources>(writeFixes(fixes));
        m_sources = sources.get();
        auto processor = std::make_unique<CGeoLocationProcessor>([this] { return m_requestor.get(); },
                                                                 std::move(sources));
        processor->addListener(&listener);
        return processor;
    }

    static void setLoginCheck(bool on)
    {
        Vivor::common::CVivorConfiguration::instance().m_useGeoLocationCheckForLogin = on;
    }

    QTemporaryDir m_folder;
    int m_files = 0;
    CTestHost m_host;
    std::unique_ptr<Vivor::cdm::CClientDataModel> m_model;
    std::unique_ptr<CNotificationPump> m_pump;
    std::unique_ptr<CNetworkClient> m_client;
    std::unique_ptr<CWebServicesRequestor> m_requestor;
    CReplaySources* m_sources = nullptr;

private:
    bool m_savedCheck = false;
    std::vector<QString> m_savedCountries;
    QString m_savedClientId;
};

TEST_F(GeoLocationProcessorTest, MovesAreMeasuredOnSignedCoordinatesAcrossTheEquatorAndThePrimeMeridian)
{
    struct Row
    {
        Fix fix;
        bool told;
        const char* why;
    };
    const std::vector<Row> rows = {
        {{0, 10.0, 20.0}, true, "the first fix"},
        {{100, 10.005, 20.005}, false, "within 0.01 in both"},
        {{200, 10.011, 20.0}, true, "0.011 in latitude"},
        {{300, -10.011, 20.0}, true, "across the equator: the same distance from it, yet a move"},
        {{400, -10.011, -20.0}, true, "across the prime meridian"},
        {{500, -10.011, -20.0005}, false, "a small step west"},
        {{600, 0.003, 0.003}, true, "far from the last"},
        {{700, -0.003, -0.003}, false, "0.006 in both, over both lines"},
        {{800, 0.0, 179.9995}, true, "to the date line"},
        {{900, 0.0, -179.9995}, false, "0.001 over the date line"},
        {{1000, 0.02, -179.9995}, true, "0.02 north"},
    };
    std::vector<Fix> fixes;
    std::vector<std::pair<double, double>> expected;
    for (const Row& row : rows) {
        fixes.push_back(row.fix);
        if (row.told)
            expected.emplace_back(row.fix.latitude, row.fix.longitude);
    }

    CRecordingListener listener;
    auto processor = makeProcessor(fixes, listener);
    processor->startLocationDetection();
    ASSERT_TRUE(processor->isDetecting());
    ASSERT_TRUE(nettest::runEventsUntil([&] { return listener.positions.size() >= expected.size(); }, 10000))
        << listener.positions.size() << " positions told";
    nettest::runEventsUntil([] { return false; }, 200);

    ASSERT_EQ(listener.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(listener.positions[i].first, expected[i].first, 1e-6);
        EXPECT_NEAR(listener.positions[i].second, expected[i].second, 1e-6);
    }
    EXPECT_TRUE(processor->isPositioned());
    EXPECT_FALSE(processor->hasPositioningError());
    // Without the login check nothing asks to stop: detection goes on.
    EXPECT_TRUE(processor->isDetecting());
    for (const std::string& event : listener.events)
        EXPECT_EQ(event, "updated");
}

TEST_F(GeoLocationProcessorTest, TheUpdateIntervalIsTenTimesTheSourcesAndAtLeastTenSeconds)
{
    const std::vector<std::pair<int, int>> rows = {{0, 10000}, {500, 10000}, {1000, 10000}, {1500, 15000},
                                                   {5000, 50000}};
    for (const auto& [initial, expected] : rows) {
        SCOPED_TRACE(initial);
        auto sources = std::make_unique<CReplaySources>(writeFixes({}), initial);
        CReplaySources& made = *sources;
        CGeoLocationProcessor processor(nullptr, std::move(sources));
        processor.startLocationDetection();
        ASSERT_FALSE(made.last.isNull());
        EXPECT_EQ(made.last->requestedInterval, expected);
    }
}

TEST_F(GeoLocationProcessorTest, ANamedSourceStandsInForTheDefaultAndNoSourceAtAllIsReported)
{
    {
        auto sources = std::make_unique<CReplaySources>(writeFixes({{0, 51.5, -0.125}}));
        sources->hasDefault = false;
        sources->names = QStringList() << QStringLiteral("absent") << QStringLiteral("replay") << QStringLiteral("later");
        sources->makeableName = QStringLiteral("replay");
        CReplaySources& made = *sources;
        CRecordingListener listener;
        CGeoLocationProcessor processor(nullptr, std::move(sources));
        processor.addListener(&listener);
        processor.startLocationDetection();
        EXPECT_TRUE(processor.isDetecting());
        EXPECT_EQ(made.asked, QStringList() << QStringLiteral("absent") << QStringLiteral("replay"));
        ASSERT_TRUE(nettest::runEventsUntil([&] { return !listener.positions.empty(); }));
        EXPECT_NEAR(listener.positions[0].second, -0.125, 1e-6);
    }
    {
        auto sources = std::make_unique<CReplaySources>(writeFixes({}));
        sources->hasDefault = false;
        sources->names = QStringList() << QStringLiteral("absent");
        CRecordingListener listener;
        CGeoLocationProcessor processor(nullptr, std::move(sources));
        processor.addListener(&listener);
        processor.startLocationDetection();
        EXPECT_FALSE(processor.isDetecting());
        EXPECT_EQ(listener.events, (std::vector<std::string>{"error error-message.geo-location.no-source"}));
        EXPECT_EQ(processor.errorText().toStdString<char>(), "error-message.geo-location.no-source");
        // Stopped, so a listener added later is not told the failure.
        CRecordingListener late;
        processor.addListener(&late);
        EXPECT_TRUE(late.events.empty());
    }
}

TEST_F(GeoLocationProcessorTest, TheCheckSendsTheSignedPositionAndASettledFixStopsDetectionAfterIt)
{
    CTestWebServer server;
    server.setRoute(kCheckPath, json(R"({"data":{"success":true,"region":"south-west"}})"));
    makeRequestor(&server);
    setLoginCheck(true);

    CRecordingListener listener;
    auto processor = makeProcessor({{0, -33.5, -70.25}, {1500, -33.5005, -70.2509}}, listener);
    processor->startLocationDetection();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return listener.heard("checked"); }, 10000));
    QPointer<QGeoPositionInfoSource> source = m_sources->last.data();
    // The second fix is 0.0005 and 0.0009 degrees away: settled, detection stops.
    ASSERT_TRUE(nettest::runEventsUntil([&] { return !processor->isDetecting(); }, 10000));

    EXPECT_EQ(listener.events, (std::vector<std::string>{"updated", "checked 1 []"}));
    const std::vector<CTestWebServer::Request> requests = server.requestsTo(kCheckPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method.toStdString(), "GET");
    EXPECT_EQ(queryValue(requests[0], "latitude"), "-33.5");
    EXPECT_EQ(queryValue(requests[0], "longitude"), "-70.25");
    EXPECT_EQ(queryValue(requests[0], "clientId"), "geo-client");
    EXPECT_TRUE(processor->isPositioned());
    EXPECT_TRUE(processor->errorText().empty());

    // A stop keeps what was found; the source goes a second later.
    ASSERT_TRUE(nettest::runEventsUntil([&] { return source.isNull(); }, 5000));
    CRecordingListener late;
    processor->addListener(&late);
    EXPECT_TRUE(late.events.empty()) << "nothing is told while stopped";
}

TEST_F(GeoLocationProcessorTest, ASettledFixDuringTheCheckStopsDetectionRightAfterTheReply)
{
    CTestWebServer server;
    server.setRoute(kCheckPath, json(R"({"data":{"success":false,"message":"Not from here"}})", 1500));
    makeRequestor(&server);
    setLoginCheck(true);

    CRecordingListener listener;
    auto processor = makeProcessor({{0, 0.0004, -0.0004}, {100, 0.0004, -0.0004}}, listener);
    processor->startLocationDetection();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return listener.heard("updated"); }, 5000));
    // The repeated fix arrives while the check waits for its answer.
    nettest::runEventsUntil([] { return false; }, 500);
    EXPECT_TRUE(processor->isDetecting());
    ASSERT_TRUE(nettest::runEventsUntil([&] { return listener.heard("checked"); }, 10000));

    EXPECT_TRUE(listener.detectingWhenChecked) << "the listeners hear the verdict first";
    EXPECT_FALSE(processor->isDetecting());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"updated", "checked 0 [Not from here]"}));
    EXPECT_EQ(processor->errorText().toStdString<char>(), "Not from here");
    EXPECT_EQ(server.requestsTo(kCheckPath).size(), 1u);
}

TEST_F(GeoLocationProcessorTest, OnlyTheExactTextTrueAllowsTheLoginAndAFailedCheckTellsNobody)
{
    struct Row
    {
        const char* body;
        const char* told; // null: nothing after the position
    };
    const std::vector<Row> rows = {
        {R"({"data":{"success":true,"message":"ignored"}})", "checked 1 []"},
        {R"({"data":{"success":"True","message":"Blocked region"}})", "checked 0 [Blocked region]"},
        {R"({"data":{"success":1,"message":"Blocked region"}})", "checked 0 [Blocked region]"},
        {R"({"data":{"message":"No verdict"}})", "checked 0 [No verdict]"},
        {R"({"data":{"success":false}})", "checked 0 []"},
        {R"({"errors":[{"detail":"Service down"}]})", nullptr},
    };
    CTestWebServer server;
    makeRequestor(&server);
    setLoginCheck(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        server.setRoute(kCheckPath, json(row.body));
        CRecordingListener listener;
        auto processor = makeProcessor({{0, 48.125, 11.5}}, listener);
        processor->startLocationDetection();
        ASSERT_TRUE(nettest::runEventsUntil(
            [&] { return listener.heard("updated") && m_requestor->pendingCount() == 0; }, 10000));
        std::vector<std::string> expected{"updated"};
        if (row.told != nullptr)
            expected.push_back(row.told);
        EXPECT_EQ(listener.events, expected);
        EXPECT_TRUE(processor->isDetecting());
    }
}

TEST_F(GeoLocationProcessorTest, WithACountryListNothingIsCheckedAndASettledFixDoesNotStop)
{
    CTestWebServer server;
    server.setRoute(kCheckPath, json(R"({"data":{"success":true}})"));
    makeRequestor(&server);
    setLoginCheck(true);
    Vivor::common::CVivorConfiguration::instance().m_useGeoLocationCheckForLoginWithCountries = {
        QStringLiteral("DE")};

    CRecordingListener listener;
    auto processor =
        makeProcessor({{0, 52.5, 13.25}, {100, 52.5005, 13.2505}, {200, 52.52, 13.25}}, listener);
    processor->startLocationDetection();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return listener.positions.size() == 2; }, 5000));
    nettest::runEventsUntil([] { return false; }, 200);

    EXPECT_TRUE(processor->isDetecting());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"updated", "updated"}));
    EXPECT_TRUE(server.requestsTo(kCheckPath).empty());
}

TEST_F(GeoLocationProcessorTest, ACheckThatCannotBeSentIsToldWithTheRequestorsText)
{
    makeRequestor(nullptr);
    setLoginCheck(true);
    CRecordingListener listener;
    auto processor = makeProcessor({{0, -1.5, 36.75}}, listener);
    processor->startLocationDetection();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return listener.events.size() >= 2; }, 5000));
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"updated", "error text of error-message.url-not-configured"}));
    EXPECT_TRUE(processor->isDetecting());
}

TEST_F(GeoLocationProcessorTest, PositioningErrorsBeforeTheFirstFixStopDetection)
{
    struct Row
    {
        QGeoPositionInfoSource::Error code;
        const char* told; // null: ignored
        bool accessDenied;
    };
    const std::vector<Row> rows = {
        {QGeoPositionInfoSource::AccessError, "error error-message.geo-location.access-error denied", true},
        {QGeoPositionInfoSource::ClosedError, "error error-message.geo-location.closed-error", false},
        {QGeoPositionInfoSource::UnknownSourceError, "error error-message.operation-failed", false},
        {QGeoPositionInfoSource::NoError, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.code));
        CRecordingListener listener;
        auto processor = makeProcessor({}, listener);
        processor->startLocationDetection();
        ASSERT_FALSE(m_sources->last.isNull());
        m_sources->last->raiseError(row.code);
        if (row.told == nullptr) {
            EXPECT_TRUE(listener.events.empty());
            EXPECT_TRUE(processor->isDetecting());
            EXPECT_FALSE(processor->hasPositioningError());
            continue;
        }
        EXPECT_EQ(listener.events, (std::vector<std::string>{row.told}));
        EXPECT_FALSE(processor->isDetecting());
        EXPECT_TRUE(processor->hasPositioningError());
        EXPECT_EQ(processor->isAccessDenied(), row.accessDenied);
    }
}

TEST_F(GeoLocationProcessorTest, AfterTheFirstFixErrorsAreIgnoredAndATimeOutBeforeItIsToldOnly)
{
    CRecordingListener listener;
    auto processor = makeProcessor({}, listener);
    processor->startLocationDetection();
    emit m_sources->last->updateTimeout();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"error error-message.operation-failed"}));
    EXPECT_TRUE(processor->isDetecting());
    EXPECT_FALSE(processor->hasPositioningError());

    m_sources->last->deliver(35.75, 139.5);
    ASSERT_EQ(listener.positions.size(), 1u);
    m_sources->last->raiseError(QGeoPositionInfoSource::AccessError);
    emit m_sources->last->updateTimeout();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"error error-message.operation-failed", "updated"}));
    EXPECT_TRUE(processor->isDetecting());
    EXPECT_FALSE(processor->isAccessDenied());
}

TEST_F(GeoLocationProcessorTest, ListenersJoiningLateHearTheStateAndTheOnlyListenerAddedAgainStopsDetection)
{
    CRecordingListener listener;
    auto processor = makeProcessor({{0, -22.875, -43.25}}, listener);
    processor->startLocationDetection();
    ASSERT_TRUE(nettest::runEventsUntil([&] { return !listener.positions.empty(); }, 5000));

    CRecordingListener late;
    processor->addListener(&late);
    ASSERT_EQ(late.positions.size(), 1u);
    EXPECT_NEAR(late.positions[0].first, -22.875, 1e-6);
    processor->removeListener(&late);
    EXPECT_TRUE(processor->isDetecting());

    // The earlier entry goes first, which empties the list for a moment.
    const std::size_t heard = listener.events.size();
    processor->addListener(&listener);
    EXPECT_FALSE(processor->isDetecting());
    EXPECT_EQ(listener.events.size(), heard);
}

} // namespace
} // namespace geolocationprocessortest
