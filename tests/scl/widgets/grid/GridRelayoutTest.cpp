#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"

#include "scl/widgets/WidgetFixture.h"
#include "scl/widgets/grid/GridDoubles.h"
#include "scl/window/FormDoubles.h"

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace gridrelayouttest {

using namespace griddoubles;

const CScaling keep;
const CScaling proportional(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                            CScaling::Proportional);
// Moves and grows in height, keeps its width.
const CScaling fixedWidth(CScaling::Proportional, CScaling::Proportional, CScaling::Keep, CScaling::Proportional);

CFont scaledFont(double size, const CScaling& rule)
{
    return CFont(CStringUtf8("Roboto"), false, false, false, 0, size, 0xFF000000u, rule, rule);
}

struct CSetup
{
    const char* name;
    CScaling controlRule;
    CScaling fontRule;
    CScaling headerRule;
    int designHeader;
    int designRow;
};

class GridRelayoutTest : public widgetfixture::CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        m_rows.rows = fiveTables();
        ASSERT_TRUE(m_form.createTopLevelForm(nullptr));
        m_form.setDesignSize({800, 600});
    }

    void build(CGrid& grid, const CSetup& setup)
    {
        grid.create(&m_form, CPosition(100, 100, 400, 300), scaledFont(9, setup.headerRule),
                    scaledFont(10, setup.fontRule), 0, 31);
        grid.setScaling(setup.controlRule);
        grid.addColumn(CStringUtf8("Table"), CStringUtf8("name"), 120, 0, 0, 0, false);
        grid.addColumn(CStringUtf8("Seats"), CStringUtf8("seats"), 60, 2, 0, 0, false);
        grid.addColumn(CStringUtf8("Stakes"), CStringUtf8("stakes"), 80, 1, 0, 0, false);
        grid.setHeaderHeight(setup.designHeader);
        grid.setRowHeight(setup.designRow);
        grid.reloadData();
    }

    formdoubles::CTestLogicForm m_form;
    CRows m_rows;
};

} // namespace gridrelayouttest

using namespace gridrelayouttest;

TEST_F(GridRelayoutTest, DoublingTheFormScalesWhatItsRulesMakeProportional)
{
    struct Expect
    {
        double headerFont;
        int headerHeight;
        int rowHeight;
        int firstWidth;
        int secondWidth;
    };
    const std::pair<CSetup, Expect> rows[] = {
        {{"every rule proportional", proportional, proportional, proportional, 20, 22}, {18, 40, 44, 240, 120}},
        {{"the header's rule keeps", proportional, proportional, keep, 20, 22}, {18, 20, 44, 240, 120}},
        {{"the font's rule keeps", proportional, keep, proportional, 20, 22}, {9, 40, 22, 240, 120}},
        {{"the control's width rule keeps", fixedWidth, proportional, proportional, 20, 22}, {18, 40, 44, 120, 60}},
        {{"no design heights", proportional, proportional, proportional, 0, 0}, {18, 24, 18, 240, 120}},
    };
    for (const auto& [setup, expect] : rows) {
        CGrid grid(&m_rows);
        build(grid, setup);
        m_form.formResized({800, 600}, {1600, 1200});
        EXPECT_DOUBLE_EQ(grid.headerFont().size(), expect.headerFont) << setup.name;
        EXPECT_EQ(grid.header()->font().pixelSize(), grid.headerFont().qFont()->pixelSize()) << setup.name;
        EXPECT_EQ(grid.headerHeight(), expect.headerHeight) << setup.name;
        EXPECT_EQ(grid.rowHeight(), expect.rowHeight) << setup.name;
        EXPECT_EQ(grid.columnWidth(0), expect.firstWidth) << setup.name;
        EXPECT_EQ(grid.columnWidth(1), expect.secondWidth) << setup.name;
        // The design values stay for the next pass.
        EXPECT_EQ(grid.designColumnWidth(0), 120) << setup.name;
        EXPECT_EQ(grid.designHeaderHeight(), setup.designHeader) << setup.name;
    }
}

TEST_F(GridRelayoutTest, AGridWhoseRectangleStaysGetsNoAdjustment)
{
    CGrid grid(&m_rows);
    build(grid, {"", proportional, proportional, proportional, 20, 22});
    m_form.formResized({800, 600}, {1600, 1200});
    ASSERT_EQ(grid.columnWidth(0), 240);

    grid.setColumnWidth(0, 100);
    grid.applyRowHeight(30);
    m_form.formResized({1600, 1200}, {1600, 1201});
    EXPECT_EQ(grid.columnWidth(0), 100);
    EXPECT_EQ(grid.rowHeight(), 30);

    // Back to the design size: everything returns to its design value.
    m_form.formResized({1600, 1200}, {800, 600});
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.rowHeight(), 22);
    EXPECT_EQ(grid.headerHeight(), 20);
    EXPECT_DOUBLE_EQ(grid.headerFont().size(), 9);
}
