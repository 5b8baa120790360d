#include "FakeWebView.h"
#include "WebViewEnvironment.h"

#include "scl/banner/IBannerEvents.h"
#include "scl/images/Image.h"
#include "scl/webview/QtWebBannerWidget.h"
#include "scl/widgets/WidgetBanner.h"
#include "scl/widgets/WidgetWindow.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bannerwebhosttest {
namespace {

using fakewebview::CFakeWebView;
using Vivor::scl::BannerNavigation;
using Vivor::scl::CPoint;
using Vivor::scl::CPosition;
using Vivor::scl::CWidgetBanner;
using Vivor::scl::IBanner;
using Vivor::scl::IBannerWebView;
using Vivor::scl::QtWebBannerWidget;
using qal::base::CStringUtf8;

struct CHeard
{
    std::string kind;
    std::string command;
    CPoint point;
    bool trusted = false;
};

class CListener : public Vivor::scl::IBannerEvents
{
public:
    explicit CListener(bool accepts = true) : accepts(accepts) {}
    void webViewCloseRequested(IBanner* /*banner*/) override { heard.push_back({"close", {}, {}, false}); }
    bool webViewCustomCommandIssued(IBanner* banner, const CStringUtf8& command) override
    {
        heard.push_back({"command", command.c_str(), {}, banner != nullptr && banner->isCommandSourceTrusted()});
        return accepts;
    }
    void webViewContextMenuRequested(IBanner* /*banner*/, const CPoint& point) override
    {
        heard.push_back({"menu", {}, point, false});
    }
    bool accepts;
    std::vector<CHeard> heard;
};

class BannerWebHostTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { webviewenvironment::ensureApplication(); }

    void SetUp() override
    {
        m_form.resize(400, 300);
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(&m_form, false);
        m_banner = std::make_unique<CWidgetBanner>();
        m_banner->create(m_formWindow.get(), CPosition(0, 0, 320, 200, 0, 0), 0, 7,
                         [this](Vivor::scl::IBannerWebViewClient& client, bool popup) -> IBannerWebView* {
                             m_views.push_back(std::make_unique<CFakeWebView>(client, popup));
                             return m_views.back().get();
                         });
        m_banner->setEvents(&m_listener);
        m_banner->setUrl("https://promo.example.com/page");
        host()->setBrowserOpener([this](const QUrl& url) { m_browser.push_back(url.toString().toStdString()); });
    }

    void TearDown() override
    {
        m_banner->setEvents(nullptr);
        m_banner.reset();
        IBanner::setGlobalEvents(nullptr);
        IBanner::setTrustedSources({}, {});
    }

    QtWebBannerWidget* host() const { return m_banner->host(); }
    CFakeWebView* shown() const { return static_cast<CFakeWebView*>(host()->webView()); }
    CFakeWebView* mainView() const { return static_cast<CFakeWebView*>(host()->mainView()); }

    bool navigate(CFakeWebView* view, const char* url, BannerNavigation kind = BannerNavigation::Link)
    {
        return host()->navigationRequested(*view, QUrl(QString::fromUtf8(url)), kind, true);
    }

    // A page on show in the main view, as after a finished load.
    void showPage(const char* url)
    {
        m_banner->loadUrl(url);
        CFakeWebView* view = mainView();
        ASSERT_TRUE(navigate(view, url, BannerNavigation::Typed));
        host()->loadStarted(*view);
        host()->loadFinished(*view, true);
    }

    QWidget m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
    std::vector<std::unique_ptr<CFakeWebView>> m_views;
    std::unique_ptr<CWidgetBanner> m_banner;
    CListener m_listener;
    std::vector<std::string> m_browser;
};

TEST_F(BannerWebHostTest, CommandAddressesReachTheListenerAndStayOutOfThePage)
{
    showPage("https://promo.example.com/page");
    EXPECT_FALSE(navigate(mainView(), "vivor://tournament/123///"));
    ASSERT_EQ(m_listener.heard.size(), 1u);
    EXPECT_EQ(m_listener.heard[0].command, "tournament/123");
    // The main view on show stays.
    EXPECT_FALSE(mainView()->disposed);
    EXPECT_EQ(shown(), mainView());
}

