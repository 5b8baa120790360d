#pragma once

// Finds the device's position through a Qt Positioning source and, when the
// client checks the player's location before login, asks the web API whether
// the player may log in from there. Listeners hear of new positions, of the
// check's verdict and of failures.
//
// A position is accepted when it is the first since the start or when it
// moved by more than 0.01 degrees in latitude or longitude. With the login
// check configured, a position within 0.001 degrees of the accepted one is
// settled: once a check has succeeded detection stops.
//
// Everything runs on the GUI thread. Listeners are told from a copy of the
// list, so a listener may add or remove itself, or stop detection, while it
// is being told.

#include "base/strings/StringUtf8.h"
#include "core/net/GeoPositionSources.h"
#include "core/net/IGeoLocationProcessorEvents.h"
#include "core/net/IWebServicesRequestorEvents.h"

#include <QGeoPositionInfoSource>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QGeoPositionInfo;

namespace Vivor::cc {

class CWebServicesRequestor;

class CGeoLocationProcessor : public QObject, public IWebServicesRequestorEvents
{
    Q_OBJECT

public:
    // The "webApiUrl" requestor of the application core; it may give null.
    using RequestorLookup = std::function<CWebServicesRequestor*()>;

    // Without sources the platform's own are used.
    explicit CGeoLocationProcessor(RequestorLookup webApiRequestor,
                                   std::unique_ptr<IGeoPositionSources> sources = nullptr);
    ~CGeoLocationProcessor() override;

    CGeoLocationProcessor(const CGeoLocationProcessor&) = delete;
    CGeoLocationProcessor& operator=(const CGeoLocationProcessor&) = delete;

    // (Re)starts detection from a clean state.
    void startLocationDetection();
    // Stops detection; the source is deleted a second later. The state found
    // so far stays until the next start.
    void stopLocationDetection(bool stopUpdates);

    // A listener added while detection runs is told the current state at once.
    void addListener(IGeoLocationProcessorEvents* listener);
    // Detection stops when the last listener goes.
    void removeListener(IGeoLocationProcessorEvents* listener);
    // Tells one listener the current state; nothing while detection is stopped.
    void notifyListener(IGeoLocationProcessorEvents* listener);

    bool isDetecting() const noexcept { return m_source != nullptr; }
    bool isPositioned() const noexcept { return m_positioned; }
    const qal::base::CStringUtf8& errorText() const noexcept { return m_errorText; }
    bool hasPositioningError() const noexcept { return m_positioningError != QGeoPositionInfoSource::NoError; }
    bool isAccessDenied() const noexcept { return m_positioningError == QGeoPositionInfoSource::AccessError; }

    // The answer of the location check.
    void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                    unsigned int requestId, bool succeeded, CWebServicesDataItem& reply) override;

public slots:
    void onError(QGeoPositionInfoSource::Error error);
    void onPositionUpdated(const QGeoPositionInfo& info);
    void onUpdateTimeout();

private:
    void acceptPosition(double latitude, double longitude);
    void checkLocation();
    void listenToRequestor(bool listen);
    // The listeners as they are now, for one walk.
    std::vector<IGeoLocationProcessorEvents*> listenersSnapshot() const { return m_listeners; }
    void tellError(const qal::base::CStringUtf8& message, bool accessDenied);

    RequestorLookup m_webApiRequestor;
    std::unique_ptr<IGeoPositionSources> m_sources;

    QGeoPositionInfoSource* m_source = nullptr;
    bool m_positioned = false;
    bool m_checked = false;
    bool m_canLogin = false;
    double m_latitude = 0;
    double m_longitude = 0;
    qal::base::CStringUtf8 m_region;
    qal::base::CStringUtf8 m_errorText;
    std::int32_t m_positioningError = QGeoPositionInfoSource::NoError;
    unsigned int m_checkRequestId = 0;
    bool m_stopPending = false;
    std::vector<IGeoLocationProcessorEvents*> m_listeners;
};

} // namespace Vivor::cc
