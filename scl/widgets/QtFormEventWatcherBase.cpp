#include "scl/widgets/QtFormEventWatcherBase.h"

#include "config/common/QtText.h"
#include "scl/widgets/FormDialogKeys.h"
#include "scl/widgets/NativeWindowBridge.h"
#include "scl/widgets/QtSwipeGesture.h"
#include "scl/widgets/SwipeReport.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTapAndHoldGesture>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <climits>
#include <cstdlib>

namespace Vivor::scl {

namespace {

const QPoint noDragAnchor(INT_MIN, INT_MIN);
constexpr int resizeSettleMs = 50;
// The resize kind the library reports for its own re-fitting.
constexpr int libraryResize = 10;

CPoint toPoint(const QPoint& point)
{
    return CPoint(point.x(), point.y());
}

CPoint toPoint(const QPointF& point)
{
    return toPoint(point.toPoint());
}

CSize toSize(const QSize& size)
{
    return CSize(size.width(), size.height());
}

QScreen* screenOf(QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    QWindow* native = widget->window()->windowHandle();
    return native != nullptr ? native->screen() : nullptr;
}

} // namespace

QGraphicsView* findTouchListView(QWidget* form)
{
    const auto views = form->findChildren<QGraphicsView*>();
    for (QGraphicsView* view : views) {
        if (view->scene() != nullptr && view->testAttribute(Qt::WA_TransparentForMouseEvents))
            return view;
    }
    return nullptr;
}

namespace {

const char* const gestureStateProperty = "sclGestureState";

} // namespace

Qt::GestureState gestureStateOf(const QGesture* gesture)
{
    const QVariant recorded = gesture->property(gestureStateProperty);
    return recorded.isValid() ? static_cast<Qt::GestureState>(recorded.toInt()) : gesture->state();
}

void setGestureState(QGesture* gesture, Qt::GestureState state)
{
    gesture->setProperty(gestureStateProperty, static_cast<int>(state));
}

QtFormEventWatcherBase::QtFormEventWatcherBase(IForm* form)
    : m_sclForm(form)
    , m_dragAnchor(noDragAnchor)
{
    IWindow* window = WIN(m_sclForm);
    if (window != nullptr && window->isWindow()) {
        m_watchedObject = window->qObject();
        m_watchedObject->installEventFilter(this);
        connect(m_watchedObject, &QObject::destroyed, this, &QtFormEventWatcherBase::onDestroyed);
    }
    if (!m_sclForm->isDialog() && !m_sclForm->isPanel()) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation
                                             | Qt::InvertedPortraitOrientation | Qt::InvertedLandscapeOrientation);
            connect(screen, &QScreen::orientationChanged, this, &QtFormEventWatcherBase::onOrientationChanged);
        }
    }
    m_focusObject = QGuiApplication::focusObject();
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::focusObjectChanged, this, &QtFormEventWatcherBase::onFocusObjectChanged);
}

QtFormEventWatcherBase::~QtFormEventWatcherBase()
{
    if (m_timer != nullptr) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    m_windowDelegate.reset();
    disconnect();
    IWindow* window = WIN(m_sclForm);
    if (window != nullptr && window->isWindow())
        window->qObject()->removeEventFilter(this);
}

