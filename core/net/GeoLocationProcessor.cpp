#include "core/net/GeoLocationProcessor.h"

#include "base/logging/Logger.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/net/GeoPositionSources.h"
#include "core/net/WebServicesRequestor.h"

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.GeoLocation");

// A move at or below this in both coordinates leaves the accepted position as it is.
constexpr double kMovedThreshold = 0.01;
// A position this close to the accepted one is settled.
constexpr double kSettledThreshold = 0.001;
constexpr int kSourceDeleteDelayMs = 1000;
constexpr int kSettledStopDelayMs = 10;

bool checkForLogin()
{
    return common::CVivorConfiguration::instance().m_useGeoLocationCheckForLogin;
}

// At most 13 significant digits, no trailing zeros.
CStringUtf8 coordinateText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0.13g", value);
    return CStringUtf8(text);
}

// Degrees between two latitudes.
double latitudeDistance(double a, double b)
{
    return std::fabs(a - b);
}

// Degrees between two longitudes, the short way round: a step over the
// date line is as small as it is on the ground.
double longitudeDistance(double a, double b)
{
    const double distance = std::fmod(std::fabs(a - b), 360.0);
    return distance > 180.0 ? 360.0 - distance : distance;
}

bool within(double threshold, double latitudeA, double longitudeA, double latitudeB, double longitudeB)
{
    return latitudeDistance(latitudeA, latitudeB) <= threshold
           && longitudeDistance(longitudeA, longitudeB) <= threshold;
}

CStringUtf8 positionLog(const QGeoCoordinate& coordinate, const char* tail)
{
    CStringUtf8 line("position updated: ");
    line.append(fromQString(coordinate.toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere)));
    line.append(tail);
    return line;
}

} // namespace

CGeoLocationProcessor::CGeoLocationProcessor(RequestorLookup webApiRequestor,
                                             std::unique_ptr<IGeoPositionSources> sources)
    : m_webApiRequestor(std::move(webApiRequestor)), m_sources(std::move(sources))
{
    if (!m_sources)
        m_sources = std::make_unique<CPlatformGeoPositionSources>();
}

CGeoLocationProcessor::~CGeoLocationProcessor()
{
    stopLocationDetection(true);
    m_listeners.clear();
}

void CGeoLocationProcessor::listenToRequestor(bool listen)
{
    CWebServicesRequestor* requestor = m_webApiRequestor ? m_webApiRequestor() : nullptr;
    if (requestor == nullptr)
        return;
    if (listen)
        requestor->addEventsListener(this);
    else
        requestor->removeEventsListener(this);
}

void CGeoLocationProcessor::startLocationDetection()
{
    stopLocationDetection(true);
    m_positioned = false;
    m_checked = false;
    m_canLogin = false;
    m_latitude = 0;
    m_longitude = 0;
    m_region = CStringUtf8();
    m_errorText = CStringUtf8();
    m_stopPending = false;
    m_positioningError = QGeoPositionInfoSource::NoError;
    m_checkRequestId = 0;

    QAL_LOG_INFO(s_logger, "startLocationDetection: creating default source...");
    m_source = m_sources->createDefaultSource(this);
    if (m_source == nullptr) {
        const QStringList names = m_sources->availableSources();
        QAL_LOG_INFO(s_logger, qal::base::concat(qal::base::concat(CStringUtf8("startLocationDetection: no default "
                                                                               "source, check available (count = "),
                                                                   CStringUtf8::fromInt32(names.size())),
                                                 ")"));
        for (const QString& name : names) {
            m_source = m_sources->createSource(name, this);
            if (m_source != nullptr)
                break;
        }
    }
    if (m_source == nullptr) {
        QAL_LOG_INFO(s_logger, "startLocationDetection: no location sources found");
        m_errorText = "error-message.geo-location.no-source";
        tellError(m_errorText, false);
        QAL_LOG_INFO(s_logger, "startLocationDetection: done");
        return;
    }

    m_source->setUpdateInterval(10 * std::max(m_source->updateInterval(), 1000));
    connect(m_source, QOverload<QGeoPositionInfoSource::Error>::of(&QGeoPositionInfoSource::error), this,
            &CGeoLocationProcessor::onError);
    connect(m_source, &QGeoPositionInfoSource::updateTimeout, this, &CGeoLocationProcessor::onUpdateTimeout);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &CGeoLocationProcessor::onPositionUpdated);
    if (checkForLogin())
        listenToRequestor(true);

    QAL_LOG_INFO(s_logger, "startLocationDetection: starting of updates...");
    m_source->startUpdates();
    QAL_LOG_INFO(s_logger, "startLocationDetection: done");
}

