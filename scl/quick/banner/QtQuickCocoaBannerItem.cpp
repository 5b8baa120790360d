#include "scl/quick/banner/QtQuickCocoaBannerItem.h"

#include "scl/quick/banner/QtQuickWebEngineBannerView.h"

namespace Vivor::scl {

namespace {

CBannerWebHost::ViewMaker webEngineViews(QQuickItem* host)
{
    return [host](IBannerWebViewClient& client, bool popup) -> IBannerWebView* {
        QtQuickWebEngineBannerView* view = QtQuickWebEngineBannerView::create(client, popup, host);
        if (view->item() != nullptr)
            view->item()->setVisible(false);
        return view;
    };
}

QQuickItem* itemOf(IBannerWebView* view)
{
    auto* quick = dynamic_cast<QtQuickWebEngineBannerView*>(view);
    return quick != nullptr ? quick->item() : nullptr;
}

} // namespace

QtQuickCocoaBannerItem::QtQuickCocoaBannerItem(IBanner* banner, QQuickItem* parentItem, ViewMaker maker)
    : QQuickItem(parentItem), CBannerWebHost(banner, maker ? std::move(maker) : webEngineViews(this))
{
    setClip(true);
    start();
}

QtQuickCocoaBannerItem::~QtQuickCocoaBannerItem() = default;

bool QtQuickCocoaBannerItem::setWebView(IBannerWebView* view)
{
    if (view == m_shown)
        return false;
    IBannerWebView* previous = m_shown;
    m_shown = view;
    if (QQuickItem* shown = itemOf(view)) {
        shown->setVisible(true);
        if (QQuickItem* top = childItems().constLast(); top != shown)
            shown->stackAfter(top);
    }
    if (QQuickItem* hidden = itemOf(previous)) {
        // A disposed view is hidden already and on its way out.
        bool listed = false;
        for (int i = 0; i < viewCount(); ++i)
            listed = listed || viewAt(i) == previous;
        if (listed)
            hidden->setVisible(false);
    }
    return true;
}

} // namespace Vivor::scl
