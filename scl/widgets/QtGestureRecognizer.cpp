#include "scl/widgets/QtGestureRecognizer.h"

#include "scl/widgets/QtSwipeGesture.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QMouseEvent>
#include <QSwipeGesture>

#include <algorithm>
#include <cstdlib>

namespace Vivor::scl {

namespace {

// The longest pause between two recorded steps of one swipe.
constexpr qint64 maxStepPauseMs = 500;
// A step is recorded only when it moves more than this on either axis.
constexpr int minStepPixels = 50;
// Below this, a step does not count against a direction already taken.
constexpr int minTurnPixels = 7;

qint64 monotonicMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

int verticalDirectionOf(int dy)
{
    if (dy > 0)
        return QSwipeGesture::Down;
    return dy < 0 ? QSwipeGesture::Up : QSwipeGesture::NoDirection;
}

int horizontalDirectionOf(int dx)
{
    if (dx > 0)
        return QSwipeGesture::Right;
    return dx < 0 ? QSwipeGesture::Left : QSwipeGesture::NoDirection;
}

} // namespace

QtGestureRecognizer::QtGestureRecognizer(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(monotonicMs))
{
}

QGesture* QtGestureRecognizer::create(QObject* target)
{
    Q_UNUSED(target)
    return new QtSwipeGesture;
}

QGestureRecognizer::Result QtGestureRecognizer::recognize(QGesture* state, QObject* watched, QEvent* event)
{
    Q_UNUSED(watched)
    auto* gesture = static_cast<QtSwipeGesture*>(state);
    return recognizeInState(gesture, gesture->state(), event);
}

QGestureRecognizer::Result QtGestureRecognizer::recognizeInState(QtSwipeGesture* gesture, Qt::GestureState gestureState,
                                                                 QEvent* event)
{
    const qint64 now = m_clock();

    const auto startTracking = [gesture, now](const QPoint& position) {
        gesture->m_tracking = true;
        gesture->m_horizontalDirection = QSwipeGesture::NoDirection;
        gesture->m_verticalDirection = QSwipeGesture::NoDirection;
        gesture->m_swipeAngle = 0.0;
        gesture->m_startPoint = position;
        gesture->m_lastPoint = position;
        gesture->m_velocity = 1.0;
        gesture->m_timerStartedAt = now;
    };

    Result result = Ignore;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton) {
            if (!gesture->m_tracking || gestureState == Qt::GestureFinished
                || gestureState == Qt::GestureCanceled)
                startTracking(mouse->screenPos().toPoint());
            result = MayBeGesture;
        } else {
            result = gestureState != Qt::NoGesture ? CancelGesture : Ignore;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() != Qt::LeftButton) {
            result = gesture->m_tracking ? CancelGesture : Ignore;
            break;
        }
        if (gesture->m_tracking && now - gesture->m_timerStartedAt > maxStepPauseMs) {
            result = CancelGesture;
            break;
        }
        const QPoint position = mouse->screenPos().toPoint();
        qint64 elapsed = 1;
        if (!gesture->m_tracking)
            startTracking(position);
        else
            elapsed = now - gesture->m_timerStartedAt;
        const int dx = position.x() - gesture->m_lastPoint.x();
        const int dy = position.y() - gesture->m_lastPoint.y();
        if (std::abs(dx) <= minStepPixels && std::abs(dy) <= minStepPixels) {
            result = gestureState != Qt::NoGesture ? TriggerGesture : MayBeGesture;
            break;
        }
        gesture->m_velocity = gesture->m_velocity * 0.9
                              + double(std::max(std::abs(dx), std::abs(dy))) / double(std::max<qint64>(elapsed, 1));
        gesture->m_swipeAngle = QLineF(gesture->m_startPoint, position).angle();
        gesture->m_lastPoint = position;
        gesture->m_timerStartedAt = now;
        result = TriggerGesture;

        if (gesture->m_verticalDirection == QSwipeGesture::NoDirection) {
            gesture->m_verticalDirection = verticalDirectionOf(dy);
        } else if (std::abs(dy) >= minTurnPixels) {
            const int direction = verticalDirectionOf(dy);
            if (direction != QSwipeGesture::NoDirection && direction != gesture->m_verticalDirection)
                result = CancelGesture;
            gesture->m_verticalDirection = direction;
        }
        if (gesture->m_horizontalDirection == QSwipeGesture::NoDirection) {
            gesture->m_horizontalDirection = horizontalDirectionOf(dx);
        } else if (std::abs(dx) >= minTurnPixels) {
            const int direction = horizontalDirectionOf(dx);
            if (dx != 0 && direction != gesture->m_horizontalDirection)
                result = CancelGesture;
            gesture->m_horizontalDirection = direction;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            result = gestureState != Qt::NoGesture ? FinishGesture : CancelGesture;
        break;
    }
    default:
        break;
    }

    gesture->unsetHotSpot();
    if ((result == CancelGesture || result == FinishGesture) && gesture->m_tracking) {
        gesture->m_tracking = false;
        gesture->m_timerStartedAt = -1;
    }
    return result;
}

Qt::GestureType QtGestureRecognizer::registeredSwipeType(Clock clock)
{
    // Qt keeps every registered recogniser until the application ends, and
    // each one sees the events of every widget that grabs its type: one for
    // the whole program.
    static const Qt::GestureType type = registerRecognizer(new QtGestureRecognizer(std::move(clock)));
    return type;
}

} // namespace Vivor::scl
