#include "TouchListDoubles.h"

#include "scl/widgets/touchlist/QtTouchedListScrollBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGestureEvent>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QTapAndHoldGesture>
#include <QWheelEvent>

using namespace Vivor::scl;
using touchlistdoubles::CTouchListFixture;

namespace touchedlisttouchtest {
namespace {

using Reports = std::vector<std::string>;

class TouchedListTouchTest : public CTouchListFixture
{
protected:
    void SetUp() override
    {
        CTouchListFixture::SetUp();
        m_list = makeList();
        m_view = m_list->listView();
        ASSERT_NE(m_view, nullptr);
        showForm();
        m_rows.reports.clear();
    }

    void press(const QPointF& scenePoint)
    {
        pointAt(m_view, scenePoint);
        m_view->listObject()->scrollerStateChanged(QScroller::Pressed);
    }
    void drag(const QPointF& scenePoint)
    {
        pointAt(m_view, scenePoint);
        m_view->listObject()->scrollerStateChanged(QScroller::Dragging);
    }
    void release() { m_view->listObject()->scrollerStateChanged(QScroller::Inactive); }

    void wheel(int delta)
    {
        const QPoint inside(100, 100);
        QWheelEvent event(inside, m_view->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &event);
    }

    double portY() const { return m_view->listObject()->port()->pos().y(); }

