// The widget form's event watcher over real widgets: synthetic Qt events on a
// form built on the widget window, and the form events it hears.

#include "scl/widgets/QtFormEventWatcher.h"

#include "scl/buttons/IButton.h"
#include "scl/widgets/SwipeReport.h"
#include "scl/widgets/SwipeTestClock.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetWindow.h"
#include "scl/window/FormImpl.h"
#include "scl/window/WindowDoubles.h"
#include "support/QtEventWait.h"
#include "support/ShippedFonts.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QContextMenuEvent>
#include <QWheelEvent>
#include <QMetaObject>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace formeventwatchertest {
namespace {

using namespace Vivor::scl;

// A widget form with every hook it hears recorded.
class CWatchedForm : public CFormImpl<CWidgetWindow>
{
public:
    QObject* createUnderlyingObject(IWindow* owner) override
    {
        QWidget* parent = owner != nullptr && owner->isWindow() ? qobject_cast<QWidget*>(owner->qObject()) : nullptr;
        QWidget* widget = nullptr;
        if (isDialog())
            widget = new QDialog(parent);
        else if (isPanel())
            widget = new QWidget(parent);
        else
            widget = new QWidget(parent, Qt::Window);
        widget->resize(400, 300);
        return widget;
    }
    QtFormEventWatcherBase* createEventWatcher() override { return new QtFormEventWatcher(this); }
    void setMenuBar(IMenu*) override {}
    void removeMenuBar() override {}
    CPosition frameRect() const override { return windowRect(); }
    QObject* underlyingObject() const override { return qObject(); }
    void checkForScrollable(bool) override {}
    void resetScrollPosition() override {}

    QWidget* widget() const { return isWindow() ? qobject_cast<QWidget*>(qObject()) : nullptr; }

    bool canClose(int result) override
    {
        heard.push_back("canClose " + std::to_string(result));
        return allowClose;
    }
    void formClosed(int result) override
    {
        heard.push_back("formClosed " + std::to_string(result));
        CFormImpl::formClosed(result);
    }
    void mouseDown(const CPoint& p, bool left, bool right) override { mouse("mouseDown", p, left, right); }
    void mouseUp(const CPoint& p, bool left, bool right) override { mouse("mouseUp", p, left, right); }
    void mouseMove(const CPoint& p, bool left, bool right) override { mouse("mouseMove", p, left, right); }
    bool shortcutPressed(int key, Qt::KeyboardModifiers, const qal::base::CStringUtf8& text) override
    {
        heard.push_back("shortcut " + std::to_string(key) + " " + text.c_str());
        return key == shortcutKey;
    }
    bool keyPressed(int key, Qt::KeyboardModifiers, const qal::base::CStringUtf8&, bool) override
    {
        heard.push_back("key " + std::to_string(key));
        return true;
    }
    void formResized(const CSize& oldSize, const CSize& newSize) override
    {
        heard.push_back("resized " + size(oldSize) + " " + size(newSize));
        CFormImpl::formResized(oldSize, newSize);
    }
    void formResizing(const CPosition& current, CPosition& proposed, int kind) override
    {
        heard.push_back("resizing " + size(current) + " " + size(proposed) + " " + std::to_string(kind));
    }
    void endLayoutUpdate(const CPosition& rect, bool sizeChanged) override
    {
        heard.push_back("endLayoutUpdate " + size(rect) + (sizeChanged ? " changed" : " same"));
        CFormImpl::endLayoutUpdate(rect, sizeChanged);
    }
    void formMoved(const CPoint& from, const CPoint& to) override
    {
        heard.push_back("moved " + point(from) + " " + point(to));
    }
    void formActivated(bool activated, bool active) override
    {
        heard.push_back(std::string("activated ") + (activated ? "1" : "0") + (active ? "1" : "0"));
    }
    void mouseEnter(const CPoint& p) override { heard.push_back("enter " + point(p)); }
    void mouseLeave() override { heard.push_back("leave"); }
    bool mouseWheel(const CPoint& p, int delta) override
    {
        heard.push_back("wheel " + point(p) + " " + std::to_string(delta));
        return delta > 0;
    }
    bool hitTestTextInput(const CPoint& screen, const CPoint& p, bool byMouse) override
    {
        heard.push_back("hitTest " + point(screen) + " " + point(p) + (byMouse ? " mouse" : " keyboard"));
        return byMouse;
    }
    void focusChanged(IWindow* from, IWindow* to) override { focusChanges.emplace_back(from, to); }
    void setWindowRect(const CPosition& rect) override
    {
        heard.push_back("setWindowRect " + point(rect.topLeft()) + " " + size(rect));
        CFormImpl::setWindowRect(rect);
    }
    using CFormImpl::setWindowRect;
    void swipeGestureDetected(const CPoint& start, FormCorner startCorner, const CPoint& end, FormCorner endCorner,
                              double horizontal, double vertical) override
    {
        swipes.push_back({start, int(startCorner), end, int(endCorner), horizontal, vertical});
    }

