#include "scl/control/ControlImpl.h"
#include "scl/control/IControl.h"

#include "scl/window/WindowDoubles.h"

#include <QCursor>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using windowdoubles::CTestForm;
using windowdoubles::CTestWindow;

namespace controltest {

// A control over a label, its text being the label's.
class CTestControl : public CControlImpl<CTestWindow>
{
public:
    using CControlImpl::CControlImpl;

    QLabel* label() const { return isWindow() ? qobject_cast<QLabel*>(qObject()) : nullptr; }

    qal::base::CStringUtf8 toolTip() const override { return m_toolTip; }
    void setToolTip(const qal::base::CStringUtf8& text) override { m_toolTip = text; }

    void getText(qal::base::CStringUtf8& text) const override
    {
        text = label() != nullptr ? qal::base::CStringUtf8(label()->text().toUtf8().constData())
                                  : qal::base::CStringUtf8();
    }
    void setText(const qal::base::CStringUtf8& text) override
    {
        label()->setText(QString::fromUtf8(text.c_str()));
    }

private:
    qal::base::CStringUtf8 m_toolTip;
};

class ControlTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
};

} // namespace controltest

using namespace controltest;

TEST_F(ControlTest, StateFollowsEnablingAndTheCursor)
{
    struct Case
    {
        const char* name;
        WindowingSubsystem subsystem;
        bool enabled;
        QPoint cursor; // relative to the control
        int expected;
    };
    const std::vector<Case> cases = {
        {"enabled, outside", wsWidgets, true, {-5, 5}, stEnabled},
        {"enabled, inside", wsWidgets, true, {0, 0}, stEnabled | stHot},
        {"disabled, outside", wsWidgets, false, {60, 5}, stDisabled},
        {"disabled, inside", wsWidgets, false, {49, 39}, stDisabled | stHot},
        {"widget on its right edge", wsWidgets, true, {50, 5}, stEnabled},
        {"widget on its bottom edge", wsWidgets, true, {5, 40}, stEnabled},
        {"quick on its right edge", wsQuick, true, {50, 5}, stEnabled | stHot},
        {"quick on its bottom right corner", wsQuick, true, {50, 40}, stEnabled | stHot},
        {"quick beyond its right edge", wsQuick, true, {51, 5}, stEnabled},
    };
    auto* label = new QLabel;
    label->setGeometry(200, 150, 50, 40);
    label->show();
    CTestControl control(label, true);
    for (const auto& c : cases) {
        control.subsystem = c.subsystem;
        control.enableWindow(c.enabled);
        QCursor::setPos(label->mapToGlobal(c.cursor));
        ASSERT_EQ(QCursor::pos(), label->mapToGlobal(c.cursor)) << "the platform keeps no cursor";
        EXPECT_EQ(control.controlState(), c.expected) << c.name;
    }
}

TEST_F(ControlTest, RecreatingKeepsEnabledHiddenAndText)
{
    auto* first = new QLabel(QStringLiteral("Fold"));
    CTestControl control(first, true);
    control.enableWindow(false);
    control.setVisible(false);
    control.setTimer(3, 1000, true);

    SavedParams saved = control.destroyAndSaveParams(csNoTabStop);
    EXPECT_EQ(control.style(), static_cast<std::uint32_t>(csNoTabStop));
    EXPECT_FALSE(control.isWindow());
    EXPECT_EQ(control.findTimer(3), nullptr);
    ASSERT_EQ(saved.size(), 3u);

    auto* second = new QLabel;
    control.postCreateControlAndRestoreParams(second, 12, saved);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(control.dlgCtrlID(), 12);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(second->text(), QStringLiteral("Fold"));
    EXPECT_FALSE(control.isTabStop());

    // A new object that has a text of its own keeps it.
    SavedParams again = control.destroyAndSaveParams(0);
    auto* third = new QLabel(QStringLiteral("Check"));
    control.postCreateControlAndRestoreParams(third, 12, again);
    EXPECT_EQ(third->text(), QStringLiteral("Check"));
    EXPECT_TRUE(control.isTabStop());
}