void CGeoLocationProcessor::stopLocationDetection(bool stopUpdates)
{
    if (checkForLogin())
        listenToRequestor(false);
    if (m_source == nullptr)
        return;

    QAL_LOG_INFO(s_logger, "stopLocationDetection: stopping...");
    m_source->disconnect(this);
    QPointer<QGeoPositionInfoSource> source(m_source);
    m_source = nullptr;
    if (stopUpdates)
        source->stopUpdates();

    QAL_LOG_INFO(s_logger, "stopLocationDetection: stopped, deleting scheduled.");
    // Not bound to the processor: the source may outlive it by this second,
    // and a source deleted with the processor (its parent) is left alone.
    QTimer::singleShot(kSourceDeleteDelayMs, [source]() {
        if (source.isNull())
            return;
        QAL_LOG_INFO(s_logger, "stopLocationDetection: deleting source...");
        delete source.data();
        QAL_LOG_INFO(s_logger, "stopLocationDetection: deleted.");
    });
}

void CGeoLocationProcessor::addListener(IGeoLocationProcessorEvents* listener)
{
    if (listener == nullptr)
        return;
    removeListener(listener);
    m_listeners.push_back(listener);
    notifyListener(listener);
}

void CGeoLocationProcessor::removeListener(IGeoLocationProcessorEvents* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found == m_listeners.end())
        return;
    m_listeners.erase(found);
    if (m_listeners.empty())
        stopLocationDetection(true);
}

void CGeoLocationProcessor::notifyListener(IGeoLocationProcessorEvents* listener)
{
    if (listener == nullptr || m_source == nullptr)
        return;
    if (m_positioned) {
        listener->geoLocationUpdated(this, m_latitude, m_longitude);
        if (m_checked)
            listener->geoLocationChecked(this, m_latitude, m_longitude, m_canLogin, m_errorText);
    } else if (!m_errorText.empty()) {
        listener->geoLocationError(this, m_errorText, false);
    }
}

void CGeoLocationProcessor::tellError(const CStringUtf8& message, bool accessDenied)
{
    for (IGeoLocationProcessorEvents* listener : listenersSnapshot())
        listener->geoLocationError(this, message, accessDenied);
}

void CGeoLocationProcessor::onPositionUpdated(const QGeoPositionInfo& info)
{
    if (m_source == nullptr || sender() != m_source)
        return;
    const QGeoCoordinate coordinate = info.coordinate();
    if (!coordinate.isValid())
        return;
    const double latitude = coordinate.latitude();
    const double longitude = coordinate.longitude();

    if (!m_positioned) {
        m_positioned = true;
        acceptPosition(latitude, longitude);
        return;
    }

    const bool loginCheck = checkForLogin();
    if (loginCheck && within(kSettledThreshold, m_latitude, m_longitude, latitude, longitude)) {
        QAL_LOG_INFO(s_logger, positionLog(coordinate, " - need stop"));
        if (m_checkRequestId == 0 && m_checked) {
            QTimer::singleShot(kSettledStopDelayMs, this, [this]() { stopLocationDetection(true); });
        } else {
            m_stopPending = true;
        }
        return;
    }

    if (within(kMovedThreshold, m_latitude, m_longitude, latitude, longitude)
        && (!loginCheck || m_checked || m_checkRequestId != 0))
        return;
    acceptPosition(latitude, longitude);
}

