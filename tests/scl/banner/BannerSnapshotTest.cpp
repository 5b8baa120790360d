#include "BannerDoubles.h"

#include "scl/static/IStatic.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace bannersnapshottest {
namespace {

using namespace bannerdoubles;

class BannerSnapshotTest : public CBannerOnFormTest
{
protected:
    BannerSnapshotTest() : CBannerOnFormTest(true) {}

    void SetUp() override
    {
        CBannerOnFormTest::SetUp();
        // Red, as a colour value: alpha, blue, green, red from the top byte down.
        m_banner->snapshotImage = CImage(200, 100, 0xFF0000FFu);
    }

    IWindow* overlay() const { return Vivor::scl::WIN(m_banner->snapshotOverlay()); }
    QWidget* bannerWidget() const { return qobject_cast<QWidget*>(m_banner->qObject()); }
};

TEST_F(BannerSnapshotTest, TheStillImageTakesTheBannersPlace)
{
    m_banner->setSnapshotMode(true);
    EXPECT_EQ(m_banner->snapshots, 1);
    ASSERT_TRUE(overlay()->isWindow());
    EXPECT_EQ(overlay()->dlgCtrlID(), -777);
    EXPECT_EQ(overlay()->parentWindow(), m_formWindow.get());
    // The page is hidden behind it on the next pass.
    EXPECT_FALSE(bannerWidget()->isHidden());
    processPendingEvents();
    EXPECT_TRUE(bannerWidget()->isHidden());
    EXPECT_FALSE(overlay()->isHidden());

    const QImage grab = m_form.grab().toImage();
    EXPECT_EQ(grab.pixelColor(60, 60), QColor(255, 0, 0));
    EXPECT_NE(grab.pixelColor(250, 150), QColor(255, 0, 0));

    // Showing and hiding the banner now moves the overlay.
    m_banner->setVisible(false);
    EXPECT_TRUE(overlay()->isHidden());
    m_banner->setVisible(true);
    EXPECT_FALSE(overlay()->isHidden());
    EXPECT_TRUE(bannerWidget()->isHidden());

    m_banner->setSnapshotMode(true);
    EXPECT_EQ(m_banner->snapshots, 1);
}

TEST_F(BannerSnapshotTest, LeavingSnapshotModeShowsThePageAndDropsTheOverlayWindow)
{
    m_banner->setSnapshotMode(true);
    processPendingEvents();
    m_banner->setSnapshotMode(false);
    EXPECT_TRUE(bannerWidget()->isHidden());
    processPendingEvents();
    EXPECT_FALSE(bannerWidget()->isHidden());
    EXPECT_FALSE(overlay()->isWindow());
    m_banner->setSnapshotMode(false);
    processPendingEvents();
    EXPECT_FALSE(bannerWidget()->isHidden());
}

TEST_F(BannerSnapshotTest, AHiddenBannerStaysHiddenBehindItsOverlay)
{
    m_banner->setVisible(false);
    m_banner->setSnapshotMode(true);
    processPendingEvents();
    ASSERT_TRUE(overlay()->isWindow());
    EXPECT_TRUE(overlay()->isHidden());
    m_banner->setSnapshotMode(false);
    processPendingEvents();
    EXPECT_TRUE(bannerWidget()->isHidden());
}

TEST_F(BannerSnapshotTest, ReCreationKeepsTheStillImage)
{
    m_banner->setSnapshotMode(true);
    processPendingEvents();
    m_banner->create(m_formWindow.get(), CPosition(10, 20, 200, 100, 0, 0), 0, 5);
    processPendingEvents();
    EXPECT_EQ(m_banner->snapshots, 1);
    ASSERT_TRUE(overlay()->isWindow());
    // The banner was hidden behind its overlay, and both come back hidden
    // until the form shows the banner again.
    EXPECT_TRUE(bannerWidget()->isHidden());
    EXPECT_TRUE(overlay()->isHidden());
    m_banner->setVisible(true);
    processPendingEvents();
    EXPECT_TRUE(bannerWidget()->isHidden());
    const QImage grab = m_form.grab().toImage();
    EXPECT_EQ(grab.pixelColor(60, 60), QColor(255, 0, 0));
}

TEST_F(BannerSnapshotTest, TheSnapshotModeEndedDuringTheNextPassLeavesThePageShown)
{
    m_banner->setSnapshotMode(true);
    m_banner->setSnapshotMode(false);
    processPendingEvents();
    EXPECT_FALSE(bannerWidget()->isHidden());
    EXPECT_FALSE(overlay()->isWindow());
}

} // namespace
} // namespace bannersnapshottest
