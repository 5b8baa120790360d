#include "scl/images/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>

namespace Vivor::scl {

namespace {

double s_overriddenRatio = 0.0;

int baseLength(double dotsPerInch)
{
    return static_cast<int>(static_cast<int>(dotsPerInch) * 1.5);
}

} // namespace

double screenPixelRatio()
{
    if (s_overriddenRatio > 0.0)
        return s_overriddenRatio;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return 1.0;
    return qGuiApp->devicePixelRatio();
}

bool isHighDensityScreen()
{
    return screenPixelRatio() > 1.9;
}

void overrideScreenPixelRatio(double ratio)
{
    s_overriddenRatio = ratio;
}

int defaultBaseWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? baseLength(screen->logicalDotsPerInchX()) : 0;
}

int defaultBaseHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? baseLength(screen->logicalDotsPerInchY()) : 0;
}

} // namespace Vivor::scl
