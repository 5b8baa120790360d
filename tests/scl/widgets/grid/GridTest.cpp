#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"
#include "scl/widgets/grid/QtCustomTableView.h"
#include "scl/widgets/grid/QtTableDataModel.h"

#include "scl/widgets/CustomScrollBars.h"
#include "scl/widgets/WidgetFixture.h"
#include "scl/widgets/grid/GridDoubles.h"

#include "config/common/QtText.h"

#include <QApplication>
#include <QBrush>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace gridtest {

using namespace widgetfixture;
using namespace griddoubles;

void click(QWidget* target, const QPoint& at)
{
    QCursor::setPos(target->mapToGlobal(at));
    mouse(target, QEvent::MouseButtonPress, at);
    mouse(target, QEvent::MouseButtonRelease, at);
}

std::string cellText(CGrid& grid, int row, int column)
{
    return grid.model()->index(row, column).data().toString().toStdString();
}

std::vector<std::string> namesShown(CGrid& grid)
{
    std::vector<std::string> names;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        names.push_back(cellText(grid, row, 0));
    return names;
}

class GridTest : public CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        m_rows.rows = fiveTables();
        m_form.show();
    }

    // What the resource loader does: create, then add the columns.
    void build(CGrid& grid, std::uint32_t style = 0)
    {
        grid.create(m_formWindow.get(), CPosition(10, 10, 280, 180), roboto(9), roboto(10), style, 31);
        grid.addColumn(CStringUtf8("Table"), CStringUtf8("name"), 120, 0, 0, 0xFF202020u, false);
        grid.addColumn(CStringUtf8("Seats"), CStringUtf8("seats"), 60, 2, 0, 0xFF202020u, true);
        grid.addColumn(CStringUtf8("Stakes"), CStringUtf8("stakes"), 80, 1, 2, 0xFF202020u, false);
    }

    // The middle of a header section, and a point inside the section at dx
    // from its left edge.
    QPoint sectionPoint(CGrid& grid, int section, int dx = -1)
    {
        QtCustomHeaderView* header = grid.header();
        const int left = header->sectionViewportPosition(section);
        return QPoint(dx < 0 ? left + header->sectionSize(section) / 2 : left + dx, header->height() / 2);
    }

    void clickSection(CGrid& grid, int section, int dx = -1)
    {
        click(grid.header()->viewport(), sectionPoint(grid, section, dx));
    }

    CRows m_rows;
};

} // namespace gridtest

using namespace gridtest;

TEST_F(GridTest, ColumnsAreFoundByIdAndTheFirstBecomesTheSortColumn)
{
    CGrid grid(&m_rows);
    EXPECT_TRUE(grid.sortColumnId().empty());
    build(grid);
    grid.reloadData();

    EXPECT_EQ(grid.sortColumnId(), CStringUtf8("name"));
    EXPECT_EQ(grid.columnIds(), (std::vector<CStringUtf8>{CStringUtf8("name"), CStringUtf8("seats"),
                                                           CStringUtf8("stakes")}));
    EXPECT_EQ(grid.columnIndex(CStringUtf8("stakes")), 2);
    EXPECT_EQ(grid.columnTitle(CStringUtf8("seats")), CStringUtf8("Seats"));
    EXPECT_EQ(grid.columnAlignment(CStringUtf8("seats")), 2);
    // The model's first reset gives every section its design width (the last
    // one stretches to the end).
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.columnWidth(CStringUtf8("seats")), 60);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 5);

    // Ids that name no column.
    const CStringUtf8 none("none");
    EXPECT_EQ(grid.columnIndex(none), -1);
    EXPECT_TRUE(grid.columnTitle(none).empty());
    EXPECT_EQ(grid.columnAlignment(none), 2);
    EXPECT_EQ(grid.columnTextColor(none), grid.font().color());
    EXPECT_THROW(grid.designColumnWidth(none), std::out_of_range);
    EXPECT_THROW(grid.designColumnWidth(3), std::out_of_range);
    EXPECT_THROW(grid.designColumnWidth(-1), std::out_of_range);
    grid.setDesignColumnWidth(none, 999);
    grid.setDesignColumnWidth(7, 999);
    EXPECT_EQ(grid.designColumnWidth(0), 120);

    // A new title brings the section back to its design width.
    grid.setColumnWidth(0, 150);
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.designColumnWidth(0), 120);
    grid.setColumnTitle(CStringUtf8("name"), CStringUtf8("Tisch"));
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Tisch"));
}

