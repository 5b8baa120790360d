// The page commands that reach the application manager, sent by pages in a
// real Qt WebEngine banner and by a recording banner that keeps the exact
// scripts it is asked to run.

#include "app/manager/RecordingAppManager.h"
#include "app/support/AppLeakSuppressions.h"

#include "config/common/QtText.h"
#include "core/settings/SettingsSession.h"
#include "scl/banner/IBanner.h"
#include "scl/banner/IBannerEvents.h"
#include "scl/images/Image.h"
#include <QQuickItem>

#include "scl/quick/QuickBackEnd.h"
#include "scl/quick/banner/QtQuickWebEngineBannerView.h"
#include "scl/widgets/WidgetBanner.h"
#include "scl/widgets/WidgetWindow.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <QJsonArray>
#include <QUrl>
#include <QJsonDocument>
#include <QObject>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace webpagecommandstest {
namespace {

using qal::base::CStringUtf8;
using Vivor::scl::CPosition;
using Vivor::scl::CWidgetBanner;
using Vivor::scl::IBanner;

std::string str(const CStringUtf8& text)
{
    return text.toStdString<char>();
}

// A banner that keeps the scripts it is asked to run.
class CRecordingBanner : public QObject, public IBanner
{
public:
    void loadHtml(const CStringUtf8&, const CStringUtf8&) override {}
    CStringUtf8 runJavaScript(const CStringUtf8& script, bool) override
    {
        scripts.push_back(str(script));
        return CStringUtf8();
    }
    void loadUrl(const CStringUtf8&) override {}
    void takeSnapshot(Vivor::scl::CImage&) override {}
    void setSnapshotMode(bool) override {}

    std::vector<std::string> scripts;
};

// The banner's own listener: it takes the page's "page-got" signal and
// leaves every other command to the application manager.
class CPageListener : public Vivor::scl::IBannerEvents
{
public:
    bool webViewCustomCommandIssued(IBanner*, const CStringUtf8& command) override
    {
        if (command != CStringUtf8("page-got"))
            return false;
        ++answers;
        return true;
    }
    int answers = 0;
};

// The page keeps what the client sends it and says so.
const char* const kPage =
    "<html><head><title>Commands</title><script>var got = []; var vivorWidgets = { send: function(name, data) "
    "{ got.push([name, data]); window.location.assign('vivor://page-got'); } };"
    "function command(text) { window.location.assign('vivor://' + text); }</script></head><body></body></html>";

// The address a page sends for a command text that the banner should hand on
// unchanged: the banner decodes the address once. The command word stays
// readable, as it is the address's host.
QByteArray commandAddress(const char* command)
{
    QByteArray text(command);
    text.replace("%", "%25").replace("\"", "%22").replace(" ", "%20");
    return "vivor://" + text;
}

class WebPageCommandsTest : public recordingappmanager::CRecordingManagerFixture
{
protected:
    static void SetUpTestSuite()
    {
        // Qt WebEngine before the application object: no sandbox (the test
        // machines run as root) and no GPU.
        if (QCoreApplication::instance() == nullptr) {
            if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
                qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
            if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
                qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing");
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
            Vivor::scl::initQuickWebEngine();
        }
        apptestleaks::noteWebEngineStarted();
        CRecordingManagerFixture::SetUpTestSuite();
    }

    void SetUp() override
    {
        CRecordingManagerFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_app->setUrlOpener([this](const CStringUtf8& url) { m_opened.push_back(str(url)); });
        IBanner::setTrustedSources({}, {});
    }

    void TearDown() override
    {
        if (m_banner) {
            m_banner->setEvents(nullptr);
            m_banner.reset();
        }
        m_formWindow.reset();
        m_form.reset();
        appfixture::drainEvents();
        CRecordingManagerFixture::TearDown();
    }