bool QtFormEventWatcherBase::eventFilter(QObject* object, QEvent* event)
{
    if (areEventsBlocked())
        return false;
    IWindow* window = WIN(m_sclForm);
    if (!window->isWindow() || object != window->qObject())
        return false;

    const QEvent::Type type = event->type();
    if (type == QEvent::Close) {
        bool closed = false;
        const bool consumed = handleClose(event, closed);
        if (closed || consumed)
            return consumed;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
        dragBorderlessWindow(event);

    if (window->isTopLevel()) {
        const bool shown = type == QEvent::Show || type == QEvent::WindowActivate;
        const bool hidden = type == QEvent::Hide || type == QEvent::WindowDeactivate;
        if (shown || hidden) {
            if (m_sclForm->isWatcherFlag())
                refreshSwipeGesture(false, shown);
            if (m_sclForm->isTapAndHoldEnabled())
                refreshTapAndHoldGesture(false, shown);
        }
    }

    switch (type) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_sclForm->mouseDown(toPoint(mouse->localPos()), mouse->button() == Qt::LeftButton,
                             mouse->button() == Qt::RightButton);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_sclForm->mouseUp(toPoint(mouse->localPos()), mouse->button() == Qt::LeftButton,
                           mouse->button() == Qt::RightButton);
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_sclForm->mouseDoubleClick(toPoint(mouse->localPos()), mouse->button() == Qt::LeftButton,
                                    mouse->button() == Qt::RightButton);
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_sclForm->mouseMove(toPoint(mouse->localPos()), (mouse->buttons() & Qt::LeftButton) != 0,
                             (mouse->buttons() & Qt::RightButton) != 0);
        return false;
    }
    case QEvent::KeyPress:
        return handleKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::Enter:
        m_sclForm->mouseEnter(toPoint(static_cast<QEnterEvent*>(event)->localPos()));
        return false;
    case QEvent::Leave:
        m_sclForm->mouseLeave();
        return false;
    case QEvent::Move: {
        const auto* move = static_cast<QMoveEvent*>(event);
        handleMoved(move->oldPos(), move->pos());
        return false;
    }
    case QEvent::Resize: {
        const auto* resize = static_cast<QResizeEvent*>(event);
        handleResized(resize->oldSize(), resize->size());
        return false;
    }
    case QEvent::Show:
        if (m_windowDelegate == nullptr && !m_sclForm->isPanel()) {
            if (auto* widget = qobject_cast<QWidget*>(object)) {
                IForm* form = m_sclForm;
                m_windowDelegate =
                    std::make_unique<CFormWindowDelegate>(widget, [form] { return form->keepsDesignAspect(); });
            }
        }
        return false;
    case QEvent::WindowActivate:
        if (window->isTopLevel())
            m_sclForm->formActivated(true, m_sclForm->isFormActive(false));
        return false;
    case QEvent::WindowDeactivate:
        if (window->isTopLevel())
            m_sclForm->formActivated(false, false);
        return false;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const int delta = wheel->delta();
        QT_WARNING_POP
        return m_sclForm->mouseWheel(toPoint(wheel->position()), delta);
    }
    case QEvent::LayoutRequest:
        if (window->isTopLevel())
            IForm::moveToOwnerScreen(object);
        return false;
    case QEvent::ContextMenu:
        return handleContextMenu(static_cast<QContextMenuEvent*>(event));
    case QEvent::ToolTip:
        return handleToolTip(static_cast<QHelpEvent*>(event));
    case QEvent::Gesture:
        return handleGesture(static_cast<QGestureEvent*>(event));
    default:
        return false;
    }
}

bool QtFormEventWatcherBase::handleClose(QEvent* event, bool& closed)
{
    // Widget dialogs close through their own done().
    if (m_sclForm->isDialog())
        return false;
    IWindow* window = WIN(m_sclForm);
    const int result = m_sclForm->modalResult();
    if (!m_sclForm->canClose(result)) {
        event->ignore();
        window->qObject()->setProperty("sclDlgModalResult", QVariant());
        return true;
    }
    // The form deletes its watcher here.
    closed = true;
    m_sclForm->formClosed(result);
    return false;
}

void QtFormEventWatcherBase::dragBorderlessWindow(QEvent* event)
{
    if (!m_sclForm->isBorderless() || m_sclForm->isDialog())
        return;
    IWindow* window = WIN(m_sclForm);
    if (window->isModal())
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint position = mouse->localPos().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            m_dragAnchor = position;
        break;
    case QEvent::MouseButtonRelease:
        if (!(mouse->buttons() & Qt::LeftButton))
            m_dragAnchor = noDragAnchor;
        break;
    case QEvent::MouseMove:
        if ((mouse->buttons() & Qt::LeftButton) && m_dragAnchor != noDragAnchor && position != m_dragAnchor) {
            const CPosition rect = window->windowRect();
            const QPoint offset = position - m_dragAnchor;
            window->moveWindow(rect.left() + offset.x(), rect.top() + offset.y(), rect.width, rect.height);
        }
        break;
    default:
        break;
    }
}

bool QtFormEventWatcherBase::handleKeyPress(QKeyEvent* event)
{
    IWindow* window = WIN(m_sclForm);
    if (window->isModal() && !m_sclForm->isDialog() && !m_sclForm->isPanel()) {
        QPointer<QtFormEventWatcherBase> self(this);
        if (pressDialogButton(*m_sclForm, *event))
            return true;
        if (self.isNull())
            return true;
    }
    // A shortcut may close the form, and the form deletes its watcher.
    IForm* form = m_sclForm;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const qal::base::CStringUtf8 text = fromQString(event->text());
    if (form->shortcutPressed(key, modifiers, text))
        return true;
    return form->keyPressed(key, modifiers, text, event->isAutoRepeat());
}

