#include "WebViewEnvironment.h"

#include "scl/banner/IBannerEvents.h"
#include "scl/images/Image.h"
#include "scl/webview/QtWebBannerWidget.h"
#include "scl/widgets/WidgetBanner.h"
#include "scl/widgets/WidgetWindow.h"
#include "support/TestWebServer.h"

#include "scl/widgets/GrabOutput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace webenginebannertest {
namespace {

using Vivor::scl::CPoint;
using Vivor::scl::CPosition;
using Vivor::scl::CWidgetBanner;
using Vivor::scl::IBanner;
using qal::base::CStringUtf8;

class CListener : public Vivor::scl::IBannerEvents
{
public:
    void webViewCloseRequested(IBanner* /*banner*/) override { ++closes; }
    bool webViewCustomCommandIssued(IBanner* banner, const CStringUtf8& command) override
    {
        commands.emplace_back(command.c_str());
        trusted.push_back(banner != nullptr && banner->isCommandSourceTrusted());
        return true;
    }
    void webViewContextMenuRequested(IBanner* /*banner*/, const CPoint& point) override { menus.push_back(point); }

    int closes = 0;
    std::vector<std::string> commands;
    std::vector<bool> trusted;
    std::vector<CPoint> menus;
};

QByteArray page(const char* background, const char* body)
{
    return QByteArray("<html><head><title>Promo</title></head><body style='margin:0;background:") + background +
           "'>" + body + "</body></html>";
}

class WebEngineBannerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { webviewenvironment::ensureApplication(); }

    void SetUp() override
    {
        m_form.resize(320, 200);
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(&m_form, false);
        m_banner = std::make_unique<CWidgetBanner>();
        m_banner->create(m_formWindow.get(), CPosition(0, 0, 320, 200, 0, 0), 0, 7);
        m_banner->setEvents(&m_listener);
        m_form.show();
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

    QWidget m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
    std::unique_ptr<CWidgetBanner> m_banner;
    CListener m_listener;
};

TEST_F(WebEngineBannerTest, AServedPageRunsScriptsAndSendsCommands)
{
    qal::test::CTestWebServer server;
    qal::test::CTestWebServer::Answer answer;
    answer.headers = {{"Content-Type", "text/html"}};
    answer.body = page("#fff", "<a id='go' href='vivor://tournament/123///'>go</a>");
    server.setRoute("/promo", answer);
    IBanner::setTrustedSources({}, {CStringUtf8(server.httpUrl(QString()).toString().toUtf8().constData())});

    m_banner->setUrl(server.httpUrl(QStringLiteral("/promo")).toString().toUtf8().constData());
    m_banner->reloadPage();
    ASSERT_TRUE(waitForLoad());
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().front().query, QByteArray("webview=true"));

    EXPECT_EQ(std::string(m_banner->runJavaScript("document.title", false).c_str()), "Promo");
    EXPECT_EQ(std::string(m_banner->runJavaScript("6 * 7", false).c_str()), "");

    m_banner->runJavaScript("document.getElementById('go').click()", true);
    ASSERT_TRUE(webviewenvironment::waitUntil([this] { return !m_listener.commands.empty(); }));
    EXPECT_EQ(m_listener.commands, std::vector<std::string>{"tournament/123"});
    EXPECT_EQ(m_listener.trusted, std::vector<bool>{true});
    // The page stays.
    EXPECT_EQ(std::string(m_banner->runJavaScript("document.title", false).c_str()), "Promo");
    EXPECT_FALSE(m_banner->isErrorPageShown());
    IBanner::setTrustedSources({}, {});
}

