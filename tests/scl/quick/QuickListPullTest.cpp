// Pull to refresh on the quick touch list: a real drag past the top of a
// list in a QQuickWindow, released beyond or short of a quarter of the
// list's height.

#include "QuickListDoubles.h"

using namespace Vivor::scl;
using quicklistdoubles::CMouseScript;
using quicklistdoubles::CQuickListFixture;

namespace quicklistpulltest {
namespace {

class QuickListPullTest : public CQuickListFixture
{
protected:
    void SetUp() override
    {
        CQuickListFixture::SetUp();
        m_mouse = std::make_unique<CMouseScript>(m_window);
        m_rows.count = 20;
    }

    QObject* indicator() const { return listView()->property("pullToRefreshIndicator").value<QObject*>(); }

    static QObject* arrowOf(QObject* shown)
    {
        QVariant arrow;
        QMetaObject::invokeMethod(shown, "indicatorImage", Q_RETURN_ARG(QVariant, arrow));
        return arrow.value<QObject*>();
    }

    // Presses at the top of the list and drags down until the list reports
    // an overshoot of at least `overshoot` (or the drag reaches the
    // window's bottom); the position reached.
    QPointF pullBy(qreal overshoot)
    {
        QPointF at(200, 20);
        m_mouse->press(at);
        while (-listProperty("verticalOvershoot") < overshoot && at.y() < 590) {
            quicklistdoubles::runEventsFor(8);
            at += QPointF(0, 4);
            m_mouse->move(at);
        }
        return at;
    }

    std::unique_ptr<CMouseScript> m_mouse;
};

TEST_F(QuickListPullTest, APullPastAQuarterOfTheListRefreshesOnce)
{
    makeList();
    m_list->setUsePullToRefresh(true);
    m_list->reloadAll();
    m_rows.reports.clear();
    EXPECT_EQ(listProperty("pullToRefreshBoundOffset"), 100);

    const QPointF at = pullBy(120);
    EXPECT_GE(-listProperty("verticalOvershoot"), 120);
    EXPECT_TRUE(listView()->property("shouldRefreshOnDragFinish").toBool());
    QPointer<QObject> shown = indicator();
    ASSERT_FALSE(shown.isNull());
    // Armed: the arrow at full opacity; the indicator follows the pull, at
    // most down to the bound.
    EXPECT_EQ(arrowOf(shown)->property("opacity").toReal(), 1.0);
    const qreal size = shown->property("optimalSize").toReal();
    EXPECT_DOUBLE_EQ(shown->property("y").toReal(), std::min(-listProperty("verticalOvershoot") - size, 100.0));

    m_mouse->release(at);
    EXPECT_EQ(m_rows.reports, (std::vector<std::string>{"refresh"}));
    EXPECT_FALSE(listView()->property("isPullingToRefreshInProgress").toBool());
    // The indicator turns while it fades out, then goes.
    ASSERT_FALSE(shown.isNull());
    QObject* fade = shown->findChild<QObject*>(QStringLiteral("opacityAnimator"));
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->property("duration").toInt(), 1000);
    EXPECT_EQ(fade->property("to").toReal(), 0);
    EXPECT_NE(shown->findChild<QObject*>(QStringLiteral("rotationAnimator")), nullptr);
    quicklistdoubles::runEventsFor(500);
    EXPECT_FALSE(shown.isNull());
    ASSERT_TRUE(quicklistdoubles::runEventsUntil([&shown] { return shown.isNull(); }, 2500));
    EXPECT_EQ(indicator(), nullptr);
    EXPECT_EQ(m_rows.reports, (std::vector<std::string>{"refresh"}));
}

TEST_F(QuickListPullTest, AShortPullSlidesTheIndicatorBackWithoutRefreshing)
{
    makeList();
    m_list->setUsePullToRefresh(true);
    m_list->reloadAll();
    m_rows.reports.clear();

    const QPointF at = pullBy(80);
    ASSERT_LT(-listProperty("verticalOvershoot"), 100);
    EXPECT_FALSE(listView()->property("shouldRefreshOnDragFinish").toBool());
    QPointer<QObject> shown = indicator();
    ASSERT_FALSE(shown.isNull());
    const qreal size = shown->property("optimalSize").toReal();
    EXPECT_EQ(size, 400 / 8);
    const qreal pulledTo = shown->property("y").toReal();
    const qreal pulled = -listProperty("verticalOvershoot");
    EXPECT_DOUBLE_EQ(arrowOf(shown)->property("opacity").toReal(), 0.5 * pulled / 100);
    EXPECT_DOUBLE_EQ(pulledTo, pulled - size);

    m_mouse->release(at);
    ASSERT_FALSE(shown.isNull());
    QObject* slide = shown->findChild<QObject*>(QStringLiteral("yAnimator"));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->property("from").toReal(), pulledTo);
    EXPECT_EQ(slide->property("to").toReal(), -size);
    EXPECT_EQ(slide->property("duration").toInt(), 250);
    ASSERT_TRUE(quicklistdoubles::runEventsUntil([&shown] { return shown.isNull(); }, 1000));
    EXPECT_TRUE(m_rows.reports.empty());
}

TEST_F(QuickListPullTest, WithoutPullToRefreshAPullDoesNothing)
{
    makeList();
    m_list->reloadAll();
    m_rows.reports.clear();
    const QPointF at = pullBy(120);
    EXPECT_EQ(indicator(), nullptr);
    EXPECT_FALSE(listView()->property("isPullingToRefreshInProgress").toBool());
    m_mouse->release(at);
    quicklistdoubles::runEventsFor(50);
    EXPECT_TRUE(m_rows.reports.empty());
}

} // namespace
} // namespace quicklistpulltest
