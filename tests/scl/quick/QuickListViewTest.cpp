// The quick touch list's lines, reloads, scroll positions, bounds, selection
// and refreshes, on a real QQuickWindow with a scripted events source.

#include "QuickListDoubles.h"

#include "scl/quick/touchlist/QtQuickListViewModel.h"
#include "scl/quick/touchlist/QuickListGeometry.h"

#include <QPointer>

#include <set>

using namespace Vivor::scl;
using quicklistdoubles::CQuickListFixture;

namespace quicklistviewtest {
namespace {

// ScrollBar.policy values.
constexpr int alwaysOff = 1;
constexpr int alwaysOn = 2;

class QuickListViewTest : public CQuickListFixture
{
protected:
    // The policy of the list's scroll bar of that orientation; -1 for none.
    int scrollBarPolicy(Qt::Orientation orientation)
    {
        for (QObject* child : listView()->findChildren<QObject*>())
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == orientation)
                return child->property("policy").toInt();
        return -1;
    }

    // The line delegates that exist now, by line.
    std::map<int, QQuickItem*> lines()
    {
        std::map<int, QQuickItem*> found;
        for (QQuickItem* line : quicklistdoubles::itemsNamed(listView(), "row"))
            found[line->property("modelIndex").toInt()] = line;
        return found;
    }