TEST_F(ControlTest, WithoutALiveWindowOnlyTheStyleChanges)
{
    for (const std::uint32_t style : {0u, static_cast<std::uint32_t>(csHidden)}) {
        CTestControl control;
        SavedParams saved = control.destroyAndSaveParams(style);
        EXPECT_TRUE(saved.empty());
        EXPECT_EQ(control.style(), style);

        auto* label = new QLabel(QStringLiteral("Raise"));
        label->show();
        control.postCreateControlAndRestoreParams(label, 1, saved);
        EXPECT_EQ(label->isHidden(), style == csHidden) << style;
        EXPECT_EQ(label->text(), QStringLiteral("Raise"));
    }
}

TEST_F(ControlTest, MovingTheWindowReplacesThePositionApplyingKeepsIt)
{
    QWidget parent;
    CTestControl control(new QLabel(&parent), true);
    control.moveWindow(CPosition(30, 40, 20, 10, haRight, vaBottom));
    EXPECT_EQ(control.position(), CPosition(30, 40, 20, 10, haRight, vaBottom));
    EXPECT_EQ(control.label()->geometry(), QRect(10, 30, 20, 10));

    control.applyWindowGeometry(1, 2, 3, 4);
    EXPECT_EQ(control.position(), CPosition(30, 40, 20, 10, haRight, vaBottom));
    EXPECT_EQ(control.label()->geometry(), QRect(1, 2, 3, 4));

    // setPosition shows the aligned rectangle and keeps the logical position.
    control.setPosition(CPosition(100, 100, 40, 20, haCenter, vaMiddle));
    EXPECT_EQ(control.label()->geometry(), QRect(80, 90, 40, 20));
    EXPECT_EQ(control.position(), CPosition(100, 100, 40, 20, haCenter, vaMiddle));
}

TEST_F(ControlTest, ALiveControlStartsAtItsWindowRectangle)
{
    QWidget parent;
    auto* label = new QLabel(&parent);
    label->setGeometry(5, 6, 70, 80);
    CTestControl control(label, true);
    EXPECT_EQ(control.position(), CPosition(5, 6, 70, 80));
    EXPECT_EQ(control.designPosition(), CPosition(5, 6, 70, 80));

    CTestControl unbound;
    EXPECT_TRUE(unbound.position().isNull());
}

TEST_F(ControlTest, TheParentFormDecidesTheScalerAndWhetherItScales)
{
    struct Case
    {
        const char* name;
        CSize scalingSize;
        bool inLayoutUpdate;
        bool scaledByForm;
        int scaledWidth; // of 10
    };
    const std::vector<Case> cases = {
        {"resized form, rule scales", {200, 100}, false, true, 20},
        {"form at design size", {100, 100}, false, false, 10},
        {"alternative rule keeps", {200, 100}, true, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget formWidget;
        CTestForm form(&formWidget, false);
        form.design = CSize(100, 100);
        form.scalingSize = c.scalingSize;
        form.inLayoutUpdate = c.inLayoutUpdate;
        CTestControl control(new QLabel(&formWidget), true);
        control.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Keep));
        control.setAltScaling(CScaling());

        EXPECT_EQ(control.isScaledByForm(), c.scaledByForm);
        EXPECT_EQ(control.isScaledByForm(&form), c.scaledByForm);
        EXPECT_EQ(control.scaler().scaleX(10), c.scaledWidth);
    }

    CTestControl alone(new QLabel, true);
    alone.setScaling(CScaling(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                              CScaling::Proportional));
    alone.moveWindow(CPosition(0, 0, 30, 30));
    EXPECT_FALSE(alone.isScaledByForm());
    EXPECT_EQ(alone.scaler().scaleX(10), 10);
}

TEST_F(ControlTest, AControlItsFormScalesKeepsItsDesignSize)
{
    QWidget formWidget;
    CTestForm form(&formWidget, false);
    form.design = CSize(100, 100);
    form.scalingSize = CSize(200, 100);

    struct CSizedControl : CTestControl
    {
        using CTestControl::CTestControl;
        bool getControlSize(CSize& size) override
        {
            size = CSize(80, 20);
            return true;
        }
    };
    CSizedControl scaled(new QLabel(&formWidget), true);
    scaled.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Keep));
    scaled.setPosition(CPosition(0, 0, 40, 10));
    EXPECT_EQ(scaled.position().size(), CSize(80, 20));
    EXPECT_EQ(scaled.designPosition().size(), CSize(40, 10));

    CSizedControl fixed(new QLabel(&formWidget), true);
    fixed.setPosition(CPosition(0, 0, 40, 10));
    EXPECT_EQ(fixed.designPosition().size(), CSize(80, 20));
}

