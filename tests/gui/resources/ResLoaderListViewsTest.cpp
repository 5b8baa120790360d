// The list loaders on real controls: the widget table grid, and the touch
// list of both back ends (the widget list on a widget form, the quick list
// on a QQuickWindow) with their cell and header-cell descriptions.

#include "gui/resources/ResLoader.h"

#include "ControlLoaderFixture.h"
#include "base/errors/Exception.h"
#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "gui/texts/SkinLSBase.h"
#include "scl/images/ImageMatrix.h"
#include "scl/quick/QuickWindow.h"
#include "scl/quick/touchlist/QtQuickListView.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"
#include "scl/touchlist/TouchedListViewCellDesc.h"
#include "scl/widgets/WidgetForm.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"
#include "scl/widgets/grid/QtCustomTableView.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace resloaderlistviewstest {

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using Vivor::gui::CResLoader;

// Colours as the loader stores them (0xAABBGGRR) from the skin's "#RRGGBB".
constexpr std::uint32_t opaque(std::uint32_t rgb)
{
    return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

class CGridRows : public IGridEvents
{
public:
    int gridRowsCount(CGrid* /*grid*/) override { return 3; }
    CStringUtf8 gridCellText(CGrid* /*grid*/, int /*row*/, const CStringUtf8& columnId) override { return columnId; }
};

class CListRows : public ITouchedListViewEvents
{
public:
    int listViewRowsCount(ITouchedListView* /*list*/) override { return 3; }
    void listViewCellData(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/, bool /*selected*/,
                          CTouchedListViewCellData& /*data*/) override
    {
    }
};

// A skinned dialog as a list's parent: its own strings bundle comes before
// the default one.
class CSkinnedForm : public CWidgetForm, public Vivor::gui::CSkinLSBase
{
public:
    Vivor::CStringBundle& getSkinStrings() const override { return m_strings; }
    mutable Vivor::CStringBundle m_strings;
};

constexpr const char* kLayout = R"xml(<skin>
  <font face="Roboto" size="10" color="#203040"/>
  <dlg>
    <grid tabStop="false">
      <pos x="10" y="20" w="300" h="200"/>
      <font size="11" bold="true" color="#112233"/>
      <header keep-columns-width="true">
        <font size="12"/>
        <item-sep-img cols="1" rows="1"><img src="sep.png"/></item-sep-img>
        <item-sort-img cols="1" rows="2"><img src="sort.png"/></item-sort-img>
        <face-img cols="1" rows="2"><img src="face.png"/></face-img>
        <bkgnd-img src="header.png"/>
        <gradient><stops><stop position="0" color="#FF0000"/><stop position="1" color="#0000FF"/></stops></gradient>
        <section-separator enabled="no"/>
      </header>
      <bkgnd-color value="#102030"/>
      <col id="name" title="Name" width="120" align="right" icons-align="center" textColor="#00FF00" bold="false">
        <bkgnd-img src="column.png"/></col>
      <row/>
      <col id="stakes" title="Stakes"><bkgnd-img src="column.png"/></col>
      <col textColor="  "><bkgnd-img w="4" h="40" color="#FFFFFF"/></col>
      <col><bkgnd-img w="4" h="40" color="#FFFFFF"/></col>
      <col><bkgnd-img/></col>
      <col><bkgnd-img/></col>
      <img src="grid.png"/>
      <item odd-background-color="#010203" even-background-color="#040506" row-selection-color="#0A0B0C"
            row-border-line-color="#0D0E0F"/>
      <icons space-between-icons="3">
        <icon id="star" tooltip="tip.star" src="star.png"/><icon id="gone" src="missing.png"/>
      </icons>
      <settings row-height="22" header-height="30" header-text-padding="7" draw-focus="false"/>
    </grid>
    <bare/>
    <evenonly><item even-background-color="#040506"/></evenonly>
    <keepoff><header keep-columns-width="false"/></keepoff>
    <lowheader><settings header-height="5"/></lowheader>
    <badwidth><col width="wide"/></badwidth>
    <notab tabStop="false"/>
    <invisible visible="false"/>

    <list tabStop="false">
      <pos x="5" y="6" w="300" h="240"/>
      <font size="12" color="#101010"/>
      <img src="list.png"/>
      <resize w="K" h="K"/>
      <resize-alt w="K"/>
      <cell id="details">
        <sel-text color="#FF8000"/>
        <pos w="300" h="44" abs="true"/>
        <bg><normal color="#F0F0F0"/><selected color="#FFC080"/></bg>
        <control-center x="250" y="22" w="20" h="20" align="center"/>
        <left><img><pos x="4" y="4" w="8" h="6"/><img src="dot.png"/></img><text><pos x="40" y="4" w="150" h="20"/></text>
          <sub-text text="listtest.players"/></left>
        <right><text><resize w="N"/></text></right>
      </cell>
      <cell id="compact">
        <pos w="300" h="99" abs="true"/>
        <resize x="K"/>
        <bg><imgm cols="2" rows="2"><img src="cells.png"/></imgm></bg>
        <items><item id="flag"><img src="dot.png"/></item><item id="name" text="listtest.name"/></items>
      </cell>
      <header-cell id="sorted">
        <resize h="K"/>
        <bg><img src="header.png"/><normal color="#202020"/></bg>
        <items><item id="title"/></items>
      </header-cell>
      <header-cell id="plain">
        <bg/>
        <text><font size="9"/></text>
        <right><sub-text><font size="7"/></sub-text></right>
      </header-cell>
    </list>
    <unnamed><cell><pos w="120" h="30" abs="true"/><bg/></cell></unnamed>
    <broken><cell id="first"><bg/></cell><cell id="second"><pos w="10" h="10" abs="true"/></cell></broken>
    <nocolor><cell><sel-text/><bg/></cell></nocolor>
    <themed><pos w="20" h="10"/><img src="felt.png"/><bg-theme><img src="room.png"/></bg-theme></themed>
  </dlg>
  <scaled>
    <resize w="K" h="K"/>
    <grid>
      <col id="wide" width="80"/><col id="plain"/>
      <settings row-height="20" header-height="25" cell-text-padding="4"/>
    </grid>
  </scaled>
  <unscaled><col id="plain"/></unscaled>
</skin>)xml";

