#include "core/common/DesktopHelpers.h"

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
class DesktopHelpersTest : public ::testing::Test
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
    static inline char s_name[] = "core_common_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline QApplication* s_application = nullptr;
};

TEST_F(DesktopHelpersTest, OwnerScreenSizeFallsBackToThePrimaryScreen)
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

TEST_F(DesktopHelpersTest, OpenUrlInBrowserHandsTheLinkOverUnderTheWaitCursor)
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

#include "DesktopHelpersTest.moc"
