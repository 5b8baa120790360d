#include "QuickFixture.h"

#include "scl/edit/EditEvents.h"
#include "scl/fonts/Font.h"
#include "scl/menus/IMenu.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/edit/QuickEdit.h"
#include "scl/quick/form/QtCustomQuickItem.h"
#include "scl/quick/form/QtQuickFormEventWatcher.h"
#include "scl/quick/form/QuickForm.h"
#include "scl/quick/form/QuickTextInputMenu.h"
#include "scl/widgets/QtFormEventWatcherBase.h"
#include "scl/widgets/menus/WidgetMenu.h"
#include "support/QtEventWait.h"

#include <QElapsedTimer>
#include <QGestureEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The quick form in real Qt Quick windows: panels wrapped in a scroll view
// when they do not fit their parent, the tap-and-hold gesture the form's
// watcher recognises itself, quick dialogs run modally, window colours and
// kinds, and the context menu request of text inputs.

namespace quickformtest {
namespace {

using namespace Vivor::scl;

QImage grabOf(QQuickWindow* window)
{
    quickfixture::processEvents();
    return window->grabWindow();
}

class CRecordingForm : public CQuickForm
{
public:
    void tapAndHoldGestureDetected(const CPoint& point) override
    {
        holds.push_back(point);
        holdTimes.push_back(clock.isValid() ? clock.elapsed() : -1);
    }
    void formMoved(const CPoint& oldPosition, const CPoint& newPosition) override
    {
        moves.emplace_back(oldPosition, newPosition);
    }

    std::vector<CPoint> holds;
    std::vector<qint64> holdTimes;
    std::vector<std::pair<CPoint, CPoint>> moves;
    QElapsedTimer clock;
};

// A shown top-level form of the size, with panels made in it on demand.
class CFormHost
{
public:
    explicit CFormHost(int width = 400, int height = 300)
    {
        EXPECT_TRUE(form.createTopLevelForm(nullptr));
        form.moveWindow(0, 0, width, height);
        form.setVisible(true);
    }

    std::unique_ptr<CRecordingForm> panel(const CPosition& rect, IWindow* in = nullptr)
    {
        auto made = std::make_unique<CRecordingForm>();
        EXPECT_TRUE(made->createPanel(in != nullptr ? in : &form));
        made->moveWindow(rect);
        made->setVisible(true);
        return made;
    }

    QQuickWindow* window() const { return form.qWindow(); }