TEST_F(GridTest, TheModelPresentsTheListenersCells)
{
    m_rows.rows[0]["name"] = "Late\nnight";
    m_rows.rows[1]["name"] = "  spaced  ";
    m_rows.backgrounds[{0, 0}] = 0x00FFFFFFu;
    m_rows.backgrounds[{1, 0}] = 0xFF0000FFu;
    m_rows.icons[{2, "stakes"}] = {CGridIcon{CStringUtf8("hot"), nullptr, CStringUtf8("Hot table")}};
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();
    QtTableDataModel& model = *grid.model();

    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Late night"));
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("spaced"));
    EXPECT_FALSE(model.index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x20, 0x20, 0x20));
    EXPECT_TRUE(model.index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(model.index(2, 2).data(gridIconsAlignmentRole).toInt(), 2);
    const QVariantList icons = model.index(2, 2).data(gridIconsRole).toList();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_EQ(icons[0].toList(), (QVariantList{QStringLiteral("hot"), QStringLiteral("Hot table")}));

    // Rows the listener does not have, and other roles, are invalid.
    EXPECT_FALSE(model.index(5, 0).data().isValid());
    EXPECT_FALSE(model.data(model.index(0, 0).sibling(0, 0), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Seats"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize(),
              QSize(60, 2 * grid.headerFont().qFont()->pixelSize()));

    grid.setToolTipsEnabled(false);
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), QString());
}

TEST_F(GridTest, AReloadOfASortableListenerSortsByTheFirstColumnAscending)
{
    m_rows.sortable = true;
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();

    EXPECT_EQ(m_rows.sorts, std::vector<std::string>{"name asc"});
    EXPECT_TRUE(grid.isSortIndicatorShown());
    EXPECT_EQ(grid.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(namesShown(grid), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));

    // The next reload sorts again by the stored column.
    m_rows.rows.push_back({{"name", "Aaron"}});
    grid.reloadData();
    EXPECT_EQ(m_rows.sorts, (std::vector<std::string>{"name asc", "name asc"}));
    EXPECT_EQ(namesShown(grid).front(), "Aaron");

    grid.setSortColumn(CStringUtf8("seats"), false);
    EXPECT_EQ(m_rows.sorts.back(), "seats desc");
    EXPECT_EQ(cellText(grid, 0, 1), "9");
}

TEST_F(GridTest, AReloadWithTheIndicatorHiddenOnTheSortColumnStillSorts)
{
    m_rows.sortable = true;
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();
    grid.setSortIndicatorShown(false);
    m_rows.rows.push_back({{"name", "Aaron"}});

    grid.reloadData();

    EXPECT_EQ(m_rows.sorts, (std::vector<std::string>{"name asc", "name asc"}));
    EXPECT_EQ(namesShown(grid).front(), "Aaron");
    EXPECT_TRUE(grid.isSortIndicatorShown());
}

TEST_F(GridTest, AListenerThatCannotSortIsResetAndTheIndicatorHidden)
{
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();

    EXPECT_TRUE(m_rows.sorts.empty());
    EXPECT_FALSE(grid.isSortIndicatorShown());
    EXPECT_EQ(namesShown(grid).front(), "Delta");
    EXPECT_EQ(m_rows.events, (std::vector<std::string>{"will-reload", "did-reload"}));
    EXPECT_EQ(m_rows.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));
}