    // A web banner in a window of its own, showing the page as HTML text
    // (trusted: the client set it) or from the address (trusted only when
    // its host is configured).
    void openBanner()
    {
        m_form = std::make_unique<QWidget>();
        m_form->resize(320, 200);
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(m_form.get(), false);
        m_banner = std::make_unique<CWidgetBanner>();
        m_banner->create(m_formWindow.get(), CPosition(0, 0, 320, 200, 0, 0), 0, 7);
        m_banner->setEvents(&m_listener);
        m_form->show();
    }
    void showHtmlPage()
    {
        openBanner();
        m_banner->setUrl("https://promo.example.com/page");
        m_banner->loadHtml(kPage, "https://promo.example.com/");
        ASSERT_TRUE(testsupport::runEventsUntil([this] { return m_banner->isPageLoaded(); }, 20000));
    }
    void showServedPage(qal::test::CTestWebServer& server)
    {
        qal::test::CTestWebServer::Answer answer;
        answer.headers = {{"Content-Type", "text/html"}};
        answer.body = kPage;
        server.setRoute("/page", answer);
        openBanner();
        // The banner's own page is elsewhere: the page it shows now is one
        // it was sent to, on a host the client does not know.
        m_banner->setUrl("https://promo.example.com/page");
        const QByteArray address = server.httpUrl(QStringLiteral("/page")).toString().toUtf8();
        m_banner->loadUrl(address.constData());
        ASSERT_TRUE(testsupport::runEventsUntil([this] { return m_banner->isPageLoaded(); }, 20000));
    }

    // The page sends the command; true when the client answered the page.
    bool pageSends(const char* command, bool answerExpected)
    {
        const int before = m_listener.answers;
        const QByteArray address = commandAddress(command).mid(int(qstrlen("vivor://")));
        const QString script = QStringLiteral("command(%1)").arg(QString::fromUtf8(
            QJsonDocument(QJsonArray{QString::fromUtf8(address)}).toJson(QJsonDocument::Compact).mid(1).chopped(1)));
        m_banner->runJavaScript(Vivor::fromQString(script), true);
        if (answerExpected)
            return testsupport::runEventsUntil([&] { return m_listener.answers > before; }, 10000);
        // A later command the page answers tells that this one was handled.
        m_banner->runJavaScript("command('storage-get?key=__sync')", true);
        testsupport::runEventsUntil([&] { return m_listener.answers > before; }, 10000);
        return false;
    }

    // What the page received: each as [name, data] in JSON.
    std::vector<std::string> pageGot()
    {
        const QJsonArray got = QJsonDocument::fromJson(
                                   QByteArray(m_banner->runJavaScript("JSON.stringify(got)", false).c_str()))
                                   .array();
        std::vector<std::string> result;
        for (const QJsonValue& item : got)
            result.push_back(QJsonDocument(item.toArray()).toJson(QJsonDocument::Compact).toStdString());
        return result;
    }

    // The recording banner sends the command as a page would.
    void recordedSends(CRecordingBanner& banner, const char* command)
    {
        IBanner::handleCustomUrl(&banner, commandAddress(command).constData(), nullptr);
        appfixture::drainEvents();
    }

    // The queued notifications as "type objectId tag".
    std::vector<std::string> queued()
    {
        std::vector<std::string> result;
        for (const auto& notification : model()->notifications().takeAll()) {
            if (notification->type() == 112 || notification->type() == 113)
                result.push_back(std::to_string(notification->type()) + " "
                                 + std::to_string(static_cast<std::int32_t>(notification->getObjectId())) + " "
                                 + str(notification->getTag()));
        }
        return result;
    }

