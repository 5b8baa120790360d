#include "scl/quick/banner/QtQuickWebEngineBannerView.h"

#include "scl/quick/QuickEngine.h"
#include "scl/webview/BannerCommandSchemes.h"
#include "scl/webview/QtWebEngineBannerView.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QThread>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngine/QQuickWebEngineProfile>
#include <QtWebEngine/qtwebengineglobal.h>

#include <memory>

namespace Vivor::scl {

namespace {

const char* const viewQml = R"(import QtQuick 2.12
import QtWebEngine 1.10
WebEngineView {
    id: bannerView
    objectName: "bannerWebView"
    anchors.fill: parent
    settings.javascriptEnabled: true
    settings.javascriptCanOpenWindows: true
    settings.playbackRequiresUserGesture: false
    onNavigationRequested: {
        if (!sclBanner.navigationRequested(request.url, request.navigationType, request.isMainFrame))
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }
    onNewViewRequested: {
        var view = sclBanner.newViewRequested(request.destination === WebEngineView.NewViewInDialog);
        if (view)
            request.openIn(view);
    }
    onLoadingChanged: sclBanner.loadingChanged(loadRequest.status)
    onRenderProcessTerminated: sclBanner.renderProcessTerminated()
    function runScript(id, script) {
        bannerView.runJavaScript(script, function(result) { sclBanner.scriptDone(id, result); });
    }
    function pasteFromClipboard() {
        bannerView.settings.javascriptCanPaste = true;
        bannerView.settings.javascriptCanAccessClipboard = true;
        bannerView.runJavaScript("document.execCommand( \"paste\" );", function(result) {
            bannerView.settings.javascriptCanPaste = false;
            bannerView.settings.javascriptCanAccessClipboard = false;
        });
    }
}
)";

constexpr int loadStarted = 0;
constexpr int loadSucceeded = 2;

BannerNavigation navigationKind(int type)
{
    // WebEngineView's navigation types.
    switch (type) {
    case 0:
        return BannerNavigation::Link;
    case 1:
        return BannerNavigation::Typed;
    case 2:
        return BannerNavigation::FormSubmitted;
    case 3:
        return BannerNavigation::BackForward;
    case 4:
        return BannerNavigation::Reload;
    case 6:
        return BannerNavigation::Redirect;
    default:
        return BannerNavigation::Other;
    }
}

// Without a handler the engine blocks the command schemes before the view
// is asked about the navigation.
void installCommandSchemeHandler()
{
    QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
    QWebEngineUrlSchemeHandler* handler = nullptr;
    for (const char* scheme : bannerCommandSchemes()) {
        // The widget views' profile may share the quick one's handlers.
        if (profile->urlSchemeHandler(scheme) != nullptr)
            continue;
        if (handler == nullptr)
            handler = makeRefusingSchemeHandler(profile);
        profile->installUrlSchemeHandler(scheme, handler);
    }
}

QQmlComponent* viewComponent()
{
    static QPointer<QQmlComponent> s_component;
    if (!s_component.isNull())
        return s_component.data();
    auto* made = new QQmlComponent(quickEngine());
    made->setData(QByteArray(viewQml), QUrl());
    if (made->status() != QQmlComponent::Ready) {
        qDebug().noquote() << QStringLiteral("QtQuickWebEngineBannerView::create failed: ") + made->errorString();
        made->deleteLater();
        return nullptr;
    }
    s_component = made;
    return made;
}

} // namespace

void initQuickWebEngine()
{
    registerBannerUrlSchemes();
    QtWebEngine::initialize();
}

QtQuickWebEngineBannerView::QtQuickWebEngineBannerView(IBannerWebViewClient& client, QQuickItem* parentItem)
    : m_client(client), m_parentItem(parentItem)
{
}

QtQuickWebEngineBannerView* QtQuickWebEngineBannerView::create(IBannerWebViewClient& client, bool popup,
                                                               QQuickItem* parentItem)
{
    registerBannerUrlSchemes();
    static const bool s_handled = [] {
        installCommandSchemeHandler();
        return true;
    }();
    (void)s_handled;
    auto view = std::unique_ptr<QtQuickWebEngineBannerView>(new QtQuickWebEngineBannerView(client, parentItem));
    QQmlComponent* component = viewComponent();
    if (component == nullptr)
        return view.release();
    view->m_context = new QQmlContext(quickEngine()->rootContext(), view.get());
    view->m_context->setContextProperty(QStringLiteral("sclBanner"), view.get());
    QObject* object = component->beginCreate(view->m_context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        if (object != nullptr)
            component->completeCreate();
        delete object;
        qDebug().noquote() << QStringLiteral("QtQuickWebEngineBannerView::create failed: ")
                                  + component->errorString();
        return view.release();
    }
    // The page lies on the form; a pop-up page draws its own background.
    item->setProperty("backgroundColor", popup ? QColor(Qt::white) : QColor(Qt::transparent));
    item->setParentItem(parentItem);
    component->completeCreate();
    // Owned here, also once handed to a page's window request in QML.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    view->m_item = item;
    return view.release();
}

