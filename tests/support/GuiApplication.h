#pragma once

// The program's one Qt GUI application on the offscreen platform, for test
// programs whose code asks for screens.

#include <QCoreApplication>
#include <QGuiApplication>

namespace testsupport {

// Makes a QGuiApplication named after the program, unless an application
// exists already.
inline void ensureGuiApplication(const char* programName)
{
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    // Kept until the process ends: the offscreen platform leaks its screen
    // when the application object is destroyed.
    new QGuiApplication(argc, argv);
}

} // namespace testsupport
