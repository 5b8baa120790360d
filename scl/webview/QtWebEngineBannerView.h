#pragma once

// A banner's web view on Qt WebEngine: a transparent page (pop-ups draw
// their own background) whose navigations, new windows and loads are
// reported to the banner's web host.

#include "scl/webview/IBannerWebView.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace Vivor::scl {

// Makes the page-command schemes known to Qt WebEngine, so that pages can
// navigate to them and the host sees those navigations. Runs once, before
// the first web view; later calls do nothing.
void registerBannerUrlSchemes();

class QtBannerWebPage;

class QtWebEngineBannerView : public QWebEngineView, public IBannerWebView
{
    Q_OBJECT

public:
    QtWebEngineBannerView(IBannerWebViewClient& client, bool popup, QWidget* parent);
    ~QtWebEngineBannerView() override;

    void loadUrl(const QUrl& url) override;
    void loadHtml(const QString& html, const QUrl& baseUrl) override;
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override;
    void pasteFromClipboard() override;
    bool isLoading() const override { return m_loading; }
    void stop() override;
    void reload() override;
    QUrl url() const override;
    QImage snapshot() override;
    QWidget* widget() override { return this; }
    void dispose() override;

    IBannerWebViewClient& client() const { return m_client; }
    // A navigation the host refused: the load it ends is not a failure.
    void noteRefusedNavigation() { ++m_refusedNavigations; }

private:
    void onLoadStarted();
    void onLoadFinished(bool ok);

    IBannerWebViewClient& m_client;
    QtBannerWebPage* m_page;
    bool m_loading = false;
    bool m_disposed = false;
    int m_refusedNavigations = 0;
};

class QtBannerWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit QtBannerWebPage(QtWebEngineBannerView& view);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QtWebEngineBannerView& m_view;
};

} // namespace Vivor::scl