    CRecordingForm form;
};

struct CBar
{
    int policy = -1;
    bool interactive = false;
};

// The attached bars of a scroll view: [0] horizontal, [1] vertical.
std::vector<CBar> barsOf(QQuickItem* scrollView)
{
    std::vector<CBar> bars(2);
    for (QObject* child : scrollView->findChildren<QObject*>()) {
        if (!child->inherits("QQuickScrollBar"))
            continue;
        const int index = child->property("orientation").toInt() == Qt::Horizontal ? 0 : 1;
        bars[index].policy = child->property("policy").toInt();
        bars[index].interactive = child->property("interactive").toBool();
    }
    return bars;
}

constexpr int alwaysOff = 1;
constexpr int alwaysOn = 2;

class QuickFormTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { quickfixture::ensureQuickApplication(); }
    void TearDown() override { quickfixture::processEvents(); }
};

struct CWrapRow
{
    const char* name;
    CPosition panel;
    bool wrapped;
    CSize scrollSize;
    CSize contentSize;
    int horizontalPolicy;
    int verticalPolicy;
};

// Rows of all four bar combinations run one after the other: each panel
// gets the bars of its own overflow whatever panel was wrapped before.
const CWrapRow wrapRows[] = {
    {"within the two pixels", CPosition(0, 0, 402, 302), false, {}, {}, 0, 0},
    {"one pixel too wide", CPosition(0, 0, 403, 300), true, CSize(400, 300), CSize(403, 300), alwaysOn, alwaysOff},
    {"one pixel too high", CPosition(0, 0, 400, 303), true, CSize(400, 300), CSize(400, 303), alwaysOff, alwaysOn},
    {"too large both ways", CPosition(0, 0, 500, 400), true, CSize(400, 300), CSize(500, 400), alwaysOn, alwaysOn},
    {"offset and too wide", CPosition(10, 20, 403, 200), true, CSize(390, 280), CSize(403, 200), alwaysOn,
     alwaysOff},
    {"top at the parent's bottom", CPosition(0, 300, 500, 500), false, {}, {}, 0, 0},
    {"left at the parent's right", CPosition(400, 0, 500, 500), false, {}, {}, 0, 0},
};

TEST_F(QuickFormTest, APanelIsWrappedOnlyWhenItReachesPastItsParent)
{
    for (const CWrapRow& row : wrapRows) {
        SCOPED_TRACE(row.name);
        CFormHost host;
        auto panel = host.panel(row.panel);
        panel->checkForScrollable(false);
        QQuickItem* scroll = panel->scrollView();
        ASSERT_EQ(scroll != nullptr, row.wrapped);
        EXPECT_EQ(panel->underlyingObject(), static_cast<QObject*>(scroll));
        if (!row.wrapped)
            continue;
        EXPECT_EQ(scroll->objectName(), QStringLiteral("scrollView"));
        EXPECT_EQ(CSize(static_cast<int>(scroll->width()), static_cast<int>(scroll->height())), row.scrollSize);
        EXPECT_EQ(CSize(scroll->property("contentWidth").toInt(), scroll->property("contentHeight").toInt()),
                  row.contentSize);
        EXPECT_EQ(scroll->position(), QPointF(row.panel.x, row.panel.y));
        EXPECT_TRUE(scroll->clip());
        // The panel sits in the scroll view's content at its origin.
        EXPECT_EQ(panel->qItem()->parentItem(), scroll->property("contentItem").value<QQuickItem*>());
        EXPECT_EQ(panel->qItem()->position(), QPointF(0, 0));
        EXPECT_EQ(panel->frameRect(), CPosition(row.panel.x, row.panel.y, row.scrollSize.width,
                                                row.scrollSize.height));
        EXPECT_EQ(panel->parentWindow(true), static_cast<IWindow*>(&host.form));
        const std::vector<CBar> bars = barsOf(scroll);
        EXPECT_EQ(bars[0].policy, row.horizontalPolicy);
        EXPECT_EQ(bars[1].policy, row.verticalPolicy);
        for (const CBar& bar : bars) {
            if (bar.policy == alwaysOn) {
                EXPECT_TRUE(bar.interactive);
            }
        }
    }
}

TEST_F(QuickFormTest, AFormWrappedAfterAnotherGetsTheBarsOfItsOwnOverflow)
{
    CFormHost first;
    auto tall = first.panel(CPosition(0, 0, 300, 450));
    tall->checkForScrollable(false);
    ASSERT_NE(tall->scrollView(), nullptr);
    CFormHost second;
    auto wide = second.panel(CPosition(0, 0, 650, 200));
    wide->checkForScrollable(false);
    ASSERT_NE(wide->scrollView(), nullptr);
    EXPECT_EQ(barsOf(tall->scrollView())[1].policy, alwaysOn);
    EXPECT_EQ(barsOf(wide->scrollView())[0].policy, alwaysOn);
    EXPECT_EQ(barsOf(wide->scrollView())[1].policy, alwaysOff);
}

TEST_F(QuickFormTest, AWrappedPanelThatFitsAgainIsPutBackWhereTheScrollViewStood)
{
    CFormHost host;
    auto panel = host.panel(CPosition(10, 20, 500, 200));
    panel->checkForScrollable(false);
    ASSERT_NE(panel->scrollView(), nullptr);
    // Moving a wrapped panel only moves its scroll view.
    panel->moveWindow(CPosition(30, 40, 500, 200));
    EXPECT_EQ(panel->scrollView()->position(), QPointF(30, 40));
    EXPECT_EQ(panel->scrollView()->width(), 390);

    // Smaller by 150: the scroll view shrinks by as much and the content
    // takes the new size.
    panel->moveWindow(CPosition(30, 40, 350, 200));
    EXPECT_EQ(panel->scrollView()->width(), 240);
    EXPECT_EQ(panel->scrollView()->property("contentWidth").toInt(), 350);
    EXPECT_EQ(panel->windowRect(), CPosition(0, 0, 350, 200));

    panel->checkForScrollable(false);
    EXPECT_EQ(panel->scrollView(), nullptr);
    EXPECT_EQ(panel->underlyingObject(), nullptr);
    EXPECT_EQ(panel->qItem()->parentItem(), host.window()->contentItem());
    EXPECT_EQ(panel->windowRect(), CPosition(30, 40, 350, 200));
    EXPECT_TRUE(panel->qItem()->isVisible());
}

TEST_F(QuickFormTest, AWrappedPanelDrawsScrolledInItsScrollView)
{
    CFormHost host;
    auto panel = host.panel(CPosition(0, 0, 600, 300));
    // The panel's content: a red block over its left part and a blue one
    // beyond the parent's right edge.
    QQmlComponent blocks(quickEngine());
    blocks.setData("import QtQuick 2.12\nItem { anchors.fill: parent\n"
                   "Rectangle { x: 0; width: 400; height: 300; color: \"#ff0000\" }\n"
                   "Rectangle { x: 400; width: 200; height: 300; color: \"#0000ff\" } }",
                   QUrl());
    auto* content = qobject_cast<QQuickItem*>(blocks.create());
    ASSERT_NE(content, nullptr);
    content->setParentItem(panel->qItem());
    content->setParent(panel->qItem());
    panel->checkForScrollable(false);
    QQuickItem* scroll = panel->scrollView();
    ASSERT_NE(scroll, nullptr);

    QImage before = grabOf(host.window());
    quickfixture::keepGrab(before, "quickform-wrapped");
    EXPECT_EQ(before.pixelColor(200, 100), QColor(Qt::red));
    EXPECT_EQ(before.pixelColor(390, 100), QColor(Qt::red));

    // Scrolled to its right end, the blue block shows.
    scroll->setProperty("contentX", 200);
    QImage after = grabOf(host.window());
    quickfixture::keepGrab(after, "quickform-scrolled");
    EXPECT_EQ(after.pixelColor(300, 100), QColor(Qt::blue));
    EXPECT_EQ(after.pixelColor(100, 100), QColor(Qt::red));
}

TEST_F(QuickFormTest, AClosedPanelDropsItsScrollView)
{
    CFormHost host;
    auto panel = host.panel(CPosition(0, 0, 403, 300));
    panel->checkForScrollable(false);
    QPointer<QQuickItem> scroll = panel->scrollView();
    ASSERT_FALSE(scroll.isNull());
    panel->closeForm(2);
    EXPECT_TRUE(scroll.isNull());
    EXPECT_FALSE(panel->isWindow());
    EXPECT_EQ(panel->modalResult(), 0);
}

// Gesture events reaching the form's object, with the states delivered.
class CGestureRecorder : public QObject
{
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Gesture) {
            for (QGesture* gesture : static_cast<QGestureEvent*>(event)->gestures())
                if (gesture->gestureType() == Qt::TapAndHoldGesture)
                    states.push_back(gestureStateOf(gesture));
        }
        return false;
    }
    std::vector<Qt::GestureState> states;
};

