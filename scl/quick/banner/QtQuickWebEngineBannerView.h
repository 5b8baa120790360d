#pragma once

// A banner's web view in a quick form: Qt WebEngine's QML WebEngineView,
// made from an inline component on the program's QML engine as a child
// item of the banner's item. Its navigations, new windows, loads and script
// results come back through this object, published to the view's context
// as "sclBanner", and go to the banner's web host like those of the widget
// banner's views. The page is transparent (pop-ups draw their own
// background).
//
// The program sets up Qt WebEngine's QML side with initQuickWebEngine
// before it makes its application.

#include "scl/webview/IBannerWebView.h"

#include <QObject>
#include <QPointer>

#include <map>

class QQmlContext;
class QQuickItem;

namespace Vivor::scl {

// Shares the OpenGL contexts Qt WebEngine's QML view needs and registers the
// page-command schemes; before the application is made.
void initQuickWebEngine();

class QtQuickWebEngineBannerView : public QObject, public IBannerWebView
{
    Q_OBJECT

public:
    // When the view's QML cannot be made (logged) the view has no item and
    // shows and loads nothing.
    static QtQuickWebEngineBannerView* create(IBannerWebViewClient& client, bool popup, QQuickItem* parentItem);
    ~QtQuickWebEngineBannerView() override;

    void loadUrl(const QUrl& url) override;
    void loadHtml(const QString& html, const QUrl& baseUrl) override;
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override;
    void pasteFromClipboard() override;
    bool isLoading() const override { return m_loading; }
    void stop() override;
    void reload() override;
    QUrl url() const override;
    // Waits for the item's grab like a quick window's snapshot.
    QImage snapshot() override;
    QWidget* widget() override { return nullptr; }
    void dispose() override;

    // The WebEngineView item.
    QQuickItem* item() const { return m_item.data(); }

    // Called by the view's QML.
    Q_INVOKABLE bool navigationRequested(const QUrl& url, int navigationType, bool mainFrame);
    // The new view's item for the page's window, or null to refuse.
    Q_INVOKABLE QObject* newViewRequested(bool dialog);
    // WebEngineView's load statuses: 0 started, 1 stopped, 2 succeeded,
    // 3 failed.
    Q_INVOKABLE void loadingChanged(int status);
    Q_INVOKABLE void renderProcessTerminated();
    Q_INVOKABLE void scriptDone(int id, const QVariant& result);

private:
    QtQuickWebEngineBannerView(IBannerWebViewClient& client, QQuickItem* parentItem);

    IBannerWebViewClient& m_client;
    QQuickItem* m_parentItem;
    QQmlContext* m_context = nullptr;
    QPointer<QQuickItem> m_item;
    bool m_loading = false;
    bool m_disposed = false;
    int m_refusedNavigations = 0;
    int m_nextScriptId = 1;
    std::map<int, std::function<void(const QVariant&)>> m_scripts;
};

} // namespace Vivor::scl
