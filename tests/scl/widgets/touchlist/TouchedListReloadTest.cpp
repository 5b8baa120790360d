#include "TouchListDoubles.h"

#include "scl/widgets/GrabOutput.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QPropertyAnimation>

using namespace Vivor::scl;
using touchlistdoubles::CTouchListFixture;

namespace touchedlistreloadtest {
namespace {

// The running animation of a cell's property, or none.
QPropertyAnimation* animationOf(QtTouchedListViewCell* cell, const char* property)
{
    for (auto* animation : cell->findChildren<QPropertyAnimation*>())
        if (animation->propertyName() == property && animation->state() == QAbstractAnimation::Running)
            return animation;
    return nullptr;
}

class TouchedListReloadTest : public CTouchListFixture
{
};

TEST_F(TouchedListReloadTest, AFullReloadAsksTheFormInOrderAndLaysTheGridOut)
{
    m_rows.count = 10;
    m_rows.columns = 3;
    auto list = makeList(300, 400, 40);
    // A hidden widget takes its size, and lays its cells out again, when shown.
    showForm();
    QtTouchedListView* view = list->listView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->columns(), 3);
    ASSERT_EQ(view->rows().size(), 4u);
    EXPECT_EQ(view->contentHeight(), 160);
    EXPECT_EQ(view->sortedCells().size(), 10u);
    // Three columns share the control's width; the last cell sits alone on row 3.
    EXPECT_EQ(cellAt(view, 9)->pos(), QPointF(0, 120));
    EXPECT_EQ(cellAt(view, 5)->pos(), QPointF(200, 40));
    EXPECT_EQ(cellAt(view, 5)->boundingRect(), QRectF(0, 0, 100, 40));
    EXPECT_EQ(m_rows.reports.front(), "will reload");
    EXPECT_EQ(m_rows.reports.back(), "did reload");
}

TEST_F(TouchedListReloadTest, GrowingAfterRowTwoFadesInTheNewCellsAndMovesTheRestDown)
{
    m_rows.count = 10;
    auto list = makeList();
    QtTouchedListView* view = list->listView();
    std::vector<QtTouchedListViewCell*> before = view->sortedCells();
    ASSERT_EQ(before.size(), 10u);

    m_rows.count = 12;
    list->reloadData(2);
    std::vector<QtTouchedListViewCell*> after = view->sortedCells();
    ASSERT_EQ(after.size(), 12u);
    for (int index = 0; index <= 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(after[static_cast<std::size_t>(index)], before[static_cast<std::size_t>(index)]);
        EXPECT_EQ(after[static_cast<std::size_t>(index)]->pos(), QPointF(0, 50 * index));
        EXPECT_EQ(animationOf(after[static_cast<std::size_t>(index)], "pos"), nullptr);
    }
    for (int index : {3, 4}) {
        SCOPED_TRACE(index);
        QtTouchedListViewCell* cell = after[static_cast<std::size_t>(index)];
        EXPECT_TRUE(std::find(before.begin(), before.end(), cell) == before.end());
        QPropertyAnimation* fade = animationOf(cell, "opacity");
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->duration(), 400);
        EXPECT_EQ(fade->startValue().toDouble(), 0.0);
        EXPECT_EQ(fade->endValue().toDouble(), 1.0);
        EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::OutCubic);
    }
    for (int old = 3; old <= 9; ++old) {
        SCOPED_TRACE(old);
        QtTouchedListViewCell* cell = before[static_cast<std::size_t>(old)];
        EXPECT_EQ(cell->flatIndex(), old + 2);
        EXPECT_TRUE(cell->isAnimating());
        QPropertyAnimation* move = animationOf(cell, "pos");
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->duration(), 450);
        EXPECT_EQ(move->endValue().toPointF(), QPointF(0, 50 * (old + 2)));
    }

    touchlistdoubles::runEventsFor(600);
    for (int index = 0; index < 12; ++index) {
        SCOPED_TRACE(index);
        QtTouchedListViewCell* cell = cellAt(view, index);
        EXPECT_EQ(cell->pos(), QPointF(0, 50 * index));
        EXPECT_DOUBLE_EQ(cell->opacity(), 1.0);
        EXPECT_FALSE(cell->isAnimating());
    }
    EXPECT_EQ(view->contentHeight(), 600);
}