void sendMouse(QQuickWindow* window, QEvent::Type type, const QPoint& local)
{
    const QPoint global = window->mapToGlobal(local);
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

struct CHoldRow
{
    const char* name;
    int moveBy;
    std::vector<Qt::GestureState> states;
    bool held;
};

TEST_F(QuickFormTest, TapAndHoldStartsAfterHoldingStillAndAMoveOfMoreThanFortyCancelsIt)
{
    const CHoldRow rows[] = {
        {"held still", 0, {Qt::NoGesture, Qt::GestureStarted}, true},
        {"moved forty", 40, {Qt::NoGesture, Qt::GestureStarted}, true},
        {"moved forty-one", 41, {Qt::NoGesture, Qt::GestureCanceled}, false},
    };
    for (const CHoldRow& row : rows) {
        SCOPED_TRACE(row.name);
        CFormHost host;
        host.form.setTapAndHoldEnabled(true);
        auto* watcher = dynamic_cast<QtQuickFormEventWatcher*>(host.form.eventWatcher());
        ASSERT_NE(watcher, nullptr);
        ASSERT_TRUE(watcher->hasRecognizer(Qt::TapAndHoldGesture));
        CGestureRecorder recorder;
        host.window()->installEventFilter(&recorder);

        host.form.clock.start();
        sendMouse(host.window(), QEvent::MouseButtonPress, QPoint(50, 60));
        if (row.moveBy != 0)
            sendMouse(host.window(), QEvent::MouseMove, QPoint(50 + row.moveBy / 2, 60 + row.moveBy - row.moveBy / 2));
        testsupport::runEventsUntil([&host] { return !host.form.holds.empty(); }, 1200);
        host.window()->removeEventFilter(&recorder);

        EXPECT_EQ(recorder.states, row.states);
        if (!row.held) {
            EXPECT_TRUE(host.form.holds.empty());
            continue;
        }
        ASSERT_EQ(host.form.holds.size(), 1U);
        EXPECT_EQ(host.form.holds[0], CPoint(50, 60));
        // A coarse timer may fire up to five per cent early.
        EXPECT_GE(host.form.holdTimes[0], 660);
        EXPECT_EQ(watcher->currentGesture(Qt::TapAndHoldGesture), nullptr);
    }
}

TEST_F(QuickFormTest, SwitchingTapAndHoldOffForgetsTheGestureInProgress)
{
    CFormHost host;
    host.form.setTapAndHoldEnabled(true);
    auto* watcher = dynamic_cast<QtQuickFormEventWatcher*>(host.form.eventWatcher());
    CGestureRecorder recorder;
    host.window()->installEventFilter(&recorder);
    sendMouse(host.window(), QEvent::MouseButtonPress, QPoint(20, 20));
    ASSERT_NE(watcher->currentGesture(Qt::TapAndHoldGesture), nullptr);
    host.form.setTapAndHoldEnabled(false);
    EXPECT_EQ(watcher->currentGesture(Qt::TapAndHoldGesture), nullptr);
    EXPECT_FALSE(watcher->hasRecognizer(Qt::TapAndHoldGesture));
    testsupport::runEventsUntil([] { return false; }, 900);
    host.window()->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.states, std::vector<Qt::GestureState>{Qt::NoGesture});
    EXPECT_TRUE(host.form.holds.empty());
}

