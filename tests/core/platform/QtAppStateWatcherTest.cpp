#include "core/platform/QtAppStateWatcher.h"

#include "PlatformTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace qtappstatewatchertest {
namespace {

using namespace Vivor::cc;
using qal::test::CLogCapture;

constexpr char kLogger[] = "CC.AppStateWatcher";

class QtAppStateWatcherTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { platformtest::ensureGuiApplication(); }

    void SetUp() override { CLogCapture::configureAll(); }
};

TEST_F(QtAppStateWatcherTest, StateChangesAreLoggedWithTheirNumber)
{
    // No test of this program shows a window before this one.
    ASSERT_NE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    auto watcher = std::make_unique<QtAppStateWatcher>();

    // Showing a window makes the application active.
    QWindow window;
    window.show();
    ASSERT_TRUE(platformtest::waitUntil([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    // The offscreen desktop never takes the focus away again; other states
    // arrive as the platform would report them.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);

    const std::vector<qal::test::CCapturedRecord> records = CLogCapture::records(kLogger);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, "INFO ");
    EXPECT_EQ(records[0].message, "Application state changed: 4");
    EXPECT_EQ(records[1].level, "INFO ");
    EXPECT_EQ(records[1].message, "Application state changed: 1");

    // Gone, it no longer follows the application.
    watcher.reset();
    CLogCapture::clear();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(CLogCapture::records(kLogger).empty());
}

} // namespace
} // namespace qtappstatewatchertest
