#pragma once

// The widget a widget banner is bound to: it hosts the banner's web views,
// the one on show filling it.

#include "scl/webview/BannerWebHost.h"

#include <QWidget>

namespace Vivor::scl {

class QtWebBannerWidget : public QWidget, public CBannerWebHost
{
    Q_OBJECT

public:
    // The views are Qt WebEngine views unless a maker is given.
    QtWebBannerWidget(IBanner* banner, QWidget* parent, ViewMaker maker = ViewMaker());
    ~QtWebBannerWidget() override;

    IBannerWebView* webView() const override { return m_shown; }
    bool setWebView(IBannerWebView* view) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    IBannerWebView* m_shown = nullptr;
};

} // namespace Vivor::scl