void CGeoLocationProcessor::acceptPosition(double latitude, double longitude)
{
    QAL_LOG_INFO(s_logger, positionLog(QGeoCoordinate(latitude, longitude), ", check by Web Service"));
    m_latitude = latitude;
    m_longitude = longitude;
    m_region = CStringUtf8();
    m_errorText = CStringUtf8();
    m_positioningError = QGeoPositionInfoSource::NoError;
    for (IGeoLocationProcessorEvents* listener : listenersSnapshot())
        listener->geoLocationUpdated(this, latitude, longitude);
    checkLocation();
}

void CGeoLocationProcessor::checkLocation()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_useGeoLocationCheckForLogin || !configuration.m_useGeoLocationCheckForLoginWithCountries.empty())
        return;

    CWebServicesDataItem params;
    params.set("latitude", coordinateText(m_latitude));
    params.set("longitude", coordinateText(m_longitude));
    if (!configuration.m_webApiClientId.isEmpty())
        params.set("clientId", fromQString(configuration.m_webApiClientId));

    CWebServicesRequestor* requestor = m_webApiRequestor ? m_webApiRequestor() : nullptr;
    if (requestor == nullptr) {
        // Without the web API there is nothing to ask; the next position tries again.
        tellError("error-message.operation-failed", false);
        return;
    }
    const WebServiceSendResult sent = requestor->sendRequest(wsrCheckLatLongLocation, params, 0, 0);
    if (sent.m_requestId != 0) {
        m_checkRequestId = sent.m_requestId;
        return;
    }
    tellError(sent.m_error, false);
}

void CGeoLocationProcessor::webServiceRequestDidFinish(CWebServicesRequestor* /*requestor*/,
                                                       WebServiceRequestType type, unsigned int requestId,
                                                       bool succeeded, CWebServicesDataItem& reply)
{
    if (type != wsrCheckLatLongLocation || requestId != m_checkRequestId || requestId == 0)
        return;
    QAL_LOG_INFO(s_logger, qal::base::concat(CStringUtf8("webServiceRequestDidFinish: succeded = "),
                                             succeeded ? "1" : "0"));
    m_checkRequestId = 0;

    if (succeeded) {
        m_checked = true;
        const CWebServicesDataItem* data = reply.child("data");
        const auto entry = [data](const char* key) { return data ? data->getString(key) : CStringUtf8(); };
        m_canLogin = entry("canLogin") == "true";
        m_region = entry("region");
        m_errorText = m_canLogin ? CStringUtf8() : entry("error");
        if (s_logger.isEnabled(qal::base::logging::kLogInfo)) {
            CStringUtf8 line("isValidRegion: ");
            line.append(m_canLogin ? "1" : "0");
            line.append(", region: ");
            line.append(m_region);
            line.append(", error: ");
            line.append(m_errorText);
            QAL_LOG_INFO(s_logger, line);
        }
        for (IGeoLocationProcessorEvents* listener : listenersSnapshot())
            listener->geoLocationChecked(this, m_latitude, m_longitude, m_canLogin, CStringUtf8(m_errorText));
    }

    if (m_stopPending && m_checked)
        stopLocationDetection(true);
}

void CGeoLocationProcessor::onError(QGeoPositionInfoSource::Error error)
{
    if (error == QGeoPositionInfoSource::NoError || m_source == nullptr || m_positioned)
        return;
    QAL_LOG_ERROR(s_logger, qal::base::concat(CStringUtf8("an error occurred: "),
                                              CStringUtf8::fromInt32(static_cast<std::int32_t>(error))));
    m_positioningError = error;
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        m_errorText = "error-message.geo-location.access-error";
        break;
    case QGeoPositionInfoSource::ClosedError:
        m_errorText = "error-message.geo-location.closed-error";
        break;
    default:
        m_errorText = "error-message.operation-failed";
        break;
    }
    stopLocationDetection(true);
    tellError(CStringUtf8(m_errorText), error == QGeoPositionInfoSource::AccessError);
}

void CGeoLocationProcessor::onUpdateTimeout()
{
    if (m_source == nullptr || sender() != m_source || m_positioned)
        return;
    QAL_LOG_INFO(s_logger, "position update timeout!");
    tellError("error-message.operation-failed", false);
}

} // namespace Vivor::cc