// Left half opaque red, right half transparent.
QImage halfRed(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(220, 0, 0));
    return image;
}

QColor pixelOf(const CImage& image, int x, int y)
{
    return image.pixmap().toImage().pixelColor(x, y);
}

class ResLoaderListViewsTest : public controlloaderfixture::CControlLoaderTest
{
protected:
    static void SetUpTestSuite()
    {
        CControlLoaderTest::SetUpTestSuite();
        // Before the first quick window: no OpenGL here.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        CControlLoaderTest::SetUp();
        load(kLayout);
        writePng("sep.png", 2, 20);
        writePng("sort.png", 10, 20);
        writePng("face.png", 30, 40);
        writePng("header.png", 200, 30, qRgb(10, 200, 10));
        writePng("column.png", 6, 30);
        writePng("grid.png", 300, 200);
        writePng("star.png", 12, 12);
        writePng("list.png", 300, 240);
        writePng("dot.png", 8, 6);
        writePng("cells.png", 120, 60);
        ASSERT_TRUE(halfRed(20, 10).save(Vivor::toQString(folder().path("felt.png")), "PNG"));
        writePng("room.png", 20, 10, qRgb(0, 0, 220));
    }

    void TearDown() override
    {
        m_quickWindow.reset();
        m_quickHost.reset();
    }

    CResLoader& loader() { return m_skin->loader(); }

    // A shown quick window for the quick list, made on first use.
    IWindow* quickParent()
    {
        if (m_quickHost == nullptr) {
            m_quickHost = std::make_unique<QQuickWindow>();
            m_quickHost->resize(400, 300);
            m_quickHost->show();
            m_quickWindow = std::make_unique<CQuickWindow>(m_quickHost.get(), false);
        }
        return m_quickWindow.get();
    }

