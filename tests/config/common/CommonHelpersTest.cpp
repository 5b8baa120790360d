#include "config/common/CommonHelpers.h"

#include "config/common/VivorConfiguration.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/records/TournamentInfo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>

// The first widget loads the system's font configuration, and fontconfig keeps
// some of what it parses for the life of the process; that is not ours to
// report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

using namespace Vivor::common;
using qal::base::CStringUtf8;

TEST(CommonHelpersTest, TrailingNewline)
{
    EXPECT_EQ(withTrailingNewline("abc"), "abc\n");
    EXPECT_EQ(withTrailingNewline("abc\n"), "abc\n");
    EXPECT_EQ(withTrailingNewline(""), "");
}

TEST(CommonHelpersTest, ReplaceAllNeverSearchesInsertedText)
{
    struct SCase
    {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const SCase cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, {"aaa", "", "x", "aaa"},  {"a-b-c", "-", "", "abc"},
        {"abab", "ab", "b", "bb"},    {"xyz", "q", "r", "xyz"}, {"ünï ünï", "ï", "i", "üni üni"},
    };
    for (const SCase& c : cases) {
        CStringUtf8 text(c.text);
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(CommonHelpersTest, UrlSchemeIsLettersOnly)
{
    struct SCase
    {
        const char* url;
        const char* scheme;
    };
    const SCase cases[] = {
        {"poker://table/1", "poker"},
        {"https://a.b/c", "https"},
        {"svn+ssh://host/repo", ""},
        {"h323:user@host", ""},
        {"/path/only", ""},
        {"a.b/v1", ""},
        {"localhost:8080", "localhost"},
        {"", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(urlScheme(c.url), c.scheme) << c.url;
}

TEST(CommonHelpersTest, RoundToIntRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(0.49999999999999994), 0);
    EXPECT_EQ(roundToInt(-0.0), 0);
    EXPECT_EQ(roundToInt(1.4), 1);
    EXPECT_TRUE(toBool(-1));
    EXPECT_FALSE(toBool(0));
}

TEST(CommonHelpersTest, AvatarPathsAndUrls)
{
    EXPECT_EQ(avatarImagePath(123456), "456/123456.png");
    EXPECT_EQ(avatarImagePath(7), "7/7.png");
    EXPECT_EQ(avatarImagePath(1000), "0/1000.png");
    EXPECT_EQ(avatarUrl("https://cdn", 7), "https://cdn/avatars/7/7.png");
    EXPECT_EQ(avatarUrl("https://cdn/avatars", 7), "https://cdn/avatars/7/7.png");
    EXPECT_EQ(avatarUrl("https://cdn/avatars/", 7), "https://cdn/avatars/7/7.png");
}

TEST(CommonHelpersTest, PlatformFolders)
{
    CStringUtf8 documents = "unchanged";
    if (documentsFolder(documents)) {
        EXPECT_NE(documents, "unchanged");
    } else {
        EXPECT_EQ(documents, "unchanged");
    }
    CStringUtf8 pictures;
    if (picturesFolder(pictures)) {
        EXPECT_FALSE(pictures.empty());
    }
}

TEST(CommonHelpersTest, UtcDateTimeTexts)
{
    EXPECT_FALSE(parseUtcDateTime("").isValid());
    EXPECT_FALSE(parseUtcDateTime("0000-00-00 00:00:00").isValid());
    EXPECT_FALSE(parseUtcDateTime("not a date").isValid());
    const QDateTime parsed = parseUtcDateTime("2024-03-05T10:20:30");
    ASSERT_TRUE(parsed.isValid());
    EXPECT_EQ(parsed.toUTC(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC));

    setenv("TZ", "UTC", 1);
    EXPECT_EQ(formatDateTimeText(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC)), "2024-03-05 10:20:30Z");
}

TEST(CommonHelpersTest, PinnedToTopOnlyForTheNumberOne)
{
    struct SCase
    {
        const char* value; // nullptr: no attribute
        bool pinned;
    };
    for (const SCase& c : {SCase{"1", true}, SCase{"2", false}, SCase{"x", false}, SCase{nullptr, false}}) {
        Vivor::CTournamentInfo tournament;
        if (c.value != nullptr)
            tournament.setAttribute("pinToTop", c.value);
        EXPECT_EQ(isPinnedToTop(tournament), c.pinned) << (c.value ? c.value : "none");
    }
}

TEST(CommonHelpersTest, SeatRatingIndexFollowsTheLevelSwitch)
{
    struct SCase
    {
        bool levelAsRating;
        std::uint32_t level;
        std::uint32_t rating;
        int index;
    };
    bool& levelAsRating = Vivor::common::CVivorConfiguration::instance().m_usePlayerLevelAsRaiting;
    const bool saved = levelAsRating;
    for (const SCase& c : {SCase{false, 4, 7, 7}, SCase{true, 4, 7, 5}, SCase{true, 0, 7, 1}, SCase{false, 3, 0, 0}}) {
        levelAsRating = c.levelAsRating;
        Vivor::CClientSeat seat;
        seat.level = c.level;
        seat.pr = c.rating;
        EXPECT_EQ(seatRatingIndex(seat), c.index) << c.levelAsRating << " " << c.level << " " << c.rating;
    }
    levelAsRating = saved;
}

// Stands in for the desktop's handler of file links, so that no browser starts.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> m_urls;
    bool m_waitCursorShown = false;

public slots:
    void open(const QUrl& url)
    {
        m_urls.append(url);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        m_waitCursorShown = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    }
};

// The GUI helpers need an application object (offscreen under ctest). It is
// made once and kept until the process ends: Qt 5.15's offscreen platform
// leaks its screen when the application object is destroyed.
class CommonHelpersGuiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (QCoreApplication::instance() == nullptr)
            s_application = new QApplication(s_argc, s_argv);
    }

    static QSize primarySize() { return QGuiApplication::primaryScreen()->geometry().size(); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "config_common_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline QApplication* s_application = nullptr;
};

