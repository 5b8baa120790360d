#include "BannerDoubles.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace bannercommandtest {
namespace {

using namespace bannerdoubles;

class BannerCommandTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        Vivor::scl::registerWidgetBackEnd();
    }

    void SetUp() override { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(BannerCommandTest, CopyCommandsPutTheirTextOnTheClipboard)
{
    struct Row
    {
        const char* address;
        const char* clipboard;
    };
    const Row rows[] = {
        {"vivor://copy-to-clipboard/Hello%20World/", "Hello World"},
        {"VIVOR://Copy-To-Clipboard/x", "x"},
        {"vivor://copy-to-clipboard/a/b%2Fc", "a/b/c"},
        {"vivor://copy-to-clipboard/%C3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9"},
        // Nothing after the command, or only slashes: nothing is copied.
        {"vivor://copy-to-clipboard", "before"},
        {"vivor://copy-to-clipboard///", "before"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        CRecordingListener listener;
        EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, row.address, &listener));
        EXPECT_EQ(clipboard(), QString::fromUtf8(row.clipboard));
        EXPECT_TRUE(listener.heard.empty());
    }
}

TEST_F(BannerCommandTest, OtherAddressesAreNotCommands)
{
    CRecordingListener listener;
    CRecordingListener fallback;
    CScopedGlobalEvents global(&fallback);
    CDebugCapture debug;
    for (const char* address : {"http://example.com/vivor://x", "https://example.com/", "mailto:a@b.c",
                                "vivors://tournament/1", "tournament/123", "", "1vivor://x"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(IBanner::handleCustomUrl(nullptr, address, &listener));
    }
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(fallback.heard.empty());
    EXPECT_TRUE(debug.lines().isEmpty());
}

TEST_F(BannerCommandTest, ListenersGetTheCommandAsSentWithoutTrailingSlashes)
{
    CRecordingListener listener;
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "vivor://tournament/123///", &listener));
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "vivor://Open-Table/Name%20With%20Space", &listener));
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].command, "tournament/123");
    EXPECT_EQ(listener.heard[0].banner, nullptr);
    EXPECT_EQ(listener.heard[1].command, "Open-Table/Name With Space");
}