    // The touch list of each back end with the parent it is loaded into.
    struct BackEnd
    {
        const char* name;
        std::function<std::unique_ptr<ITouchedListView>(ITouchedListViewEvents*)> make;
        std::function<IWindow*()> parent;
    };
    std::vector<BackEnd> backEnds()
    {
        return {
            {"widgets", [](ITouchedListViewEvents* rows) { return std::make_unique<CWidgetTouchedListView>(rows, false); },
             [this] { return form(); }},
            {"quick", [](ITouchedListViewEvents* rows) { return std::make_unique<CQuickTouchedListView>(rows, false); },
             [this] { return quickParent(); }},
        };
    }

    CGridRows m_gridRows;
    CListRows m_listRows;
    std::unique_ptr<QQuickWindow> m_quickHost;
    std::unique_ptr<CQuickWindow> m_quickWindow;
};

} // namespace resloaderlistviewstest

using namespace resloaderlistviewstest;

TEST_F(ResLoaderListViewsTest, AGridIsCreatedWithItsHeaderFontsAndLooks)
{
    CGrid grid(&m_gridRows);
    loader().loadGrid(form(), 51, "/dlg/grid", 0, &grid);
    ASSERT_TRUE(grid.isWindow());
    EXPECT_EQ(grid.dlgCtrlID(), 51);
    EXPECT_EQ(grid.widget()->geometry(), QRect(10, 20, 300, 200));
    EXPECT_NE(grid.style() & csNoTabStop, 0u);
    EXPECT_EQ(grid.tableView()->focusPolicy(), Qt::NoFocus);
    EXPECT_DOUBLE_EQ(grid.font().size(), 11.0);
    EXPECT_DOUBLE_EQ(grid.headerFont().size(), 12.0);
    EXPECT_TRUE(grid.headerFont().isBold()) << "the header font element inherits from the grid's";

    EXPECT_EQ(grid.headerSeparator().rows(), 1);
    EXPECT_EQ(grid.sortArrows().rows(), 2);
    EXPECT_EQ(grid.headerFaces().cellHeight(), 20);
    EXPECT_EQ(grid.headerBackground().width(), 200);
    EXPECT_TRUE(grid.isKeepColumnsWidth());
    EXPECT_FALSE(grid.isSectionSeparatorEnabled());
    EXPECT_TRUE(grid.hasBackgroundColor());
    EXPECT_EQ(grid.backgroundColor(), opaque(0x102030));
    EXPECT_EQ(grid.m_images.cellWidth(), 300);

    // The gradient header sheet, without separators, with the skin's padding.
    const QString sheet = grid.header()->styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("::section { background-color: qlineargradient("))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("border: none;padding-left: 7px;padding-right: 7px; }")))
        << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("border-left"))) << sheet.toStdString();

    EXPECT_TRUE(grid.hasOddRowColor());
    EXPECT_EQ(grid.oddRowColor(), opaque(0x010203));
    EXPECT_EQ(grid.evenRowColor(), opaque(0x040506));
    EXPECT_EQ(grid.rowSelectionColor(), opaque(0x0A0B0C));
    EXPECT_EQ(grid.rowSelectionTextColor(), 0u);
    EXPECT_EQ(grid.rowBorderLineColor(), opaque(0x0D0E0F));

    EXPECT_EQ(grid.spaceBetweenIcons(), 3);
    const CGridIcon star = grid.findIcon("star");
    ASSERT_NE(star.image, nullptr);
    EXPECT_EQ(star.image->width(), 12);
    EXPECT_EQ(star.toolTip, CStringUtf8("tip.star"));
    EXPECT_TRUE(grid.findIcon("gone").image->isNull());

    EXPECT_EQ(grid.designRowHeight(), 22);
    EXPECT_EQ(grid.rowHeight(), 22);
    EXPECT_EQ(grid.designHeaderHeight(), 30);
    EXPECT_EQ(grid.headerHeight(), 30);
    EXPECT_EQ(grid.headerTextPadding(), 7);
    EXPECT_EQ(grid.cellTextPadding(), 5) << "a padding the skin leaves open is not set";
    EXPECT_FALSE(grid.isDrawFocus());
}

