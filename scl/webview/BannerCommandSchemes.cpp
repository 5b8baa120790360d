#include "scl/webview/BannerCommandSchemes.h"

#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace Vivor::scl {

namespace {

class QtCommandSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

} // namespace

const std::array<const char*, 3>& bannerCommandSchemes()
{
    static const std::array<const char*, 3> schemes = {"vivor", "closewindow", "showcontextmenu"};
    return schemes;
}

QWebEngineUrlSchemeHandler* makeRefusingSchemeHandler(QObject* parent)
{
    return new QtCommandSchemeHandler(parent);
}

} // namespace Vivor::scl
