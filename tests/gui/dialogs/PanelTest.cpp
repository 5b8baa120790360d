#include "PanelFixture.h"

#include "scl/menus/IMenu.h"
#include "scl/menus/IMenuItem.h"
#include "scl/widgets/QtViewStackAnimatorBase.h"

#include <QMainWindow>

#include <QQuickItem>

// The panel base over both back ends, in real windows: its position inside
// the owner form, the transitions of activation and deactivation, the close
// once the hide transition is done, and the saved visibility.

namespace paneltest {

using namespace panelfixture;
using Vivor::gui::IVivorPanel;
using Vivor::scl::CPosition;
using Vivor::scl::CViewStackController;
using Vivor::scl::IWindow;

class PanelTest : public CPanelTest
{
};

CPosition frameOf(IVivorPanel* panel)
{
    return windowOf(panel)->windowRect();
}

// Waits until the panel's transition has ended.
bool transitionEnds(IVivorPanel* panel)
{
    return testsupport::runEventsUntil([panel] {
        CViewStackController* controller = transitionOf(panel);
        return controller == nullptr || !controller->isAnimating();
    });
}

TEST_P(PanelTest, SetPositionPlacesTheAlignedRectangleAndKeepsTheAlignedPosition)
{
    IVivorPanel* panel = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));

    const CPosition aligned = sized(300, 190, 100, 50, Vivor::scl::haRight, Vivor::scl::vaBottom);
    panel->setPosition(aligned);

    EXPECT_EQ(panel->position(), aligned);
    EXPECT_EQ(panel->designPosition(), aligned);
    const CPosition rect = windowOf(panel)->windowRect();
    EXPECT_EQ(rect.x, 200);
    EXPECT_EQ(rect.y, 140);
    EXPECT_EQ(rect.width, 100);
    EXPECT_EQ(rect.height, 50);
}

struct CSizeRow
{
    const char* name;
    bool widthGiven;
    bool heightGiven;
    int expectedWidth;
    int expectedHeight;
};

// The panel's background is 60 by 40 and its owner at its design size: a
// side the position does not give is the background's, unscaled.
TEST_P(PanelTest, MissingSidesComeFromTheBackgroundSize)
{
    IVivorPanel* panel = addPanel("panel_bg");
    ASSERT_TRUE(isLive(panel));

    const CSizeRow rows[] = {
        {"both given", true, true, 150, 90},
        {"width given", true, false, 150, 40},
        {"height given", false, true, 60, 90},
        {"none given", false, false, 60, 40},
    };
    for (const CSizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        CPosition position(5, 6, 150, 90);
        position.widthGiven = row.widthGiven;
        position.heightGiven = row.heightGiven;
        panel->setPosition(position);
        EXPECT_EQ(panel->position().width, row.expectedWidth);
        EXPECT_EQ(panel->position().height, row.expectedHeight);
        EXPECT_EQ(windowOf(panel)->windowRect().width, row.expectedWidth);
        EXPECT_EQ(windowOf(panel)->windowRect().height, row.expectedHeight);
        // Not scaled: the design size follows.
        EXPECT_EQ(panel->designPosition().width, row.expectedWidth);
    }
}

struct CTransitionRow
{
    const char* name;
    int kind;
    int vAlign;
    // The edge the panel comes in from; 0 in place.
    int edge;
};