TEST_F(ControlTest, AlignmentsMapToQtFlags)
{
    struct Case
    {
        int alignment;
        Qt::Alignment horizontal;
        Qt::Alignment vertical;
    };
    const std::vector<Case> cases = {
        {0, Qt::AlignLeft, Qt::AlignTop},
        {1, Qt::AlignHCenter, Qt::AlignVCenter},
        {2, Qt::AlignRight, Qt::AlignBottom},
        {7, Qt::AlignHCenter, Qt::AlignVCenter},
        {-1, Qt::AlignHCenter, Qt::AlignVCenter},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toQtHorizontalAlignment(c.alignment), c.horizontal) << c.alignment;
        EXPECT_EQ(toQtVerticalAlignment(c.alignment), c.vertical) << c.alignment;
    }
    EXPECT_EQ(toQtAlignment(2, 0), Qt::AlignRight | Qt::AlignTop);
    EXPECT_EQ(int(toQtAlignment(0, 1)), 0x81);
}

TEST_F(ControlTest, StyleFlagClearUnlessDisabledImagesExist)
{
    CTestControl control;
    EXPECT_TRUE(control.isStyleFlagClear());
    control.setStyle(csHasHot | csHasHotAlso);
    EXPECT_TRUE(control.isStyleFlagClear());
    control.setStyle(csHasDisabled);
    EXPECT_FALSE(control.isStyleFlagClear());
}

TEST_F(ControlTest, CtrlCastsToTheControlOfTheSameObject)
{
    CTestControl control;
    IWindow* asWindow = &control;
    EXPECT_EQ(CTRL(asWindow), static_cast<IControl*>(&control));
    EXPECT_EQ(CTRL(static_cast<IWindow*>(nullptr)), nullptr);
    EXPECT_EQ(WIN(static_cast<IControl*>(&control)), asWindow);
}

using ControlDeathTest = ControlTest;

TEST_F(ControlDeathTest, SavedParameterMistakesStopTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    SavedParams empty;
    EXPECT_DEATH(IControl::extractFrontSavedParam(empty), "extractFrontSavedParam.*!savedParams.empty\\(\\)");

    CTestControl control;
    SavedParams extra{true, false, qal::base::CStringUtf8("x"), 5};
    EXPECT_DEATH(control.postCreateControlAndRestoreParams(new QLabel, 1, extra),
                 "postCreateControlAndRestoreParams.*savedParams.empty\\(\\)");

    QWidget notAControl;
    CTestWindow window(&notAControl, false);
    EXPECT_DEATH(CTRL(static_cast<IWindow*>(&window)), "CTRL.*obj == nullptr \\|\\| ptr != nullptr");
}

TEST_F(ControlTest, ANewFontRecomputesALiveControlsSize)
{
    struct CMeasuredControl : CTestControl
    {
        using CTestControl::CTestControl;
        bool getControlSize(CSize& size) override
        {
            ++asked;
            size = CSize(font().size() > 0 ? static_cast<int>(font().size()) * 4 : 1, 20);
            return true;
        }
        int asked = 0;
    };
    const CFont font("Roboto", false, false, false, 0, 15.0, 0xff000000u, CScaling(), CScaling());

    QWidget parent;
    CMeasuredControl live(new QLabel(&parent), true);
    live.setFont(font);
    EXPECT_EQ(live.asked, 1);
    EXPECT_EQ(live.position().size(), CSize(60, 20));
    live.setHotFont(font);
    live.setDownFont(font);
    EXPECT_EQ(live.asked, 3);

    CMeasuredControl unbound;
    unbound.setFont(font);
    EXPECT_EQ(unbound.asked, 0);
}