TEST_F(ResLoaderListViewsTest, GridColumnsCountOnlyColElementsAndTakeTheFontsDefaults)
{
    CGrid grid(&m_gridRows);
    loader().loadGrid(form(), 51, "/dlg/grid", 0, &grid);
    struct Row
    {
        const char* id;
        const char* title;
        int width;
        int alignment;
        int iconsAlignment;
        std::uint32_t textColor;
        bool bold;
    };
    const std::uint32_t fontColor = opaque(0x112233);
    const Row rows[] = {
        {"name", "Name", 120, haRight, haCenter, opaque(0x00FF00), false},
        {"stakes", "Stakes", 50, haLeft, haLeft, fontColor, true},
        {"n/a", "", 50, haLeft, haLeft, 0xFF000000u, true},
        {"n/a", "", 50, haLeft, haLeft, fontColor, true},
        {"n/a", "", 50, haLeft, haLeft, fontColor, true},
        {"n/a", "", 50, haLeft, haLeft, fontColor, true},
    };
    ASSERT_EQ(grid.columnCount(), 6);
    for (int i = 0; i < grid.columnCount(); ++i) {
        const CGridColumn& column = grid.column(i);
        const Row& row = rows[i];
        EXPECT_EQ(column.id, CStringUtf8(row.id)) << i;
        EXPECT_EQ(column.title, CStringUtf8(row.title)) << i;
        EXPECT_EQ(column.width, row.width) << i;
        EXPECT_EQ(column.alignment, row.alignment) << i;
        EXPECT_EQ(column.iconsAlignment, row.iconsAlignment) << i;
        EXPECT_EQ(column.textColor, row.textColor) << i;
        EXPECT_EQ(column.bold, row.bold) << i;
        EXPECT_NE(grid.columnImage(i), nullptr) << i;
    }
    // The sections take the widths at the model's first reset.
    grid.reloadData();
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.columnWidth(1), 50);

    // The same file, and the same plain colour, load one image; a
    // background that is neither loads its own.
    EXPECT_EQ(grid.columnImage(0), grid.columnImage(1));
    EXPECT_EQ(grid.columnImage(0)->width(), 6);
    EXPECT_EQ(grid.columnImage(2), grid.columnImage(3));
    EXPECT_EQ(grid.columnImage(2)->width(), 4);
    EXPECT_EQ(pixelOf(*grid.columnImage(2), 1, 1), QColor(Qt::white));
    EXPECT_NE(grid.columnImage(0), grid.columnImage(2));
    EXPECT_NE(grid.columnImage(4), grid.columnImage(5));
    EXPECT_TRUE(grid.columnImage(4)->isNull());

    // Loading again gives the same columns, not twice as many.
    loader().loadGrid(form(), 51, "/dlg/grid", 0, &grid);
    EXPECT_EQ(grid.columnCount(), 6);
}

TEST_F(ResLoaderListViewsTest, GridWidthsHeightsAndPaddingsFollowAScaledLayout)
{
    loader().setSizes(CSize(400, 300), CSize(800, 600));
    CGrid scaled(&m_gridRows);
    loader().loadGrid(form(), 52, "/scaled/grid", 0, &scaled);
    ASSERT_EQ(scaled.columnCount(), 2);
    EXPECT_EQ(scaled.designColumnWidth("wide"), 160);
    EXPECT_EQ(scaled.designColumnWidth("plain"), 100);
    EXPECT_EQ(scaled.designRowHeight(), 40);
    EXPECT_EQ(scaled.designHeaderHeight(), 50);
    EXPECT_EQ(scaled.cellTextPadding(), 8);
    EXPECT_EQ(scaled.headerTextPadding(), 5) << "not in the skin, so not set";

    // No rule for the column: the width stays.
    CGrid plain(&m_gridRows);
    loader().loadGrid(form(), 53, "/unscaled", 0, &plain);
    EXPECT_EQ(plain.designColumnWidth("plain"), 50);
    loader().clearSizes();

    CGrid unscaled(&m_gridRows);
    loader().loadGrid(form(), 52, "/scaled/grid", 0, &unscaled);
    EXPECT_EQ(unscaled.designColumnWidth("wide"), 80);
    EXPECT_EQ(unscaled.designRowHeight(), 20);
}

