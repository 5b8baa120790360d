#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"
#include "scl/widgets/grid/QtCustomLabelForColumnItemDelegate.h"
#include "scl/widgets/grid/QtCustomTableView.h"
#include "scl/widgets/grid/QtTableDataModel.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"
#include "scl/widgets/grid/GridDoubles.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace gridpaintingtest {

using namespace widgetfixture;
using namespace griddoubles;

std::shared_ptr<CImage> square(int size, std::uint32_t color)
{
    return std::make_shared<CImage>(size, size, color);
}

CGridIcon icon(const char* id, std::shared_ptr<CImage> image)
{
    return CGridIcon{CStringUtf8(id), std::move(image), CStringUtf8()};
}

bool isReddish(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

class GridPaintingTest : public CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        m_rows.rows = fiveTables();
        m_form.resize(320, 220);
        m_form.show();
    }

    void build(CGrid& grid)
    {
        grid.create(m_formWindow.get(), CPosition(0, 0, 300, 200), roboto(9, 0xFF000000u), roboto(10), 0, 31);
        grid.addColumn(CStringUtf8("Table"), CStringUtf8("name"), 120, 0, 0, 0xFF202020u, false);
        grid.addColumn(CStringUtf8("Seats"), CStringUtf8("seats"), 60, 2, 0, 0xFF202020u, true);
        grid.addColumn(CStringUtf8("Stakes"), CStringUtf8("stakes"), 80, 1, 2, 0xFF202020u, false);
        grid.setRowHeight(24);
        grid.setHeaderHeight(26);
    }

    // The grid's rendering and a cell's rectangle in it.
    QImage grab(CGrid& grid)
    {
        // The view lays its scroll bars out in posted events.
        QApplication::processEvents();
        return grid.grabImage();
    }
    QRect cellRect(CGrid& grid, int row, int column)
    {
        QtCustomTableView* view = grid.tableView();
        const QRect inViewport = view->visualRect(grid.model()->index(row, column));
        return inViewport.translated(view->viewport()->mapTo(view, QPoint(0, 0)));
    }

    CRows m_rows;
};

} // namespace gridpaintingtest

using namespace gridpaintingtest;

TEST(GridIconPlaces, IconsRunFromTheirEdgeOrSitEachInTheMiddle)
{
    windowdoubles::ensureApplication();
    const QRect cell(100, 40, 80, 20); // right 179, bottom 59
    const std::vector<CGridIcon> icons{icon("a", square(10, 0xFF0000FFu)), icon("none", nullptr),
                                       icon("b", square(6, 0xFF00FF00u))};
    struct Row
    {
        const char* name;
        int alignment;
        int space;
        QRect first;
        QRect second;
    };
    const Row rows[] = {
        {"left, no space", 0, 0, QRect(100, 44, 10, 10), QRect(110, 46, 6, 6)},
        {"left with space", 0, 3, QRect(103, 44, 10, 10), QRect(116, 46, 6, 6)},
        {"right with space", 2, 3, QRect(166, 44, 10, 10), QRect(157, 46, 6, 6)},
        {"centred", 1, 3, QRect(135, 44, 10, 10), QRect(137, 46, 6, 6)},
    };
    for (const Row& row : rows) {
        const std::vector<CGridIconPlace> places = placeCellIcons(icons, cell, row.alignment, row.space);
        ASSERT_EQ(places.size(), 3u) << row.name;
        EXPECT_EQ(places[0].rect, row.first) << row.name;
        EXPECT_TRUE(places[1].rect.isEmpty()) << row.name << ": an icon without image takes no room";
        EXPECT_EQ(places[2].rect, row.second) << row.name;
    }
}