TEST_F(BannerWebHostTest, ThePageScriptRunsWhenAPageHasLoaded)
{
    showPage("https://promo.example.com/page");
    ASSERT_EQ(mainView()->scripts.size(), 1u);
    EXPECT_EQ(mainView()->scripts[0], std::string(Vivor::scl::CBannerWebHost::pageScript));
    EXPECT_TRUE(host()->isContentLoaded());
    EXPECT_TRUE(m_banner->isPageLoaded());
    host()->loadStarted(*mainView());
    EXPECT_FALSE(m_banner->isPageLoaded());
}

TEST_F(BannerWebHostTest, ACloseRequestOfTheMainViewAsksTheListener)
{
    showPage("https://promo.example.com/page");
    EXPECT_FALSE(navigate(mainView(), "closewindow://this", BannerNavigation::Other));
    ASSERT_EQ(m_listener.heard.size(), 1u);
    EXPECT_EQ(m_listener.heard[0].kind, "close");
    EXPECT_FALSE(mainView()->disposed);
}

TEST_F(BannerWebHostTest, APopUpThatClosesItselfGivesTheMainViewBack)
{
    showPage("https://promo.example.com/page");
    m_banner->setNavigationEnabled(true);
    m_listener.accepts = false;
    CListener fallback(false);
    IBanner::setGlobalEvents(&fallback);
    auto* popup = static_cast<CFakeWebView*>(host()->newWindowRequested(*mainView(), false));
    ASSERT_NE(popup, nullptr);
    // Offered as a new view first; nobody takes it, so the pop-up shows it.
    EXPECT_TRUE(navigate(popup, "https://promo.example.com/more?a=b&c=d"));
    ASSERT_EQ(fallback.heard.size(), 1u);
    EXPECT_EQ(fallback.heard[0].command, "open-new-view/window/https://promo.example.com/more?a=b&c=d");
    EXPECT_EQ(shown(), popup);
    EXPECT_EQ(host()->viewCount(), 2);

    EXPECT_FALSE(navigate(popup, "closewindow://this", BannerNavigation::Other));
    EXPECT_TRUE(popup->disposed);
    EXPECT_EQ(host()->viewCount(), 1);
    EXPECT_EQ(shown(), mainView());
    // Both listeners heard the new view; nobody was asked to close the banner.
    ASSERT_EQ(m_listener.heard.size(), 1u);
    EXPECT_EQ(m_listener.heard[0].kind, "command");
}

TEST_F(BannerWebHostTest, ANewViewTakenByAListenerClosesThePopUp)
{
    showPage("https://promo.example.com/page");
    auto* popup = static_cast<CFakeWebView*>(host()->newWindowRequested(*mainView(), true));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(navigate(popup, "https://promo.example.com/dialog page"));
    ASSERT_EQ(m_listener.heard.size(), 1u);
    EXPECT_EQ(m_listener.heard[0].command, "open-new-view/dialog/https://promo.example.com/dialog%20page");
    EXPECT_TRUE(popup->disposed);
    EXPECT_EQ(host()->viewCount(), 1);
}

TEST_F(BannerWebHostTest, ContextMenuRequestsNeedFourParts)
{
    showPage("https://promo.example.com/page");
    EXPECT_FALSE(navigate(mainView(), "showcontextmenu://this/12/34", BannerNavigation::Other));
    EXPECT_FALSE(navigate(mainView(), "showcontextmenu://this/a/b", BannerNavigation::Other));
    EXPECT_FALSE(navigate(mainView(), "showcontextmenu://this/1/2/3", BannerNavigation::Other));
    ASSERT_EQ(m_listener.heard.size(), 1u);
    EXPECT_EQ(m_listener.heard[0].kind, "menu");
    EXPECT_EQ(m_listener.heard[0].point.x, 12);
    EXPECT_EQ(m_listener.heard[0].point.y, 34);
}

