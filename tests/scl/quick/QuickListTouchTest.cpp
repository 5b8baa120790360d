// Touches on the quick touch list: mouse input sent to a real QQuickWindow,
// and the reports that reach the events processor, with their timing.

#include "QuickListDoubles.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <functional>
#include <memory>

using namespace Vivor::scl;
using quicklistdoubles::CMouseScript;
using quicklistdoubles::CQuickListFixture;

namespace quicklisttouchtest {
namespace {

using Reports = std::vector<std::string>;

class QuickListTouchTest : public CQuickListFixture
{
protected:
    void SetUp() override
    {
        CQuickListFixture::SetUp();
        m_mouse = std::make_unique<CMouseScript>(m_window);
    }

    // Runs the events until the reports end with a click, at most a second.
    bool waitForClick()
    {
        return quicklistdoubles::runEventsUntil(
            [this] { return !m_rows.reports.empty() && m_rows.reports.back().rfind("click", 0) == 0; }, 1000);
    }

    std::unique_ptr<CMouseScript> m_mouse;
};

TEST_F(QuickListTouchTest, AQuickTapSelectsTheCellAndClicksItShortlyAfter)
{
    makeList();
    m_list->reloadAll();
    m_rows.reports.clear();
    m_mouse->press(QPointF(120, 75));
    m_mouse->release(QPointF(120, 75));
    EXPECT_EQ(m_rows.reports, (Reports{"selection 1,0"}));
    EXPECT_EQ(m_list->selectedIndex(), 1);
    ASSERT_TRUE(waitForClick());
    EXPECT_EQ(m_rows.reports, (Reports{"selection 1,0", "click 1,0"}));
    EXPECT_EQ(m_rows.lastPoint, CPoint(120, 25));
}

TEST_F(QuickListTouchTest, AHeldPressHighlightsTheCellSoItsClickIsTheOnlyReport)
{
    makeList();
    m_list->reloadAll();
    m_rows.reports.clear();
    m_mouse->press(QPointF(100, 125));
    quicklistdoubles::runEventsFor(120);
    EXPECT_EQ(m_list->selectedIndex(), -1);
    ASSERT_TRUE(quicklistdoubles::runEventsUntil([this] { return m_list->selectedIndex() == 2; }, 1000));
    m_mouse->release(QPointF(100, 125));
    ASSERT_TRUE(waitForClick());
    EXPECT_EQ(m_rows.reports, (Reports{"click 2,0"}));
}

TEST_F(QuickListTouchTest, ATapOnTheSelectedCellOnlyClicks)
{
    m_rows.columns = 2;
    makeList();
    m_list->reloadAll();
    m_list->setSelectedIndex(3);
    m_rows.reports.clear();
    m_mouse->press(QPointF(300, 75));
    m_mouse->release(QPointF(300, 75));
    ASSERT_TRUE(waitForClick());
    EXPECT_EQ(m_rows.reports, (Reports{"click 1,1"}));
    EXPECT_EQ(m_rows.lastPoint, CPoint(100, 25));
}

TEST_F(QuickListTouchTest, MovingTheFingerClearsTheSelectionAndAFlickDropsTheClick)
{
    struct Row
    {
        const char* name;
        qreal distance;
        Reports reports;
    };
    const Row rows[] = {
        {"9 pixels still clicks", 9, {"selection -1,-1", "selection 1,0", "click 1,0"}},
        {"a flick of 60 pixels", -60, {"selection -1,-1"}},
    };
    // A slow machine must not turn the drag into a press and hold.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int holdInterval = hints->mousePressAndHoldInterval();
    hints->setMousePressAndHoldInterval(60000);
    const std::unique_ptr<QStyleHints, std::function<void(QStyleHints*)>> restoreHold(
        hints, [holdInterval](QStyleHints* h) { h->setMousePressAndHoldInterval(holdInterval); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.count = 40;
        makeList();
        m_list->reloadAll();
        m_list->setSelectedIndex(5);
        m_rows.reports.clear();
        const QPointF from(200, 75);
        m_mouse->press(from);
        m_mouse->drag(from, from + QPointF(0, row.distance), 6);
        m_mouse->release(from + QPointF(0, row.distance));
        quicklistdoubles::runEventsFor(400);
        EXPECT_EQ(m_rows.reports, row.reports);
        // The press highlight of a flick never comes.
        if (row.distance < 0) {
            EXPECT_EQ(m_list->selectedIndex(), -1);
        }
    }
}

TEST_F(QuickListTouchTest, PressAndHoldGoesToTheFormWithTheLeftButtonOnly)
{
    struct Row
    {
        const char* name;
        Qt::MouseButton button;
        bool handled;
        Reports reports;
    };
    const Row rows[] = {
        {"handled: no click follows", Qt::LeftButton, true, {"hold 2,0"}},
        {"not handled: the release clicks", Qt::LeftButton, false, {"hold 2,0", "click 2,0"}},
        {"the right button is not taken", Qt::RightButton, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeList();
        m_list->reloadAll();
        m_rows.holdHandled = row.handled;
        m_rows.reports.clear();
        m_mouse->press(QPointF(50, 110), row.button);
        quicklistdoubles::runEventsUntil([this] { return !m_rows.reports.empty(); }, 1500);
        m_mouse->release(QPointF(50, 110));
        quicklistdoubles::runEventsFor(100);
        EXPECT_EQ(m_rows.reports, row.reports);
        if (!row.reports.empty()) {
            EXPECT_EQ(m_rows.lastPoint, CPoint(50, 10));
        }
    }
}

TEST_F(QuickListTouchTest, AHeaderCellShowsItsPressAndReportsItsClick)
{
    m_rows.header = true;
    m_rows.columns = 2;
    makeList();
    m_list->headerCellDesc("").backgroundImages.loadImage(CImage(40, 20, 0xFF0000FFu), 1, 2);
    m_list->reloadAll();
    const std::vector<QQuickItem*> headerCells = quicklistdoubles::itemsNamed(listView(), "headerCell");
    ASSERT_EQ(headerCells.size(), 2u);
    QObject* pressedImage = quicklistdoubles::named(headerCells[1], "bg-sel");
    m_rows.reports.clear();
    m_mouse->press(QPointF(300, 20));
    EXPECT_TRUE(pressedImage->property("visible").toBool());
    m_mouse->release(QPointF(300, 20));
    EXPECT_FALSE(pressedImage->property("visible").toBool());
    EXPECT_TRUE(m_rows.reports.empty());
    ASSERT_TRUE(quicklistdoubles::runEventsUntil([this] { return !m_rows.reports.empty(); }, 1000));
    EXPECT_EQ(m_rows.reports, (Reports{"header click 1"}));
}

TEST_F(QuickListTouchTest, ADelayedClearWaitsHalfASecond)
{
    makeList();
    m_list->reloadAll();
    m_list->setSelectedIndex(2);
    m_list->clearSelectionDelayed();
    quicklistdoubles::runEventsFor(300);
    EXPECT_EQ(m_list->selectedIndex(), 2);
    ASSERT_TRUE(quicklistdoubles::runEventsUntil([this] { return m_list->selectedIndex() == -1; }, 1000));
}

} // namespace
} // namespace quicklisttouchtest