    std::unique_ptr<QWidget> m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
    std::unique_ptr<CWidgetBanner> m_banner;
    CPageListener m_listener;
    std::vector<std::string> m_opened;
};

struct CommandRow
{
    const char* name;
    std::vector<const char*> commands;
    // What the page received, in JSON, and the recording banner's scripts.
    std::vector<std::string> pageGot;
    std::vector<std::string> scripts;
    std::vector<std::string> notifications;
    std::vector<std::string> opened;
};

const std::vector<CommandRow>& commandRows()
{
    static const std::vector<CommandRow> rows = {
        {"cashier page",
         {R"(show-application-page?pageType=cashier&opt={"cashierPage":"history"})"},
         {},
         {},
         {"112 5 cashier"},
         {}},
        {"promotion item",
         {R"(show-application-page?pageType=openPromoItem&opt={"promotionId":"31","promotionName":"Spring"})"},
         {},
         {},
         {"113 31 Spring", "112 31 openPromoItem"},
         {}},
        {"protected storage",
         {"storage-set?key=pin&value=it's%20\"mine\"&protect=1", "storage-get?key=pin"},
         {R"(["storage-item",{"key":"pin","value":"it's \"mine\""}])"},
         {R"(vivorWidgets.send( 'storage-item', { key: "pin", value: "it's \"mine\"" } );)"},
         {},
         {}},
        {"plain storage",
         {"storage-set?key=seen&value=3", "storage-get?key=seen"},
         {R"(["storage-item",{"key":"seen","value":"3"}])"},
         {R"(vivorWidgets.send( 'storage-item', { key: "seen", value: "3" } );)"},
         {},
         {}},
        {"unwritten key",
         {"storage-get?key=never"},
         {R"(["storage-item",{"key":"never","value":null}])"},
         {R"(vivorWidgets.send( 'storage-item', { key: "never", value: null } );)"},
         {},
         {}},
        {"link",
         {"open-link?url=%2F%2Fpromo.example.com%2Fp%3Fa%3D1%26b%3D2&target=_blank&c=3"},
         {},
         {},
         {},
         {"https://promo.example.com/p?a=1&b=2&c=3"}},
        {"unknown word", {"open-nothing"}, {}, {}, {}, {}},
    };
    return rows;
}

TEST_F(WebPageCommandsTest, TrustedPagesCommandsAsATable)
{
    showHtmlPage();
    ASSERT_FALSE(HasFatalFailure());
    for (const CommandRow& row : commandRows()) {
        SCOPED_TRACE(row.name);
        {
            QSettings settings;
            settings.remove(QStringLiteral("WebStorage"));
        }
        // The real page.
        m_banner->runJavaScript("got = []", false);
        for (std::size_t i = 0; i < row.commands.size(); ++i) {
            const bool last = i + 1 == row.commands.size();
            const bool answered = pageSends(row.commands[i], last && !row.pageGot.empty());
            EXPECT_EQ(answered, last && !row.pageGot.empty()) << row.commands[i];
        }
        appfixture::drainEvents();
        std::vector<std::string> got = pageGot();
        // The synchronising reads of the commands that got no answer.
        got.erase(std::remove_if(got.begin(), got.end(),
                                 [](const std::string& item) { return item.find("__sync") != std::string::npos; }),
                  got.end());
        EXPECT_EQ(got, row.pageGot);
        EXPECT_EQ(queued(), row.notifications);
        EXPECT_EQ(m_opened, row.opened);
        m_opened.clear();

        // The recording banner, trusted as text the client set.
        {
            QSettings settings;
            settings.remove(QStringLiteral("WebStorage"));
        }
        CRecordingBanner recording;
        recording.setCommandSource(QUrl(), true);
        for (const char* command : row.commands)
            recordedSends(recording, command);
        EXPECT_EQ(recording.scripts, row.scripts);
        EXPECT_EQ(queued(), row.notifications);
        EXPECT_EQ(m_opened, row.opened);
        m_opened.clear();
    }
}

TEST_F(WebPageCommandsTest, OtherPagesKeepNavigationButNotProtectedStorageOrLinks)
{
    qal::test::CTestWebServer server;
    showServedPage(server);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_banner->isPageLoaded());
    // A protected value written by a trusted page.
    CRecordingBanner trusted;
    trusted.setCommandSource(QUrl(), true);
    recordedSends(trusted, "storage-set?key=pin&value=1234&protect=true");

    pageSends("open-link?url=https%3A%2F%2Fevil.example.com%2F", false);
    pageSends("storage-set?key=pin&value=0000", false);
    pageSends("storage-set?key=other&value=x&protect=1", false);
    pageSends(R"(show-application-page?pageType=cashier&opt={"cashierPage":"deposit"})", false);
    pageSends("storage-set?key=plain&value=ok", false);
    pageSends("storage-get?key=pin", false);
    EXPECT_TRUE(pageSends("storage-get?key=plain", true));
    appfixture::drainEvents();

    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(queued(), std::vector<std::string>{"112 1 cashier"});
    const std::vector<std::string> got = pageGot();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), R"(["storage-item",{"key":"plain","value":"ok"}])");
    for (const std::string& item : got)
        EXPECT_EQ(item.find("\"pin\""), std::string::npos) << item;
    // The protected value stays the trusted page's.
    recordedSends(trusted, "storage-get?key=pin");
    EXPECT_EQ(trusted.scripts, std::vector<std::string>{
                                   R"(vivorWidgets.send( 'storage-item', { key: "pin", value: "1234" } );)"});
    QSettings settings;
    EXPECT_FALSE(settings.contains(QStringLiteral("WebStorage/other/value")));
}

