#pragma once

// What a banner's web host does whatever shows its views: one main web view
// for the banner's page, pop-up views for pages that open windows (the
// newest on show), the navigation policy that turns "vivor://" addresses and
// the page script's "closewindow://" and "showcontextmenu://" addresses into
// banner commands, failed loads into the error page, and waits for script
// results. The host class adds showing and hiding.

#include "base/strings/StringUtf8.h"
#include "scl/webview/IBannerWebView.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace Vivor::scl {

class CImage;
class IBanner;

class CBannerWebHost : public IBannerWebViewClient
{
public:
    // A new view reporting to the client; popup tells a view made for a
    // page's window.
    using ViewMaker = std::function<IBannerWebView*(IBannerWebViewClient& client, bool popup)>;
    using BrowserOpener = std::function<void(const QUrl& url)>;

    // The script installed in every loaded page: closing the window and the
    // context menu become navigations the host understands.
    static const char* const pageScript;
    // Rounds of 20 ms a caller waits for a script result or a snapshot.
    static constexpr int scriptWaitRounds = 250;
    static constexpr int waitRoundMs = 20;

    CBannerWebHost(IBanner* banner, ViewMaker maker);
    virtual ~CBannerWebHost();

    CBannerWebHost(const CBannerWebHost&) = delete;
    CBannerWebHost& operator=(const CBannerWebHost&) = delete;

    // The host's own showing.
    virtual IBannerWebView* webView() const = 0;
    // False when the view is already on show.
    virtual bool setWebView(IBannerWebView* view) = 0;

    void loadUrl(const qal::base::CStringUtf8& url);
    void loadHtml(const qal::base::CStringUtf8& html, const qal::base::CStringUtf8& baseUrl);
    qal::base::CStringUtf8 runJavaScript(const qal::base::CStringUtf8& script, bool async);
    void pasteFromClipboard();
    void takeSnapshot(CImage& image);
    // The main view has finished loading its page.
    bool isContentLoaded() const;

    IBanner* banner() const { return m_banner; }
    IBannerWebView* mainView() const;
    int viewCount() const { return static_cast<int>(m_views.size()); }
    IBannerWebView* viewAt(int index) const { return m_views.at(static_cast<std::size_t>(index)).view; }
    // Links leave for the system browser through this; http, https and
    // mailto only.
    void setBrowserOpener(BrowserOpener opener) { m_openInBrowser = std::move(opener); }

    // IBannerWebViewClient.
    bool navigationRequested(IBannerWebView& view, const QUrl& url, BannerNavigation kind, bool mainFrame) override;
    IBannerWebView* newWindowRequested(IBannerWebView& opener, bool dialog) override;
    void loadStarted(IBannerWebView& view) override;
    void loadFinished(IBannerWebView& view, bool ok) override;
    void loadCancelled(IBannerWebView& view) override;
    void renderProcessTerminated(IBannerWebView& view) override;

protected:
    // Makes the main view and puts it on show; the host class calls it once
    // it can show views.
    void start();

private:
    struct CViewEntry
    {
        IBannerWebView* view = nullptr;
        bool wasNavigationRequest = false;
        bool wasOpenWindowRequested = false;
        bool wasSetHtmlTextRequested = false;
        bool wasReload = false;
        bool webContentLoaded = false;
        // webContentLoaded when the latest load started.
        bool contentLoadedBeforeStart = false;
        // The page on show is HTML text the client set.
        bool showsHtmlText = false;
        // A pop-up whose first address is still to be offered as an
        // "open-new-view" command: "window" or "dialog".
        qal::base::CStringUtf8 pendingNewWindowKind;
        // The page that opened this pop-up.
        QUrl openerUrl;
        bool openerShowsHtmlText = false;
    };

    CViewEntry* entryOf(const IBannerWebView& view);
    IBannerWebView* createWebView(bool popup);
    void setCurrentWebView(IBannerWebView* view);
    void closePopups();
    void closeWebView(IBannerWebView* view);
    // A fresh main view in place of the old one, which is returned for
    // disposal.
    IBannerWebView* replaceMainView(bool stopLoading);
    bool offerCommand(const qal::base::CStringUtf8& address, const QUrl& sourcePage, bool htmlText);
    void openInBrowser(const QUrl& url);
    bool waitFor(const std::shared_ptr<bool>& done, int rounds) const;

    IBanner* m_banner;
    ViewMaker m_maker;
    std::vector<CViewEntry> m_views;
    BrowserOpener m_openInBrowser;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Vivor::scl