// Activation: where the panel stands when its show transition starts tells
// which transition the controller was given.
TEST_P(PanelTest, ActivationRunsTheTransitionOfTheAnimationKind)
{
    const CTransitionRow rows[] = {
        {"kind 0, aligned to the top", 0, Vivor::scl::vaTop, CViewStackController::edgeTop},
        {"kind 0, aligned to the bottom", 0, Vivor::scl::vaBottom, CViewStackController::edgeBottom},
        {"kind 0, centred", 0, Vivor::scl::vaMiddle, 0},
        {"kind 3", 3, Vivor::scl::vaTop, 0},
        {"kind 12", 12, Vivor::scl::vaBottom, 0},
        {"kind 15", 15, Vivor::scl::vaTop, 0},
        {"kind 1", 1, Vivor::scl::vaTop, CViewStackController::edgeLeft},
        {"kind 2", 2, Vivor::scl::vaTop, CViewStackController::edgeRight},
        {"kind 4 wins over the bottom alignment", 4, Vivor::scl::vaBottom, CViewStackController::edgeTop},
    };
    const CPosition parent = m_owner->dialogWindow()->clientRect();
    for (const CTransitionRow& row : rows) {
        SCOPED_TRACE(row.name);
        IVivorPanel* panel = addPanel("panel_sized");
        ASSERT_TRUE(isLive(panel));
        setAnimationKind(panel, row.kind);
        const int y = row.vAlign == Vivor::scl::vaBottom ? 130 : (row.vAlign == Vivor::scl::vaMiddle ? 80 : 30);
        const CPosition placed = sized(40, y, 100, 50, Vivor::scl::haLeft, row.vAlign);
        panel->setPosition(placed);
        const CPosition home = frameOf(panel);

        panel->activatePanel();

        // The panel keeps standing at its own position while it slides
        // (the transition's start place did become it, with start
        // alignments, so a shown panel was judged and placed off its place).
        EXPECT_EQ(panel->position().y, placed.y);
        EXPECT_EQ(panel->position().vAlign, placed.vAlign);
        ASSERT_NE(transitionOf(panel), nullptr);
        Vivor::scl::CPoint start(home.x, home.y);
        // The quick animator moves the panel's item, not the window rectangle
        // read here: only the widget back end shows where the panel starts.
        if (backEnd() != Vivor::scl::wsWidgets)
            start = Vivor::scl::CPoint(home.x, home.y);
        else if (row.edge == CViewStackController::edgeTop)
            start.y = -home.height;
        else if (row.edge == CViewStackController::edgeBottom)
            start.y = parent.height;
        else if (row.edge == CViewStackController::edgeLeft)
            start.x = -home.width;
        else if (row.edge == CViewStackController::edgeRight)
            start.x = parent.width;
        if (backEnd() == Vivor::scl::wsWidgets) {
            EXPECT_EQ(frameOf(panel).x, start.x);
            EXPECT_EQ(frameOf(panel).y, start.y);
        }

        ASSERT_TRUE(transitionEnds(panel));
        EXPECT_TRUE(windowOf(panel)->isVisible());
        EXPECT_EQ(frameOf(panel).x, home.x);
        EXPECT_EQ(frameOf(panel).y, home.y);
        EXPECT_FALSE(panel->isDeactivated());
        EXPECT_EQ(panel->position().x, placed.x);
        EXPECT_EQ(panel->position().y, placed.y);
        EXPECT_EQ(panel->position().vAlign, placed.vAlign);
    }
}

TEST_P(PanelTest, ActivatingAnActivePanelStartsAFreshTransition)
{
    IVivorPanel* panel = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));
    panel->activatePanel();
    ASSERT_TRUE(transitionEnds(panel));
    const QPointer<QObject> first(transitionOf(panel)->animator());

    panel->activatePanel();

    // The first controller went, and its animator with it.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(transitionOf(panel), nullptr);
    ASSERT_TRUE(transitionEnds(panel));
    EXPECT_TRUE(windowOf(panel)->isVisible());
}

TEST_P(PanelTest, DeactivationClosesWithTheFirstResultOnceHidden)
{
    dialogfixture::CRecordingHolder holder;
    IVivorPanel* panel = addPanel("panel_sized", &holder);
    ASSERT_TRUE(isLive(panel));
    panel->activatePanel();
    ASSERT_TRUE(transitionEnds(panel));

    panel->deactivatePanel(5);
    CViewStackController* hiding = transitionOf(panel);
    panel->deactivatePanel(6);

    // The second call changed nothing.
    EXPECT_EQ(transitionOf(panel), hiding);
    EXPECT_EQ(Vivor::scl::FORM(panel)->modalResult(), 5);
    EXPECT_TRUE(panel->isDeactivated());
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !isLive(panel); }));
    EXPECT_EQ(firstResult(holder), 5);
    // The close cleared the flag.
    EXPECT_FALSE(panel->isDeactivated());
    EXPECT_EQ(m_panelProbe.destroyed, 0);
}

