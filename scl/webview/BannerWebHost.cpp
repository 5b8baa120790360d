#include "scl/webview/BannerWebHost.h"

#include "config/common/QtText.h"
#include "core/app/WebPageUrl.h"
#include "core/common/DesktopHelpers.h"
#include "game/text/StringBundle.h"
#include "scl/banner/IBanner.h"
#include "scl/banner/IBannerEvents.h"
#include "scl/images/Image.h"

#include <QCoreApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vivor::scl {

using qal::base::CStringUtf8;

const char* const CBannerWebHost::pageScript =
    "function sclInitWebView() { window.close = function () { window.location.assign( \"closewindow://this\" ); }; "
    "document.body.oncontextmenu = function( event ) {event.preventDefault(); window.location.assign( "
    "\"showcontextmenu://this/\" + event.clientX + \"/\" + event.clientY ); }; return \"OK!\"; } sclInitWebView();";

namespace {

// A text that is a key of the default strings is replaced by its text.
QString bundleText(const CStringUtf8& text)
{
    const CStringBundle& bundle = defaultStringBundle();
    return toQString(bundle.hasText(text) ? bundle.getText(text) : text);
}

// The characters a URL query keeps as they are; every other one is
// percent-encoded.
QByteArray queryEncoded(const QUrl& url)
{
    return QUrl::toPercentEncoding(url.toString(QUrl::FullyEncoded), QByteArrayLiteral("!$&'()*+,;=:@/?"));
}

// The parts of a "showcontextmenu://this/x/y" address, empty ones dropped.
QStringList addressParts(const QUrl& url)
{
    QStringList parts;
    for (const QString& part : url.toString().split(QLatin1Char('/'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

} // namespace

CBannerWebHost::CBannerWebHost(IBanner* banner, ViewMaker maker)
    : m_banner(banner), m_maker(std::move(maker)),
      m_openInBrowser([](const QUrl& url) { common::openUrlInBrowser(url); })
{
}

CBannerWebHost::~CBannerWebHost()
{
    m_alive.reset();
    for (CViewEntry& entry : m_views)
        entry.view->dispose();
    m_views.clear();
}

void CBannerWebHost::start()
{
    setCurrentWebView(createWebView(false));
}

IBannerWebView* CBannerWebHost::mainView() const
{
    return m_views.empty() ? nullptr : m_views.front().view;
}

CBannerWebHost::CViewEntry* CBannerWebHost::entryOf(const IBannerWebView& view)
{
    auto found = std::find_if(m_views.begin(), m_views.end(),
                              [&view](const CViewEntry& entry) { return entry.view == &view; });
    return found == m_views.end() ? nullptr : &*found;
}

IBannerWebView* CBannerWebHost::createWebView(bool popup)
{
    IBannerWebView* view = m_maker(*this, popup);
    CViewEntry entry;
    entry.view = view;
    m_views.push_back(entry);
    return view;
}

void CBannerWebHost::setCurrentWebView(IBannerWebView* view)
{
    setWebView(view);
}

void CBannerWebHost::closePopups()
{
    while (m_views.size() > 1) {
        IBannerWebView* view = m_views.back().view;
        m_views.pop_back();
        view->dispose();
    }
    if (!m_views.empty() && webView() != m_views.front().view)
        setCurrentWebView(m_views.front().view);
}

void CBannerWebHost::closeWebView(IBannerWebView* view)
{
    auto found = std::find_if(m_views.begin(), m_views.end(),
                              [view](const CViewEntry& entry) { return entry.view == view; });
    if (found == m_views.end())
        return;
    const bool wasShown = webView() == view;
    m_views.erase(found);
    view->dispose();
    if (wasShown)
        setCurrentWebView(mainView());
}

IBannerWebView* CBannerWebHost::replaceMainView(bool stopLoading)
{
    IBannerWebView* old = m_views.front().view;
    if (stopLoading && old->isLoading())
        old->stop();
    m_views.erase(m_views.begin());
    IBannerWebView* fresh = m_maker(*this, false);
    CViewEntry entry;
    entry.view = fresh;
    m_views.insert(m_views.begin(), entry);
    setCurrentWebView(fresh);
    return old;
}

void CBannerWebHost::loadHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    closePopups();
    if (m_views.empty())
        return;
    IBannerWebView* old = nullptr;
    if (m_views.front().wasNavigationRequest || m_views.front().view->isLoading())
        old = replaceMainView(true);
    CViewEntry& main = m_views.front();
    main.wasReload = false;
    main.wasSetHtmlTextRequested = true;
    main.view->loadHtml(bundleText(html), QUrl(bundleText(baseUrl)));
    if (old != nullptr)
        old->dispose();
}

void CBannerWebHost::loadUrl(const CStringUtf8& url)
{
    closePopups();
    if (m_views.empty())
        return;
    IBannerWebView* old = nullptr;
    if (m_views.front().wasNavigationRequest)
        old = replaceMainView(false);
    CViewEntry& main = m_views.front();
    main.wasReload = false;
    main.wasSetHtmlTextRequested = false;
    main.view->loadUrl(QUrl(toQString(url)));
    if (old != nullptr)
        old->dispose();
}

bool CBannerWebHost::waitFor(const std::shared_ptr<bool>& done, int rounds) const
{
    const std::weak_ptr<bool> alive = m_alive;
    for (int round = 0; round < rounds && !*done && !alive.expired(); ++round) {
        QCoreApplication::processEvents();
        if (*done || alive.expired())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(waitRoundMs));
    }
    return *done;
}

CStringUtf8 CBannerWebHost::runJavaScript(const CStringUtf8& script, bool async)
{
    IBannerWebView* view = mainView();
    if (view == nullptr)
        return CStringUtf8();
    if (async) {
        view->runJavaScript(bundleText(script), [](const QVariant&) {});
        return CStringUtf8();
    }
    // Shared with the completion, which may come after the caller gave up.
    auto done = std::make_shared<bool>(false);
    auto result = std::make_shared<QString>();
    view->runJavaScript(bundleText(script), [done, result](const QVariant& value) {
        if (value.type() == QVariant::String)
            *result = value.toString();
        *done = true;
    });
    if (!waitFor(done, scriptWaitRounds))
        return CStringUtf8();
    return fromQString(*result);
}

void CBannerWebHost::pasteFromClipboard()
{
    if (IBannerWebView* view = mainView())
        view->pasteFromClipboard();
}

void CBannerWebHost::takeSnapshot(CImage& image)
{
    IBannerWebView* view = mainView();
    if (view == nullptr)
        return;
    const QImage picture = view->snapshot();
    if (!picture.isNull())
        image.setPixmap(QPixmap::fromImage(picture));
}

bool CBannerWebHost::isContentLoaded() const
{
    return !m_views.empty() && m_views.front().webContentLoaded;
}

void CBannerWebHost::openInBrowser(const QUrl& url)
{
    // Anything but a web or mail link could start a local program.
    if (!cc::isBrowserLink(url) || !m_openInBrowser)
        return;
    m_openInBrowser(url);
}

bool CBannerWebHost::offerCommand(const CStringUtf8& address, const QUrl& sourcePage, bool htmlText)
{
    m_banner->setCommandSource(sourcePage, htmlText);
    const std::weak_ptr<bool> alive = m_alive;
    const bool taken = m_banner->handleCustomUrl(address);
    // A listener may have destroyed the banner and this host meanwhile.
    if (!alive.expired())
        m_banner->clearCommandSource();
    return taken;
}

bool CBannerWebHost::navigationRequested(IBannerWebView& view, const QUrl& url, BannerNavigation kind,
                                         bool mainFrame)
{
    CViewEntry* entry = entryOf(view);
    if (entry == nullptr)
        return false;
    const std::weak_ptr<bool> alive = m_alive;
    const QUrl sourcePage = view.url();
    const bool sourceIsHtml = entry->showsHtmlText;

    // The first address of a pop-up is first offered as a new view.
    if (!entry->pendingNewWindowKind.empty()) {
        CStringUtf8 kind = entry->pendingNewWindowKind;
        entry->pendingNewWindowKind = CStringUtf8();
        if (!url.isEmpty() && url.scheme().toLower() != QLatin1String("vivor")) {
            CStringUtf8 command("vivor://open-new-view/");
            command.append(kind);
            command.append("/");
            command.append(queryEncoded(url).constData());
            const QUrl opener = entry->openerUrl;
            const bool openerHtml = entry->openerShowsHtmlText;
            if (offerCommand(command, opener, openerHtml)) {
                if (!alive.expired())
                    closeWebView(&view);
                return false;
            }
            if (alive.expired())
                return false;
            entry = entryOf(view);
            if (entry == nullptr)
                return false;
        }
    }

    entry->wasNavigationRequest = true;
    if (entry->wasSetHtmlTextRequested) {
        entry->wasSetHtmlTextRequested = false;
        entry->showsHtmlText = true;
        if (m_banner->isNavigationEnabled())
            setCurrentWebView(&view);
        return true;
    }
    const bool openedForWindow = entry->wasOpenWindowRequested;
    entry->wasOpenWindowRequested = false;

    IBannerEvents* events = m_banner->events();
    const QString scheme = url.scheme().toLower();
    if (events != nullptr) {
        if (scheme == QLatin1String("closewindow")) {
            if (m_views.size() < 2)
                events->webViewCloseRequested(m_banner);
            else
                closeWebView(&view);
            return false;
        }
        if (scheme == QLatin1String("showcontextmenu")) {
            const QStringList parts = addressParts(url);
            if (parts.size() == 4) {
                bool xOk = false;
                bool yOk = false;
                const int x = parts.at(2).toInt(&xOk, 10);
                const int y = parts.at(3).toInt(&yOk, 10);
                if (xOk && yOk)
                    events->webViewContextMenuRequested(m_banner, CPoint(x, y));
            }
            return false;
        }
    }

    const CStringUtf8 address = fromQString(url.toString(QUrl::FullyEncoded));
    if (m_banner->url().empty() || offerCommand(address, sourcePage, sourceIsHtml)) {
        if (alive.expired())
            return false;
        const bool shown = webView() == &view;
        if (!shown || openedForWindow)
            closeWebView(&view);
        return false;
    }
    if (alive.expired())
        return false;
    if (openedForWindow) {
        openInBrowser(url);
        closeWebView(&view);
        return false;
    }
    if (m_banner->isNavigationEnabled()) {
        setCurrentWebView(&view);
        if (mainFrame)
            entryOf(view)->showsHtmlText = false;
        return true;
    }
    if (kind == BannerNavigation::Link) {
        openInBrowser(url);
        return false;
    }
    if (mainFrame)
        entry->showsHtmlText = false;
    return true;
}

IBannerWebView* CBannerWebHost::newWindowRequested(IBannerWebView& opener, bool dialog)
{
    CViewEntry* openerEntry = entryOf(opener);
    if (openerEntry == nullptr)
        return nullptr;
    const bool offerAsCommand = openerEntry->wasNavigationRequest;
    openerEntry->wasNavigationRequest = true;
    const QUrl openerUrl = opener.url();
    const bool openerHtml = openerEntry->showsHtmlText;
    IBannerWebView* popup = createWebView(true);
    CViewEntry& entry = m_views.back();
    entry.wasOpenWindowRequested = !m_banner->isNavigationEnabled();
    if (offerAsCommand)
        entry.pendingNewWindowKind = dialog ? "dialog" : "window";
    entry.openerUrl = openerUrl;
    entry.openerShowsHtmlText = openerHtml;
    return popup;
}

void CBannerWebHost::loadStarted(IBannerWebView& view)
{
    if (CViewEntry* entry = entryOf(view)) {
        entry->wasNavigationRequest = true;
        entry->contentLoadedBeforeStart = entry->webContentLoaded;
        entry->webContentLoaded = false;
    }
}

void CBannerWebHost::loadCancelled(IBannerWebView& view)
{
    if (CViewEntry* entry = entryOf(view))
        entry->webContentLoaded = entry->contentLoadedBeforeStart;
}

void CBannerWebHost::loadFinished(IBannerWebView& view, bool ok)
{
    CViewEntry* entry = entryOf(view);
    if (entry == nullptr)
        return;
    if (ok) {
        view.runJavaScript(QString::fromUtf8(pageScript), [](const QVariant&) {});
        entry->webContentLoaded = true;
        return;
    }
    if (!m_banner->isErrorPageShown())
        m_banner->showErrorPage();
}

void CBannerWebHost::renderProcessTerminated(IBannerWebView& view)
{
    CViewEntry* entry = entryOf(view);
    if (entry == nullptr || entry->wasReload)
        return;
    entry->wasReload = true;
    view.reload();
}

} // namespace Vivor::scl