TEST_F(QuickFormTest, APanelReportsItsMovesInWholePixelsRoundedHalfUp)
{
    EXPECT_EQ(QtCustomQuickItem::roundHalfUp(2.5), 3);
    EXPECT_EQ(QtCustomQuickItem::roundHalfUp(-2.5), -2);
    EXPECT_EQ(QtCustomQuickItem::roundHalfUp(2.49), 2);

    CFormHost host;
    auto panel = host.panel(CPosition(10, 10, 100, 100));
    panel->moves.clear();
    panel->qItem()->setPosition(QPointF(12.5, 10.4));
    ASSERT_EQ(panel->moves.size(), 1U);
    EXPECT_EQ(panel->moves[0].first, CPoint(10, 10));
    EXPECT_EQ(panel->moves[0].second, CPoint(13, 10));
    // Blocked events pass the form by.
    panel->blockEvents();
    panel->qItem()->setPosition(QPointF(40, 40));
    panel->unblockEvents();
    EXPECT_EQ(panel->moves.size(), 1U);
}

TEST_F(QuickFormTest, WindowColoursAndKindsFollowTheForm)
{
    CFormHost plain;
    EXPECT_EQ(plain.window()->color(), QColor(Qt::black));
    EXPECT_TRUE(plain.window()->clearBeforeRendering());
    EXPECT_EQ(static_cast<unsigned>(plain.window()->flags()), 0x8A40F001U);

    CQuickForm borderless;
    ASSERT_TRUE(borderless.createTopLevelForm(nullptr));
    borderless.qWindow()->setProperty("sclBorderlessFlag", true);
    borderless.applyTextStyle();
    EXPECT_EQ(borderless.qWindow()->color(), QColor(Qt::transparent));

    CQuickForm dialog;
    ASSERT_TRUE(dialog.createDialog(&plain.form));
    EXPECT_EQ(static_cast<unsigned>(dialog.qWindow()->flags()), 0x0A003103U);
    EXPECT_EQ(dialog.qWindow()->transientParent(), plain.window());
}

TEST_F(QuickFormTest, AQuickDialogsRunEndsWithItsResult)
{
    CFormHost owner;
    CQuickForm dialog;
    int resultSeen = -1;
    QTimer::singleShot(20, [&dialog] { dialog.endModal(1); });
    resultSeen = dialog.doModal(&owner.form);
    EXPECT_EQ(resultSeen, 1);
    testsupport::runEventsUntil([&dialog] { return !dialog.isWindow(); }, 1000);
    EXPECT_FALSE(dialog.isWindow());
}

