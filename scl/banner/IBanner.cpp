#include "scl/banner/IBanner.h"

#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"
#include "core/app/WebPageUrl.h"
#include "scl/banner/IBannerEvents.h"
#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

#include <QByteArray>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace Vivor::scl {

using qal::base::CStringUtf8;

namespace {

const char* const commandPrefix = "vivor://";
const char* const notFoundHead =
    "<html><head/><body style = \"background: #000; color: #fff; margin: 0px; width: 100%; height: 100%; "
    "font-family: arial; font-size: 12px;\"><table width = \"100%\" height = \"100%\"><tr><td align = "
    "\"center\">404 Not found. Press ESC to close this window";
const char* const notFoundTail = "</td></tr></table></body></html>";

// Page timer intervals in milliseconds.
constexpr int fallbackDelayMs = 60000;
constexpr int pendingOverDefaultPageMs = 500;
constexpr int reloadDelayMs = 2000;
constexpr int firstLoadDelayMs = 100;

IBannerEvents* s_globalEvents = nullptr;

struct CTrustedSources
{
    std::vector<CStringUtf8> ownHosts;
    std::vector<CStringUtf8> configuredHosts;
};

CTrustedSources& trustedSources()
{
    static CTrustedSources s_sources;
    return s_sources;
}

QString lowerHost(const CStringUtf8& address)
{
    return QUrl(toQString(address), QUrl::TolerantMode).host(QUrl::FullyDecoded).toLower();
}

bool isCommandScheme(const CStringUtf8& scheme)
{
    return !scheme.empty() && CStringUtf8(commandPrefix).startsWith(scheme);
}

// The text as a JavaScript string literal: JSON's escapes, and the two line
// separators that older script engines do not take inside a literal.
QString scriptStringLiteral(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

// The command's name, without the text it carries: copied text and page
// addresses travel in the path and the query and stay out of the log.
QString commandName(const CStringUtf8& command)
{
    const QString text = toQString(command);
    const int end = text.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    return end < 0 ? text : text.left(end);
}

QString clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text() : QString();
}

// Runs a step on the banner on the next pass of the event loop, when the
// banner is still there.
void runLater(IBanner* banner, std::function<void(IBanner&)> step)
{
    IWindow* window = dynamic_cast<IWindow*>(banner);
    if (window == nullptr || !window->isWindow())
        return;
    QPointer<QObject> guard = window->qObject();
    QTimer::singleShot(0, guard.data(), [guard, banner, step = std::move(step)] {
        if (!guard.isNull())
            step(*banner);
    });
}

} // namespace

IBanner* IBanner::createInstance(int subsystem)
{
    return Factory::create(subsystem);
}

IBanner::IBanner() = default;

IBanner::~IBanner() = default;

void IBanner::create(IWindow* /*parent*/, const CPosition& position, std::uint32_t /*style*/, int /*dlgCtrlID*/)
{
    if (WIN(this)->isWindow())
        CTRL(this)->setPosition(position);
}

bool IBanner::isPageLoaded() const
{
    if (m_defaultPageShown || m_errorPageShown)
        return false;
    const CTimer* timer = WIN(this)->findTimer(pageTimerId);
    return timer == nullptr || !timer->isAlive();
}

void IBanner::pasteFromClipboard()
{
    runJavaScript("document.execCommand( \"paste\" );", false);
}

void IBanner::setDefaultUrl(const CStringUtf8& url)
{
    m_defaultUrl = url;
    showDefaultPage();
}

void IBanner::setErrorUrl(const CStringUtf8& url)
{
    if (url == m_errorUrl)
        return;
    m_errorUrl = url;
    if (m_errorPageShown)
        showErrorPage();
}

CStringUtf8 IBanner::pageAddress(const CStringUtf8& text)
{
    CStringUtf8 address;
    if (common::urlScheme(text).empty()) {
        address.append("file://");
        if (!text.startsWith("/"))
            address.append("/");
    }
    address.append(text);
    return address;
}

void IBanner::showDefaultPage()
{
    m_defaultPageShown = true;
    m_errorPageShown = false;
    if (!m_url.empty())
        WIN(this)->setTimer(pageTimerId, fallbackDelayMs, false);
    if (m_defaultUrl.empty())
        return;
    m_currentUrl = pageAddress(m_defaultUrl);
    loadUrl(m_currentUrl);
}

void IBanner::reloadPage()
{
    if (common::urlScheme(m_url).empty())
        return;
    if (m_url.find("webview=true") == m_url.end()) {
        m_url.append(m_url.find("?") == m_url.end() ? "?" : "&");
        m_url.append("webview=true");
    }
    int delay = firstLoadDelayMs;
    if (m_defaultPageShown)
        delay = pendingOverDefaultPageMs;
    else if (m_pageLoadedOnce)
        delay = reloadDelayMs;
    WIN(this)->setTimer(pageTimerId, delay, false);
}

void IBanner::onPageTimer()
{
    m_defaultPageShown = false;
    m_errorPageShown = false;
    WIN(this)->killTimer(pageTimerId);
    m_currentUrl = m_url;
    m_pageLoadedOnce = true;
    loadUrl(m_url);
}

