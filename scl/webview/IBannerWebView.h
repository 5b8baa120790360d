#pragma once

// One web view of a banner, as the banner's web host drives it, and what the
// view reports back to the host. The widgets back end's views are Qt
// WebEngine views; tests drive the host with views of their own.

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace Vivor::scl {

// How a navigation came about; a followed link is the one the host sends to
// the browser while navigation inside the banner is off.
enum class BannerNavigation { Link, Typed, FormSubmitted, BackForward, Reload, Redirect, Other };

class IBannerWebView
{
public:
    virtual ~IBannerWebView() = default;

    virtual void loadUrl(const QUrl& url) = 0;
    virtual void loadHtml(const QString& html, const QUrl& baseUrl) = 0;
    // The result comes to done later, on the GUI thread.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // The clipboard's text pasted into the page's focused field.
    virtual void pasteFromClipboard() = 0;
    virtual bool isLoading() const = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    // The address of the page on show.
    virtual QUrl url() const = 0;
    // A picture of the page as shown; null when none can be taken.
    virtual QImage snapshot() = 0;
    // The widget to show, if any.
    virtual QWidget* widget() = 0;
    // Hides the view and deletes it once the event loop is back: a view may
    // be dropped from inside one of its own reports.
    virtual void dispose() = 0;
};

class IBannerWebViewClient
{
public:
    // True to let the navigation go on.
    virtual bool navigationRequested(IBannerWebView& view, const QUrl& url, BannerNavigation kind,
                                     bool mainFrame) = 0;
    // The page opens a window (a dialog when it asked for one); the new
    // view, or none to refuse.
    virtual IBannerWebView* newWindowRequested(IBannerWebView& opener, bool dialog) = 0;
    virtual void loadStarted(IBannerWebView& view) = 0;
    // A load ended; a navigation the host refused ends in loadCancelled
    // instead, and the page on show stays.
    virtual void loadFinished(IBannerWebView& view, bool ok) = 0;
    virtual void loadCancelled(IBannerWebView& view) = 0;
    virtual void renderProcessTerminated(IBannerWebView& view) = 0;

protected:
    ~IBannerWebViewClient() = default;
};

} // namespace Vivor::scl