TEST_F(BannerWebHostTest, WithNavigationOffLinksGoToTheBrowserAndScriptsLoadInside)
{
    showPage("https://promo.example.com/page");
    EXPECT_FALSE(navigate(mainView(), "https://news.example.com/story", BannerNavigation::Link));
    EXPECT_FALSE(navigate(mainView(), "mailto:support@example.com", BannerNavigation::Link));
    EXPECT_TRUE(navigate(mainView(), "https://promo.example.com/next", BannerNavigation::Other));
    EXPECT_TRUE(navigate(mainView(), "https://promo.example.com/form", BannerNavigation::FormSubmitted));
    EXPECT_EQ(m_browser,
              (std::vector<std::string>{"https://news.example.com/story", "mailto:support@example.com"}));
}

TEST_F(BannerWebHostTest, OnlyWebAndMailLinksLeaveForTheBrowser)
{
    showPage("https://promo.example.com/page");
    for (const char* link : {"file:///etc/passwd", "smb://share/x", "javascript:alert(1)", "ftp://x/y"}) {
        SCOPED_TRACE(link);
        EXPECT_FALSE(navigate(mainView(), link, BannerNavigation::Link));
    }
    EXPECT_TRUE(m_browser.empty());
}

TEST_F(BannerWebHostTest, WithNavigationOnLinksLoadInside)
{
    m_banner->setNavigationEnabled(true);
    showPage("https://promo.example.com/page");
    EXPECT_TRUE(navigate(mainView(), "https://news.example.com/story", BannerNavigation::Link));
    EXPECT_TRUE(m_browser.empty());
}

TEST_F(BannerWebHostTest, APopUpWithNavigationOffSendsItsFirstPageToTheBrowser)
{
    showPage("https://promo.example.com/page");
    m_listener.accepts = false;
    CListener fallback(false);
    IBanner::setGlobalEvents(&fallback);
    auto* popup = static_cast<CFakeWebView*>(host()->newWindowRequested(*mainView(), false));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(navigate(popup, "https://news.example.com/story"));
    EXPECT_EQ(m_browser, std::vector<std::string>{"https://news.example.com/story"});
    EXPECT_TRUE(popup->disposed);
    EXPECT_EQ(host()->viewCount(), 1);
    EXPECT_EQ(shown(), mainView());
}

TEST_F(BannerWebHostTest, APopUpForACommandRunsTheCommandAndCloses)
{
    showPage("https://promo.example.com/page");
    auto* popup = static_cast<CFakeWebView*>(host()->newWindowRequested(*mainView(), false));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(navigate(popup, "vivor://cashier/deposit", BannerNavigation::Other));
    ASSERT_EQ(m_listener.heard.size(), 1u);
    EXPECT_EQ(m_listener.heard[0].command, "cashier/deposit");
    EXPECT_TRUE(popup->disposed);
}

TEST_F(BannerWebHostTest, ABannerWithoutPageAddressLoadsOnlyItsHtmlText)
{
    m_banner->setUrl("");
    m_banner->loadHtml("<p>hi</p>", "https://promo.example.com/");
    EXPECT_TRUE(navigate(mainView(), "https://promo.example.com/", BannerNavigation::Typed));
    EXPECT_FALSE(navigate(mainView(), "https://promo.example.com/other", BannerNavigation::Other));
    EXPECT_FALSE(navigate(mainView(), "vivor://lobby", BannerNavigation::Link));
    EXPECT_TRUE(m_listener.heard.empty());
}

TEST_F(BannerWebHostTest, PagesLoadInAFreshMainViewOnceTheOldOneHasNavigated)
{
    CFakeWebView* first = mainView();
    m_banner->loadUrl("https://promo.example.com/a");
    EXPECT_EQ(mainView(), first);
    host()->loadStarted(*first);
    m_banner->loadUrl("https://promo.example.com/b");
    CFakeWebView* second = mainView();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->disposed);
    EXPECT_EQ(shown(), second);
    host()->loadStarted(*second);
    m_banner->loadUrl("https://promo.example.com/c");
    EXPECT_NE(mainView(), second);
    EXPECT_TRUE(second->disposed);
    EXPECT_EQ(mainView()->loads, std::vector<std::string>{"url https://promo.example.com/c"});

    // HTML text also replaces a view that is still loading.
    CFakeWebView* loading = mainView();
    loading->loading = true;
    m_banner->loadHtml("<p>x</p>", "");
    EXPECT_EQ(loading->stops, 1);
    EXPECT_TRUE(loading->disposed);
    EXPECT_EQ(mainView()->loads, std::vector<std::string>{"html <p>x</p> @"});
}

