#pragma once

// Where the geolocation processor gets its position source: the platform's
// default source, else one of the available sources by name. The program
// uses the platform's own; tests hand in sources of their own.

#include <QStringList>

class QGeoPositionInfoSource;
class QObject;

namespace Vivor::cc {

class IGeoPositionSources
{
public:
    virtual ~IGeoPositionSources() = default;
    // The platform's default source made as a child of parent; null when there is none.
    virtual QGeoPositionInfoSource* createDefaultSource(QObject* parent) = 0;
    // The names of the sources that can be made.
    virtual QStringList availableSources() = 0;
    // The named source made as a child of parent; null when it cannot be made.
    virtual QGeoPositionInfoSource* createSource(const QString& name, QObject* parent) = 0;
};

// The sources of Qt Positioning's plugins.
class CPlatformGeoPositionSources : public IGeoPositionSources
{
public:
    QGeoPositionInfoSource* createDefaultSource(QObject* parent) override;
    QStringList availableSources() override;
    QGeoPositionInfoSource* createSource(const QString& name, QObject* parent) override;
};

} // namespace Vivor::cc
