#include "gui/layout/ControlColumn.h"

#include "gui/resources/SkinPanel.h"
#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetForm.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/GridEvents.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace controlcolumntest {
namespace {

using namespace Vivor::gui;
using Vivor::scl::CPosition;
using Vivor::scl::IStatic;
using Vivor::scl::IWindow;

void ensureWidgetsApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_layout_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A position whose size the control keeps as given.
CPosition placed(int x, int y, int w, int h)
{
    CPosition position(x, y, w, h);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// A top-level widget form with labels placed on it.
class ControlColumnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureWidgetsApplication();
        Vivor::scl::registerWidgetBackEnd();
        ASSERT_TRUE(m_form.createTopLevelForm(nullptr));
        m_form.setClientSize(400, 700);
    }

    IWindow* label(int x, int y, int w, int h)
    {
        m_labels.emplace_back(IStatic::createInstance(Vivor::scl::wsWidgets));
        m_labels.back()->createStatic(&m_form, placed(x, y, w, h), "label", Vivor::scl::CFont(), 0,
                                      static_cast<int>(m_labels.size()));
        return WIN(m_labels.back().get());
    }

    static CPosition positionOf(const IWindow* window)
    {
        CControlColumnItem item(const_cast<IWindow*>(window));
        CPosition position;
        item.currentPosition(position);
        return position;
    }

    static CControlColumnGroup group(std::initializer_list<CControlColumnItem> items)
    {
        CControlColumnGroup result;
        for (const CControlColumnItem& item : items)
            result.addItem(item);
        return result;
    }

    Vivor::scl::CWidgetForm m_form;
    std::vector<std::unique_ptr<IStatic>> m_labels;
};

TEST_F(ControlColumnTest, HiddenGroupsLeaveNoGap)
{
    IWindow* first = label(10, 0, 100, 40);
    IWindow* hidden = label(10, 40, 100, 60);
    IWindow* second = label(10, 100, 100, 60);
    int calls = 0;
    std::int32_t reported = -1;
    CControlColumn column([&](CControlColumn&, std::int32_t shift) {
        ++calls;
        reported = shift;
    });
    column.addGroup(group({CControlColumnItem(first, 0, true)}));
    const long middle = column.addGroup(group({CControlColumnItem(hidden, 0, true)}));
    column.addGroup(group({CControlColumnItem(second, 0, true)}));

    column.hideGroup(middle);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(column.visibleGroupCount(), 2);
    column.layout();
    EXPECT_EQ(positionOf(first).top(), 0);
    EXPECT_EQ(positionOf(second).top(), 40);
    EXPECT_EQ(positionOf(second).height, 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, -60);

    // Shown again, it pushes the second group back down.
    column.showGroup(middle);
    column.layout();
    EXPECT_EQ(positionOf(hidden).top(), 40);
    EXPECT_EQ(positionOf(second).top(), 100);
    EXPECT_EQ(reported, 60);
}

TEST_F(ControlColumnTest, GroupsWithoutWeightedItemsOrFollowersStayWhereTheSkinPutThem)
{
    IWindow* first = label(10, 20, 100, 40);
    IWindow* fixed = label(10, 200, 100, 20);
    IWindow* last = label(10, 300, 100, 20);
    CControlColumn column;
    column.addGroup(group({CControlColumnItem(first, 0, true)}));
    column.addGroup(group({CControlColumnItem(fixed)}));
    column.addGroup(group({CControlColumnItem(last, 0, true)}));
    column.layout();
    EXPECT_EQ(positionOf(first).top(), 20);
    EXPECT_EQ(positionOf(fixed).top(), 200);
    // Below the fixed group's height, wherever that group stands.
    EXPECT_EQ(positionOf(last).top(), 80);
}

