#include "core/app/UiIdiom.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <cmath>

namespace Vivor::cc {

namespace {

std::atomic<std::int32_t> s_uiIdiom{kIdiomUndetermined};

constexpr double kPhoneDiagonalInches = 6.99;

QScreen* primaryScreen()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    return QGuiApplication::primaryScreen();
}

std::int32_t idiomFromPrimaryScreen()
{
    const QScreen* screen = primaryScreen();
    // Without a screen to measure the client takes the larger layout.
    if (screen == nullptr)
        return kIdiomTablet;
    const QSize size = screen->size() * screen->devicePixelRatio();
    return idiomFromScreen(size.width(), size.height(), screen->physicalDotsPerInchX(),
                           screen->physicalDotsPerInchY());
}

} // namespace

std::int32_t getUiIdiom()
{
    std::int32_t idiom = s_uiIdiom.load();
    if (idiom != kIdiomUndetermined)
        return idiom;
    if (QCoreApplication::instance() != nullptr)
        idiom = idiomFromArguments(QCoreApplication::arguments());
    if (idiom == kIdiomUndetermined)
        idiom = idiomFromPrimaryScreen();
    s_uiIdiom.store(idiom);
    return idiom;
}

void setUiIdiom(std::int32_t idiom)
{
    s_uiIdiom.store(idiom);
}

bool isDesktopIdiom()
{
    return getUiIdiom() == kIdiomDesktop;
}

bool isTabletIdiom()
{
    return getUiIdiom() == kIdiomTablet;
}

bool isPhoneIdiom()
{
    return getUiIdiom() == kIdiomPhone;
}

std::int32_t idiomFromArguments(const QStringList& arguments)
{
    static const QString prefix = QStringLiteral("ui_idiom=");
    for (const QString& argument : arguments) {
        if (!argument.startsWith(prefix, Qt::CaseSensitive))
            continue;
        const QString value = argument.mid(prefix.size()).toLower();
        if (value == QLatin1String("phone") || value == QLatin1String("mobile"))
            return kIdiomPhone;
        if (value == QLatin1String("pad") || value == QLatin1String("tablet"))
            return kIdiomTablet;
        if (value == QLatin1String("desktop"))
            return kIdiomDesktop;
        return kIdiomUndetermined;
    }
    return kIdiomUndetermined;
}

std::int32_t idiomFromScreen(int widthPixels, int heightPixels, double dotsPerInchX, double dotsPerInchY)
{
    const double width = widthPixels / dotsPerInchX;
    const double height = heightPixels / dotsPerInchY;
    return std::sqrt(width * width + height * height) < kPhoneDiagonalInches ? kIdiomPhone : kIdiomTablet;
}

std::int32_t getPrimaryScreenOrientation()
{
    const QScreen* screen = primaryScreen();
    if (screen == nullptr)
        return 2;
    const Qt::ScreenOrientation orientation = screen->orientation();
    return orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation ? 1 : 2;
}

bool isScreenOrientationInverted()
{
    const QScreen* screen = primaryScreen();
    if (screen == nullptr)
        return false;
    const Qt::ScreenOrientation orientation = screen->orientation();
    return orientation == Qt::InvertedPortraitOrientation || orientation == Qt::InvertedLandscapeOrientation;
}

} // namespace Vivor::cc
