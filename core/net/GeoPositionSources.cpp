#include "core/net/GeoPositionSources.h"

#include <QGeoPositionInfoSource>

namespace Vivor::cc {

QGeoPositionInfoSource* CPlatformGeoPositionSources::createDefaultSource(QObject* parent)
{
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

QStringList CPlatformGeoPositionSources::availableSources()
{
    return QGeoPositionInfoSource::availableSources();
}

QGeoPositionInfoSource* CPlatformGeoPositionSources::createSource(const QString& name, QObject* parent)
{
    return QGeoPositionInfoSource::createSource(name, parent);
}

} // namespace Vivor::cc
