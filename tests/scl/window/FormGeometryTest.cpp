#include "scl/window/IForm.h"

#include "scl/window/FormDoubles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

// Where forms go and how their controls follow their size, over real
// widgets.

namespace formgeometrytest {
namespace {

using formdoubles::CTestControl;
using formdoubles::CTestLogicForm;
using namespace Vivor::scl;

class FormGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override { windowdoubles::ensureApplication(); }
    void TearDown() override { screenEmulation() = CScreenEmulation(); }
};

// A form with a menu bar's worth of top inset.
class CInsetForm : public CTestLogicForm
{
public:
    int topInset() const override { return top; }
    int leftInset() const override { return left; }
    int top = 0;
    int left = 0;
};

TEST_F(FormGeometryTest, SizesAreFittedToTheDesignAspect)
{
    struct Row
    {
        CSize size;
        int left;
        int top;
        CSize expected;
    };
    const Row rows[] = {
        {{1000, 300}, 0, 0, {400, 300}},
        {{800, 900}, 0, 0, {800, 600}},
        {{800, 600}, 0, 0, {800, 600}},
        // The insets are added to the fitted content.
        {{800, 900}, 0, 22, {800, 622}},
        {{1000, 322}, 10, 22, {410, 322}},
    };
    for (const Row& row : rows) {
        CInsetForm form;
        form.setDesignSize({800, 600});
        form.left = row.left;
        form.top = row.top;
        CSize size = row.size;
        form.fitToDesignAspect(size);
        EXPECT_EQ(size, row.expected) << row.size.width << "x" << row.size.height;
    }
    // Another reference than the design size.
    CTestLogicForm form;
    CSize size(300, 300);
    form.fitToDesignAspect(size, CSize(2, 1));
    EXPECT_EQ(size, CSize(300, 150));
}

TEST_F(FormGeometryTest, TheWindowRectangleIsPlacedInsideALayoutUpdateOnlyWhenItChanges)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    const CPosition current = WIN(&form)->windowRect();
    form.setWindowRect(current);
    EXPECT_EQ(form.layoutUpdatesBegun, 0);
    EXPECT_TRUE(form.resizing.empty());

    // The form may change the proposal; the change is what is placed.
    form.adjustProposal = true;
    form.setWindowRect(10, 20, 300, 200);
    ASSERT_EQ(form.resizing.size(), 1u);
    EXPECT_EQ(form.resizing[0].kind, 10);
    EXPECT_EQ(form.resizing[0].current, current);
    EXPECT_EQ(WIN(&form)->windowRect(), CPosition(10, 20, 310, 200));
    ASSERT_EQ(form.layoutUpdatesEnded.size(), 1u);
    EXPECT_TRUE(form.layoutUpdatesEnded[0].second);

    form.adjustProposal = false;
    form.setWindowRect(30, 40, 310, 200);
    ASSERT_EQ(form.layoutUpdatesEnded.size(), 2u);
    EXPECT_FALSE(form.layoutUpdatesEnded[1].second);
}

TEST_F(FormGeometryTest, AFormNeverShownIsCentredOnItsScreenWithTheDefaultFrameAllowance)
{
    screenEmulation().screenSize = {1000, 800};
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    form.centerWindow();
    // (1000 - 8 - 200) / 2 and (800 - 22 - 100) / 2.
    EXPECT_EQ(WIN(&form)->windowRect().topLeft(), CPoint(available.x() + 396, available.y() + 339));

    // Borderless forms have no frame allowance.
    form.setBorderless();
    form.centerWindow();
    EXPECT_EQ(WIN(&form)->windowRect().topLeft(), CPoint(available.x() + 400, available.y() + 350));
}

TEST_F(FormGeometryTest, RectanglesAreClampedIntoTheirBoundsAxisByAxis)
{
    CTestLogicForm form;
    const CPosition bounds(100, 50, 400, 300);
    struct Row
    {
        CPosition rect;
        CPoint expected;
    };
    const Row rows[] = {
        // Larger than the bounds: centred with the frame allowance.
        {{0, 0, 500, 100}, {100 + (400 - 8 - 500) / 2, 50}},
        {{20, 10, 100, 100}, {100, 50}},
        {{450, 300, 100, 100}, {400, 250}},
        {{200, 100, 100, 100}, {200, 100}},
    };
    for (const Row& row : rows) {
        CPosition rect = row.rect;
        form.centerRect(rect, bounds, 8, 22);
        EXPECT_EQ(CPoint(rect.x, rect.y), row.expected) << row.rect.x << "," << row.rect.y;
    }
}