    std::string shownText(int line, int subCell = 0)
    {
        const auto cells = quicklistdoubles::cellsOf(listView());
        const auto found = cells.find({line, subCell});
        if (found == cells.end())
            return "(no cell)";
        QObject* text = quicklistdoubles::named(quicklistdoubles::cellItem(found->second, 1), "text");
        return text != nullptr ? text->property("text").toString().toStdString() : "(no text)";
    }
};

TEST_F(QuickListViewTest, CellsAreGroupedInLines)
{
    struct Row
    {
        const char* name;
        int cells;
        int perLine;
        bool horizontal;
        std::vector<int> rowSubCells;
        std::vector<int> colSubCells;
    };
    const Row rows[] = {
        {"7 cells by 3 in a vertical list", 7, 3, false, {3, 3, 1}, {1, 1, 1}},
        {"7 cells by 3 in a horizontal list", 7, 3, true, {1, 1, 1}, {3, 3, 1}},
        {"0 per line counts as 1", 3, 0, false, {1, 1, 1}, {1, 1, 1}},
        {"1 per line", 2, 1, false, {1, 1}, {1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.count = row.cells;
        m_rows.columns = row.perLine;
        m_list.reset();
        m_list = std::make_unique<CQuickTouchedListView>(&m_rows, false);
        m_list->setHorizontal(row.horizontal);
        m_list->cellDesc("").size = CSize(60, 50);
        m_list->create(m_hostWindow.get(), CPosition(0, 0, 400, 400), CFont(), 0, 7);
        m_list->reloadAll();

        const int lineCount = static_cast<int>(row.rowSubCells.size());
        EXPECT_EQ(listView()->property("count").toInt(), lineCount);
        EXPECT_EQ(listView()->property("orientation").toInt(),
                  row.horizontal ? quicklist::orHorizontal : quicklist::orVertical);
        const auto shownCells = quicklistdoubles::cellsOf(listView());
        for (int line = 0; line < lineCount; ++line) {
            SCOPED_TRACE(line);
            EXPECT_EQ(wrapper()->rowSubCellsCount(line), row.rowSubCells[static_cast<std::size_t>(line)]);
            EXPECT_EQ(wrapper()->colSubCellsCount(line), row.colSubCells[static_cast<std::size_t>(line)]);
            const int inLine = static_cast<int>(std::count_if(shownCells.begin(), shownCells.end(),
                                                              [line](const auto& cell) { return cell.first.first == line; }));
            EXPECT_EQ(inLine, row.rowSubCells[static_cast<std::size_t>(line)] * row.colSubCells[static_cast<std::size_t>(line)]);
        }
        EXPECT_EQ(shownText(lineCount - 1, 0), "Row " + std::to_string(lineCount - 1) + ".0");
    }
}

TEST_F(QuickListViewTest, NoLinesBeforeTheFirstReloadWhichAlwaysResets)
{
    m_rows.count = 0;
    makeList();
    EXPECT_EQ(listView()->property("count").toInt(), 0);
    EXPECT_EQ(wrapper()->cellDataItemsCount(0, 0), 0);
    auto* model = qobject_cast<QtQuickListViewModel*>(wrapper()->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->cellCount(), -1);
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    m_list->reloadAll();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model->cellCount(), 0);
    EXPECT_EQ(m_rows.reports, (std::vector<std::string>{"will reload", "did reload"}));
}

TEST_F(QuickListViewTest, AReloadOfTheSameCountKeepsTheLinesAndShowsNewData)
{
    std::string prefix = "Old ";
    m_rows.fill = [&prefix](int line, int /*subCell*/, bool /*selected*/, CTouchedListViewCellData& data) {
        data.findItem("leftText")->text = qal::base::CStringUtf8((prefix + std::to_string(line)).c_str());
    };
    makeList();
    m_list->reloadAll();
    QPointer<QQuickItem> firstLine = lines()[0];
    ASSERT_FALSE(firstLine.isNull());
    EXPECT_EQ(shownText(0), "Old 0");

    prefix = "New ";
    m_list->reloadAll();
    EXPECT_FALSE(firstLine.isNull());
    EXPECT_EQ(lines()[0], firstLine.data());
    EXPECT_EQ(shownText(0), "New 0");

    m_rows.count = 11;
    m_list->reloadAll();
    quicklistdoubles::runEventsFor(20);
    EXPECT_TRUE(firstLine.isNull());
    EXPECT_EQ(listView()->property("count").toInt(), 11);
}

TEST_F(QuickListViewTest, AResetKeepsTheScrollPositionWhereTheContentAllows)
{
    // Lines 50 high in a view 400 high.
    struct Row
    {
        const char* name;
        int before;
        int after;
        qreal expected;
    };
    const Row rows[] = {
        {"shortened to content 300", 20, 6, 0},
        {"shortened to content 1000", 30, 20, 250},
        {"shortened to content 500: the view ends at the content's end", 20, 10, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.count = row.before;
        makeList();
        m_list->reloadAll();
        listView()->setProperty("contentY", 250);
        ASSERT_EQ(listProperty("contentY"), 250);
        m_rows.count = row.after;
        m_list->reloadAll();
        EXPECT_EQ(listProperty("contentHeight"), row.after * 50);
        EXPECT_EQ(listProperty("contentY"), row.expected);
    }
}

TEST_F(QuickListViewTest, SwitchingTheOrientationResetsWithoutRestoring)
{
    m_rows.count = 40;
    makeList();
    m_list->reloadAll();
    listView()->setProperty("contentY", 300);
    auto* model = qobject_cast<QtQuickListViewModel*>(wrapper()->model());
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    m_list->setHorizontal(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(listView()->property("orientation").toInt(), quicklist::orHorizontal);
    EXPECT_EQ(listProperty("contentY"), 0);
    EXPECT_EQ(listProperty("contentX"), 0);
    EXPECT_EQ(wrapper()->rowSubCellsCount(0), 1);
}

TEST_F(QuickListViewTest, ScrollToTopShowsTheHeader)
{
    struct Row
    {
        const char* name;
        bool header;
        bool horizontal;
        qreal x;
        qreal y;
    };
    const Row rows[] = {
        {"vertical with a header 40 high", true, false, 0, -40},
        {"horizontal with a header 400 wide", true, true, -400, 0},
        {"no header", false, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.header = row.header;
        m_rows.count = 60;
        makeList();
        m_list->setHorizontal(row.horizontal);
        m_list->reloadAll();
        listView()->setProperty(row.horizontal ? "contentX" : "contentY", 500);
        m_list->scrollToTop();
        EXPECT_EQ(listProperty("contentX"), row.x);
        EXPECT_EQ(listProperty("contentY"), row.y);
    }
}

TEST_F(QuickListViewTest, BoundsFollowTheScrollModeAndThePull)
{
    struct Row
    {
        const char* name;
        int mode;
        int cells;
        bool pull;
        int behavior;
        int movement;
        bool verticalBar;
    };
    const Row rows[] = {
        {"mode 0, content smaller than the list", 0, 4, false, 0, 1, false},
        {"mode 0, content smaller, pull to refresh", 0, 4, true, 3, 0, false},
        {"mode 0, content larger", 0, 20, false, 3, 1, true},
        {"mode 1, pull to refresh", 1, 20, true, 3, 0, true},
        {"mode 1", 1, 20, false, 0, 1, true},
        {"mode 2", 2, 4, false, 3, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.count = row.cells;
        makeList();
        m_list->setScrollMode(row.mode);
        m_list->setUsePullToRefresh(row.pull);
        m_list->reloadAll();
        EXPECT_EQ(listView()->property("boundsBehavior").toInt(), row.behavior);
        EXPECT_EQ(listView()->property("boundsMovement").toInt(), row.movement);
        EXPECT_EQ(scrollBarPolicy(Qt::Vertical), row.verticalBar ? alwaysOn : alwaysOff);
        EXPECT_EQ(scrollBarPolicy(Qt::Horizontal), alwaysOff);
    }
}

TEST_F(QuickListViewTest, SelectionIsAFlatIndexShownAsTheCurrentLine)
{
    m_rows.columns = 2;
    makeList();
    m_list->reloadAll();
    m_rows.reports.clear();
    m_list->setSelectedIndex(5);
    EXPECT_EQ(m_list->selectedIndex(), 5);
    EXPECT_EQ(listView()->property("currentIndex").toInt(), 2);
    EXPECT_TRUE(m_rows.reports.empty());

    m_list->setSelectedIndex(-1);
    EXPECT_EQ(listView()->property("currentIndex").toInt(), -1);
    EXPECT_EQ(m_rows.reports, (std::vector<std::string>{"selection -1,-1"}));
    m_list->clearSelection();
    EXPECT_EQ(m_rows.reports.size(), 1u);
}

TEST_F(QuickListViewTest, AnimatedClearFadesTheSelectedCellThenSelectsTheNextIndex)
{
    makeList();
    m_list->reloadAll();
    m_list->clearSelectionAnimated(3);
    EXPECT_EQ(m_list->selectedIndex(), 3);

    m_list->setSelectedIndex(1);
    m_rows.reports.clear();
    m_list->clearSelectionAnimatedTo(4);
    QObject* animator = nullptr;
    for (QQuickItem* cell : quicklistdoubles::itemsNamed(listView(), "cell"))
        if (cell->property("subCell").toInt() == 0 && cell->parentItem()->parentItem()->property("modelIndex") == 1)
            animator = quicklistdoubles::named(cell, "opacityAnimator");
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->property("running").toBool());
    EXPECT_EQ(animator->property("sclPostAniSelectedIndex").toInt(), 4);
    EXPECT_EQ(m_list->selectedIndex(), 1);
    ASSERT_TRUE(quicklistdoubles::runEventsUntil([this] { return m_list->selectedIndex() == 4; }, 2000));
    EXPECT_FALSE(animator->property("running").toBool());
    EXPECT_EQ(animator->property("sclPostAniSelectedIndex").toInt(), -1);
    EXPECT_TRUE(m_rows.reports.empty());
}

TEST_F(QuickListViewTest, ARefreshPreparesTheShownLinesAndAFewAbove)
{
    m_rows.count = 100;
    std::string prefix = "Old ";
    m_rows.fill = [&prefix](int line, int /*subCell*/, bool /*selected*/, CTouchedListViewCellData& data) {
        data.findItem("leftText")->text = qal::base::CStringUtf8((prefix + std::to_string(line)).c_str());
    };
    makeList();
    m_list->reloadAll();
    listView()->setProperty("contentY", 2000);
    quicklistdoubles::runEventsFor(20);
    m_rows.dataCalls.clear();
    prefix = "New ";
    m_list->invalidate();

    std::set<int> refreshed;
    for (const auto& [line, calls] : m_rows.dataCalls)
        refreshed.insert(line);
    // Lines 40 to 47 are in view; the walk goes on through the lines made
    // below them, and goes back at most one and a half times as many lines
    // as it walked.
    for (int line = 40; line < 48; ++line)
        EXPECT_EQ(refreshed.count(line), 1u) << line;
    const auto walked = static_cast<int>(std::count_if(refreshed.begin(), refreshed.end(), [](int line) { return line >= 40; }));
    const auto above = static_cast<int>(refreshed.size()) - walked;
    EXPECT_LE(above, walked + walked / 2);
    const std::map<int, QQuickItem*> made = lines();
    for (int line : refreshed)
        EXPECT_EQ(made.count(line), 1u) << line;
    for (const auto& [line, item] : made)
        if (refreshed.count(line) != 0) {
            EXPECT_EQ(shownText(line), "New " + std::to_string(line));
        }

    // Lines made beyond the view before the refresh show the new data when
    // they scroll in.
    listView()->setProperty("contentY", 2200);
    quicklistdoubles::runEventsFor(20);
    for (int line = 44; line < 52; ++line)
        EXPECT_EQ(shownText(line), "New " + std::to_string(line));
}

} // namespace
} // namespace quicklistviewtest