    struct Swipe { CPoint start; int startCorner; CPoint end; int endCorner; double horizontal; double vertical; };

    std::vector<std::string> heard;
    std::vector<Swipe> swipes;
    std::vector<std::pair<IWindow*, IWindow*>> focusChanges;
    bool allowClose = true;
    int shortcutKey = -1;

    bool heardAny(const std::string& prefix) const
    {
        for (const std::string& line : heard)
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

private:
    static std::string point(const CPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string size(const CSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
    void mouse(const char* what, const CPoint& p, bool left, bool right)
    {
        heard.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + (left ? " L" : "")
                        + (right ? " R" : ""));
    }
};

class CListener : public IButtonEvents
{
public:
    void buttonClicked(IButton* button) override { clicked.push_back(WIN(button)->dlgCtrlID()); }
    std::vector<int> clicked;
};

CFont roboto()
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(10.0);
    return font;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_A ? QStringLiteral("a") : QString());
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

class WatcherFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windowdoubles::ensureApplication();
        testsupport::ensureShippedFonts("scl_widgets_tests");
        registerWidgetBackEnd();
        swipetestclock::registerSwipeRecognizer();
        form = std::make_unique<CWatchedForm>();
    }

    IButton& addButton(int id)
    {
        buttons.push_back(std::make_unique<CWidgetButton>(&listener, false, false));
        buttons.back()->create(form.get(), CPosition(10, 10 + 30 * int(buttons.size()), 80, 24), "b", roboto(), 0, id,
                               nullptr, nullptr);
        return *buttons.back();
    }

    CListener listener;
    std::unique_ptr<CWatchedForm> form;
    std::vector<std::unique_ptr<CWidgetButton>> buttons;
};

TEST_F(WatcherFixture, ModalTopLevelFormPressesItsDefaultAndCancelButtons)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->setWindowModality(Qt::ApplicationModal);
    form->widget()->show();
    addButton(6);
    addButton(5);
    addButton(0);

    sendKey(form->widget(), Qt::Key_Escape);
    sendKey(form->widget(), Qt::Key_Return);
    EXPECT_EQ(listener.clicked, (std::vector<int>{0, 5}));
    EXPECT_FALSE(form->heardAny("key"));

    // Without id 0, Escape takes id 6; Ctrl+Period is Escape too.
    WIN(buttons[2].get())->destroyWindow();
    sendKey(form->widget(), Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(listener.clicked, (std::vector<int>{0, 5, 6}));

    // Other keys: the shortcut first, then the key unless the shortcut took it.
    form->shortcutKey = Qt::Key_F2;
    sendKey(form->widget(), Qt::Key_F2);
    sendKey(form->widget(), Qt::Key_A);
    EXPECT_EQ(form->heard, (std::vector<std::string>{"shortcut " + std::to_string(Qt::Key_F2) + " ",
                                                     "shortcut " + std::to_string(Qt::Key_A) + " a",
                                                     "key " + std::to_string(Qt::Key_A)}));

    // No cancel button at all: Escape closes the form with 0.
    WIN(buttons[0].get())->destroyWindow();
    form->heard.clear();
    sendKey(form->widget(), Qt::Key_Escape);
    EXPECT_EQ(form->heard, (std::vector<std::string>{"canClose 0", "formClosed 0"}));
    EXPECT_FALSE(form->isWindow());
}