TEST_F(ControlColumnTest, WeightedItemsShareTheHeightTheFixedGroupsLeave)
{
    IWindow* top = label(0, 0, 100, 100);
    IWindow* grow1 = label(0, 100, 100, 50);
    IWindow* middle = label(0, 150, 100, 150);
    IWindow* grow2 = label(0, 300, 100, 200);
    CControlColumn column;
    column.addGroup(group({CControlColumnItem(top)}));
    column.addGroup(group({CControlColumnItem(grow1, 1)}));
    column.addGroup(group({CControlColumnItem(middle, 0, true)}));
    column.addGroup(group({CControlColumnItem(grow2, 3)}));
    EXPECT_EQ(column.fixedHeight(), 250);
    EXPECT_EQ(column.stretchGroupCount(), 2);

    column.layout();
    // (500 - 250) / 2 whatever the weights.
    EXPECT_EQ(positionOf(grow1), CPosition(0, 100, 100, 125));
    EXPECT_EQ(positionOf(middle).top(), 225);
    EXPECT_EQ(positionOf(grow2), CPosition(0, 375, 100, 125));
    CPosition bounds;
    column.bounds(bounds);
    EXPECT_EQ(bounds.bottom(), 500);
    // A stretched control keeps its new place as its design position.
    EXPECT_EQ(CTRL(m_labels[1].get())->designPosition(), CPosition(0, 100, 100, 125));
}

TEST_F(ControlColumnTest, WhatAWeightedItemGrowsMovesTheItemsAfterIt)
{
    IWindow* a = label(0, 0, 100, 30);
    IWindow* b = label(0, 30, 100, 50);
    IWindow* follower = label(0, 80, 100, 10);
    IWindow* still = label(0, 90, 100, 10);
    CControlColumnGroup stretch = group({CControlColumnItem(a, 1), CControlColumnItem(b, 1),
                                         CControlColumnItem(follower, 0, true), CControlColumnItem(still)});
    EXPECT_EQ(stretch.totalWeight(), 2);
    EXPECT_EQ(stretch.fixedHeight(), 20);
    EXPECT_EQ(stretch.stretchTo(0, 100), 0);
    EXPECT_EQ(positionOf(a), CPosition(0, 0, 100, 100));
    EXPECT_EQ(positionOf(b), CPosition(0, 100, 100, 100));
    EXPECT_EQ(positionOf(follower).top(), 200);
    EXPECT_EQ(positionOf(still).top(), 90);

    // Moved as a whole by the shift, and a hidden group not at all.
    EXPECT_EQ(stretch.stretchTo(10, 100), 10);
    EXPECT_EQ(positionOf(b).top(), 110);
    EXPECT_EQ(positionOf(follower).top(), 210);
    stretch.hide();
    EXPECT_EQ(stretch.stretchTo(50, 100), 0);
    EXPECT_EQ(stretch.moveTo(50), 0);
    EXPECT_EQ(positionOf(a).top(), 10);
}

// Fixed groups higher than the column: the weighted items get no height
// rather than a wrapped-around one.
TEST_F(ControlColumnTest, FixedGroupsAboveTheColumnHeightLeaveWeightedItemsNoHeight)
{
    IWindow* fixed = label(0, 0, 100, 300);
    IWindow* grow = label(0, 100, 100, 50);
    CControlColumn column;
    column.addGroup(group({CControlColumnItem(fixed)}));
    column.addGroup(group({CControlColumnItem(grow, 1)}));
    // Shrunk after the skin load: 150 high now, 300 by design.
    fixed->moveWindow(placed(0, 0, 100, 100));
    column.layout();
    EXPECT_EQ(positionOf(grow), CPosition(0, 100, 100, 0));
}

TEST_F(ControlColumnTest, IdsAreNeverReused)
{
    IWindow* a = label(0, 0, 10, 10);
    CControlColumn column;
    EXPECT_TRUE(column.isEmpty());
    const long first = column.addGroup(group({CControlColumnItem(a)}));
    const long front = column.insertGroupAtFront(CControlColumnGroup());
    const long before = column.insertGroupBefore(first, CControlColumnGroup());
    const long unknown = column.insertGroupBefore(99, group({CControlColumnItem(a, 2)}));
    EXPECT_EQ(std::vector<long>({first, front, before, unknown}), std::vector<long>({1, 2, 3, 4}));
    column.removeGroup(unknown);
    EXPECT_EQ(column.groupItems(unknown), nullptr);
    EXPECT_EQ(column.stretchGroupCount(), 0);
    ASSERT_NE(column.groupItems(first), nullptr);
    EXPECT_EQ(column.groupItems(first)->front().window(), a);
    EXPECT_EQ(column.addGroup(CControlColumnGroup()), 5);
    column.hideGroup(42);
    column.clear();
    EXPECT_TRUE(column.isEmpty());
    EXPECT_EQ(column.addGroup(CControlColumnGroup()), 6);

    CControlColumnGroup items = group({CControlColumnItem(a), CControlColumnItem(a, 1)});
    CControlColumnItem* found = items.findItem(a);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->weight(), 0);
    items.removeItem(found);
    ASSERT_EQ(items.items().size(), 1u);
    EXPECT_EQ(items.items().front().weight(), 1);
}

