#pragma once

// Writes the Qt application's state changes (active, inactive, hidden,
// suspended) into the log.

#include <QObject>

namespace Vivor::cc {

class QtAppStateWatcher : public QObject
{
    Q_OBJECT

public:
    // Follows the Qt application object, which must exist (a QGuiApplication
    // or derived).
    QtAppStateWatcher();
    ~QtAppStateWatcher() override;

public slots:
    void applicationStateChangedSlot(Qt::ApplicationState state);
};

} // namespace Vivor::cc
