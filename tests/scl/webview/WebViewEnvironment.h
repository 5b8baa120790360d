#pragma once

// The set-up of the web view tests: an X display (a private Xvfb when the
// machine has none, as on the headless test machines: Qt WebEngine does not
// draw on the offscreen platform), Qt WebEngine (its widget and QML views)
// without its sandbox and without the GPU, the Qt application and both back
// ends.

#include "scl/quick/QuickBackEnd.h"
#include "scl/quick/banner/QtQuickWebEngineBannerView.h"
#include "scl/webview/QtWebEngineBannerView.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "support/PrivateXvfb.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QCoreApplication>

#include <functional>

namespace webviewenvironment {

inline void ensureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    testsupport::ensureXDisplay();
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The quick banner's QML view as well as the widget one.
    Vivor::scl::initQuickWebEngine();
    static int argc = 1;
    static char name[] = "scl_webview_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    Vivor::scl::registerWidgetBackEnd();
    Vivor::scl::registerQuickBackEnd();
}

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    return testsupport::runEventsUntil(condition, timeoutMs);
}

inline void processPendingEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace webviewenvironment