QtQuickWebEngineBannerView::~QtQuickWebEngineBannerView()
{
    m_disposed = true;
    delete m_item.data();
}

void QtQuickWebEngineBannerView::loadUrl(const QUrl& url)
{
    if (m_item.isNull())
        return;
    m_loading = true;
    m_item->setProperty("url", url);
}

void QtQuickWebEngineBannerView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    if (m_item.isNull())
        return;
    m_loading = true;
    QMetaObject::invokeMethod(m_item.data(), "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, baseUrl));
}

void QtQuickWebEngineBannerView::runJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (m_item.isNull())
        return;
    const int id = m_nextScriptId++;
    m_scripts.emplace(id, std::move(done));
    QMetaObject::invokeMethod(m_item.data(), "runScript", Q_ARG(QVariant, id), Q_ARG(QVariant, script));
}

void QtQuickWebEngineBannerView::scriptDone(int id, const QVariant& result)
{
    const auto found = m_scripts.find(id);
    if (found == m_scripts.end())
        return;
    std::function<void(const QVariant&)> done = std::move(found->second);
    m_scripts.erase(found);
    if (done)
        done(result);
}

void QtQuickWebEngineBannerView::pasteFromClipboard()
{
    if (!m_item.isNull())
        QMetaObject::invokeMethod(m_item.data(), "pasteFromClipboard");
}

void QtQuickWebEngineBannerView::stop()
{
    if (!m_item.isNull())
        QMetaObject::invokeMethod(m_item.data(), "stop");
}

void QtQuickWebEngineBannerView::reload()
{
    if (!m_item.isNull())
        QMetaObject::invokeMethod(m_item.data(), "reload");
}

QUrl QtQuickWebEngineBannerView::url() const
{
    return m_item.isNull() ? QUrl() : m_item->property("url").toUrl();
}

QImage QtQuickWebEngineBannerView::snapshot()
{
    if (m_item.isNull() || m_item->width() <= 0 || m_item->height() <= 0 || m_item->window() == nullptr)
        return QImage();
    const QSharedPointer<QQuickItemGrabResult> grab = m_item->grabToImage();
    if (grab.isNull())
        return QImage();
    auto ready = std::make_shared<bool>(false);
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [ready] { *ready = true; });
    const QPointer<QQuickItem> watched = m_item;
    for (int round = 0; round < 250 && !*ready && !watched.isNull(); ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!*ready)
            QThread::msleep(20);
    }
    return *ready ? grab->image() : QImage();
}

void QtQuickWebEngineBannerView::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (!m_item.isNull())
        m_item->setVisible(false);
    deleteLater();
}

bool QtQuickWebEngineBannerView::navigationRequested(const QUrl& url, int navigationType, bool mainFrame)
{
    if (m_disposed)
        return false;
    QPointer<QtQuickWebEngineBannerView> self(this);
    const bool accepted = m_client.navigationRequested(*this, url, navigationKind(navigationType), mainFrame);
    if (!accepted && !self.isNull() && mainFrame)
        ++m_refusedNavigations;
    return accepted;
}

QObject* QtQuickWebEngineBannerView::newViewRequested(bool dialog)
{
    if (m_disposed)
        return nullptr;
    auto* created = dynamic_cast<QtQuickWebEngineBannerView*>(m_client.newWindowRequested(*this, dialog));
    return created != nullptr ? created->item() : nullptr;
}

void QtQuickWebEngineBannerView::loadingChanged(int status)
{
    if (status == loadStarted) {
        m_loading = true;
        if (!m_disposed)
            m_client.loadStarted(*this);
        return;
    }
    m_loading = false;
    const bool ok = status == loadSucceeded;
    // A navigation the host refused ends the load it started: not a failure.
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

void QtQuickWebEngineBannerView::renderProcessTerminated()
{
    if (!m_disposed)
        m_client.renderProcessTerminated(*this);
}

} // namespace Vivor::scl
