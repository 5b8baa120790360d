#include "scl/quick/form/QtTapAndHoldGestureRecognizer.h"

#include <QMouseEvent>
#include <QTapAndHoldGesture>
#include <QTimerEvent>
#include <QTouchEvent>
#include <QWidget>

namespace Vivor::scl {

namespace {

const char* const holdPositionProperty = "sclHoldPosition";
const char* const holdTimerProperty = "sclHoldTimer";

QPointF holdPosition(const QGesture* gesture)
{
    return gesture->property(holdPositionProperty).toPointF();
}

int holdTimer(const QGesture* gesture)
{
    return gesture->property(holdTimerProperty).toInt();
}

void stopTimer(QGesture* gesture)
{
    if (const int id = holdTimer(gesture); id != 0)
        gesture->killTimer(id);
    gesture->setProperty(holdTimerProperty, 0);
}

// A press or a first touch: the hold starts here.
void startHold(QTapAndHoldGesture* gesture, const QPointF& position)
{
    const QPointF whole(position.toPoint());
    gesture->setProperty(holdPositionProperty, whole);
    gesture->setHotSpot(whole);
    gesture->setPosition(whole);
    stopTimer(gesture);
    gesture->setProperty(holdTimerProperty,
                         gesture->startTimer(QtTapAndHoldGestureRecognizer::holdTimeoutMs, Qt::CoarseTimer));
}

} // namespace

QtTapAndHoldGestureRecognizer::~QtTapAndHoldGestureRecognizer() = default;

QGesture* QtTapAndHoldGestureRecognizer::create(QObject* target)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setAttribute(Qt::WA_AcceptTouchEvents);
    return new QTapAndHoldGesture();
}

QGestureRecognizer::Result QtTapAndHoldGestureRecognizer::recognize(QGesture* gesture, QObject* watched,
                                                                    QEvent* event)
{
    auto* tapAndHold = static_cast<QTapAndHoldGesture*>(gesture);
    if (watched == gesture && event->type() == QEvent::Timer) {
        stopTimer(gesture);
        return FinishGesture | ConsumeEventHint;
    }
    const bool waiting = holdTimer(gesture) != 0;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        startHold(tapAndHold, static_cast<QMouseEvent*>(event)->globalPos());
        return MayBeGesture;
    }
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->touchPoints().isEmpty())
            return Ignore;
        startHold(tapAndHold, touch->touchPoints().first().startScreenPos());
        return MayBeGesture;
    }
    case QEvent::MouseMove: {
        const QPoint moved = static_cast<QMouseEvent*>(event)->globalPos() - holdPosition(gesture).toPoint();
        if (waiting && moved.manhattanLength() <= tapRadius)
            return MayBeGesture;
        return CancelGesture;
    }
    case QEvent::TouchUpdate: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (waiting && touch->touchPoints().size() == 1) {
            const QTouchEvent::TouchPoint& point = touch->touchPoints().first();
            if ((point.screenPos().toPoint() - point.startScreenPos().toPoint()).manhattanLength() <= tapRadius)
                return MayBeGesture;
        }
        return CancelGesture;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return CancelGesture;
    default:
        return Ignore;
    }
}

void QtTapAndHoldGestureRecognizer::reset(QGesture* gesture)
{
    gesture->setProperty(holdPositionProperty, QPointF());
    stopTimer(gesture);
    static_cast<QTapAndHoldGesture*>(gesture)->setPosition(QPointF());
    QGestureRecognizer::reset(gesture);
}

} // namespace Vivor::scl