TEST_F(GridTest, HeaderClicksSortTheListenersRows)
{
    m_rows.sortable = true;
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();
    m_rows.sorts.clear();

    struct Click
    {
        const char* name;
        int section;
        int dx; // -1: the middle of the section
        std::vector<std::string> sorts;
        int indicator;
        Qt::SortOrder order;
    };
    const Click clicks[] = {
        {"another section sorts ascending", 1, -1, {"seats asc"}, 1, Qt::AscendingOrder},
        {"the same section reverses", 1, -1, {"seats asc", "seats desc"}, 1, Qt::DescendingOrder},
        {"4 px from the left edge is a grip", 0, 4, {"seats asc", "seats desc"}, 1, Qt::DescendingOrder},
        {"5 px from the left edge sorts", 0, 5, {"seats asc", "seats desc", "name asc"}, 0, Qt::AscendingOrder},
        {"4 px from the right edge is a grip", 1, 60 - 4, {"seats asc", "seats desc", "name asc"}, 0,
         Qt::AscendingOrder},
        {"and 5 px sorts", 1, 60 - 5, {"seats asc", "seats desc", "name asc", "seats asc"}, 1, Qt::AscendingOrder},
    };
    for (const Click& each : clicks) {
        clickSection(grid, each.section, each.dx);
        EXPECT_EQ(m_rows.sorts, each.sorts) << each.name;
        EXPECT_EQ(grid.header()->sortIndicatorSection(), each.indicator) << each.name;
        EXPECT_EQ(grid.header()->sortIndicatorOrder(), each.order) << each.name;
    }
    EXPECT_EQ(grid.sortColumnId(), CStringUtf8("seats"));
    EXPECT_TRUE(grid.isSortAscending());
    EXPECT_EQ(cellText(grid, 0, 1), "2");
}