TEST_F(ResLoaderListViewsTest, WhatAGridElementLeavesOutKeepsTheGridsState)
{
    CGrid grid(&m_gridRows);
    grid.setSectionSeparatorEnabled(false);
    grid.setOddRowColor(0xFF0000FFu);
    grid.setEvenRowColor(0xFF00FF00u);
    grid.setKeepColumnsWidth(true);
    loader().loadGrid(form(), 54, "/dlg/bare", 0, &grid);
    EXPECT_TRUE(grid.hasOddRowColor());
    EXPECT_TRUE(grid.hasEvenRowColor());
    EXPECT_EQ(grid.designHeaderHeight(), 0);
    EXPECT_EQ(grid.designRowHeight(), 0);
    EXPECT_EQ(grid.headerTextPadding(), 5);
    EXPECT_EQ(grid.cellTextPadding(), 5);
    EXPECT_EQ(grid.columnCount(), 0);
    EXPECT_FALSE(grid.isSectionSeparatorEnabled()) << "no header element, no change";

    // An item element without the odd colour: the odd rows lose theirs.
    loader().loadGrid(form(), 54, "/dlg/evenonly", 0, &grid);
    EXPECT_FALSE(grid.hasOddRowColor());
    EXPECT_TRUE(grid.hasEvenRowColor());
    EXPECT_EQ(grid.evenRowColor(), opaque(0x040506));

    loader().loadGrid(form(), 54, "/dlg/keepoff", 0, &grid);
    EXPECT_TRUE(grid.isKeepColumnsWidth()) << "\"false\" does not undo an earlier \"true\"";
    EXPECT_TRUE(grid.isSectionSeparatorEnabled()) << "a header without the separator element has them";
    CGrid fresh(&m_gridRows);
    loader().loadGrid(form(), 54, "/dlg/keepoff", 0, &fresh);
    EXPECT_FALSE(fresh.isKeepColumnsWidth());

    // A header height below the header font's pixel size is kept, not shown.
    CGrid low(&m_gridRows);
    loader().loadGrid(form(), 55, "/dlg/lowheader", 0, &low);
    EXPECT_EQ(low.designHeaderHeight(), 5);
    EXPECT_GT(low.headerHeight(), 5);
}

TEST_F(ResLoaderListViewsTest, AGridLoadThatFailsEndsWithTheXmlLayersException)
{
    CGrid missing(&m_gridRows);
    EXPECT_THROW(loader().loadGrid(form(), 56, "/dlg/nothing", 0, &missing), qal::base::xml::EElementNotFound);
    EXPECT_FALSE(missing.isWindow());

    CGrid bad(&m_gridRows);
    EXPECT_THROW(loader().loadGrid(form(), 56, "/dlg/badwidth", 0, &bad), qal::base::EConversionException);
    EXPECT_EQ(bad.columnCount(), 0);
}

TEST_F(ResLoaderListViewsTest, TabStopAndVisibilityOfBothListControls)
{
    struct Row
    {
        const char* path;
        std::uint32_t style;
        bool hidden;
        bool noTabStop;
    };
    const Row rows[] = {
        {"/dlg/bare", 0, false, false},
        {"/dlg/notab", 0, false, true},
        {"/dlg/invisible", 0, true, false},
        {"/dlg/bare", csHidden, true, false},
    };
    for (const Row& row : rows) {
        CGrid grid(&m_gridRows);
        loader().loadGrid(form(), 57, row.path, row.style, &grid);
        ASSERT_TRUE(grid.isWindow()) << row.path;
        EXPECT_EQ(grid.isHidden(), row.hidden) << row.path;
        EXPECT_EQ((grid.style() & csNoTabStop) != 0, row.noTabStop) << row.path;

        for (const BackEnd& backEnd : backEnds()) {
            std::unique_ptr<ITouchedListView> list = backEnd.make(&m_listRows);
            loader().loadTouchedListView(backEnd.parent(), 58, row.path, row.style, list.get());
            IWindow& window = *WIN(list.get());
            ASSERT_TRUE(window.isWindow()) << row.path << " " << backEnd.name;
            EXPECT_EQ(window.isHidden(), row.hidden) << row.path << " " << backEnd.name;
            EXPECT_EQ((CTRL(list.get())->style() & csNoTabStop) != 0, row.noTabStop)
                << row.path << " " << backEnd.name;
        }
    }
}