TEST_F(ControlColumnTest, DeadWindowsArePassedOverAndStoredPositionsFollowRefreshes)
{
    IWindow* a = label(0, 50, 100, 30);
    IWindow* b = label(0, 100, 100, 30);
    CControlColumn column;
    column.addGroup(group({CControlColumnItem(a, 0, true)}));
    const long second = column.addGroup(group({CControlColumnItem(b, 0, true)}));
    a->moveWindow(placed(0, 50, 100, 60));
    CPosition design;
    column.groupItems(second)->front().storedPosition(design);
    EXPECT_EQ(design.top(), 100);
    EXPECT_EQ(column.fixedHeight(), 60);
    column.refreshPositions();
    EXPECT_EQ(column.fixedHeight(), 90);

    a->destroyWindow();
    CControlColumnItem dead(a);
    CPosition position(1, 1, 1, 1);
    dead.currentPosition(position);
    EXPECT_EQ(position, CPosition());
    EXPECT_FALSE(dead.isShown());
    dead.setTop(5);
    dead.show();
    column.layout();
    EXPECT_EQ(positionOf(b).top(), 100);
}

class CGridRows : public Vivor::scl::IGridEvents
{
public:
    int gridRowsCount(Vivor::scl::CGrid*) override { return 0; }
    qal::base::CStringUtf8 gridCellText(Vivor::scl::CGrid*, int, const qal::base::CStringUtf8&) override
    {
        return {};
    }
};

// Records whether the widget was enabled when it became visible.
class CShowWatcher : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            enabledAtShow.push_back(static_cast<QWidget*>(object)->isEnabled());
        return false;
    }
    std::vector<bool> enabledAtShow;
};

TEST_F(ControlColumnTest, AGridIsDisabledWhileHiddenAndEnabledBeforeItShows)
{
    m_form.setVisible(true);
    CGridRows rows;
    Vivor::scl::CGrid grid(&rows);
    grid.create(&m_form, placed(0, 0, 200, 100), Vivor::scl::CFont(), Vivor::scl::CFont(), 0, 7);
    auto* widget = qobject_cast<QWidget*>(grid.qObject());
    ASSERT_NE(widget, nullptr);
    CShowWatcher watcher;
    widget->installEventFilter(&watcher);

    CControlColumnGroup group;
    group.addItem(CControlColumnItem(&grid));
    group.hide();
    EXPECT_FALSE(group.isVisible());
    EXPECT_TRUE(grid.isHidden());
    EXPECT_FALSE(widget->isEnabled());
    group.show();
    EXPECT_TRUE(group.isVisible());
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(watcher.enabledAtShow, std::vector<bool>{true});
    widget->removeEventFilter(&watcher);
}

// A panel form placed by its position base.
class CPanelForm : public Vivor::scl::CWidgetForm, public ISkinPanel
{
public:
    bool ignoreSafeArea() const override { return false; }
    void setIgnoreSafeArea(bool) override {}
    std::int32_t anchorFlags() const override { return 0; }
    void setAnchorFlags(std::int32_t) override {}
    void saveVisibility(CVisibilityStates&) override {}
    void restoreVisibility(CVisibilityStates&) override {}
    void onPanelChanged() override {}
    using Vivor::scl::CWidgetForm::moveWindow;
    void moveWindow(const CPosition& position) override
    {
        Vivor::scl::CWidgetForm::moveWindow(position);
        m_position = position;
    }
};

TEST_F(ControlColumnTest, PanelsArePlacedByTheirPositionBase)
{
    CPanelForm panel;
    ASSERT_TRUE(panel.createPanel(&m_form));
    panel.ISkinPanel::setPosition(placed(20, 30, 200, 80));
    CControlColumnItem item(&panel, 0, true);
    EXPECT_EQ(item.storedPosition(), CPosition(20, 30, 200, 80));
    item.setTop(0);
    EXPECT_EQ(panel.ISkinPanel::position(), CPosition(20, 0, 200, 80));
    EXPECT_EQ(panel.designPosition(), CPosition(20, 0, 200, 80));
    EXPECT_EQ(panel.windowRect().top(), 0);
}

} // namespace
} // namespace controlcolumntest