// A transition still running is brought to its end before the next one
// starts or the panel goes: an animator destroyed while it runs would stop
// the program.
TEST_P(PanelTest, ANewTransitionOrADeleteDuringARunningOneIsSafe)
{
    dialogfixture::CRecordingHolder holder;
    IVivorPanel* panel = addPanel("panel_sized", &holder);
    ASSERT_TRUE(isLive(panel));
    panel->activatePanel();
    ASSERT_TRUE(transitionOf(panel)->isAnimating());

    panel->deactivatePanel(5);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !isLive(panel); }));
    EXPECT_EQ(firstResult(holder), 5);

    IVivorPanel* second = addPanel("panel_sized");
    ASSERT_TRUE(isLive(second));
    second->activatePanel();
    ASSERT_TRUE(transitionOf(second)->isAnimating());
    m_panels.back() = nullptr;
    m_owner->deletePanel(second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(m_panelProbe.destroyed, 1);
}

TEST_P(PanelTest, OnlyItsOwnControllerHidingItClosesThePanel)
{
    dialogfixture::CRecordingHolder holder;
    IVivorPanel* panel = addPanel("panel_sized", &holder);
    IVivorPanel* other = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));
    ASSERT_TRUE(isLive(other));
    panel->activatePanel();
    ASSERT_TRUE(transitionEnds(panel));
    Vivor::scl::FORM(panel)->setModalResult(7);

    CViewStackController foreign;
    dialogOf(panel)->viewStackDidHideView(&foreign, windowOf(panel), true);
    dialogOf(panel)->viewStackDidHideView(transitionOf(panel), windowOf(other), true);
    dialogfixture::drainEvents();
    EXPECT_TRUE(isLive(panel));
    EXPECT_TRUE(holder.results.empty());

    dialogOf(panel)->viewStackDidHideView(transitionOf(panel), windowOf(panel), true);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !isLive(panel); }));
    EXPECT_EQ(firstResult(holder), 7);
}

TEST_P(PanelTest, VisibilityIsSavedAndRestoredInStackOrder)
{
    IVivorPanel* panel = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));
    IWindow* window = windowOf(panel);
    window->setVisible(true);

    Vivor::gui::CVisibilityStates states;
    panel->saveVisibility(states);
    window->setVisible(false);
    panel->saveVisibility(states);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states.front().second);

    window->setVisible(true);
    panel->restoreVisibility(states);
    EXPECT_TRUE(window->isHidden());
    panel->restoreVisibility(states);
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(states.empty());
}

TEST_P(PanelTest, WithoutAWindowVisibilityIsSavedAsHiddenAndOnlyDropped)
{
    IVivorPanel* panel = makePanel(backEnd(), m_model, nullptr, "/test_dialog/panel_sized", nullptr);
    Vivor::gui::CVisibilityStates states;
    panel->saveVisibility(states);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states.front().second);
    panel->restoreVisibility(states);
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(windowOf(panel)->isWindow());
    delete panel;
}

TEST_P(PanelTest, ReinitLeavesThePanelAsItIs)
{
    IVivorPanel* panel = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));
    panel->setPosition(sized(33, 44, 100, 50));
    windowOf(panel)->setVisible(true);
    const int loads = m_panelProbe.loadSkinCalls;

    dialogOf(panel)->ReinitDialog(true);

    EXPECT_EQ(m_panelProbe.loadSkinCalls, loads);
    EXPECT_EQ(panel->position(), sized(33, 44, 100, 50));
    EXPECT_EQ(windowOf(panel)->windowRect().x, 33);
    EXPECT_TRUE(windowOf(panel)->isVisible());
}

