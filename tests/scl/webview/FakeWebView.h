#pragma once

// A web view that records what the banner's web host asks of it and answers
// scripts as a test says; the test reports navigations and loads for it.

#include "scl/webview/IBannerWebView.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fakewebview {

using Vivor::scl::IBannerWebView;
using Vivor::scl::IBannerWebViewClient;

class CFakeWebView : public IBannerWebView
{
public:
    CFakeWebView(IBannerWebViewClient& client, bool popup) : client(client), popup(popup) {}

    void loadUrl(const QUrl& url) override
    {
        loads.push_back("url " + url.toString().toStdString());
        shownUrl = url;
    }
    void loadHtml(const QString& html, const QUrl& baseUrl) override
    {
        loads.push_back("html " + html.toStdString() + " @" + baseUrl.toString().toStdString());
        shownUrl = baseUrl;
    }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.push_back(script.toStdString());
        if (!answerScripts)
            return;
        const QVariant answer = scriptAnswer;
        QTimer::singleShot(0, [done, answer] { done(answer); });
    }
    void pasteFromClipboard() override { ++pastes; }
    bool isLoading() const override { return loading; }
    void stop() override { ++stops; }
    void reload() override { ++reloads; }
    QUrl url() const override { return shownUrl; }
    QImage snapshot() override { return picture; }
    QWidget* widget() override { return nullptr; }
    void dispose() override { disposed = true; }

    IBannerWebViewClient& client;
    bool popup;
    QUrl shownUrl;
    std::vector<std::string> loads;
    std::vector<std::string> scripts;
    bool answerScripts = true;
    QVariant scriptAnswer;
    int pastes = 0;
    bool loading = false;
    int stops = 0;
    int reloads = 0;
    QImage picture;
    bool disposed = false;
};

} // namespace fakewebview
