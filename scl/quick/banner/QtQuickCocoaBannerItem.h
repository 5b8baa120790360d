#pragma once

// The item a quick banner is bound to: it hosts the banner's web views
// (Qt WebEngine's QML view unless a maker is given), the one on show
// filling it, and carries out the banner's page operations through the
// banner's web host.

#include "scl/webview/BannerWebHost.h"

#include <QQuickItem>

namespace Vivor::scl {

class QtQuickCocoaBannerItem : public QQuickItem, public CBannerWebHost
{
    Q_OBJECT

public:
    QtQuickCocoaBannerItem(IBanner* banner, QQuickItem* parentItem, ViewMaker maker = ViewMaker());
    ~QtQuickCocoaBannerItem() override;

    IBannerWebView* webView() const override { return m_shown; }
    bool setWebView(IBannerWebView* view) override;

private:
    IBannerWebView* m_shown = nullptr;
};

} // namespace Vivor::scl