    std::unique_ptr<CWidgetTouchedListView> m_list;
    QtTouchedListView* m_view = nullptr;
};

TEST_F(TouchedListTouchTest, AShortTapSelectsThenClicks)
{
    press(QPointF(40, 125));
    EXPECT_FALSE(cellAt(m_view, 2)->isSelected());
    release();
    EXPECT_EQ(m_rows.reports, (Reports{"selection 2,0", "click 2,0"}));
    EXPECT_EQ(m_list->selectedIndex(), 2);
    EXPECT_TRUE(cellAt(m_view, 2)->isSelected());
    EXPECT_EQ(m_rows.lastClickPoint, CPoint(40, 25));

    m_rows.reports.clear();
    press(QPointF(10, 110));
    release();
    EXPECT_EQ(m_rows.reports, (Reports{"click 2,0"}));
}

TEST_F(TouchedListTouchTest, AHeldPressHighlightsAfter200msWithoutReporting)
{
    m_list->setSelectedIndex(1);
    QElapsedTimer sincePress;
    sincePress.start();
    press(QPointF(40, 225));
    touchlistdoubles::runEventsFor(120);
    // Not yet highlighted, unless a stalled machine let the 200 ms pass.
    if (sincePress.elapsed() < 200) {
        EXPECT_FALSE(cellAt(m_view, 4)->isSelected());
        EXPECT_TRUE(cellAt(m_view, 1)->isSelected());
    }
    touchlistdoubles::runEventsFor(180);
    EXPECT_TRUE(cellAt(m_view, 4)->isSelected());
    EXPECT_FALSE(cellAt(m_view, 1)->isSelected());
    // The list still has its selection: the form hears nothing yet.
    EXPECT_TRUE(m_rows.reports.empty());
    EXPECT_EQ(m_list->selectedIndex(), 1);
    release();
    EXPECT_EQ(m_rows.reports, (Reports{"selection 4,0", "click 4,0"}));
    EXPECT_FALSE(cellAt(m_view, 1)->isSelected());
}

TEST_F(TouchedListTouchTest, ADragOfTenPixelsCancelsThePressAndKeepsTheSelection)
{
    m_list->setSelectedIndex(1);
    press(QPointF(40, 125));
    drag(QPointF(40, 134));
    EXPECT_EQ(m_view->listObject()->touchedCell(), cellAt(m_view, 2));
    EXPECT_DOUBLE_EQ(m_view->verticalIndicator()->barOpacity(), 0.0);
    drag(QPointF(40, 135));
    EXPECT_EQ(m_view->listObject()->touchedCell(), nullptr);
    EXPECT_FALSE(cellAt(m_view, 2)->isTouched());
    EXPECT_FALSE(cellAt(m_view, 1)->isSelected());
    EXPECT_DOUBLE_EQ(m_view->verticalIndicator()->barOpacity(), 1.0);
    release();
    // No (-1, -1), no click; the selected cell shows again.
    EXPECT_TRUE(m_rows.reports.empty());
    EXPECT_EQ(m_list->selectedIndex(), 1);
    EXPECT_TRUE(cellAt(m_view, 1)->isSelected());
    // The cell pressed before the drag is not highlighted later either.
    touchlistdoubles::runEventsFor(250);
    EXPECT_FALSE(cellAt(m_view, 2)->isSelected());
}

TEST_F(TouchedListTouchTest, TapsDuringAReloadsMovesAreDropped)
{
    m_rows.count = 12;
    m_list->reloadData(2);
    m_rows.reports.clear();
    press(QPointF(40, 25));
    release();
    EXPECT_TRUE(m_rows.reports.empty());
    touchlistdoubles::runEventsFor(500);
    press(QPointF(40, 25));
    release();
    EXPECT_EQ(m_rows.reports, (Reports{"selection 0,0", "click 0,0"}));
}

TEST_F(TouchedListTouchTest, AHandledHoldEndsThePress)
{
    m_rows.holdHandled = true;
    press(QPointF(40, 75));
    touchlistdoubles::runEventsFor(250);
    QTapAndHoldGesture gesture;
    gesture.setPosition(m_view->viewport()->mapToGlobal(m_view->mapFromScene(QPointF(40, 75))));
    QGestureEvent event({&gesture});
    EXPECT_TRUE(QApplication::sendEvent(m_view->listObject(), &event));
    EXPECT_EQ(m_view->listObject()->touchedCell(), nullptr);
    EXPECT_TRUE(cellAt(m_view, 1)->isSelected());
    release();
    EXPECT_EQ(m_rows.reports, (Reports{"hold 1,0"}));
}

TEST_F(TouchedListTouchTest, TheWheelScrollsAQuarterOfItsDeltaWithinTheContent)
{
    struct Row
    {
        int delta;
        double expected;
    };
    // 20 rows of 50 in a 500-high view: the port moves between 0 and -500.
    m_rows.count = 20;
    m_list->reloadAll();
    const Row rows[] = {{-120, -30}, {-2, -32}, {120, -2}, {120, 0}, {0, 0}, {-4000, -500}, {-120, -500}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.delta);
        wheel(row.delta);
        EXPECT_DOUBLE_EQ(portY(), row.expected);
    }
    EXPECT_DOUBLE_EQ(m_view->verticalIndicator()->barOpacity(), 1.0);
    touchlistdoubles::runEventsFor(600);
    EXPECT_DOUBLE_EQ(m_view->verticalIndicator()->barOpacity(), 0.0);
}

TEST_F(TouchedListTouchTest, TheThumbShowsTheVisiblePart)
{
    m_rows.count = 20;
    m_list->reloadAll();
    QtTouchedListScrollBar* bar = m_view->verticalIndicator();
    struct Row
    {
        double port;
        double start;
        double length;
    };
    const Row rows[] = {
        {-100, 50, 250},
        {0, 0, 250},
        {-500, 250, 250},
        // Overshoot at the start shortens the thumb from the top, at the end
        // cuts it at the end, and never below 7.
        {40, 0, 230},
        {-600, 300, 200},
        {600, 0, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.port);
        m_view->listObject()->port()->setPos(0, row.port);
        double start = 0;
        double length = 0;
        ASSERT_TRUE(bar->thumbGeometry(start, length));
        EXPECT_DOUBLE_EQ(start, row.start);
        EXPECT_DOUBLE_EQ(length, row.length);
    }
    m_rows.count = 5;
    m_list->reloadAll();
    double start = 0;
    double length = 0;
    EXPECT_FALSE(bar->thumbGeometry(start, length));
}

TEST_F(TouchedListTouchTest, AnAnimatedClearSelectsItsCellOnceThenIsForgotten)
{
    m_list->clearSelectionAnimated(3);
    EXPECT_FALSE(m_view->property("postSelectedIndex").isValid());

    m_list->setSelectedIndex(1);
    m_list->clearSelectionAnimated(3);
    EXPECT_EQ(m_list->selectedIndex(), -1);
    touchlistdoubles::runEventsFor(600);
    EXPECT_EQ(m_list->selectedIndex(), 3);
    EXPECT_TRUE(cellAt(m_view, 3)->isSelected());
    EXPECT_DOUBLE_EQ(cellAt(m_view, 1)->selectionOpacity(), 1.0);
    EXPECT_TRUE(m_rows.reports.empty());

    // A later plain clear is a plain clear.
    m_list->clearSelection();
    EXPECT_EQ(m_list->selectedIndex(), -1);
    EXPECT_FALSE(cellAt(m_view, 3)->isSelected());
    EXPECT_EQ(m_rows.reports, (Reports{"selection -1,-1"}));
}

TEST_F(TouchedListTouchTest, ADelayedClearWaitsHalfASecond)
{
    m_list->setSelectedIndex(2);
    m_list->clearSelectionDelayed();
    EXPECT_EQ(m_list->selectedIndex(), -1);
    EXPECT_TRUE(cellAt(m_view, 2)->isSelected());
    touchlistdoubles::runEventsFor(600);
    EXPECT_FALSE(cellAt(m_view, 2)->isSelected());
    EXPECT_EQ(m_rows.reports, (Reports{"selection -1,-1"}));
}

TEST_F(TouchedListTouchTest, AnEmbeddedButtonTakesThePress)
{
    QPushButton button("Go");
    button.resize(100, 40);
    CWidgetWindow control(&button, false);
    m_rows.embedRow = 0;
    m_rows.embedded = &control;
    // A 200 x 50 cell: the control's middle meets the cell's.
    m_list->reloadAll();
    QGraphicsProxyWidget* proxy = cellAt(m_view, 0)->embeddedProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->widget(), &button);
    EXPECT_EQ(proxy->geometry(), QRectF(50, 5, 100, 40));
    m_rows.reports.clear();
    press(QPointF(100, 25));
    release();
    EXPECT_TRUE(m_rows.reports.empty());
    m_rows.embedded = nullptr;
    m_list->reloadAll();
}

} // namespace
} // namespace touchedlisttouchtest