TEST_F(GridTest, AClickOnAColumnWithoutTitleSortsAgainByTheSortColumn)
{
    m_rows.sortable = true;
    CGrid grid(&m_rows);
    build(grid);
    grid.addColumn(CStringUtf8(""), CStringUtf8("icon"), 30, 1, 1, 0, false);
    grid.setSortColumn(CStringUtf8("seats"), false);
    m_rows.sorts.clear();

    clickSection(grid, 3);

    EXPECT_EQ(grid.sortColumnId(), CStringUtf8("seats"));
    EXPECT_FALSE(grid.isSortAscending());
    EXPECT_EQ(grid.header()->sortIndicatorSection(), 1);
    EXPECT_EQ(grid.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(m_rows.sorts, std::vector<std::string>{"seats desc"});
}

TEST_F(GridTest, HeaderClicksDoNotSortWhileTheIndicatorIsHidden)
{
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();

    clickSection(grid, 1);

    EXPECT_TRUE(m_rows.sorts.empty());
    EXPECT_EQ(grid.sortColumnId(), CStringUtf8("name"));
}

TEST_F(GridTest, AReloadKeepsTheSelectedRowWithinTheRows)
{
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();
    grid.selectRow(4);
    m_rows.selections.clear();

    struct Reload
    {
        const char* name;
        std::size_t rows;
        int selected;
    };
    const Reload reloads[] = {
        {"same rows keep the row", 5, 4},
        {"fewer rows select the last", 2, 1},
        {"no rows select none", 0, -1},
    };
    for (const Reload& each : reloads) {
        m_rows.rows.resize(each.rows);
        m_rows.selections.clear();
        grid.reloadData();
        EXPECT_EQ(grid.selectedRow(), each.selected) << each.name;
        EXPECT_EQ(m_rows.selections, (std::vector<std::pair<int, int>>{{each.selected, -1}})) << each.name;
    }
}

TEST_F(GridTest, OnlyThePlayersSelectionsAndClicksReachTheListener)
{
    CGrid grid(&m_rows);
    build(grid);
    grid.reloadData();
    m_rows.selections.clear();

    grid.selectRow(2);
    grid.scrollToRow(4);
    grid.clearSelection();
    EXPECT_TRUE(m_rows.selections.empty());
    EXPECT_EQ(grid.selectedRow(), -1);

    QtCustomTableView* view = grid.tableView();
    const QRect cell = view->visualRect(grid.model()->index(1, 1));
    click(view->viewport(), cell.topLeft() + QPoint(7, 3));
    EXPECT_EQ(grid.selectedRow(), 1);
    EXPECT_EQ(m_rows.selections, (std::vector<std::pair<int, int>>{{1, -1}}));
    EXPECT_EQ(m_rows.clicks, (std::vector<std::vector<int>>{{1, 1, 7, 3}}));

    const QRect other = view->visualRect(grid.model()->index(3, 0));
    click(view->viewport(), other.center());
    EXPECT_EQ(m_rows.selections.back(), std::make_pair(3, 1));

    QCursor::setPos(view->viewport()->mapToGlobal(other.center()));
    mouse(view->viewport(), QEvent::MouseButtonDblClick, other.center());
    EXPECT_EQ(m_rows.doubleClicks, (std::vector<std::pair<int, int>>{{3, 0}}));
}

TEST_F(GridTest, HeaderSheetsFollowThePaddingTheBackgroundAndTheGradient)
{
    CGrid grid(&m_rows);
    build(grid);
    const QString name = grid.header()->objectName();
    ASSERT_TRUE(name.startsWith(QStringLiteral("QAL")));
    EXPECT_EQ(grid.header()->styleSheet(),
              QStringLiteral("*#%1::section { border: default;padding-left: 5px;padding-right: 5px; }").arg(name));

    grid.headerBackground() = CImage(8, 6, 0xFF336699u);
    grid.setHeaderTextPadding(3);
    EXPECT_EQ(grid.header()->styleSheet(),
              QStringLiteral("*#%1::section { border: default;padding-left: 3px;padding-right: 3px; }"
                             "*#%1 { background: #FF996633; }")
                  .arg(name));

    grid.setHeaderTextPadding(-1);
    EXPECT_EQ(grid.header()->styleSheet(), QString());

    EXPECT_FALSE(grid.applyHeaderGradient());
    auto gradient = std::make_unique<CLinearGradient>(CPoint(0, 0), CPoint(0, 1));
    grid.setHeaderGradient(std::move(gradient));
    EXPECT_FALSE(grid.applyHeaderGradient()) << "a gradient without stops";
    auto stops = std::make_unique<CLinearGradient>(CPoint(0, 0), CPoint(0, 1));
    stops->setColorAt(0, 0xFFFFFFFFu);
    const QString gradientText = Vivor::toQString(stops->styleSheet());
    grid.setHeaderGradient(std::move(stops));
    grid.setHeaderTextPadding(4);
    ASSERT_TRUE(grid.applyHeaderGradient());
    EXPECT_EQ(grid.header()->styleSheet(),
              QStringLiteral("*#%1::section { background-color: %2;border: none;border-left: 1px solid #b9b9b9;"
                             "padding-left: 4px;padding-right: 4px; }")
                  .arg(name, gradientText));
    grid.setSectionSeparatorEnabled(false);
    grid.setHeaderTextPadding(-1);
    ASSERT_TRUE(grid.applyHeaderGradient());
    EXPECT_EQ(grid.header()->styleSheet(),
              QStringLiteral("*#%1::section { background-color: %2;border: none; }").arg(name, gradientText));
}

TEST_F(GridTest, TheGridsOwnSheetCarriesItsBackgroundColour)
{
    CGrid grid(&m_rows);
    build(grid);
    const QString name = grid.tableView()->objectName();
    EXPECT_EQ(grid.tableView()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 );background-color: #ffffff; }").arg(name));
    grid.setBackgroundColor(0xFF102030u);
    EXPECT_EQ(grid.tableView()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 );background-color: rgba( 48, 32, 16, 1 ); }").arg(name));
}

