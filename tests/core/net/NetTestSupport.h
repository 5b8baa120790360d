#pragma once

// What the HTTP tests share: the program's Qt application, a bounded wait
// that runs the GUI thread's events, and the test web server.

#include "support/TestWebServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace nettest {

// The program's one Qt application, made by the first test that needs it.
inline void ensureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "core_net_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Runs the GUI thread's events until the condition holds or the time is up.
inline bool runEventsUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace nettest
