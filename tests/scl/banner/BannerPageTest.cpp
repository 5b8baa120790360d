#include "BannerDoubles.h"

#include "scl/widgets/WidgetBanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace bannerpagetest {
namespace {

using namespace bannerdoubles;

using BannerPageTest = CBannerOnFormTest;

TEST_F(BannerPageTest, TheWidgetBackEndMakesWidgetBanners)
{
    const std::unique_ptr<IBanner> banner(IBanner::createInstance(Vivor::scl::wsWidgets));
    EXPECT_NE(dynamic_cast<Vivor::scl::CWidgetBanner*>(banner.get()), nullptr);
    // No Qt Quick back end in this program, and no third subsystem.
    EXPECT_EQ(IBanner::createInstance(Vivor::scl::wsQuick), nullptr);
    EXPECT_EQ(IBanner::createInstance(2), nullptr);
    EXPECT_EQ(IBanner::createInstance(-1), nullptr);
}

TEST_F(BannerPageTest, ReloadAddsTheWebViewMarkOnce)
{
    struct Row
    {
        const char* url;
        const char* scheduled;
    };
    const Row rows[] = {
        {"https://promo.example.com/page", "https://promo.example.com/page?webview=true"},
        {"https://promo.example.com/page?a=1", "https://promo.example.com/page?a=1&webview=true"},
        {"https://promo.example.com/page?webview=true", "https://promo.example.com/page?webview=true"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        m_banner->setUrl(row.url);
        m_banner->reloadPage();
        m_banner->reloadPage();
        EXPECT_EQ(std::string(m_banner->url().c_str()), row.scheduled);
    }
}

TEST_F(BannerPageTest, AnAddressWithoutSchemeIsNotScheduled)
{
    m_banner->setUrl("promo/page.html");
    m_banner->reloadPage();
    EXPECT_EQ(m_banner->pageTimerInterval(), -1);
    EXPECT_EQ(std::string(m_banner->url().c_str()), "promo/page.html");
}

TEST_F(BannerPageTest, ThePageTimerWaitsAsThePageStateSays)
{
    m_banner->setUrl("https://promo.example.com/page");
    m_banner->reloadPage();
    EXPECT_EQ(m_banner->pageTimerInterval(), 100);
    EXPECT_FALSE(m_banner->isPageLoaded());

    ASSERT_TRUE(waitUntil([this] { return !m_banner->urlLoads.empty(); }));
    EXPECT_EQ(m_banner->urlLoads, std::vector<std::string>{"https://promo.example.com/page?webview=true"});
    EXPECT_EQ(std::string(m_banner->currentUrl().c_str()), "https://promo.example.com/page?webview=true");
    EXPECT_TRUE(m_banner->isPageLoadedOnce());
    EXPECT_EQ(m_banner->pageTimerInterval(), -1);
    EXPECT_TRUE(m_banner->isPageLoaded());

    m_banner->reloadPage();
    EXPECT_EQ(m_banner->pageTimerInterval(), 2000);

    // The default page arms the one-minute fallback; a reload over it waits
    // half a second.
    m_banner->setDefaultUrl("https://promo.example.com/wait.html");
    EXPECT_EQ(m_banner->pageTimerInterval(), 60000);
    EXPECT_TRUE(m_banner->isDefaultPageShown());
    EXPECT_FALSE(m_banner->isPageLoaded());
    m_banner->reloadPage();
    EXPECT_EQ(m_banner->pageTimerInterval(), 500);
}

TEST_F(BannerPageTest, TheDefaultPageWithoutPageAddressArmsNoTimer)
{
    m_banner->setDefaultUrl("https://promo.example.com/wait.html");
    EXPECT_EQ(m_banner->pageTimerInterval(), -1);
    EXPECT_EQ(m_banner->urlLoads, std::vector<std::string>{"https://promo.example.com/wait.html"});
    // Shown, though the web view may have loaded it long ago.
    EXPECT_FALSE(m_banner->isPageLoaded());
}

TEST_F(BannerPageTest, LocalPagesBecomeFileAddresses)
{
    m_banner->setDefaultUrl("pages/wait.html");
    m_banner->setDefaultUrl("/opt/client/pages/wait.html");
    m_banner->setErrorUrl("error.html");
    m_banner->showErrorPage();
    EXPECT_EQ(m_banner->urlLoads, (std::vector<std::string>{"file:///pages/wait.html",
                                                            "file:///opt/client/pages/wait.html",
                                                            "file:///error.html"}));
    EXPECT_TRUE(m_banner->isErrorPageShown());
    EXPECT_FALSE(m_banner->isDefaultPageShown());
}

TEST_F(BannerPageTest, TheErrorAddressReloadsOnlyWhenItChangesWhileShown)
{
    m_banner->setErrorUrl("https://promo.example.com/error.html");
    EXPECT_TRUE(m_banner->urlLoads.empty());
    m_banner->showErrorPage();
    m_banner->setErrorUrl("https://promo.example.com/error.html");
    m_banner->setErrorUrl("https://promo.example.com/other-error.html");
    EXPECT_EQ(m_banner->urlLoads, (std::vector<std::string>{"https://promo.example.com/error.html",
                                                            "https://promo.example.com/other-error.html"}));
}

TEST_F(BannerPageTest, WithoutErrorPageTheBuiltInPageIsShown)
{
    m_banner->setDefaultUrl("https://promo.example.com/wait.html");
    m_banner->showErrorPage();
    ASSERT_EQ(m_banner->htmlLoads.size(), 1u);
    const std::string head =
        "<html><head/><body style = \"background: #000; color: #fff; margin: 0px; width: 100%; height: 100%; "
        "font-family: arial; font-size: 12px;\"><table width = \"100%\" height = \"100%\"><tr><td align = "
        "\"center\">404 Not found. Press ESC to close this window";
    EXPECT_EQ(head.size(), 245u);
    EXPECT_EQ(m_banner->htmlLoads[0], head + "</td></tr></table></body></html>");
    EXPECT_EQ(m_banner->htmlBases[0], "");
    // The page flags stay as they were.
    EXPECT_TRUE(m_banner->isDefaultPageShown());
    EXPECT_FALSE(m_banner->isErrorPageShown());
}

TEST_F(BannerPageTest, AMissingLocalFileShowsTheErrorPageInstead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString present = folder.filePath(QStringLiteral("present.html"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::string presentUrl = QUrl::fromLocalFile(present).toString().toStdString();
    const std::string missingUrl = QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.html"))).toString().toStdString();

    EXPECT_TRUE(m_banner->checkLocalUrl(presentUrl.c_str()));
    EXPECT_TRUE(m_banner->checkLocalUrl("https://promo.example.com/missing.html"));
    EXPECT_TRUE(m_banner->urlLoads.empty());

    // No error page: the built-in page.
    EXPECT_FALSE(m_banner->checkLocalUrl(missingUrl.c_str()));
    EXPECT_EQ(m_banner->htmlLoads.size(), 1u);

    m_banner->setErrorUrl("https://promo.example.com/error.html");
    EXPECT_FALSE(m_banner->checkLocalUrl(missingUrl.c_str()));
    EXPECT_EQ(m_banner->urlLoads, std::vector<std::string>{"https://promo.example.com/error.html"});
    // The error page itself missing: the built-in page again.
    EXPECT_FALSE(m_banner->checkLocalUrl(missingUrl.c_str()));
    EXPECT_EQ(m_banner->htmlLoads.size(), 2u);
}

TEST_F(BannerPageTest, ReCreationShowsTheDefaultPageAgain)
{
    m_banner->setDefaultUrl("https://promo.example.com/wait.html");
    m_banner->create(m_formWindow.get(), CPosition(10, 20, 200, 100, 0, 0), 0, 5);
    EXPECT_EQ(m_banner->urlLoads, (std::vector<std::string>{"https://promo.example.com/wait.html",
                                                            "https://promo.example.com/wait.html"}));
    EXPECT_TRUE(m_banner->isWindow());
}

TEST_F(BannerPageTest, DestroyingTheWindowEndsThePageTimer)
{
    m_banner->setUrl("https://promo.example.com/page");
    m_banner->reloadPage();
    m_banner->destroyWindow();
    EXPECT_EQ(m_banner->pageTimerInterval(), -1);
    processPendingEvents();
    EXPECT_FALSE(waitUntil([this] { return !m_banner->urlLoads.empty(); }, 300));
}

TEST_F(BannerPageTest, TheBannerHasNoTextAndTheSkinSize)
{
    m_banner->setText("ignored");
    EXPECT_EQ(std::string(m_banner->text().c_str()), "");
    Vivor::scl::CSize size;
    EXPECT_TRUE(m_banner->getControlSize(size));
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 100);
}

TEST_F(BannerPageTest, TrustedPagesAreTheClientsOwnAndConfiguredOnes)
{
    IBanner::setTrustedSources({"cashier.example.com"}, {"https://api.example.net/v1/", "not a url"});
    m_banner->setUrl("https://promo.example.org/page");
    struct Row
    {
        const char* page;
        bool htmlText;
        bool trusted;
    };
    const Row rows[] = {
        {"file:///opt/client/pages/a.html", false, true},
        {"qrc:/pages/a.html", false, true},
        {"https://cashier.example.com/deposit", false, true},
        {"https://CASHIER.example.com/deposit", false, true},
        {"https://api.example.net/other", false, true},
        {"https://promo.example.org/other", false, true},
        {"https://evil.example.com/", false, false},
        {"https://cashier.example.com.evil.example.com/", false, false},
        {"http://127.0.0.1:8080/", false, false},
        {"data:text/html,x", false, false},
        {"https://evil.example.com/", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        EXPECT_EQ(m_banner->isTrustedPage(QUrl(QString::fromUtf8(row.page)), row.htmlText), row.trusted);
    }
    // The command source is known only while the web view sets it.
    EXPECT_FALSE(m_banner->isCommandSourceTrusted());
    m_banner->setCommandSource(QUrl(QStringLiteral("https://cashier.example.com/")), false);
    EXPECT_TRUE(m_banner->isCommandSourceTrusted());
    m_banner->clearCommandSource();
    EXPECT_FALSE(m_banner->isCommandSourceTrusted());
    IBanner::setTrustedSources({}, {});
}

} // namespace
} // namespace bannerpagetest
