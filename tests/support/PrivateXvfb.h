#pragma once

// An X display for test programs whose windows must really draw (Qt
// WebEngine views, Qt Quick window grabs): the machine's own display when
// DISPLAY is set, else a private Xvfb started once and stopped when the
// program ends. Call before the Qt application is made.

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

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

// Puts the program on the xcb platform, on a private Xvfb when the machine
// has no display.
inline void ensureXDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        static CXvfb s_xvfb;
        const int display = s_xvfb.start();
        if (display >= 0)
            qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace testsupport
