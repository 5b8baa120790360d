#include "scl/quick/banner/QuickBanner.h"

#include "scl/quick/banner/QtQuickCocoaBannerItem.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Vivor::scl {

CQuickBanner::CQuickBanner() : CBannerImpl(wsQuick) {}

CQuickBanner::~CQuickBanner() = default;

void CQuickBanner::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID)
{
    create(parent, position, style, dlgCtrlID, CBannerWebHost::ViewMaker());
}

void CQuickBanner::create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                          CBannerWebHost::ViewMaker maker)
{
    SavedParams saved = destroyAndSaveParams(style);
    QQuickItem* parentItem = nullptr;
    if (parent != nullptr && parent->isWindow()) {
        if (auto* window = qobject_cast<QQuickWindow*>(parent->qObject()))
            parentItem = window->contentItem();
        else
            parentItem = qobject_cast<QQuickItem*>(parent->qObject());
    }
    auto* created = new QtQuickCocoaBannerItem(this, parentItem, std::move(maker));
    postCreateControlAndRestoreParams(created, dlgCtrlID, saved);
    if (isWindow())
        IBanner::create(parent, position, style, dlgCtrlID);
}

QtQuickCocoaBannerItem* CQuickBanner::host() const
{
    return isWindow() ? qobject_cast<QtQuickCocoaBannerItem*>(qObject()) : nullptr;
}

bool CQuickBanner::isPageLoaded() const
{
    if (!IBanner::isPageLoaded())
        return false;
    const QtQuickCocoaBannerItem* shown = host();
    return shown != nullptr && shown->isContentLoaded();
}

void CQuickBanner::loadHtml(const qal::base::CStringUtf8& html, const qal::base::CStringUtf8& baseUrl)
{
    if (QtQuickCocoaBannerItem* shown = host())
        shown->loadHtml(html, baseUrl);
}

qal::base::CStringUtf8 CQuickBanner::runJavaScript(const qal::base::CStringUtf8& script, bool async)
{
    QtQuickCocoaBannerItem* shown = host();
    return shown != nullptr ? shown->runJavaScript(script, async) : qal::base::CStringUtf8();
}

void CQuickBanner::loadUrl(const qal::base::CStringUtf8& url)
{
    QtQuickCocoaBannerItem* shown = host();
    if (shown != nullptr && checkLocalUrl(url))
        shown->loadUrl(url);
}

void CQuickBanner::takeSnapshot(CImage& image)
{
    if (QtQuickCocoaBannerItem* shown = host())
        shown->takeSnapshot(image);
}

void CQuickBanner::pasteFromClipboard()
{
    if (QtQuickCocoaBannerItem* shown = host())
        shown->pasteFromClipboard();
}

} // namespace Vivor::scl