void QtFormEventWatcherBase::handleMoved(const QPoint& oldPosition, const QPoint& newPosition)
{
    if (oldPosition != newPosition)
        m_sclForm->formMoved(toPoint(oldPosition), toPoint(newPosition));
}

void QtFormEventWatcherBase::handleResized(const QSize& oldSize, const QSize& newSize)
{
    IWindow* window = WIN(m_sclForm);
    const bool topLevel = window->isTopLevel();
    if (topLevel)
        IForm::moveToOwnerScreen(window->qObject());
    if (oldSize.width() < 0 || oldSize.height() < 0)
        return;
    const CPosition client = window->clientRect();
    if (client.width != newSize.width() || client.height != newSize.height())
        return;
    if (topLevel) {
        const int orientation = m_sclForm->userValue();
        if ((orientation == 1 && newSize.width() > newSize.height())
            || (orientation == 2 && newSize.height() > newSize.width()))
            return;
        if (m_sclForm->keepsDesignAspect() && m_sclForm->hasOwnWindow() && !window->isHidden())
            startTimer(resizeSettleMs, &QtFormEventWatcherBase::onResizeTimerFired);
    }
    m_sclForm->formResized(toSize(oldSize), toSize(newSize));
}

bool QtFormEventWatcherBase::handleContextMenu(QContextMenuEvent* event)
{
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    if (event->globalPos() != QPoint(0, 0))
        return m_sclForm->hitTestTextInput(toPoint(event->globalPos()), toPoint(event->pos()), byMouse);
    IWindow* window = WIN(m_sclForm);
    const CPosition client = window->clientRect();
    const CPoint corner(client.left(), client.top());
    return m_sclForm->hitTestTextInput(window->mapToGlobal(corner), corner, byMouse);
}

bool QtFormEventWatcherBase::handleToolTip(QHelpEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(WIN(m_sclForm)->qObject());
    if (widget == nullptr)
        return false;
    QGraphicsView* view = findTouchListView(widget);
    if (view == nullptr)
        return false;
    QWidget* under = widget->childAt(event->pos());
    if (under != nullptr && under != view)
        return false;
    QGraphicsSceneHelpEvent help(QEvent::GraphicsSceneHelp);
    help.setWidget(view->viewport());
    help.setScreenPos(event->globalPos());
    help.setScenePos(view->mapToScene(view->viewport()->mapFromGlobal(event->globalPos())));
    QApplication::sendEvent(view->scene(), &help);
    event->setAccepted(help.isAccepted());
    return help.isAccepted();
}

bool QtFormEventWatcherBase::handleGesture(QGestureEvent* event)
{
    IWindow* window = WIN(m_sclForm);
    if (QGesture* gesture = event->gesture(Qt::TapAndHoldGesture)) {
        if (gestureStateOf(gesture) != Qt::GestureStarted || !m_sclForm->isTapAndHoldEnabled())
            return false;
        const QPointF position = static_cast<QTapAndHoldGesture*>(gesture)->position();
        m_sclForm->tapAndHoldGestureDetected(window->mapFromGlobal(toPoint(position)));
        event->accept(gesture);
        return true;
    }
    if (!isSwipeTypeRegistered())
        return false;
    auto* swipe = qobject_cast<QtSwipeGesture*>(event->gesture(m_swipeGestureType));
    // A swipe the watcher recognised itself carries no registered type.
    for (int i = 0; swipe == nullptr && i < event->gestures().size(); ++i)
        swipe = qobject_cast<QtSwipeGesture*>(event->gestures().at(i));
    if (swipe == nullptr)
        return false;
    if (gestureStateOf(swipe) != Qt::GestureFinished)
        return true;
    const auto [startCorner, endCorner] = swipeCorners(swipe->horizontalDirection(), swipe->verticalDirection());
    if (startCorner == 0)
        return true;
    const CPoint start = window->mapFromGlobal(toPoint(swipe->startPoint()));
    const CPoint end = window->mapFromGlobal(toPoint(swipe->lastPoint()));
    QScreen* screen = screenOf(qobject_cast<QWidget*>(window->qObject()));
    const double horizontal = horizontalMillimetres(end.x - start.x, screen);
    const double vertical = verticalMillimetres(end.y - start.y, screen);
    m_sclForm->swipeGestureDetected(start, IForm::FormCorner(startCorner), end, IForm::FormCorner(endCorner),
                                    horizontal, vertical);
    event->accept(swipe);
    return true;
}

void QtFormEventWatcherBase::startTimer(int interval, void (QtFormEventWatcherBase::*slot)())
{
    if (m_timer != nullptr) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(interval);
    connect(m_timer, &QTimer::timeout, this, slot);
    m_timer->start();
}