TEST_F(ResLoaderListViewsTest, TheTouchListGetsItsCellDescriptionsBeforeItIsCreated)
{
    for (const BackEnd& backEnd : backEnds()) {
        SCOPED_TRACE(backEnd.name);
        std::unique_ptr<ITouchedListView> list = backEnd.make(&m_listRows);
        loader().loadTouchedListView(backEnd.parent(), 61, "/dlg/list", 0, list.get());
        IWindow& window = *WIN(list.get());
        IControl& control = *CTRL(list.get());
        ASSERT_TRUE(window.isWindow());
        EXPECT_EQ(window.dlgCtrlID(), 61);
        EXPECT_EQ(window.windowRect(), CPosition(5, 6, 300, 240));
        EXPECT_DOUBLE_EQ(window.font().size(), 12.0);
        EXPECT_EQ(list->m_images.cellWidth(), 300);
        EXPECT_EQ(control.scaling().heightMode, CScaling::Proportional);
        EXPECT_EQ(control.altScaling().heightMode, CScaling::Keep);

        // The first, unnamed description takes the first name; the next is added.
        ASSERT_EQ(list->cellDescNames(), (std::vector<CStringUtf8>{"details", "compact"}));
        const CTouchedListViewCellDesc& details = list->cellDescs()[0];
        EXPECT_EQ(details.selectedTextColor, opaque(0xFF8000));
        EXPECT_EQ(details.size, CSize(300, 44));
        EXPECT_EQ(details.designSize, CSize(300, 44));
        EXPECT_EQ(details.normalBackgroundColor, opaque(0xF0F0F0));
        EXPECT_EQ(details.selectedBackgroundColor, opaque(0xFFC080));
        EXPECT_EQ(details.controlCenter, CPoint(240, 22));
        EXPECT_EQ(details.designControlCenter, CPoint(240, 22));
        // Without rules of its own the cell has the list's rule, and that
        // rule again as its alternative.
        EXPECT_EQ(details.scaling.widthMode, CScaling::Proportional);
        EXPECT_EQ(details.altScaling.heightMode, CScaling::Proportional);
        ASSERT_NE(details.findItemDesc("leftImage"), nullptr);
        EXPECT_EQ(details.findItemDesc("leftImage")->images.cellWidth(), 8);
        EXPECT_EQ(details.findItemDesc("leftText")->position, CPosition(40, 4, 150, 20));
        EXPECT_EQ(details.findItemDesc("leftText")->designPosition, CPosition(40, 4, 150, 20));
        EXPECT_EQ(details.findItemDesc("leftText")->scaling.widthMode, CScaling::Proportional);
        EXPECT_EQ(details.findItemDesc("leftSubText")->text, CStringUtf8("listtest.players"));
        EXPECT_EQ(details.findItemDesc("rightText")->scaling.widthMode, CScaling::Keep);

        // A background matrix gives the cell its size, whatever "pos" said;
        // "items" replaces the six slots.
        const CTouchedListViewCellDesc& compact = list->cellDescs()[1];
        EXPECT_EQ(compact.size, CSize(60, 30));
        EXPECT_EQ(compact.backgroundImages.cols(), 2);
        EXPECT_EQ(compact.scaling.xMode, CScaling::Proportional);
        EXPECT_EQ(compact.scaling.widthMode, CScaling::Keep);
        EXPECT_EQ(compact.altScaling.xMode, CScaling::Proportional);
        ASSERT_EQ(compact.items.size(), 2u);
        EXPECT_EQ(compact.items[0].name, CStringUtf8("flag"));
        EXPECT_EQ(compact.items[1].text, CStringUtf8("listtest.name"));

        ASSERT_EQ(list->headerCellDescNames(), (std::vector<CStringUtf8>{"sorted", "plain"}));
        const CTouchedListViewHeaderCellDesc& sorted = list->headerCellDescs()[0];
        EXPECT_EQ(sorted.size, CSize(200, 30));
        EXPECT_EQ(sorted.backgroundImages.imageAt(0, 0).width(), 200);
        EXPECT_EQ(sorted.backgroundColor, opaque(0x202020));
        EXPECT_EQ(sorted.scaling.heightMode, CScaling::Proportional);
        EXPECT_EQ(sorted.scaling.widthMode, CScaling::Keep);
        ASSERT_EQ(sorted.items.size(), 1u);
        EXPECT_EQ(sorted.items[0].name, CStringUtf8("title"));
        // The header cell starts from the first cell description.
        const CTouchedListViewHeaderCellDesc& plain = list->headerCellDescs()[1];
        EXPECT_EQ(plain.size, CSize(300, 44));
        EXPECT_EQ(plain.designSize, CSize(300, 44));
        EXPECT_EQ(plain.backgroundColor, opaque(0xF0F0F0));
        EXPECT_EQ(plain.scaling.widthMode, CScaling::Proportional);
        EXPECT_DOUBLE_EQ(plain.findItemDesc("text")->font.size(), 9.0);
        EXPECT_DOUBLE_EQ(plain.findItemDesc("rightSubText")->font.size(), 7.0);
        EXPECT_DOUBLE_EQ(plain.findItemDesc("rightText")->font.size(), 10.0) << "left as it was";
    }
}