TEST_F(GridPaintingTest, RowColoursListenerBackgroundsAndBorderLines)
{
    m_rows.backgrounds[{1, 0}] = 0x000000FFu; // alpha 0: no background of its own
    m_rows.backgrounds[{2, 0}] = 0xFF0000FFu;
    CGrid grid(&m_rows);
    build(grid);
    grid.setOddRowColor(0xFFF0E0D0u);
    grid.setEvenRowColor(0xFFFFFFFFu);
    grid.setRowBorderLineColor(0xFF00C000u);
    grid.reloadData();
    const QImage image = grab(grid);
    widgetgrabs::keepGrab(image, "grid-rows");

    const QColor odd(0xD0, 0xE0, 0xF0);
    auto backgroundAt = [&](int row, int column) {
        const QRect cell = cellRect(grid, row, column);
        return image.pixelColor(cell.left() + 2, cell.center().y());
    };
    EXPECT_TRUE(near(backgroundAt(0, 0), Qt::white));
    EXPECT_TRUE(near(backgroundAt(1, 0), odd)) << "alpha 0 falls back to the odd colour";
    EXPECT_TRUE(near(backgroundAt(1, 1), odd));
    EXPECT_TRUE(near(backgroundAt(2, 0), QColor(255, 0, 0)));
    EXPECT_TRUE(near(backgroundAt(2, 1), Qt::white));

    // A line above every row but the first.
    const QRect first = cellRect(grid, 0, 0);
    const QRect second = cellRect(grid, 1, 0);
    EXPECT_FALSE(near(image.pixelColor(first.left() + 2, first.top()), QColor(0, 0xC0, 0)));
    EXPECT_TRUE(near(image.pixelColor(second.left() + 2, second.top()), QColor(0, 0xC0, 0)));
    EXPECT_TRUE(near(image.pixelColor(second.left() + 2, second.top() + 1), odd));

    // Without a line colour there is none.
    grid.setRowBorderLineColor(0);
    const QImage plain = grab(grid);
    EXPECT_TRUE(near(plain.pixelColor(second.left() + 2, second.top()), odd));
}

TEST_F(GridPaintingTest, AColumnImagePaintsItsColumnAndWhiteBehindTheOthers)
{
    m_rows.backgrounds[{2, 0}] = 0xFF0000FFu;
    CGrid grid(&m_rows);
    build(grid);
    grid.setOddRowColor(0xFFF0E0D0u);
    grid.setColumnImage(1, square(4, 0xFF00FFFFu));
    grid.reloadData();
    const QImage image = grab(grid);
    widgetgrabs::keepGrab(image, "grid-column-image");

    for (int row = 0; row < 5; ++row) {
        const QRect name = cellRect(grid, row, 0);
        const QRect seats = cellRect(grid, row, 1);
        // Inside the text's padded rectangle, right of the left-aligned name.
        EXPECT_TRUE(near(image.pixelColor(name.right() - 8, name.center().y()), Qt::white)) << row;
        EXPECT_TRUE(near(image.pixelColor(seats.left() + 2, seats.center().y()), QColor(255, 255, 0))) << row;
    }
}

TEST_F(GridPaintingTest, ASelectedRichTextCellShowsPlainTextInTheSelectionTextColour)
{
    m_rows.rows[1]["name"] = "<font color=\"#ff0000\">Red</font> <b>wins</b>";
    m_rows.rows[2]["name"] = "<font color=\"#ff0000\">Red</font> <b>wins</b>";
    CGrid grid(&m_rows);
    build(grid);
    grid.setRowSelectionColor(0xFF800000u);     // dark blue
    grid.setRowSelectionTextColor(0xFFFFFFFFu); // white
    grid.reloadData();
    grid.tableView()->setFocus();
    QApplication::setActiveWindow(&m_form);
    grid.selectRow(1);
    const QImage image = grab(grid);
    widgetgrabs::keepGrab(image, "grid-rich-text");

    const QRect selected = cellRect(grid, 1, 0);
    const QRect other = cellRect(grid, 2, 0);
    EXPECT_GT(countPixels(image, other, isReddish), 5) << "the unselected cell shows its colours";
    EXPECT_EQ(countPixels(image, selected, isReddish), 0);
    EXPECT_GT(countPixels(image, selected, [](const QColor& c) { return c.red() > 200 && c.blue() > 200; }), 5)
        << "white text";
    EXPECT_TRUE(near(image.pixelColor(selected.left() + 2, selected.center().y()), QColor(0, 0, 0x80)));
}

