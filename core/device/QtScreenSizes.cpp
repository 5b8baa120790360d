#include "core/device/QtScreenSizes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>

namespace Vivor::cc {

using Vivor::cdm::CScreenSize;

namespace {

std::vector<CScreenSize> readScreens()
{
    std::vector<CScreenSize> sizes;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->size();
        sizes.push_back(CScreenSize{size.width(), size.height()});
    }
    return sizes;
}

} // namespace

std::vector<CScreenSize> CQtScreenSizesSource::screenSizes() const
{
    QGuiApplication* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        return {};
    if (QThread::currentThread() == application->thread())
        return readScreens();

    auto promise = std::make_shared<std::promise<std::vector<CScreenSize>>>();
    std::future<std::vector<CScreenSize>> answer = promise->get_future();
    QMetaObject::invokeMethod(
        application, [promise]() { promise->set_value(readScreens()); }, Qt::QueuedConnection);
    if (answer.wait_for(std::chrono::milliseconds(kScreensWaitMillis)) != std::future_status::ready)
        return {};
    try {
        return answer.get();
    } catch (const std::future_error&) {
        // The application went away before it read its screens.
        return {};
    }
}

} // namespace Vivor::cc