TEST_F(BannerWebHostTest, AFailedLoadShowsTheErrorPageOnce)
{
    m_banner->setErrorUrl("https://promo.example.com/error.html");
    showPage("https://promo.example.com/page");
    host()->loadFinished(*mainView(), false);
    EXPECT_TRUE(m_banner->isErrorPageShown());
    ASSERT_FALSE(mainView()->loads.empty());
    EXPECT_EQ(mainView()->loads.back(), "url https://promo.example.com/error.html");
    const std::size_t loads = mainView()->loads.size();
    host()->loadFinished(*mainView(), false);
    EXPECT_EQ(mainView()->loads.size(), loads);
}

TEST_F(BannerWebHostTest, AnEndedRenderProcessReloadsOncePerPage)
{
    showPage("https://promo.example.com/page");
    host()->renderProcessTerminated(*mainView());
    host()->renderProcessTerminated(*mainView());
    EXPECT_EQ(mainView()->reloads, 1);
}

TEST_F(BannerWebHostTest, ScriptResultsComeBackAsTextOnly)
{
    mainView()->scriptAnswer = QStringLiteral("done");
    EXPECT_EQ(std::string(m_banner->runJavaScript("answer()", false).c_str()), "done");
    mainView()->scriptAnswer = 42;
    EXPECT_EQ(std::string(m_banner->runJavaScript("number()", false).c_str()), "");
    EXPECT_EQ(std::string(m_banner->runJavaScript("later()", true).c_str()), "");
    EXPECT_EQ(mainView()->scripts, (std::vector<std::string>{"answer()", "number()", "later()"}));
}

TEST_F(BannerWebHostTest, AScriptWaitEndsWhenTheBannerGoes)
{
    mainView()->answerScripts = false;
    QTimer::singleShot(50, [this] { m_banner->destroyWindow(); });
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(std::string(m_banner->runJavaScript("never()", false).c_str()), "");
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST_F(BannerWebHostTest, ListenersCanTellTrustedPages)
{
    IBanner::setTrustedSources({"cashier.example.com"}, {});
    showPage("https://cashier.example.com/deposit");
    EXPECT_FALSE(navigate(mainView(), "vivor://trusted"));
    m_banner->loadUrl("https://elsewhere.example.net/");
    EXPECT_TRUE(navigate(mainView(), "https://elsewhere.example.net/", BannerNavigation::Typed));
    EXPECT_FALSE(navigate(mainView(), "vivor://untrusted"));
    m_banner->loadHtml("<a href='vivor://x'>x</a>", "https://elsewhere.example.net/");
    EXPECT_TRUE(navigate(mainView(), "https://elsewhere.example.net/", BannerNavigation::Typed));
    EXPECT_FALSE(navigate(mainView(), "vivor://html"));
    ASSERT_EQ(m_listener.heard.size(), 3u);
    EXPECT_TRUE(m_listener.heard[0].trusted);
    EXPECT_FALSE(m_listener.heard[1].trusted);
    EXPECT_TRUE(m_listener.heard[2].trusted);
    EXPECT_FALSE(m_banner->isCommandSourceTrusted());
}

TEST_F(BannerWebHostTest, ASnapshotIsThePictureOfTheMainView)
{
    Vivor::scl::CImage image;
    m_banner->takeSnapshot(image);
    EXPECT_TRUE(image.isNull());
    QImage picture(32, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    mainView()->picture = picture;
    m_banner->takeSnapshot(image);
    EXPECT_EQ(image.width(), 32);
    EXPECT_EQ(image.height(), 16);
}

} // namespace
} // namespace bannerwebhosttest
