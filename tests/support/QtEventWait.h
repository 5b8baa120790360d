#pragma once

// What the Qt test programs share: the program's one Qt core application and
// a bounded wait that runs the calling thread's events.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace testsupport {

// Makes a QCoreApplication named after the program, unless one exists.
inline void ensureCoreApplication(const char* programName)
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    static QCoreApplication application(argc, argv);
}

// Runs the events until the condition holds or the time is up.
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

} // namespace testsupport