TEST_F(QuickFormTest, ADialogThatRefusesToCloseKeepsRunning)
{
    class CStubbornDialog : public CQuickForm
    {
    public:
        bool canClose(int /*result*/) override { return ++asked > 1; }
        int asked = 0;
    };
    CFormHost owner;
    CStubbornDialog dialog;
    QTimer::singleShot(20, [&dialog] { dialog.endModal(3); });
    QTimer::singleShot(60, [&dialog] {
        EXPECT_TRUE(dialog.isWindow());
        dialog.endModal(5);
    });
    EXPECT_EQ(dialog.doModal(&owner.form), 5);
    EXPECT_EQ(dialog.asked, 2);
}

// Text inputs as the form's hit test finds them: the shower records which
// window it was asked for and shows a menu only for the chosen one.
struct CMenuShower
{
    CMenuShower() : previous(textInputMenuShower())
    {
        setTextInputMenuShower([this](IWindow& window, const CPoint& global, const CPoint& local) {
            asked.push_back(&window);
            locals.push_back(local);
            globals.push_back(global);
            return &window == input;
        });
    }
    ~CMenuShower() { setTextInputMenuShower(previous); }

    TextInputMenuShower previous;
    IWindow* input = nullptr;
    std::vector<IWindow*> asked;
    std::vector<CPoint> locals;
    std::vector<CPoint> globals;
};

TEST_F(QuickFormTest, TheContextMenuGoesToTheFocusedInputOrTheOneUnderThePoint)
{
    CFormHost host;
    host.window()->requestActivate();
    auto left = host.panel(CPosition(0, 0, 100, 100));
    auto right = host.panel(CPosition(200, 0, 100, 100));
    left->qItem()->setFocus(true);
    left->qItem()->forceActiveFocus();
    ASSERT_TRUE(testsupport::runEventsUntil([&left] { return IWindow::focusWindow() == left.get(); }, 2000));

    CMenuShower shower;
    shower.input = left.get();
    const CPoint overRight = host.form.mapToGlobal(CPoint(250, 50));
    // Not deep: the focused input, whatever lies under the point.
    EXPECT_TRUE(host.form.hitTestTextInput(overRight, CPoint(250, 50), false));
    ASSERT_EQ(shower.asked, std::vector<IWindow*>{left.get()});
    EXPECT_EQ(shower.locals[0], CPoint(250, 50));

    // Deep: the window under the point, which here shows no menu.
    EXPECT_FALSE(host.form.hitTestTextInput(overRight, CPoint(250, 50), true));
    ASSERT_EQ(shower.asked.size(), 2U);
    EXPECT_EQ(shower.asked[1], right.get());
    EXPECT_EQ(shower.locals[1], CPoint(50, 50));

    // A point over the focused input asks it.
    shower.input = left.get();
    EXPECT_TRUE(host.form.hitTestTextInput(host.form.mapToGlobal(CPoint(10, 10)), CPoint(10, 10), true));

    // A disabled focused window has no menu.
    left->enableWindow(false);
    EXPECT_FALSE(host.form.hitTestTextInput(overRight, CPoint(250, 50), false));
}

TEST_F(QuickFormTest, AQuickEditUnderThePointShowsItsOwnMenu)
{
    registerWidgetMenus();
    CFormHost host;
    host.window()->requestActivate();
    class CSilentEdit : public IEditEvents
    {
    } events;
    CQuickEdit edit(&events, false, false);
    edit.create(&host.form, CPosition(20, 20, 200, 30, 0, 0), "river", CFont(), 0, 5);
    ASSERT_TRUE(edit.isWindow());
    edit.setFocus();
    ASSERT_TRUE(testsupport::runEventsUntil([&edit] { return IWindow::focusWindow() == &edit; }, 2000));

    ASSERT_TRUE(host.form.hitTestTextInput(host.form.mapToGlobal(CPoint(30, 30)), CPoint(30, 30), true));
    ASSERT_NE(edit.contextMenu(), nullptr);
    auto* menu = static_cast<QMenu*>(edit.contextMenu()->qObject());
    ASSERT_TRUE(testsupport::runEventsUntil([menu] { return menu->isVisible(); }, 2000));
    EXPECT_EQ(menu->pos(), host.window()->mapToGlobal(QPoint(30, 30)));
    menu->hide();
}

} // namespace
} // namespace quickformtest
