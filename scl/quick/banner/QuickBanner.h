#pragma once

// The Qt Quick back end's banner: its Qt object is a QtQuickCocoaBannerItem
// that hosts Qt WebEngine's QML views under the parent window's item, with
// the same page-command rules as the widget banner.

#include "scl/banner/BannerImpl.h"
#include "scl/quick/QuickControl.h"
#include "scl/webview/BannerWebHost.h"

namespace Vivor::scl {

class QtQuickCocoaBannerItem;

class CQuickBanner : public CBannerImpl<CQuickControl>
{
public:
    CQuickBanner();
    ~CQuickBanner() override;

    // Builds the banner's item under the parent in place of any earlier
    // one; tests may give the host other views.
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
    void pasteFromClipboard() override;

    QtQuickCocoaBannerItem* host() const;
};

} // namespace Vivor::scl