TEST_F(CommonHelpersGuiTest, OwnerScreenSizeFallsBackToThePrimaryScreen)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    ASSERT_FALSE(primarySize().isEmpty());

    QObject plain;
    QObject tagged;
    tagged.setProperty("ownerScreen", QVariant::fromValue(QGuiApplication::primaryScreen()));
    QObject taggedWithNull;
    taggedWithNull.setProperty("ownerScreen", QVariant::fromValue(static_cast<QScreen*>(nullptr)));
    QObject taggedWithNumber;
    taggedWithNumber.setProperty("ownerScreen", 42);

    QWidget hiddenTop;
    QWidget hiddenChild(&hiddenTop);
    QWidget shownTop;
    QWidget shownChild(&shownTop);
    shownTop.show();
    ASSERT_NE(shownTop.windowHandle(), nullptr);

    QQuickWindow quickWindow;
    QQuickItem looseItem;
    QQuickItem windowItem;
    windowItem.setParentItem(quickWindow.contentItem());
    ASSERT_EQ(windowItem.window(), &quickWindow);

    struct SCase
    {
        const char* name;
        const QObject* owner;
    };
    const SCase cases[] = {
        {"null", nullptr},
        {"plain object", &plain},
        {"ownerScreen property", &tagged},
        {"null ownerScreen property", &taggedWithNull},
        {"ownerScreen property not a screen", &taggedWithNumber},
        {"top-level widget never shown", &hiddenTop},
        {"child of a top-level widget never shown", &hiddenChild},
        {"shown top-level widget", &shownTop},
        {"child of a shown widget", &shownChild},
        {"quick window", &quickWindow},
        {"quick item without window", &looseItem},
        {"quick item in a window", &windowItem},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ownerScreenSize(c.owner), primarySize()) << c.name;
    EXPECT_EQ(ownerScreenSize(&quickWindow), quickWindow.screen()->geometry().size());
}

TEST_F(CommonHelpersGuiTest, OpenUrlInBrowserHandsTheLinkOverUnderTheWaitCursor)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("page.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();

    CUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    const QByteArray url = ("file://" + path).toUtf8();
    QElapsedTimer timer;
    timer.start();
    openUrlInBrowser(CStringUtf8(url.constData(), static_cast<std::size_t>(url.size())));
    const qint64 elapsed = timer.elapsed();
    QDesktopServices::unsetUrlHandler("file");

    ASSERT_EQ(catcher.m_urls.size(), 1);
    EXPECT_EQ(catcher.m_urls.first(), QUrl::fromLocalFile(path));
    EXPECT_TRUE(catcher.m_waitCursorShown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_GE(elapsed, 1000);
}

} // namespace

#include "CommonHelpersTest.moc"
