#include "WebViewEnvironment.h"

#include "scl/banner/IBannerEvents.h"
#include "scl/images/Image.h"
#include "scl/quick/banner/QtQuickCocoaBannerItem.h"
#include "scl/quick/banner/QuickBanner.h"
#include "scl/quick/form/QuickForm.h"
#include "support/TestWebServer.h"

#include "scl/widgets/GrabOutput.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The quick banner: Qt WebEngine's QML view in a Qt Quick window, behind the
// same web host and page-command rules as the widget banner.

namespace quickbannertest {
namespace {

using Vivor::scl::CPoint;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickBanner;
using Vivor::scl::CQuickForm;
using Vivor::scl::IBanner;
using qal::base::CStringUtf8;

class CListener : public Vivor::scl::IBannerEvents
{
public:
    bool webViewCustomCommandIssued(IBanner* banner, const CStringUtf8& command) override
    {
        commands.emplace_back(command.c_str());
        trusted.push_back(banner != nullptr && banner->isCommandSourceTrusted());
        return true;
    }

    std::vector<std::string> commands;
    std::vector<bool> trusted;
};

QByteArray page(const char* background, const char* body)
{
    return QByteArray("<html><head><title>Promo</title></head><body style='margin:0;background:") + background +
           "'>" + body + "</body></html>";
}

class QuickBannerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { webviewenvironment::ensureApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_form.createTopLevelForm(nullptr));
        m_form.moveWindow(0, 0, 320, 200);
        m_form.setVisible(true);
        m_banner = std::make_unique<CQuickBanner>();
        m_banner->create(&m_form, CPosition(0, 0, 320, 200, 0, 0), 0, 7);
        m_banner->setEvents(&m_listener);
    }

    void TearDown() override
    {
        m_banner->setEvents(nullptr);
        m_banner.reset();
        webviewenvironment::processPendingEvents();
    }

    bool waitForLoad() const
    {
        return webviewenvironment::waitUntil([this] { return m_banner->isPageLoaded(); });
    }

    CQuickForm m_form;
    std::unique_ptr<CQuickBanner> m_banner;
    CListener m_listener;
};

TEST_F(QuickBannerTest, TheBannerIsAWebEngineViewInTheQuickWindow)
{
    ASSERT_TRUE(m_banner->isWindow());
    auto* host = qobject_cast<Vivor::scl::QtQuickCocoaBannerItem*>(m_banner->qObject());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->parentItem(), m_form.qWindow()->contentItem());
    EXPECT_EQ(host->z(), 0.0);
    auto* view = host->findChild<QQuickItem*>(QStringLiteral("bannerWebView"), Qt::FindDirectChildrenOnly);
    if (view == nullptr) {
        for (QQuickItem* child : host->childItems())
            if (child->objectName() == QLatin1String("bannerWebView"))
                view = child;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->inherits("QQuickWebEngineView"));
    EXPECT_EQ(view->size(), QSizeF(320, 200));
}

TEST_F(QuickBannerTest, AServedPageRunsScriptsAndSendsCommands)
{
    qal::test::CTestWebServer server;
    qal::test::CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "text/html"}};
    answer.body = page("#0c0", "<a id='go' href='vivor://tournament/123///'>go</a>");
    server.setRoute("/promo", answer);
    IBanner::setTrustedSources({}, {CStringUtf8(server.httpUrl(QString()).toString().toUtf8().constData())});

    m_banner->setUrl(server.httpUrl(QStringLiteral("/promo")).toString().toUtf8().constData());
    m_banner->reloadPage();
    ASSERT_TRUE(waitForLoad());
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().front().query, QByteArray("webview=true"));
    EXPECT_EQ(std::string(m_banner->runJavaScript("document.title", false).c_str()), "Promo");

    m_banner->runJavaScript("document.getElementById('go').click()", true);
    ASSERT_TRUE(webviewenvironment::waitUntil([this] { return !m_listener.commands.empty(); }));
    EXPECT_EQ(m_listener.commands, std::vector<std::string>{"tournament/123"});
    EXPECT_EQ(m_listener.trusted, std::vector<bool>{true});
    // The command was no navigation: the page stays.
    EXPECT_EQ(std::string(m_banner->runJavaScript("document.title", false).c_str()), "Promo");
    EXPECT_FALSE(m_banner->isErrorPageShown());

    Vivor::scl::CImage image;
    ASSERT_TRUE(webviewenvironment::waitUntil([&] {
        m_banner->takeSnapshot(image);
        return !image.isNull() && image.pixmap().toImage().pixelColor(160, 100) == QColor(0, 0xcc, 0);
    }));
    widgetgrabs::keepGrab(image.pixmap().toImage(), "quick_banner_snapshot");
    widgetgrabs::keepGrab(m_form.qWindow()->grabWindow(), "quick_banner_window");
    IBanner::setTrustedSources({}, {});
}

TEST_F(QuickBannerTest, AnUntrustedPagesCommandReachesTheListenerMarkedUntrusted)
{
    m_banner->setUrl("https://promo.example.com/page");
    qal::test::CTestWebServer server;
    qal::test::CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "text/html"}};
    answer.body = page("#fff", "<a id='go' href='vivor://tournament/9/'>go</a>");
    server.setRoute("/other", answer);
    m_banner->loadUrl(server.httpUrl(QStringLiteral("/other")).toString().toUtf8().constData());
    ASSERT_TRUE(webviewenvironment::waitUntil([this] {
        return m_banner->runJavaScript("document.getElementById('go') ? 'yes' : ''", false) == CStringUtf8("yes");
    }));
    m_banner->runJavaScript("document.getElementById('go').click()", true);
    ASSERT_TRUE(webviewenvironment::waitUntil([this] { return !m_listener.commands.empty(); }));
    EXPECT_EQ(m_listener.commands, std::vector<std::string>{"tournament/9"});
    EXPECT_EQ(m_listener.trusted, std::vector<bool>{false});
}

} // namespace
} // namespace quickbannertest
