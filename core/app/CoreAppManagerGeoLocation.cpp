// The manager as a listener of the geolocation processor: positions go to the
// data model and, as often as the configuration allows, to the game server.
#include "core/app/CoreAppManager.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"

#include <cstdint>

namespace Vivor::cc {

namespace {

// The program clock's current time.
QDateTime currentUtcTime()
{
    const qal::base::CStringUtf8 now = qal::base::currentTimeString();
    QDateTime time = QDateTime::fromString(QString::fromUtf8(now.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

} // namespace

void CCoreAppManager::geoLocationUpdated(CGeoLocationProcessor* /*processor*/, double latitude, double longitude)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_useGeoLocationReporting || !m_dataModel)
        return;
    m_dataModel->setGeoPosition(latitude, longitude);

    const std::int64_t interval = configuration.m_geoLocationReportingIntervalSeconds;
    if (interval != 0) {
        const QDateTime now = currentUtcTime();
        if (m_lastGeoLocationSent.isValid() && m_lastGeoLocationSent.secsTo(now) < interval)
            return;
        m_lastGeoLocationSent = now;
    }
    m_dataModel->sendDeviceLocation();
}

} // namespace Vivor::cc
