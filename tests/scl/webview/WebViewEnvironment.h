#pragma once

// The set-up of the web view tests: an X display (a private Xvfb when the
// machine has none, as on the headless test machines: Qt WebEngine does not
// draw on the offscreen platform), Qt WebEngine without its sandbox and
// without the GPU, and the Qt application.

#include "scl/webview/QtWebEngineBannerView.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "support/QtEventWait.h"

#include <QApplication>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webviewenvironment {

// A private Xvfb that lives as long as the test program.
class CXvfb
{
public:
    ~CXvfb()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The display's number; -1 when Xvfb could not be started.
    int start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            return -1;
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        return number.empty() ? -1 : std::atoi(number.c_str());
    }

private:
    pid_t m_pid = -1;
};

inline void ensureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        static CXvfb s_xvfb;
        const int display = s_xvfb.start();
        if (display >= 0)
            qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Vivor::scl::registerBannerUrlSchemes();
    static int argc = 1;
    static char name[] = "scl_webview_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    Vivor::scl::registerWidgetBackEnd();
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
