#pragma once

// The widgets back end's banner: its Qt object is a QtWebBannerWidget that
// hosts Qt WebEngine views.

#include "scl/banner/BannerImpl.h"
#include "scl/webview/BannerWebHost.h"
#include "scl/widgets/WidgetControl.h"

namespace Vivor::scl {

class QtWebBannerWidget;

class CWidgetBanner : public CBannerImpl<CWidgetControl>
{
public:
    CWidgetBanner();
    ~CWidgetBanner() override;

    // Builds the web host under the parent in place of any earlier one;
    // tests may give the host other views.
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID) override;
    void create(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                CBannerWebHost::ViewMaker maker);

    // Also waits for the main view to report its content loaded.
    bool isPageLoaded() const override;
    void loadHtml(const qal::base::CStringUtf8& html, const qal::base::CStringUtf8& baseUrl) override;
    qal::base::CStringUtf8 runJavaScript(const qal::base::CStringUtf8& script, bool async) override;
    // Loads only what checkLocalUrl lets through.
    void loadUrl(const qal::base::CStringUtf8& url) override;
    void takeSnapshot(CImage& image) override;
    // Pages may read the clipboard only for this.
    void pasteFromClipboard() override;

    // No style sheet reaches the host.
    QString textColorStyleSheet() const override;

    QtWebBannerWidget* host() const;
};

} // namespace Vivor::scl
