#include "scl/widgets/WidgetBanner.h"

#include "scl/webview/QtWebBannerWidget.h"

namespace Vivor::scl {

CWidgetBanner::CWidgetBanner() : CBannerImpl(wsWidgets) {}

CWidgetBanner::~CWidgetBanner() = default;

void CWidgetBanner::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID)
{
    create(parent, position, style, dlgCtrlID, CBannerWebHost::ViewMaker());
}

void CWidgetBanner::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                           CBannerWebHost::ViewMaker maker)
{
    SavedParams saved = destroyAndSaveParams(style);
    QWidget* parentWidget = nullptr;
    if (parent != nullptr && parent->isWindow())
        parentWidget = qobject_cast<QWidget*>(parent->qObject());
    auto* created = new QtWebBannerWidget(this, parentWidget, std::move(maker));
    created->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    postCreateControlAndRestoreParams(created, dlgCtrlID, saved);
    IBanner::create(parent, position, style, dlgCtrlID);
}

QtWebBannerWidget* CWidgetBanner::host() const
{
    return isWindow() ? qobject_cast<QtWebBannerWidget*>(qObject()) : nullptr;
}

bool CWidgetBanner::isPageLoaded() const
{
    if (!IBanner::isPageLoaded())
        return false;
    const QtWebBannerWidget* shown = host();
    return shown != nullptr && shown->isContentLoaded();
}

void CWidgetBanner::loadHtml(const qal::base::CStringUtf8& html, const qal::base::CStringUtf8& baseUrl)
{
    if (QtWebBannerWidget* shown = host())
        shown->loadHtml(html, baseUrl);
}

qal::base::CStringUtf8 CWidgetBanner::runJavaScript(const qal::base::CStringUtf8& script, bool async)
{
    QtWebBannerWidget* shown = host();
    return shown != nullptr ? shown->runJavaScript(script, async) : qal::base::CStringUtf8();
}

void CWidgetBanner::loadUrl(const qal::base::CStringUtf8& url)
{
    QtWebBannerWidget* shown = host();
    if (shown != nullptr && checkLocalUrl(url))
        shown->loadUrl(url);
}

void CWidgetBanner::takeSnapshot(CImage& image)
{
    if (QtWebBannerWidget* shown = host())
        shown->takeSnapshot(image);
}

void CWidgetBanner::pasteFromClipboard()
{
    if (QtWebBannerWidget* shown = host())
        shown->pasteFromClipboard();
}

QString CWidgetBanner::textColorStyleSheet() const
{
    return QString();
}

} // namespace Vivor::scl
