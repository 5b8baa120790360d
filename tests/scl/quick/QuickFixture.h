#pragma once

// What the quick tests share: the application, a shown QQuickWindow that
// hosts the controls under test, event processing, mouse events, grabs of
// the host to an image, pixel sampling, and grabs kept as PNG files in the
// folder named by SCL_QUICK_GRAB_DIR (nothing when it is not set).
//
// The program runs on an X display (a private Xvfb when the machine has
// none; tests/support/PrivateXvfb.h) with Qt Quick's software scene graph
// (QT_QUICK_BACKEND=software), both set before the application is made. The
// offscreen platform is no choice: its backing store cannot be read back, so
// a window grab there comes back empty. On Xvfb a window grab shows text
// (through fontconfig and the shipped fonts) and the image providers' images
// as on a screen, without any OpenGL.
//
// The program's sanitizer hooks (leak suppressions for the QML engine, which
// lives until the end, and whole allocation stacks) are defined once, in
// QuickLeakSuppressions.cpp: add suppressions there, never a second hook.
// Each control gets a file of its own (QuickLabelTest.cpp, ...) with its
// helpers in a namespace named after the file, and each QML file of the
// module a row in QmlModuleTest.cpp.

#include "scl/quick/QuickBackEnd.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/QuickWindow.h"
#include "support/PrivateXvfb.h"
#include "support/ShippedFonts.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace quickfixture {

// The program's application on the offscreen platform with the software
// scene graph, the shipped fonts and the quick back end's factories.
inline void ensureQuickApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        testsupport::ensureXDisplay();
        qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "scl_quick_tests";
        static char* argv[] = {name, nullptr};
        // Kept until the process ends, as the program's would be.
        new QApplication(argc, argv);
    }
    testsupport::ensureShippedFonts("scl_quick_tests");
    Vivor::scl::registerQuickBackEnd();
}

inline void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the events until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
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

// Keeps the image as <name>.png in $SCL_QUICK_GRAB_DIR.
inline void keepGrab(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("SCL_QUICK_GRAB_DIR");
    if (folder.isEmpty())
        return;
    image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Red, green and blue each within the tolerance; alpha is not compared.
inline bool near(const QColor& a, const QColor& b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the rectangle pass the test.
inline int countPixels(const QImage& image, const QRect& rect, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    const QRect clipped = rect.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

// Pixels of the rectangle that differ from the colour by more than the
// tolerance: what was drawn over a plain background.
inline int countNotNear(const QImage& image, const QRect& rect, const QColor& background, int tolerance = 24)
{
    return countPixels(image, rect, [&](const QColor& c) { return !near(c, background, tolerance); });
}

// Sends a left-button mouse event at the point of the window (in its
// coordinates); the button is held for every event but its release.
inline void sendMouse(QQuickWindow* window, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A shown 400 x 300 QQuickWindow with a white background, and a quick window
// over it (not owning it) to pass as the parent of the controls under test.
class CQuickFixture : public testing::Test
{
protected:
    static void SetUpTestSuite() { ensureQuickApplication(); }

    void SetUp() override
    {
        m_host = std::make_unique<QQuickWindow>();
        m_host->setColor(Qt::white);
        m_host->resize(400, 300);
        m_host->show();
        ASSERT_TRUE(waitUntil([this] { return m_host->isExposed(); }));
        m_hostWindow = std::make_unique<Vivor::scl::CQuickWindow>(m_host.get(), false);
    }

    void TearDown() override
    {
        m_hostWindow.reset();
        m_host.reset();
        processEvents();
        // Values the test wrote into items it has deleted are held by the
        // engine's JavaScript heap until a collection, and that heap is
        // memory the leak checker does not scan.
        Vivor::scl::quickEngine()->collectGarbage();
    }

    // The host's contents as they are drawn now.
    QImage grabHost()
    {
        processEvents();
        return m_host->grabWindow();
    }

    QQuickItem* contentItem() const { return m_host->contentItem(); }

    std::unique_ptr<QQuickWindow> m_host;
    std::unique_ptr<Vivor::scl::CQuickWindow> m_hostWindow;
};

} // namespace quickfixture