TEST_F(TouchedListReloadTest, ShrinkingAfterRowTwoFadesOutAndDeletesTheRemovedCells)
{
    m_rows.count = 10;
    auto list = makeList();
    QtTouchedListView* view = list->listView();
    std::vector<QtTouchedListViewCell*> before = view->sortedCells();
    QPointer<QtTouchedListViewCell> third = before[3];
    QPointer<QtTouchedListViewCell> fourth = before[4];

    m_rows.count = 8;
    list->reloadData(2);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->isKilled());
    EXPECT_TRUE(fourth->isKilled());
    ASSERT_NE(animationOf(third, "opacity"), nullptr);
    EXPECT_EQ(animationOf(third, "opacity")->duration(), 400);
    EXPECT_EQ(animationOf(third, "pos"), nullptr);
    ASSERT_NE(animationOf(fourth, "pos"), nullptr);
    EXPECT_EQ(animationOf(fourth, "pos")->endValue().toPointF(), QPointF(0, 150));
    EXPECT_EQ(view->sortedCells().size(), 8u);
    EXPECT_EQ(before[5]->flatIndex(), 3);
    EXPECT_EQ(before[9]->flatIndex(), 7);

    // A killed cell shows its last data without asking the form.
    const int calls = m_rows.dataCalls;
    EXPECT_EQ(third->cellData().findItem("leftText")->text, "Row 3");
    EXPECT_EQ(m_rows.dataCalls, calls);

    touchlistdoubles::runEventsFor(600);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(fourth, nullptr);
    EXPECT_EQ(before[9]->pos(), QPointF(0, 350));
}

TEST_F(TouchedListReloadTest, AReloadPastTheExistingCellsIsAFullReload)
{
    m_rows.count = 3;
    auto list = makeList();
    QtTouchedListView* view = list->listView();
    m_rows.count = 9;
    list->reloadData(5);
    ASSERT_EQ(view->sortedCells().size(), 9u);
    for (QtTouchedListViewCell* cell : view->sortedCells()) {
        EXPECT_EQ(animationOf(cell, "pos"), nullptr);
        EXPECT_EQ(animationOf(cell, "opacity"), nullptr);
        EXPECT_EQ(cell->pos(), QPointF(0, 50 * cell->flatIndex()));
    }
}

TEST_F(TouchedListReloadTest, TheContentSnapsBackWhenItShrinksUnderTheView)
{
    m_rows.count = 20;
    auto list = makeList();
    QtTouchedListView* view = list->listView();
    view->listObject()->port()->setPos(0, -800);
    m_rows.count = 5;
    list->reloadAll();
    // The last row comes to the top of the view.
    EXPECT_EQ(view->listObject()->port()->pos(), QPointF(0, -200));
    m_rows.count = 0;
    list->reloadAll();
    EXPECT_EQ(view->listObject()->port()->pos(), QPointF(0, 0));
    EXPECT_EQ(view->columns(), 1);
    EXPECT_EQ(view->contentHeight(), 0);
}

TEST_F(TouchedListReloadTest, AnUndescribedRowHasNoHeight)
{
    class CNamedRows : public touchlistdoubles::CRowsForm
    {
    public:
        qal::base::CStringUtf8 listViewCellDescName(ITouchedListView* /*list*/, int row, int /*subCell*/) override
        {
            return row == 1 ? "missing" : "row";
        }
    } form;
    form.count = 3;
    CWidgetTouchedListView list(&form, false);
    list.cellDesc("row").size = CSize(200, 50);
    list.create(m_formWindow.get(), CPosition(0, 0, 200, 300), widgetfixture::roboto(10), 0, 1);
    QtTouchedListView* view = list.listView();
    ASSERT_EQ(view->rows().size(), 3u);
    EXPECT_EQ(view->rows()[1].height, 0);
    EXPECT_EQ(view->rows()[2].top, 50);
    EXPECT_TRUE(list.hasCellDesc("missing"));
}

TEST_F(TouchedListReloadTest, HeaderCellsFollowTheColumns)
{
    m_rows.header = true;
    m_rows.columns = 2;
    auto list = makeList(200, 300, 50);
    QtTouchedListView* view = list->listView();
    auto headers = [view] {
        int count = 0;
        for (QGraphicsItem* item : view->listScene()->items())
            count += dynamic_cast<QtTouchedListViewHeaderCell*>(item) != nullptr ? 1 : 0;
        return count;
    };
    EXPECT_EQ(headers(), 2);
    m_rows.columns = 1;
    list->reloadAll();
    EXPECT_EQ(headers(), 1);
}

TEST_F(TouchedListReloadTest, AGrabShowsCellsHeaderSelectionAndIndicator)
{
    m_rows.count = 20;
    m_rows.header = true;
    auto list = makeList(200, 330, 50);
    showForm();
    QtTouchedListView* view = list->listView();
    list->setSelectedIndex(1);
    view->listObject()->port()->setPos(0, -25);
    view->verticalIndicator()->setBarOpacity(1.0);
    const QImage grab = view->grab().toImage();
    widgetgrabs::keepGrab(grab, "touchlist");
    ASSERT_EQ(grab.size(), QSize(200, 330));
    // Header, an unselected row, the selected row.
    EXPECT_EQ(grab.pixelColor(150, 5), QColor(0x10, 0x30, 0x60));
    EXPECT_EQ(grab.pixelColor(110, 30 + 80), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(grab.pixelColor(110, 30 + 35), QColor(0x80, 0xC0, 0xFF));
    // The indicator darkens the right edge.
    EXPECT_LT(grab.pixelColor(197, 60).red(), 0xF0);
}

} // namespace
} // namespace touchedlistreloadtest
