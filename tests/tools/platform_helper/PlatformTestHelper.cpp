// platform_test_helper [from-loader]
//
// Environment: PLATFORM_HELPER_IDENTIFIER, the program identifier to test for
// (required), and the user's runtime folder XDG_RUNTIME_DIR.
//
// Runs the single-instance test. When another copy runs, prints
// "other <pid>", asks that copy to come to the front and ends with exit code 2.
// Otherwise prints "holding <pid>", shows a minimised window and prints
// "front" whenever the window is restored, until its standard input ends
// (exit code 0) or 60 seconds have passed (exit code 3).

#include "core/platform/SingleInstanceGuard.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const char* line, long long value = -1)
{
    if (value >= 0)
        std::printf("%s %lld\n", line, value);
    else
        std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Kept until the process ends (Qt keeps the pointer): Qt 5.15's offscreen
    // platform leaks its screen when the application object is destroyed.
    new QGuiApplication(argc, argv);
    const QByteArray identifier = qgetenv("PLATFORM_HELPER_IDENTIFIER");
    if (identifier.isEmpty()) {
        std::fprintf(stderr, "PLATFORM_HELPER_IDENTIFIER is not set\n");
        return 1;
    }

    Vivor::cc::CSingleInstanceGuard guard(identifier.constData());
    guard.check();
    if (guard.isOtherInstanceRunning()) {
        say("other", guard.otherProcessId());
        guard.activateOtherInstance();
        return 2;
    }

    QWindow window;
    window.resize(200, 100);
    window.showMinimized();
    QObject::connect(&window, &QWindow::windowStateChanged, [](Qt::WindowState state) {
        if (state != Qt::WindowMinimized)
            say("front");
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(0);
        }
    });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });

    say("holding", QCoreApplication::applicationPid());
    return QGuiApplication::exec();
}
