#include "scl/webview/QtWebBannerWidget.h"

#include "scl/webview/QtWebEngineBannerView.h"

#include <QResizeEvent>

namespace Vivor::scl {

namespace {

CBannerWebHost::ViewMaker webEngineViews(QWidget* host)
{
    return [host](IBannerWebViewClient& client, bool popup) -> IBannerWebView* {
        auto* view = new QtWebEngineBannerView(client, popup, host);
        view->hide();
        return view;
    };
}

} // namespace

QtWebBannerWidget::QtWebBannerWidget(IBanner* banner, QWidget* parent, ViewMaker maker)
    : QWidget(parent), CBannerWebHost(banner, maker ? std::move(maker) : webEngineViews(this))
{
    start();
}

QtWebBannerWidget::~QtWebBannerWidget() = default;

bool QtWebBannerWidget::setWebView(IBannerWebView* view)
{
    if (view == m_shown)
        return false;
    IBannerWebView* previous = m_shown;
    m_shown = view;
    if (QWidget* shown = view != nullptr ? view->widget() : nullptr) {
        shown->setGeometry(rect());
        shown->show();
        shown->raise();
    }
    if (previous != nullptr && previous->widget() != nullptr) {
        // A disposed view is hidden already and on its way out.
        bool listed = false;
        for (int i = 0; i < viewCount(); ++i)
            listed = listed || viewAt(i) == previous;
        if (listed)
            previous->widget()->hide();
    }
    return true;
}

void QtWebBannerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_shown != nullptr && m_shown->widget() != nullptr)
        m_shown->widget()->setGeometry(rect());
}

} // namespace Vivor::scl