TEST_F(WebEngineBannerTest, HtmlTextPagesCopyToTheClipboardAndAskForMenusAndClosing)
{
    m_banner->setUrl("https://promo.example.com/page");
    m_banner->loadHtml(
        page("#fff", "<a id='copy' href='vivor://copy-to-clipboard/Hello%20World/'>copy</a>").constData(),
        "https://promo.example.com/");
    ASSERT_TRUE(waitForLoad());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_banner->runJavaScript("document.getElementById('copy').click()", true);
    ASSERT_TRUE(webviewenvironment::waitUntil(
        [] { return QGuiApplication::clipboard()->text() == QLatin1String("Hello World"); }));

    m_banner->runJavaScript("document.body.dispatchEvent(new MouseEvent('contextmenu', "
                            "{ clientX: 12, clientY: 34, bubbles: true, cancelable: true }))",
                            true);
    ASSERT_TRUE(webviewenvironment::waitUntil([this] { return !m_listener.menus.empty(); }));
    EXPECT_EQ(m_listener.menus[0].x, 12);
    EXPECT_EQ(m_listener.menus[0].y, 34);

    m_banner->runJavaScript("window.close()", true);
    ASSERT_TRUE(webviewenvironment::waitUntil([this] { return m_listener.closes == 1; }));
    EXPECT_TRUE(m_listener.commands.empty());
}

TEST_F(WebEngineBannerTest, ClipboardTextReachesThePageAsAString)
{
    m_banner->setUrl("https://promo.example.com/page");
    m_banner->loadHtml(page("#fff",
                            "<script>var received = null; var vivorWidgets = { send: function(name, data) "
                            "{ received = name + ':' + data.text; "
                            "window.location.assign('vivor://clipboard-received'); } };</script>")
                           .constData(),
                       "https://promo.example.com/");
    ASSERT_TRUE(waitForLoad());
    QGuiApplication::clipboard()->setText(QStringLiteral("a'b\"c\\d\n</script>"));
    m_banner->runJavaScript("window.location.assign('vivor://get-clipboard-text')", true);
    // The page says when it has the text. Polling it with scripts instead
    // would start the banner's own script while a script wait is running,
    // and a nested wait gets no result from the engine.
    ASSERT_TRUE(webviewenvironment::waitUntil([this] { return !m_listener.commands.empty(); }));
    EXPECT_EQ(m_listener.commands, std::vector<std::string>{"clipboard-received"});
    EXPECT_EQ(std::string(m_banner->runJavaScript("received", false).c_str()), "clipboard-text:a'b\"c\\d\n</script>");
}

TEST_F(WebEngineBannerTest, ASnapshotIsAPictureOfThePage)
{
    m_banner->loadHtml(page("#c00", "").constData(), "");
    ASSERT_TRUE(waitForLoad());
    Vivor::scl::CImage image;
    ASSERT_TRUE(webviewenvironment::waitUntil([&] {
        m_banner->takeSnapshot(image);
        return !image.isNull() && image.pixmap().toImage().pixelColor(160, 100) == QColor(0xcc, 0, 0);
    }));
    EXPECT_EQ(image.width(), 320);
    EXPECT_EQ(image.height(), 200);
    widgetgrabs::keepGrab(image.pixmap().toImage(), "web_banner_snapshot");
}

TEST_F(WebEngineBannerTest, AFailedLoadShowsTheBuiltInPage)
{
    // A port on the loopback that nobody listens on any more.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const QByteArray address = QStringLiteral("http://127.0.0.1:%1/broken").arg(port).toUtf8();
    m_banner->setUrl(address.constData());
    m_banner->loadUrl(address.constData());
    ASSERT_TRUE(webviewenvironment::waitUntil([this] {
        return m_banner->isPageLoaded() &&
               m_banner->runJavaScript("document.body ? document.body.textContent : ''", false) ==
                   CStringUtf8("404 Not found. Press ESC to close this window");
    }));
    // Black, white text in the middle.
    Vivor::scl::CImage image;
    ASSERT_TRUE(webviewenvironment::waitUntil([&] {
        m_banner->takeSnapshot(image);
        return !image.isNull() && image.pixmap().toImage().pixelColor(5, 5) == QColor(0, 0, 0);
    }));
    widgetgrabs::keepGrab(image.pixmap().toImage(), "web_banner_not_found");
}

} // namespace
} // namespace webenginebannertest
