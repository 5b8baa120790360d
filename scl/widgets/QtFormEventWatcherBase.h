#pragma once

// The event watcher of a form: a QObject installed as event filter on the
// form's Qt object that turns Qt events into the form's own events (mouse,
// wheel, keys, context menus, moves, resizes, activation, focus, closing,
// swipes and tap-and-hold) and adds the library's window behaviour: dragging
// borderless windows, default and cancel buttons of modal forms, keeping the
// design aspect after a resize, and putting the window rectangle back after
// a screen rotation. The back ends' watchers derive from it and grab the
// gestures on their Qt objects.

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QContextMenuEvent;
class QGesture;
class QGraphicsView;
class QWidget;
class QGestureEvent;
class QHelpEvent;
class QKeyEvent;
class QTimer;

namespace Vivor::scl {

class CFormWindowDelegate;
class IForm;

// The first descendant graphics view with a scene that lets mouse events
// through to the form: the touch list's view, which takes the form's tool
// tips and tap-and-hold gestures.
QGraphicsView* findTouchListView(QWidget* form);

// The state of a gesture as the watchers read it. Qt's gesture framework
// sets the state of the gestures it runs; a watcher that runs recognisers
// itself (the quick form's) records the state in a property of the gesture.
Qt::GestureState gestureStateOf(const QGesture* gesture);
void setGestureState(QGesture* gesture, Qt::GestureState state);

class QtFormEventWatcherBase : public QObject
{
    Q_OBJECT

public:
    // Installs the watcher on the form's live Qt object.
    explicit QtFormEventWatcherBase(IForm* form);
    ~QtFormEventWatcherBase() override;

    // While the counter is 1 or more every event passes untouched.
    int blockCounter() const { return m_blockCounter; }
    void incrementBlockCounter() { ++m_blockCounter; }
    void decrementBlockCounter() { --m_blockCounter; }

    bool eventFilter(QObject* object, QEvent* event) override;

    // Grab or release the gestures after a setting change (settingChanged)
    // or when the form was shown or hidden (shown).
    void refreshSwipeGesture(bool settingChanged, bool shown);
    void refreshTapAndHoldGesture(bool settingChanged, bool shown);

    virtual void setSwipeGestureGrabbed(bool grabbed) = 0;
    virtual void setTapAndHoldGestureGrabbed(bool grabbed) = 0;

    // The form's object moved or was resized; objects that send no move or
    // resize events (quick items) report here themselves.
    void handleMoved(const QPoint& oldPosition, const QPoint& newPosition);
    void handleResized(const QSize& oldSize, const QSize& newSize);

protected:
    // True once the swipe recogniser has been registered.
    bool isSwipeTypeRegistered() const { return m_swipeGestureType != Qt::CustomGesture; }
    bool areEventsBlocked() const { return m_blockCounter >= 1; }

    IForm* m_sclForm;
    int m_blockCounter = 0;
    Qt::GestureType m_swipeGestureType = Qt::CustomGesture;

private slots:
    void onOrientationTimerFired();
    void onResizeTimerFired();
    void onOrientationChanged(Qt::ScreenOrientation orientation);
    void onFocusObjectChanged(QObject* object);
    void onDestroyed(QObject* object);

private:
    // Each returns true when the event is consumed; a true "closed" means
    // the form has deleted this watcher.
    bool handleClose(QEvent* event, bool& closed);
    void dragBorderlessWindow(QEvent* event);
    bool handleKeyPress(QKeyEvent* event);
    bool handleContextMenu(QContextMenuEvent* event);
    bool handleToolTip(QHelpEvent* event);
    bool handleGesture(QGestureEvent* event);
    void startTimer(int interval, void (QtFormEventWatcherBase::*slot)());

    // The form's object when the watcher was installed: compared, never
    // dereferenced once it is gone.
    QObject* m_watchedObject = nullptr;
    QPoint m_dragAnchor;
    QTimer* m_timer = nullptr;
    std::unique_ptr<CFormWindowDelegate> m_windowDelegate;
    QPointer<QObject> m_focusObject;
};

} // namespace Vivor::scl
