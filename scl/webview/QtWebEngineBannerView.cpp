#include "scl/webview/QtWebEngineBannerView.h"

#include "scl/webview/BannerCommandSchemes.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace Vivor::scl {

namespace {

void installCommandSchemeHandler()
{
    static bool s_installed = false;
    if (s_installed)
        return;
    s_installed = true;
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    QWebEngineUrlSchemeHandler* handler = makeRefusingSchemeHandler(profile);
    for (const char* scheme : bannerCommandSchemes())
        profile->installUrlSchemeHandler(scheme, handler);
}

BannerNavigation navigationKind(QWebEnginePage::NavigationType type)
{
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return BannerNavigation::Link;
    case QWebEnginePage::NavigationTypeTyped:
        return BannerNavigation::Typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return BannerNavigation::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return BannerNavigation::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return BannerNavigation::Reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return BannerNavigation::Redirect;
    default:
        return BannerNavigation::Other;
    }
}

} // namespace

void registerBannerUrlSchemes()
{
    static bool s_registered = false;
    if (s_registered)
        return;
    s_registered = true;
    for (const char* name : bannerCommandSchemes()) {
        QWebEngineUrlScheme scheme(name);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

QtWebEngineBannerView::QtWebEngineBannerView(IBannerWebViewClient& client, bool popup, QWidget* parent)
    : QWebEngineView(parent), m_client(client)
{
    registerBannerUrlSchemes();
    installCommandSchemeHandler();
    m_page = new QtBannerWebPage(*this);
    setPage(m_page);
    QWebEngineSettings* settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    // The banner's page lies on the form; a pop-up page draws its own
    // background.
    m_page->setBackgroundColor(popup ? QColor(Qt::white) : QColor(Qt::transparent));
    connect(this, &QWebEngineView::loadStarted, this, &QtWebEngineBannerView::onLoadStarted);
    connect(this, &QWebEngineView::loadFinished, this, &QtWebEngineBannerView::onLoadFinished);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                if (!m_disposed)
                    m_client.renderProcessTerminated(*this);
            });
}

QtWebEngineBannerView::~QtWebEngineBannerView()
{
    m_disposed = true;
}

void QtWebEngineBannerView::loadUrl(const QUrl& url)
{
    m_loading = true;
    load(url);
}

void QtWebEngineBannerView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    m_loading = true;
    setHtml(html, baseUrl);
}

void QtWebEngineBannerView::runJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    m_page->runJavaScript(script, [done = std::move(done)](const QVariant& result) { done(result); });
}

void QtWebEngineBannerView::pasteFromClipboard()
{
    // Pages may paste only when the client asks for it.
    QWebEngineSettings* settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
    QPointer<QtBannerWebPage> page = m_page;
    m_page->runJavaScript(QStringLiteral("document.execCommand( \"paste\" );"), [page](const QVariant&) {
        if (page.isNull())
            return;
        page->settings()->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
        page->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    });
}

void QtWebEngineBannerView::stop()
{
    QWebEngineView::stop();
}

void QtWebEngineBannerView::reload()
{
    QWebEngineView::reload();
}

QUrl QtWebEngineBannerView::url() const
{
    return QWebEngineView::url();
}

QImage QtWebEngineBannerView::snapshot()
{
    if (width() <= 0 || height() <= 0)
        return QImage();
    return grab().toImage();
}

void QtWebEngineBannerView::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    hide();
    deleteLater();
}

void QtWebEngineBannerView::onLoadStarted()
{
    m_loading = true;
    if (!m_disposed)
        m_client.loadStarted(*this);
}

void QtWebEngineBannerView::onLoadFinished(bool ok)
{
    m_loading = false;
    if (!ok && m_refusedNavigations > 0) {
        --m_refusedNavigations;
        if (!m_disposed)
            m_client.loadCancelled(*this);
        return;
    }
    if (ok)
        m_refusedNavigations = 0;
    if (!m_disposed)
        m_client.loadFinished(*this, ok);
}

QtBannerWebPage::QtBannerWebPage(QtWebEngineBannerView& view) : QWebEnginePage(&view), m_view(view) {}

bool QtBannerWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    QPointer<QtWebEngineBannerView> view = &m_view;
    const bool accepted = m_view.client().navigationRequested(m_view, url, navigationKind(type), isMainFrame);
    if (!accepted && !view.isNull() && isMainFrame)
        view->noteRefusedNavigation();
    return accepted;
}

QWebEnginePage* QtBannerWebPage::createWindow(WebWindowType type)
{
    IBannerWebView* created = m_view.client().newWindowRequested(m_view, type == QWebEnginePage::WebDialog);
    auto* popup = dynamic_cast<QtWebEngineBannerView*>(created);
    return popup != nullptr ? popup->page() : nullptr;
}

} // namespace Vivor::scl
