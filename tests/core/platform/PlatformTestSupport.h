#pragma once

// What the platform services' tests share: the Qt application object, scoped
// environment variables, bounded waits and small file helpers.

#include "base/strings/StringUtf8.h"
#include "config/common/QtText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>

namespace platformtest {

// The application object is made once and kept until the process ends (Qt
// keeps the pointer): Qt 5.15's offscreen platform leaks its screen when it is
// destroyed.
inline void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "core_platform_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QGuiApplication(argc, argv);
}

// Sets (or unsets, with nullopt) an environment variable for the scope.
class CScopedEnv
{
public:
    CScopedEnv(const char* name, const std::optional<QByteArray>& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~CScopedEnv()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    CScopedEnv(const CScopedEnv&) = delete;
    CScopedEnv& operator=(const CScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Runs the event loop until the condition holds or the time is up; returns
// the condition's last value.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using Vivor::fromQString;
using Vivor::toQString;

} // namespace platformtest