TEST_F(ResLoaderListViewsTest, CellsAreFoundByNameAndUpdatedInPlace)
{
    CWidgetTouchedListView list(&m_listRows, false);
    loader().loadTouchedListView(form(), 62, "/dlg/unnamed", 0, &list);
    ASSERT_EQ(list.cellDescNames(), (std::vector<CStringUtf8>{""}));
    EXPECT_EQ(list.cellDescs()[0].size, CSize(120, 30));

    // A cell without "id" fills the first description, named or not.
    loader().loadTouchedListView(form(), 62, "/dlg/list", 0, &list);
    loader().loadTouchedListView(form(), 62, "/dlg/unnamed", 0, &list);
    ASSERT_EQ(list.cellDescNames(), (std::vector<CStringUtf8>{"details", "compact"}));
    EXPECT_EQ(list.cellDescs()[0].size, CSize(120, 30));
    EXPECT_EQ(list.cellDescs()[0].normalBackgroundColor, opaque(0xF0F0F0));
}

TEST_F(ResLoaderListViewsTest, ACellWithoutItsRequiredPartsStopsTheLoadBeforeTheListIsMade)
{
    CWidgetTouchedListView list(&m_listRows, false);
    EXPECT_THROW(loader().loadTouchedListView(form(), 63, "/dlg/broken", 0, &list),
                 qal::base::xml::EElementNotFound);
    EXPECT_FALSE(list.isWindow());
    ASSERT_EQ(list.cellDescNames(), (std::vector<CStringUtf8>{"first", "second"}));
    EXPECT_EQ(list.cellDescs()[1].size, CSize(10, 10)) << "what was read before the failure stays";

    CWidgetTouchedListView noColor(&m_listRows, false);
    EXPECT_THROW(loader().loadTouchedListView(form(), 63, "/dlg/nocolor", 0, &noColor),
                 qal::base::xml::EAttributeNotFound);
    EXPECT_FALSE(noColor.isWindow());

    CWidgetTouchedListView missing(&m_listRows, false);
    EXPECT_THROW(loader().loadTouchedListView(form(), 63, "/dlg/nothing", 0, &missing),
                 qal::base::xml::EElementNotFound);
    EXPECT_FALSE(missing.isWindow());
}

TEST_F(ResLoaderListViewsTest, ItemTextsOfASkinnedDialogsListComeFromTheDialogsStrings)
{
    CSkinnedForm dialog;
    ASSERT_TRUE(dialog.createTopLevelForm(nullptr));
    dialog.m_strings.setText("listtest.players", "Players");
    CWidgetTouchedListView list(&m_listRows, false);
    loader().loadTouchedListView(WIN(&dialog), 64, "/dlg/list", 0, &list);
    EXPECT_EQ(list.cellDesc("details").findItemDesc("leftSubText")->text, CStringUtf8("Players"));
    EXPECT_EQ(list.cellDesc("compact").findItemDesc("name")->text, CStringUtf8("listtest.name"));
}

