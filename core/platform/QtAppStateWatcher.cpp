#include "core/platform/QtAppStateWatcher.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"

#include <QGuiApplication>

namespace Vivor::cc {

namespace {

qal::base::logging::CLogger s_logger("CC.AppStateWatcher");

} // namespace

QtAppStateWatcher::QtAppStateWatcher()
{
    connect(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), &QGuiApplication::applicationStateChanged,
            this, &QtAppStateWatcher::applicationStateChangedSlot);
}

QtAppStateWatcher::~QtAppStateWatcher()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        disconnect(application, nullptr, this, nullptr);
}

void QtAppStateWatcher::applicationStateChangedSlot(Qt::ApplicationState state)
{
    QAL_LOG_INFO(s_logger, qal::base::formatText("Application state changed: %1", static_cast<int>(state)));
}

} // namespace Vivor::cc