TEST_F(WatcherFixture, EnterWithoutDefaultButtonAndNonModalFormsGoToTheKeys)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->show();
    addButton(0);
    addButton(1);
    // Not modal: the buttons are the form's own business.
    sendKey(form->widget(), Qt::Key_Escape);
    EXPECT_TRUE(listener.clicked.empty());
    EXPECT_TRUE(form->heardAny("key " + std::to_string(Qt::Key_Escape)));

    form->widget()->hide();
    form->widget()->setWindowModality(Qt::WindowModal);
    form->widget()->show();
    WIN(buttons[1].get())->enableWindow(false);
    form->heard.clear();
    sendKey(form->widget(), Qt::Key_Enter);
    EXPECT_TRUE(listener.clicked.empty());
    EXPECT_EQ(form->heard.back(), "key " + std::to_string(Qt::Key_Enter));
}

TEST_F(WatcherFixture, FinishedRightAndDownSwipeIsReportedWithCorners5And10)
{
    form->setWatcherFlag(true);
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->show();
    QWidget* widget = form->widget();
    qint64& now = swipetestclock::now();

    sendMouse(widget, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    now += 30;
    // 50 pixels on both axes: not a step yet.
    sendMouse(widget, QEvent::MouseMove, {70, 70}, Qt::NoButton, Qt::LeftButton);
    now += 30;
    sendMouse(widget, QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::LeftButton);
    now += 30;
    sendMouse(widget, QEvent::MouseMove, {220, 200}, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, {220, 200}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();

    ASSERT_EQ(form->swipes.size(), 1u);
    const CWatchedForm::Swipe& swipe = form->swipes.front();
    EXPECT_EQ(swipe.start, CPoint(20, 20));
    EXPECT_EQ(swipe.end, CPoint(220, 200));
    EXPECT_EQ(swipe.startCorner, 5);
    EXPECT_EQ(swipe.endCorner, 10);
    QScreen* screen = widget->windowHandle()->screen();
    EXPECT_DOUBLE_EQ(swipe.horizontal, horizontalMillimetres(200, screen));
    EXPECT_DOUBLE_EQ(swipe.vertical, verticalMillimetres(180, screen));
    // The mouse hooks heard the same events.
    EXPECT_TRUE(form->heardAny("mouseDown 20,20 L"));
    EXPECT_TRUE(form->heardAny("mouseMove 220,200 L"));
    EXPECT_TRUE(form->heardAny("mouseUp 220,200 L"));

    // A pause of more than 500 ms after the last recorded step cancels.
    sendMouse(widget, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    now += 30;
    sendMouse(widget, QEvent::MouseMove, {120, 20}, Qt::NoButton, Qt::LeftButton);
    now += 501;
    sendMouse(widget, QEvent::MouseMove, {300, 20}, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, {300, 20}, Qt::LeftButton, Qt::NoButton);
    // Gone down, then a recorded step up.
    sendMouse(widget, QEvent::MouseButtonPress, {200, 20}, Qt::LeftButton, Qt::LeftButton);
    now += 30;
    sendMouse(widget, QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::LeftButton);
    now += 30;
    sendMouse(widget, QEvent::MouseMove, {200, 40}, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, {200, 40}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->swipes.size(), 1u);

    // Without the flag nothing is grabbed any more.
    form->setWatcherFlag(false);
    sendMouse(widget, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    now += 30;
    sendMouse(widget, QEvent::MouseMove, {220, 20}, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, {220, 20}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->swipes.size(), 1u);
}

TEST_F(WatcherFixture, BlockedWatcherReportsNothingNotEvenTheObjectsDestruction)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->show();
    form->blockEvents();
    sendMouse(form->widget(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    sendKey(form->widget(), Qt::Key_A);
    delete form->widget();
    EXPECT_TRUE(form->heard.empty());

    // Unblocked, the destruction closes the form with its modal result.
    auto other = std::make_unique<CWatchedForm>();
    ASSERT_TRUE(other->createTopLevelForm(nullptr));
    other->setModalResult(3);
    delete other->widget();
    EXPECT_EQ(other->heard, (std::vector<std::string>{"formClosed 3"}));
    EXPECT_EQ(other->eventWatcher(), nullptr);
}

TEST_F(WatcherFixture, RefusedCloseKeepsTheWindowAndClearsTheResult)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->show();
    form->allowClose = false;
    form->setModalResult(4);
    EXPECT_FALSE(form->widget()->close());
    EXPECT_EQ(form->heard, (std::vector<std::string>{"canClose 4"}));
    EXPECT_TRUE(form->widget()->isVisible());
    EXPECT_FALSE(form->widget()->property("sclDlgModalResult").isValid());
}

TEST_F(WatcherFixture, ResizesReportedOnlyWhenCurrentAndShapedForTheForm)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->setUserValue(1);
    form->widget()->resize(300, 400);
    form->widget()->show();
    // The first resize has no old size.
    EXPECT_FALSE(form->heardAny("resized"));

    form->setClientSize(300, 500);
    EXPECT_TRUE(form->heardAny("resized 300x400 300x500"));
    form->heard.clear();
    // Landscape-shaped for a portrait form: skipped.
    form->setClientSize(600, 300);
    EXPECT_EQ(form->widget()->size(), QSize(600, 300));
    EXPECT_FALSE(form->heardAny("resized"));

    // A stale event: the client size has moved on.
    QResizeEvent stale(QSize(700, 800), QSize(600, 300));
    QApplication::sendEvent(form->widget(), &stale);
    EXPECT_FALSE(form->heardAny("resized"));
}

TEST_F(WatcherFixture, FormKeepingItsDesignAspectIsFittedAfterAResize)
{
    form->setDesignSize(CSize(400, 300));
    form->setKeepDesignAspect(true);
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->resize(400, 300);
    form->widget()->show();
    // Resizable: the window delegate leaves it alone.
    EXPECT_NE(form->widget()->maximumSize(), QSize(400, 300));

    form->widget()->resize(800, 300);
    CSize fitted(800, 300);
    form->fitToDesignAspect(fitted);
    ASSERT_NE(fitted, CSize(800, 300));
    ASSERT_TRUE(testsupport::runEventsUntil([this] { return form->heardAny("endLayoutUpdate"); }, 1000));
    EXPECT_EQ(form->widget()->size(), QSize(fitted.width, fitted.height));
    // Proposed as window (frame) rectangles, the library's own kind 10.
    const int frameWidth = form->widget()->frameGeometry().width() - form->widget()->width();
    const int frameHeight = form->widget()->frameGeometry().height() - form->widget()->height();
    const auto frame = [&](int width, int height) {
        return std::to_string(width + frameWidth) + "x" + std::to_string(height + frameHeight);
    };
    EXPECT_TRUE(form->heardAny("resizing " + frame(800, 300) + " " + frame(fitted.width, fitted.height) + " 10"));
    EXPECT_TRUE(form->heardAny("endLayoutUpdate " + frame(fitted.width, fitted.height) + " changed"));

    // Within a pixel of the aspect: nothing to do.
    form->heard.clear();
    form->widget()->resize(fitted.width + 1, fitted.height);
    testsupport::runEventsUntil([] { return false; }, 150);
    EXPECT_FALSE(form->heardAny("resizing"));
    EXPECT_EQ(form->widget()->size(), QSize(fitted.width + 1, fitted.height));
}

TEST_F(WatcherFixture, FormWithoutDesignAspectGetsAFixedWindowWhenShown)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->resize(320, 200);
    form->widget()->show();
    EXPECT_EQ(form->widget()->minimumSize(), QSize(320, 200));
    EXPECT_EQ(form->widget()->maximumSize(), QSize(320, 200));
    EXPECT_FALSE(form->widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(WatcherFixture, BorderlessWindowFollowsTheDraggingMouse)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->setBorderless();
    form->widget()->move(100, 100);
    form->widget()->show();
    const QPoint start = form->widget()->pos();
    sendMouse(form->widget(), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(form->widget(), QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form->widget()->pos(), start + QPoint(20, 15));
    sendMouse(form->widget(), QEvent::MouseButtonRelease, {30, 25}, Qt::LeftButton, Qt::NoButton);
    sendMouse(form->widget(), QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form->widget()->pos(), start + QPoint(20, 15));
}

TEST_F(WatcherFixture, MovesActivationWheelEnterLeaveAndContextMenus)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    QWidget* widget = form->widget();
    widget->move(50, 60);
    widget->show();
    form->heard.clear();

    QMoveEvent moved(QPoint(70, 80), QPoint(50, 60));
    QApplication::sendEvent(widget, &moved);
    QMoveEvent same(QPoint(70, 80), QPoint(70, 80));
    QApplication::sendEvent(widget, &same);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(widget, &activate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(widget, &deactivate);
    QEnterEvent enter(QPointF(3, 4), QPointF(3, 4), QPointF(widget->mapToGlobal(QPoint(3, 4))));
    QApplication::sendEvent(widget, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);

    // The wheel is consumed when the form takes it.
    QWheelEvent up(QPointF(10, 12), QPointF(widget->mapToGlobal(QPoint(10, 12))), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_TRUE(QApplication::sendEvent(widget, &up));
    QWheelEvent down(QPointF(10, 12), QPointF(widget->mapToGlobal(QPoint(10, 12))), QPoint(), QPoint(0, -240),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &down);

    // A context menu from the keyboard without a screen position comes from
    // the client rectangle's corner.
    const QPoint global = widget->mapToGlobal(QPoint(15, 16));
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(15, 16), global);
    EXPECT_TRUE(QApplication::sendEvent(widget, &byMouse));
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(15, 16), QPoint(0, 0));
    QApplication::sendEvent(widget, &byKeyboard);

    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    const auto at = [](const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
    const std::vector<std::string> expected = {
        "moved 50,60 70,80",
        "activated 1" + std::string(form->isFormActive(false) ? "1" : "0"),
        "activated 00",
        "enter 3,4",
        "leave",
        "wheel 10,12 120",
        "wheel 10,12 -240",
        "hitTest " + at(global) + " 15,16 mouse",
        "hitTest " + at(corner) + " 0,0 keyboard",
    };
    EXPECT_EQ(form->heard, expected);
}

TEST_F(WatcherFixture, FocusMovesBetweenTheFormsWindows)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->widget()->show();
    form->widget()->activateWindow();
    ASSERT_TRUE(testsupport::runEventsUntil([this] { return QApplication::activeWindow() == form->widget(); }));
    IButton& first = addButton(1);
    IButton& second = addButton(2);
    WIN(&first)->setTabStop(true);
    WIN(&second)->setTabStop(true);
    WIN(&first)->setFocus();
    form->focusChanges.clear();
    WIN(&second)->setFocus();
    ASSERT_TRUE(testsupport::runEventsUntil([this] { return !form->focusChanges.empty(); }));
    EXPECT_EQ(form->focusChanges.back(), std::make_pair(WIN(&first), WIN(&second)));
}

TEST_F(WatcherFixture, ScreenRotationToTheFormsOrientationPutsTheWindowBack)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    form->setUserValue(2);
    form->widget()->show();
    QObject* watcher = form->eventWatcher();
    form->heard.clear();
    // Portrait does not concern a landscape form.
    QMetaObject::invokeMethod(watcher, "onOrientationChanged", Q_ARG(Qt::ScreenOrientation, Qt::PortraitOrientation));
    testsupport::runEventsUntil([] { return false; }, 50);
    EXPECT_FALSE(form->heardAny("setWindowRect"));
    QMetaObject::invokeMethod(watcher, "onOrientationChanged",
                              Q_ARG(Qt::ScreenOrientation, Qt::InvertedLandscapeOrientation));
    ASSERT_TRUE(testsupport::runEventsUntil([this] { return form->heardAny("setWindowRect"); }));
    const CPosition rect = form->windowRect();
    EXPECT_TRUE(form->heardAny("setWindowRect " + std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " "
                               + std::to_string(rect.width) + "x" + std::to_string(rect.height)));
}

TEST_F(WatcherFixture, ToolTipsOverATouchListComeFromItsScene)
{
    ASSERT_TRUE(form->createTopLevelForm(nullptr));
    QWidget* widget = form->widget();
    QGraphicsScene scene(0, 0, 200, 150);
    auto* item = scene.addRect(0, 0, 50, 50);
    item->setToolTip(QStringLiteral("cell"));
    auto* view = new QGraphicsView(&scene, widget);
    view->setGeometry(20, 30, 204, 154);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->show();

    const auto toolTipAt = [widget, view](QPointF scenePoint) {
        const QPoint inViewport = view->mapFromScene(scenePoint);
        const QPoint local = view->viewport()->mapTo(widget, inViewport);
        QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
        return QApplication::sendEvent(widget, &event) && event.isAccepted();
    };
    EXPECT_TRUE(toolTipAt(QPointF(25, 25)));
    EXPECT_FALSE(toolTipAt(QPointF(150, 120)));
}

} // namespace
} // namespace formeventwatchertest