// No WebEngine needed below: the recording banner alone.

TEST_F(WebPageCommandsTest, ProtectedValuesAreSealedAndEarlierOnesSealedOnFirstRead)
{
    CRecordingBanner banner;
    banner.setCommandSource(QUrl(), true);
    recordedSends(banner, "storage-set?key=card&value=4111-secret&protect=1");
    QByteArray stored;
    {
        QSettings settings;
        stored = settings.value(QStringLiteral("WebStorage/card/value")).toByteArray();
        EXPECT_TRUE(settings.value(QStringLiteral("WebStorage/card/protect")).toBool());
    }
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.indexOf("4111"), -1);
    // Not the earlier form: the cipher's default texts do not open it.
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        EXPECT_NE(str(Vivor::cc::settingsGetEncrypted(session, "WebStorage/card/value")), "4111-secret");
    }

    // A value as earlier versions stored it.
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        ASSERT_TRUE(Vivor::cc::settingsSetEncrypted(session, "WebStorage/old/value", "legacy text"));
        Vivor::cc::settingsSetBool(session, "WebStorage/old/protect", true);
        Vivor::cc::closeSettings(session);
    }
    QByteArray earlier = QSettings().value(QStringLiteral("WebStorage/old/value")).toByteArray();
    recordedSends(banner, "storage-get?key=old");
    const QByteArray resealed = QSettings().value(QStringLiteral("WebStorage/old/value")).toByteArray();
    EXPECT_NE(resealed, earlier);
    recordedSends(banner, "storage-get?key=old");
    recordedSends(banner, "storage-get?key=card");
    EXPECT_EQ(banner.scripts,
              (std::vector<std::string>{
                  R"(vivorWidgets.send( 'storage-item', { key: "old", value: "legacy text" } );)",
                  R"(vivorWidgets.send( 'storage-item', { key: "old", value: "legacy text" } );)",
                  R"(vivorWidgets.send( 'storage-item', { key: "card", value: "4111-secret" } );)"}));
    // The second read found the sealed form, not the earlier one.
    EXPECT_EQ(QSettings().value(QStringLiteral("WebStorage/old/value")).toByteArray(), resealed);
}

TEST_F(WebPageCommandsTest, StorageWithoutValueWritesNothingAndGoneBannersGetNoScript)
{
    auto banner = std::make_unique<CRecordingBanner>();
    banner->setCommandSource(QUrl(), true);
    recordedSends(*banner, "storage-set?key=k&protect=1");
    EXPECT_FALSE(QSettings().contains(QStringLiteral("WebStorage/k/protect")));

    // The answer is deferred; a banner gone by then gets nothing.
    IBanner::handleCustomUrl(banner.get(), "vivor://storage-get?key=k", nullptr);
    EXPECT_TRUE(banner->scripts.empty());
    banner.reset();
    appfixture::drainEvents();
}

TEST_F(WebPageCommandsTest, LinksLeaveOnlyForWebAndMailAddresses)
{
    CRecordingBanner banner;
    banner.setCommandSource(QUrl(), true);
    struct Row
    {
        const char* command;
        std::vector<std::string> opened;
    };
    const std::vector<Row> rows = {
        {"open-link?url=file%3A%2F%2F%2Fetc%2Fpasswd", {}},
        {"open-link?url=javascript%3Aalert(1)", {}},
        {"open-link?url=mailto%3Ahelp%40example.com", {"mailto:help%40example.com"}},
        {"open-link", {}},
        {"open-link?target=x", {}},
        {"open-in-browser/0/https://x.example.com", {}},
        {"open-in-browser/0/mailto:a%40example.com", {"mailto:a%40example.com"}},
        {"open-in-browser/0/smb:server", {}},
    };
    for (const Row& row : rows) {
        m_opened.clear();
        recordedSends(banner, row.command);
        EXPECT_EQ(m_opened, row.opened) << row.command;
    }
    // Text links of the server's own messages have no banner and are trusted.
    m_opened.clear();
    EXPECT_TRUE(m_app->webViewCustomCommandIssued(nullptr, "open-link?url=https%3A%2F%2Fa.example.com%2F"));
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://a.example.com/"});
}

} // namespace
} // namespace webpagecommandstest