// A table skin's list drawn over the theme of its background skin: the
// theme shows through the list's transparent parts.
TEST_F(ResLoaderListViewsTest, TheListBackgroundIsLayeredOverTheBackgroundTheme)
{
    skintest::CSkinFolder content;
    content.writeSkin("table/wood", "Wood", R"(<skin>
      <own><pos w="20" h="10"/><img src="img/felt.png"/><bg-theme><img src="room.png"/></bg-theme></own>
      <rooted><pos w="20" h="10"/><img src="img/felt.png"/><bg-theme><img src="/room.png"/></bg-theme></rooted>
      <themeonly><pos w="20" h="10"/><bg-theme><img src="room.png"/></bg-theme></themeonly>
      <noimage><pos w="20" h="10"/><img src="img/felt.png"/><bg-theme/></noimage>
    </skin>)");
    content.writeSkin("table_background/night", "Night");
    content.makeFolder("table/wood/img");
    ASSERT_TRUE(halfRed(20, 10).save(Vivor::toQString(content.path("table/wood/img/felt.png")), "PNG"));
    content.writePng("table/wood/table_backgrounds/night/room.png", 20, 10, qRgb(0, 0, 220));

    Vivor::gui::CClientTableSkinsManager& tables = Vivor::gui::getClientTableSkinsManager();
    Vivor::gui::CClientTableBackgroundSkinsManager& backgrounds = Vivor::gui::getClientTableBackgroundSkinsManager();
    tables.addSkin(7);
    backgrounds.addSkin(0);
    backgrounds.findSkin(0)->LoadSkinFromPath(content.path("table_background/night"));
    Vivor::gui::CTableSkinsManager& table = *tables.findSkin(7);
    table.LoadSkinFromPath(content.path("table/wood"));
    table.setBackgroundId(0);
    Vivor::gui::clearExistenceCaches();

    struct Row
    {
        const char* path;
        QColor left;
        QColor right;
    };
    const QColor red(220, 0, 0);
    const QColor blue(0, 0, 220);
    const QColor none(0, 0, 0, 0);
    const Row rows[] = {
        {"/own", red, blue},
        {"/rooted", red, blue},
        {"/themeonly", blue, blue},
        {"/noimage", red, none},
    };
    for (const Row& row : rows) {
        CWidgetTouchedListView list(&m_listRows, false);
        table.resLoader().loadTouchedListView(form(), 65, row.path, 0, &list);
        ASSERT_EQ(list.m_images.cellWidth(), 20) << row.path;
        EXPECT_EQ(pixelOf(list.m_images.imageAt(0, 0), 2, 5), row.left) << row.path;
        EXPECT_EQ(pixelOf(list.m_images.imageAt(0, 0), 17, 5), row.right) << row.path;
    }
    tables.removeSkin(7);
    backgrounds.removeSkin(0);

    // A loader whose skin has no background theme keeps the list's own.
    CWidgetTouchedListView plain(&m_listRows, false);
    loader().loadTouchedListView(form(), 65, "/dlg/themed", 0, &plain);
    EXPECT_EQ(pixelOf(plain.m_images.imageAt(0, 0), 2, 5), QColor(220, 0, 0));
    EXPECT_EQ(pixelOf(plain.m_images.imageAt(0, 0), 17, 5).alpha(), 0);
}

TEST_F(ResLoaderListViewsTest, TheMemberFormsReadTheControlFromTheFormsMember)
{
    auto grid = std::make_unique<CGrid>(&m_gridRows);
    loader().loadGridRef(form(), 66, "/dlg/bare", 0, grid);
    EXPECT_TRUE(grid->isWindow());
    CQuickTouchedListView quick(&m_listRows, false);
    CQuickTouchedListView* member = &quick;
    loader().loadTouchedListViewRef(quickParent(), 67, "/dlg/list", 0, member);
    ASSERT_TRUE(quick.isWindow());
    EXPECT_EQ(quick.listWrapper()->item()->size(), QSizeF(300, 240));
}