TEST_F(GridTest, HeaderAndRowHeights)
{
    CGrid grid(&m_rows);
    build(grid);
    const int pixels = grid.font().qFont()->pixelSize();
    ASSERT_EQ(pixels, 13);
    // First creation: a header of 24, rows of trunc(10 x 0.5 + 13).
    EXPECT_EQ(grid.headerHeight(), 24);
    EXPECT_EQ(grid.rowHeight(), 18);

    grid.setHeaderHeight(pixels - 1);
    EXPECT_EQ(grid.designHeaderHeight(), pixels - 1);
    EXPECT_EQ(grid.headerHeight(), 24) << "below the font's pixel size: stored, not applied";
    grid.setHeaderHeight(30);
    EXPECT_EQ(grid.headerHeight(), 30);
    grid.applyHeaderHeight(28);
    EXPECT_EQ(grid.headerHeight(), 28);
    EXPECT_EQ(grid.designHeaderHeight(), 30);

    grid.setRowHeight(22);
    EXPECT_EQ(grid.rowHeight(), 22);
    grid.setFont(roboto(14));
    EXPECT_EQ(grid.rowHeight(), 22) << "a design row height wins over the font";
    grid.applyRowHeight(25);
    EXPECT_EQ(grid.rowHeight(), 25);
    EXPECT_EQ(grid.designRowHeight(), 22);

    grid.setHeaderVisible(false);
    EXPECT_TRUE(grid.header()->isHidden());
    grid.setHeaderVisible(true);
    EXPECT_FALSE(grid.header()->isHidden());
}

TEST_F(GridTest, ReCreationKeepsTheSelectedRowTheHeaderHeightAndTheSort)
{
    m_rows.sortable = true;
    CGrid grid(&m_rows);
    build(grid);
    grid.setSortColumn(CStringUtf8("seats"), false);
    grid.selectRow(2);
    grid.setHeaderHeight(32);
    grid.addIcon(CGridIcon{CStringUtf8("hot"), std::make_shared<CImage>(8, 8, 0xFF0000FFu), CStringUtf8()});
    grid.setColumnImage(1, std::make_shared<CImage>(8, 8, 0xFF00FF00u));
    m_rows.selections.clear();

    // A skin reload: the loader creates the grid again and adds its columns.
    build(grid, csNoTabStop);

    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_TRUE(grid.findIcon(CStringUtf8("hot")).image->isNull()) << "the loader adds the icons again";
    EXPECT_EQ(grid.columnImage(1), nullptr);
    EXPECT_EQ(grid.headerHeight(), 32);
    EXPECT_EQ(grid.tableView()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid.sortColumnId(), CStringUtf8("seats"));

    grid.reloadData();
    EXPECT_EQ(grid.selectedRow(), 2);
    EXPECT_EQ(m_rows.selections.back(), std::make_pair(2, -1));
    EXPECT_EQ(m_rows.sorts.back(), "seats desc");
    EXPECT_EQ(cellText(grid, 0, 1), "9");
    EXPECT_EQ(grid.columnWidth(0), 120);
}

TEST_F(GridTest, WithoutAWindowSettersOnlyStore)
{
    CGrid grid(&m_rows);
    grid.addColumn(CStringUtf8("Table"), CStringUtf8("name"), 120, 0, 0, 0, false);
    grid.setHeaderHeight(40);
    grid.setRowHeight(20);
    grid.setHeaderTextPadding(2);
    grid.selectRow(1);
    grid.reloadData();

    EXPECT_EQ(grid.selectedRow(), -1);
    EXPECT_EQ(grid.headerHeight(), 0);
    EXPECT_EQ(grid.columnWidth(0), 0);
    EXPECT_EQ(grid.designHeaderHeight(), 40);
    EXPECT_EQ(grid.designRowHeight(), 20);
    EXPECT_EQ(grid.headerTextPadding(), 2);
    EXPECT_TRUE(m_rows.events.empty());
}