TEST_F(BannerCommandTest, CommandsNoListenerTakesAreConsumedExceptNewViews)
{
    struct Row
    {
        const char* name;
        bool hasListener;
        bool listenerAccepts;
        bool hasFallback;
        bool fallbackAccepts;
        const char* address;
        bool answer;
        int listenerCalls;
        int fallbackCalls;
    };
    const Row rows[] = {
        {"nobody", false, false, false, false, "vivor://open-new-view/window/x", true, 0, 0},
        {"fallback declines a new view", false, false, true, false, "vivor://open-new-view/window/x", false, 0, 1},
        {"fallback takes a new view", false, false, true, true, "vivor://open-new-view/window/x", true, 0, 1},
        {"both decline a new view", true, false, true, false, "vivor://open-new-view/dialog/x", false, 1, 1},
        {"listener takes it first", true, true, true, false, "vivor://open-new-view/window/x", true, 1, 0},
        {"fallback declines another command", true, false, true, false, "vivor://lobby", true, 1, 1},
        // The new-view test looks at the command as sent.
        {"upper-case new view", false, false, true, false, "vivor://Open-New-View/window/x", true, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CRecordingListener listener(row.listenerAccepts);
        CRecordingListener fallback(row.fallbackAccepts);
        CScopedGlobalEvents global(row.hasFallback ? &fallback : nullptr);
        EXPECT_EQ(IBanner::handleCustomUrl(nullptr, row.address, row.hasListener ? &listener : nullptr), row.answer);
        EXPECT_EQ(static_cast<int>(listener.heard.size()), row.listenerCalls);
        EXPECT_EQ(static_cast<int>(fallback.heard.size()), row.fallbackCalls);
    }
}

TEST_F(BannerCommandTest, TheLogNamesTheCommandButNotWhatItCarries)
{
    CDebugCapture debug;
    CRecordingListener listener;
    IBanner::handleCustomUrl(nullptr, "vivor://copy-to-clipboard/my%20secret%20code", &listener);
    IBanner::handleCustomUrl(nullptr, "vivor://cashier?token=abc123", &listener);
    IBanner::handleCustomUrl(nullptr, "vivor://lobby", &listener);
    EXPECT_EQ(debug.lines(), QStringList({QStringLiteral("IBanner::handleCustomUrl: copy-to-clipboard"),
                                          QStringLiteral("IBanner::handleCustomUrl: cashier"),
                                          QStringLiteral("IBanner::handleCustomUrl: lobby")}));
}

class BannerClipboardScriptTest : public BannerCommandTest
{
protected:
    void SetUp() override
    {
        BannerCommandTest::SetUp();
        m_form.resize(300, 200);
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(&m_form, false);
        m_banner = std::make_unique<CRecordingBanner>();
        m_banner->create(m_formWindow.get(), CPosition(0, 0, 200, 100, 0, 0), 0, 5);
    }

    QWidget m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
    std::unique_ptr<CRecordingBanner> m_banner;
};

TEST_F(BannerClipboardScriptTest, ClipboardTextReachesThePageAsAScriptStringOnTheNextPass)
{
    struct Row
    {
        const char* text;
        const char* literal;
    };
    const Row rows[] = {
        {"plain", "\"plain\""},
        {"it's \"quoted\"", "\"it's \\\"quoted\\\"\""},
        // A backslash before a quote and a line break must not end the string.
        {"a\\'); alert(1); //", "\"a\\\\'); alert(1); //\""},
        {"line\nbreak\r\tend", "\"line\\nbreak\\r\\tend\""},
        {"sep\xE2\x80\xA8" "ara", "\"sep\\u2028ara\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        m_banner->scripts.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.text));
        EXPECT_TRUE(m_banner->handleCustomUrl("vivor://get-clipboard-text"));
        EXPECT_TRUE(m_banner->scripts.empty());
        processPendingEvents();
        ASSERT_EQ(m_banner->scripts.size(), 1u);
        EXPECT_EQ(m_banner->scripts[0],
                  std::string("vivorWidgets.send( 'clipboard-text', { text: ") + row.literal + " } );");
        EXPECT_FALSE(m_banner->scriptsAsync[0]);
    }
}

TEST_F(BannerClipboardScriptTest, PasteRunsThePasteScriptOnTheNextPass)
{
    EXPECT_TRUE(m_banner->handleCustomUrl("vivor://paste-from-clipboard"));
    processPendingEvents();
    ASSERT_EQ(m_banner->scripts.size(), 1u);
    EXPECT_EQ(m_banner->scripts[0], "document.execCommand( \"paste\" );");
}

TEST_F(BannerClipboardScriptTest, AnEmptyClipboardOrNoBannerRunsNoScript)
{
    QGuiApplication::clipboard()->setText(QString());
    EXPECT_TRUE(m_banner->handleCustomUrl("vivor://get-clipboard-text"));
    EXPECT_TRUE(m_banner->handleCustomUrl("vivor://paste-from-clipboard"));
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    CRecordingListener listener;
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "vivor://get-clipboard-text", &listener));
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "vivor://paste-from-clipboard", &listener));
    processPendingEvents();
    EXPECT_TRUE(m_banner->scripts.empty());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(BannerClipboardScriptTest, ABannerWindowGoneBeforeTheNextPassRunsNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_TRUE(m_banner->handleCustomUrl("vivor://get-clipboard-text"));
    EXPECT_TRUE(m_banner->handleCustomUrl("vivor://paste-from-clipboard"));
    m_banner->destroyWindow();
    processPendingEvents();
    EXPECT_TRUE(m_banner->scripts.empty());
}

} // namespace
} // namespace bannercommandtest