TEST_P(PanelTest, APanelIsMadeAgainUnderAnotherParent)
{
    IVivorPanel* panel = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));
    const QPointer<QObject> first(windowOf(panel)->qObject());

    ASSERT_TRUE(Vivor::scl::FORM(panel)->createPanel(m_owner->dialogWindow()));

    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(isLive(panel));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PanelTest, dialogfixture::kBothBackEnds, dialogfixture::backEndName);

// A widget owner's main window may carry a menu bar; a panel placed for it
// moves down by the bar's height only while the bar shows.
class WidgetPanelTest : public CPanelTest
{
};

TEST_P(WidgetPanelTest, AdjustForMenuBarMovesDownOnlyForAShownBar)
{
    IVivorPanel* panel = addPanel("panel_sized");
    ASSERT_TRUE(isLive(panel));
    std::unique_ptr<Vivor::scl::IMenu> bar(Vivor::scl::IMenu::createInstance(Vivor::scl::wsWidgets, true));
    bar->appendMenuItem(Vivor::scl::IMenuItem::createInstance(Vivor::scl::wsWidgets, "File", 1));
    m_owner->dialogForm()->setMenuBar(bar.get());
    auto* mainWindow = qobject_cast<QMainWindow*>(m_owner->dialogWindow()->qObject());
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_NE(mainWindow->menuWidget(), nullptr);
    testsupport::runEventsUntil([&] { return mainWindow->menuWidget()->height() > 0; });
    const int barHeight = mainWindow->menuWidget()->height();

    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        mainWindow->menuWidget()->setVisible(shown);
        panel->setPosition(sized(20, 30, 100, 50));
        panel->adjustForMenuBar(m_owner->dialogWindow());
        EXPECT_EQ(panel->position().y, shown ? 30 + barHeight : 30);
        EXPECT_EQ(panel->position().x, 20);
    }
    m_owner->dialogForm()->removeMenuBar();
}

INSTANTIATE_TEST_SUITE_P(Widgets, WidgetPanelTest, testing::Values(static_cast<int>(Vivor::scl::wsWidgets)),
                         dialogfixture::backEndName);

// The background of a quick panel lies below every item its skin creates.
class QuickPanelTest : public CPanelTest
{
};

TEST_P(QuickPanelTest, TheBackgroundItemIsBelowTheSkinsItems)
{
    IVivorPanel* panel = addPanel("panel_bg");
    ASSERT_TRUE(isLive(panel));
    Vivor::scl::IStatic* background = Vivor::scl::FORM(panel)->backgroundStatic();
    ASSERT_NE(background, nullptr);
    auto* item = qobject_cast<QQuickItem*>(Vivor::scl::WIN(background)->qObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->z(), -1.0);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickPanelTest, testing::Values(static_cast<int>(Vivor::scl::wsQuick)),
                         dialogfixture::backEndName);

} // namespace paneltest

namespace paneltest {
namespace {

// A centred panel covers the rectangle around its centre: it overlaps a
// sibling window that lies left of its position's x but inside its width.
TEST_P(PanelTest, OverlapFollowsThePanelsAlignment)
{
    IVivorPanel* centred = addPanel("panel_sized");
    IVivorPanel* sibling = addPanel("panel_sized");
    ASSERT_TRUE(isLive(centred));
    ASSERT_TRUE(isLive(sibling));

    centred->setPosition(sized(100, 30, 100, 50, Vivor::scl::haCenter, Vivor::scl::vaTop));
    sibling->setPosition(sized(60, 40, 20, 20));
    EXPECT_TRUE(dialogOf(centred)->intersectsWindow(dialogOf(centred), windowOf(sibling)));

    sibling->setPosition(sized(160, 40, 20, 20));
    EXPECT_FALSE(dialogOf(centred)->intersectsWindow(dialogOf(centred), windowOf(sibling)));
}

} // namespace
} // namespace paneltest
