#include "core/common/DesktopHelpers.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <thread>

namespace Vivor::common {

using qal::base::CStringUtf8;

void openUrlInBrowser(const CStringUtf8& url)
{
    openUrlInBrowser(QUrl(QString::fromUtf8(url.c_str(), static_cast<int>(url.size())), QUrl::TolerantMode));
}

void openUrlInBrowser(const QUrl& url)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QDesktopServices::openUrl(url);
    std::this_thread::sleep_for(std::chrono::microseconds(1000000));
    QGuiApplication::restoreOverrideCursor();
}

namespace {

// The screen the object is shown on, or null when that cannot be told.
QScreen* ownerScreen(const QObject* owner)
{
    if (owner == nullptr)
        return nullptr;
    if (QScreen* screen = owner->property("ownerScreen").value<QScreen*>())
        return screen;
    if (const auto* window = qobject_cast<const QQuickWindow*>(owner))
        return window->screen();
    if (const auto* item = qobject_cast<const QQuickItem*>(owner))
        return item->window() != nullptr ? item->window()->screen() : nullptr;
    if (const auto* widget = qobject_cast<const QWidget*>(owner)) {
        const QWindow* handle = widget->window()->windowHandle();
        return handle != nullptr ? handle->screen() : nullptr;
    }
    return nullptr;
}

} // namespace

QSize ownerScreenSize(const QObject* owner)
{
    QScreen* screen = ownerScreen(owner);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}

} // namespace Vivor::common