TEST_F(FormGeometryTest, EmulatedInsetsFollowTheOrientationAndLeaveTheStatusBarOut)
{
    CTestLogicForm form;
    EXPECT_EQ(form.emulatedSafeAreaInsets(), CScreenInsets());
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    screenEmulation().portraitInsets = {0, 44, 0, 34};
    screenEmulation().landscapeInsets = {44, 0, 44, 21};

    struct Row
    {
        int orientation;
        CScreenInsets expected;
    };
    const Row rows[] = {
        {1, {0, 19, 0, 34}},
        {0, {0, 0, 0, 0}},
        {2, {44, 0, 44, 21}},
    };
    for (const Row& row : rows) {
        form.setUserValue(row.orientation);
        EXPECT_EQ(form.emulatedSafeAreaInsets(), row.expected) << row.orientation;
    }
    // A top inset below the status bar's height goes to 0.
    screenEmulation().portraitInsets = {2, 20, 0, 0};
    form.setUserValue(1);
    EXPECT_EQ(form.emulatedSafeAreaInsets(), (CScreenInsets{2, 0, 0, 0}));

    // Panels have none.
    CTestLogicForm panel;
    ASSERT_TRUE(panel.createPanel(&form));
    panel.setUserValue(1);
    EXPECT_EQ(panel.emulatedSafeAreaInsets(), CScreenInsets());
}

TEST_F(FormGeometryTest, EmulatedScreensReplaceTheScreenSizeTurnedForLandscapeForms)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    const QSize real = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(IForm::screenSize(&form), CSize(real.width(), real.height()));

    screenEmulation().screenSize = {375, 812};
    EXPECT_EQ(IForm::screenSize(&form), CSize(375, 812));
    EXPECT_EQ(IForm::availableScreenSize(&form), CSize(375, 812));
    form.setUserValue(2);
    EXPECT_EQ(IForm::screenSize(&form), CSize(812, 375));
    EXPECT_EQ(IForm::availableScreenSize(&form), CSize(812, 375));
    EXPECT_EQ(IForm::availableScreenSize(nullptr), CSize(375, 812));
}

TEST_F(FormGeometryTest, ResizedFormsScaleTheirControlsFromTheDesignAndCentreTheUnusedSpace)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    form.setDesignSize({800, 600});
    CTestControl control;
    control.createIn(form, CPosition(100, 100, 200, 50));
    control.setScaling(CScaling(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                                CScaling::Proportional));
    CFont font;
    font.setSize(10);
    font.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Keep, CScaling::Proportional));
    control.setFont(font);

    // Content 1600 x 900: the 4:3 target is 1200 x 900, 200 px free each side.
    form.formResized({800, 600}, {1600, 900});
    EXPECT_EQ(WIN(&control)->windowRect(), CPosition(350, 150, 300, 75));
    EXPECT_DOUBLE_EQ(control.font().size(), 15.0);

    // Inside a layout update the content size is used as it is, with the
    // alternate rules.
    form.alternateLayout = true;
    control.setAltScaling(CScaling(CScaling::Proportional, CScaling::Keep, CScaling::Keep, CScaling::Keep));
    form.formResized({800, 600}, {1600, 900});
    EXPECT_EQ(WIN(&control)->windowRect(), CPosition(200, 100, 200, 50));
}

TEST_F(FormGeometryTest, WithoutADesignSizeOrAnOldSizeNothingMoves)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    CTestControl control;
    control.createIn(form, CPosition(100, 100, 200, 50));
    control.setScaling(CScaling(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                                CScaling::Proportional));
    form.formResized({800, 600}, {1600, 1200});
    form.setDesignSize({800, 600});
    form.formResized({0, 600}, {1600, 1200});
    form.formResized({1600, 1200}, {1600, 1200});
    EXPECT_EQ(WIN(&control)->windowRect(), CPosition(100, 100, 200, 50));
}

TEST_F(FormGeometryTest, AMenuBarOfAnotherHeightMovesTheControls)
{
    CTestLogicForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    CTestControl control;
    control.createIn(form, CPosition(10, 10, 50, 20));
    form.menuSizeChanged(nullptr, {100, 0}, {100, 24});
    EXPECT_EQ(WIN(&control)->windowRect(), CPosition(10, 34, 50, 20));
    form.menuSizeChanged(nullptr, {100, 24}, {200, 24});
    EXPECT_EQ(WIN(&control)->windowRect(), CPosition(10, 34, 50, 20));
}

} // namespace
} // namespace formgeometrytest