void IBanner::showErrorPage()
{
    if (m_errorUrl.empty()) {
        showNotFoundPage();
        return;
    }
    m_defaultPageShown = false;
    m_errorPageShown = true;
    m_currentUrl = pageAddress(m_errorUrl);
    loadUrl(m_currentUrl);
}

CStringUtf8 IBanner::notFoundPage()
{
    CStringUtf8 page(notFoundHead);
    page.append(notFoundTail);
    return page;
}

void IBanner::showNotFoundPage()
{
    loadHtml(notFoundPage(), CStringUtf8());
}

bool IBanner::checkLocalUrl(const CStringUtf8& url)
{
    const QUrl parsed(toQString(url), QUrl::TolerantMode);
    if (!parsed.isLocalFile() || QFileInfo::exists(parsed.toLocalFile()))
        return true;
    if (m_errorPageShown || m_errorUrl.empty())
        showNotFoundPage();
    else
        showErrorPage();
    return false;
}

bool IBanner::handleCustomUrl(const CStringUtf8& url)
{
    return handleCustomUrl(this, url, m_events);
}

bool IBanner::handleCustomUrl(IBanner* banner, const CStringUtf8& url, IBannerEvents* events)
{
    if (!isCommandScheme(common::urlScheme(url)))
        return false;

    const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray(url.c_str(), static_cast<int>(url.size())));
    CStringUtf8 command = fromQString(QString::fromUtf8(decoded)).substr(CStringUtf8(commandPrefix).length());
    while (command.endsWith("/"))
        command = command.substr(std::size_t{0}, command.length() - 1);
    qDebug().noquote() << "IBanner::handleCustomUrl:" << commandName(command);

    const CStringUtf8 lower = command.toLower();
    if (lower.startsWith("copy-to-clipboard")) {
        const char* slash = command.find("/");
        if (slash != command.end()) {
            const CStringUtf8 rest(slash + 1);
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (!rest.empty() && clipboard != nullptr)
                clipboard->setText(toQString(rest));
        }
        return true;
    }
    if (lower.startsWith("paste-from-clipboard")) {
        if (!clipboardText().isEmpty())
            runLater(banner, [](IBanner& target) { target.pasteFromClipboard(); });
        return true;
    }
    if (lower.startsWith("get-clipboard-text")) {
        if (!clipboardText().isEmpty()) {
            runLater(banner, [](IBanner& target) {
                const QString text = clipboardText();
                if (text.isEmpty())
                    return;
                const QString script = QStringLiteral("vivorWidgets.send( 'clipboard-text', { text: %1 } );")
                                           .arg(scriptStringLiteral(text));
                target.runJavaScript(fromQString(script), false);
            });
        }
        return true;
    }

    if (events != nullptr && events->webViewCustomCommandIssued(banner, command))
        return true;
    if (s_globalEvents == nullptr || s_globalEvents->webViewCustomCommandIssued(banner, command))
        return true;
    return !command.startsWith("open-new-view");
}

void IBanner::setGlobalEvents(IBannerEvents* events)
{
    s_globalEvents = events;
}

IBannerEvents* IBanner::globalEvents()
{
    return s_globalEvents;
}

void IBanner::setTrustedSources(std::vector<CStringUtf8> ownHosts, std::vector<CStringUtf8> configuredUrls)
{
    CTrustedSources& sources = trustedSources();
    sources.ownHosts = std::move(ownHosts);
    sources.configuredHosts.clear();
    for (const CStringUtf8& address : configuredUrls) {
        const QString host = lowerHost(address);
        if (!host.isEmpty())
            sources.configuredHosts.push_back(fromQString(host));
    }
}

bool IBanner::isTrustedPage(const QUrl& page, bool htmlText) const
{
    if (htmlText)
        return true;
    const CTrustedSources& sources = trustedSources();
    if (cc::isOwnWebPage(page, sources.ownHosts))
        return true;
    const QString host = page.host(QUrl::FullyDecoded).toLower();
    if (host.isEmpty())
        return false;
    const CStringUtf8 pageHost = fromQString(host);
    if (std::find(sources.configuredHosts.begin(), sources.configuredHosts.end(), pageHost) !=
        sources.configuredHosts.end())
        return true;
    for (const CStringUtf8* own : {&m_url, &m_originalUrl, &m_defaultUrl, &m_errorUrl}) {
        if (!own->empty() && lowerHost(*own) == host)
            return true;
    }
    return false;
}

void IBanner::setCommandSource(const QUrl& page, bool htmlText)
{
    m_commandSource = page;
    m_commandSourceIsHtml = htmlText;
    m_hasCommandSource = true;
}

void IBanner::clearCommandSource()
{
    m_commandSource = QUrl();
    m_commandSourceIsHtml = false;
    m_hasCommandSource = false;
}

bool IBanner::isCommandSourceTrusted() const
{
    return m_hasCommandSource && isTrustedPage(m_commandSource, m_commandSourceIsHtml);
}

} // namespace Vivor::scl