TEST_F(GridPaintingTest, IconsAreDrawnAndAnswerForTheirToolTips)
{
    auto hot = icon("hot", square(10, 0xFF0000FFu));
    hot.toolTip = CStringUtf8("A hot table");
    CGrid grid(&m_rows);
    build(grid);
    grid.addIcon(hot);
    grid.addIcon(icon("quiet", square(10, 0xFFFF0000u)));
    m_rows.icons[{0, "stakes"}] = {icon("hot", nullptr), icon("quiet", nullptr)};
    grid.reloadData();
    const QImage image = grab(grid);
    widgetgrabs::keepGrab(image, "grid-icons");

    // Right-aligned in the last column, which stretches to the grid's edge.
    const QRect cell = cellRect(grid, 0, 2);
    const QPoint hotCentre(cell.right() - 5, (cell.top() + cell.bottom()) / 2);
    const QPoint quietCentre(cell.right() - 15, (cell.top() + cell.bottom()) / 2);
    EXPECT_TRUE(near(image.pixelColor(hotCentre), QColor(255, 0, 0)));
    EXPECT_TRUE(near(image.pixelColor(quietCentre), QColor(0, 0, 255)));

    QtCustomTableView* view = grid.tableView();
    const QPoint inViewport = hotCentre - view->viewport()->mapTo(view, QPoint(0, 0));
    QHelpEvent help(QEvent::ToolTip, inViewport, view->viewport()->mapToGlobal(inViewport));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("A hot table"));
    QToolTip::hideText();

    // An icon without a tool tip leaves the cell's own.
    const QPoint quietInViewport = quietCentre - view->viewport()->mapTo(view, QPoint(0, 0));
    QHelpEvent cellHelp(QEvent::ToolTip, quietInViewport, view->viewport()->mapToGlobal(quietInViewport));
    QApplication::sendEvent(view->viewport(), &cellHelp);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("1/2"));
    QToolTip::hideText();
}

TEST_F(GridPaintingTest, SkinnedHeaderSectionsWithArrowAndSeparator)
{
    m_rows.sortable = true;
    CGrid grid(&m_rows);
    build(grid);
    grid.headerBackground() = CImage(10, 26, 0xFF505050u);
    grid.headerFaces().loadImage(stateStrip(2, 10, 26), 1, 2);
    CImage arrows = stateStrip(2, 8, 6);
    grid.sortArrows().loadImage(arrows, 1, 2);
    grid.headerSeparator().loadImage(CImage(1, 20, 0xFFFFFF00u), 1, 1);
    grid.setHeaderTextPadding(5);
    grid.reloadData();
    const QImage image = grab(grid);
    widgetgrabs::keepGrab(image, "grid-header");

    QtCustomHeaderView* header = grid.header();
    const int middleY = header->height() / 2;
    const int end0 = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int end2 = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
    EXPECT_TRUE(near(image.pixelColor(end0, middleY), QColor(0, 255, 255))) << "separator";
    EXPECT_TRUE(near(image.pixelColor(end0 - 1, middleY), QColor(0x50, 0x50, 0x50))) << "background";
    EXPECT_FALSE(near(image.pixelColor(end2, middleY), QColor(0, 255, 255))) << "none after the last section";
    // The ascending arrow (red) in the sorted section only.
    const QRect first(0, 0, header->sectionSize(0), header->height());
    const QRect second(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->height());
    EXPECT_GT(countPixels(image, first, isReddish), 20);
    EXPECT_EQ(countPixels(image, second, isReddish), 0);
}