void QtFormEventWatcherBase::onResizeTimerFired()
{
    IWindow* window = WIN(m_sclForm);
    if (!window->isWindow() || m_sclForm->isLayoutUpdateRunning())
        return;
    const CPosition before = window->windowRect();
    const CPosition client = window->clientRect();
    CSize fitted(client.width, client.height);
    m_sclForm->fitToDesignAspect(fitted);
    const int growWidth = fitted.width - client.width;
    const int growHeight = fitted.height - client.height;
    if (std::abs(growWidth) < 2 && std::abs(growHeight) < 2)
        return;

    CPosition proposal(before.left(), before.top(), before.width + growWidth, before.height + growHeight);
    // The form's answer may close it, and the form deletes its watcher.
    IForm* form = m_sclForm;
    QPointer<QtFormEventWatcherBase> self(this);
    form->beginLayoutUpdate();
    form->formResizing(before, proposal, libraryResize);
    if (self.isNull() || !window->isWindow())
        return;
    window->moveWindow(proposal);
    const CPosition obtained = window->windowRect();
    const bool sameWidth = obtained.width == before.width && obtained.width == proposal.width;
    const bool sameHeight = obtained.height == before.height && obtained.height == proposal.height;
    if (!(sameWidth && sameHeight)) {
        // A window in the right or lower half of its screen keeps its right
        // or lower edge where it was.
        const int referenceWidth = obtained.width == before.width ? proposal.width : before.width;
        const int referenceHeight = obtained.height == before.height ? proposal.height : before.height;
        const CPosition screen = IForm::availableScreenRect(window);
        int x = obtained.left();
        int y = obtained.top();
        if (2 * obtained.left() + obtained.width > 2 * screen.left() + screen.width)
            x += referenceWidth - obtained.width;
        if (2 * obtained.top() + obtained.height > 2 * screen.top() + screen.height)
            y += referenceHeight - obtained.height;
        if (x != obtained.left() || y != obtained.top())
            window->moveWindow(x, y, obtained.width, obtained.height);
    }
    const CPosition after = window->windowRect();
    form->endLayoutUpdate(after, after.width != before.width || after.height != before.height);
}

void QtFormEventWatcherBase::onOrientationChanged(Qt::ScreenOrientation orientation)
{
    const int formOrientation = m_sclForm->userValue();
    const bool portrait = orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
    const bool landscape = orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
    if ((formOrientation == 1 && portrait) || (formOrientation == 2 && landscape))
        startTimer(0, &QtFormEventWatcherBase::onOrientationTimerFired);
}

void QtFormEventWatcherBase::onOrientationTimerFired()
{
    IWindow* window = WIN(m_sclForm);
    if (window->isWindow())
        m_sclForm->setWindowRect(window->windowRect());
}

void QtFormEventWatcherBase::onFocusObjectChanged(QObject* object)
{
    const QPointer<QObject> previous = m_focusObject;
    // Remembered first: the form may close on the news and delete its watcher.
    m_focusObject = object;
    if (object != previous.data() && WIN(m_sclForm)->isWindow())
        m_sclForm->focusChanged(IWindow::fromQObject(previous.data()), IWindow::fromQObject(object));
}

void QtFormEventWatcherBase::onDestroyed(QObject* object)
{
    if (areEventsBlocked() || object != m_watchedObject)
        return;
    IWindow* window = WIN(m_sclForm);
    const int result = object->property("sclDlgModalResult").toInt();
    // The form deletes its watcher here.
    m_sclForm->formClosed(result);
    if (window->isWindow())
        window->destroyChildWindows();
}

void QtFormEventWatcherBase::refreshSwipeGesture(bool settingChanged, bool shown)
{
    IWindow* window = WIN(m_sclForm);
    if (!window->isWindow())
        return;
    if (m_sclForm->isWatcherFlag() && ((shown && !settingChanged) || (settingChanged && window->isVisible()))) {
        setSwipeGestureGrabbed(true);
        return;
    }
    if (isSwipeTypeRegistered())
        setSwipeGestureGrabbed(false);
}

void QtFormEventWatcherBase::refreshTapAndHoldGesture(bool settingChanged, bool shown)
{
    IWindow* window = WIN(m_sclForm);
    if (!window->isWindow())
        return;
    if (!m_sclForm->isTapAndHoldEnabled())
        setTapAndHoldGestureGrabbed(false);
    else if (settingChanged)
        setTapAndHoldGestureGrabbed(window->isVisible());
    else
        setTapAndHoldGestureGrabbed(shown);
}

} // namespace Vivor::scl