TEST_F(GridTest, MouseTrackingFollowsTheListener)
{
    CGrid grid(&m_rows);
    build(grid);
    EXPECT_FALSE(grid.tableView()->hasMouseTracking());
    m_rows.tracking = true;
    grid.addColumn(CStringUtf8("Players"), CStringUtf8("players"), 40, 2, 0, 0, false);
    EXPECT_TRUE(grid.tableView()->hasMouseTracking());
}

TEST_F(GridTest, TheCellTextRectangleIsAlignedInItsCell)
{
    CGrid grid(&m_rows);
    build(grid);
    grid.setRowHeight(20);
    grid.setHeaderHeight(26);
    grid.reloadData();

    const CPosition name = grid.cellTextRect(1, CStringUtf8("name"));
    const CPosition seats = grid.cellTextRect(1, CStringUtf8("seats"));
    // Left-aligned from the cell's left edge; right-aligned up to the next
    // column; both centred in the row below the header.
    EXPECT_EQ(name.x, 0);
    EXPECT_GT(seats.x, 120);
    EXPECT_EQ(seats.x + seats.width, 180);
    EXPECT_GT(name.width, 0);
    EXPECT_LE(name.height, 20);
    EXPECT_EQ(name.y, 26 + 20 - 1 + (20 - name.height) / 2);
    EXPECT_EQ(grid.cellTextRect(1, CStringUtf8("none")), CPosition());
}

TEST_F(GridTest, CustomScrollBarsLeaveRoomForTheHeader)
{
    // The switch is the application's; it is off again whatever happens.
    struct CSwitchedOn
    {
        CSwitchedOn() { setCustomScrollBarsEnabled(true); }
        ~CSwitchedOn() { setCustomScrollBarsEnabled(false); }
    };
    {
        const CSwitchedOn switchedOn;
        CGrid grid(&m_rows);
        build(grid);
        grid.setHeaderHeight(24);
        ASSERT_EQ(grid.header()->frameGeometry().height(), 24);
        QScrollBar* vertical = grid.tableView()->verticalScrollBar();
        QScrollBar* horizontal = grid.tableView()->horizontalScrollBar();
        ASSERT_EQ(vertical->objectName(), IWindow::objectNameFor(vertical));
        ASSERT_EQ(horizontal->objectName(), IWindow::objectNameFor(horizontal));
        EXPECT_TRUE(vertical->styleSheet().contains(QStringLiteral("*#%1:vertical").arg(vertical->objectName())));
        EXPECT_TRUE(vertical->styleSheet().contains(QStringLiteral("margin: 24px 0px 0px 0px;")))
            << vertical->styleSheet().toStdString();
        EXPECT_TRUE(
            horizontal->styleSheet().contains(QStringLiteral("*#%1:horizontal").arg(horizontal->objectName())));
        EXPECT_TRUE(horizontal->styleSheet().contains(QStringLiteral("margin: 0px 0px 0px 0px;")));

        // Without a header the bar reaches the top.
        grid.setHeaderVisible(false);
        EXPECT_TRUE(vertical->styleSheet().contains(QStringLiteral("margin: 0px 0px 0px 0px;")))
            << vertical->styleSheet().toStdString();
    }

    // Switched off, a grid keeps the toolkit's bars.
    CGrid plain(&m_rows);
    build(plain);
    plain.setHeaderHeight(24);
    EXPECT_TRUE(plain.tableView()->verticalScrollBar()->styleSheet().isEmpty());
    EXPECT_TRUE(plain.tableView()->horizontalScrollBar()->styleSheet().isEmpty());
}
