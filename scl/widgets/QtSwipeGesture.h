#pragma once

// The swipe that forms hear of: a left-button drag over a form that keeps its
// directions, from mouse input or mouse input synthesised from touches. The
// recogniser (QtGestureRecognizer) fills it; the form's event watcher reads
// its directions and its start and last points once it has finished.

#include <QGesture>
#include <QPoint>

namespace Vivor::scl {

class QtSwipeGesture : public QGesture
{
    Q_OBJECT
    Q_PROPERTY(int horizontalDirection READ horizontalDirection)
    Q_PROPERTY(int verticalDirection READ verticalDirection)
    Q_PROPERTY(double swipeAngle READ swipeAngle)

public:
    explicit QtSwipeGesture(QObject* parent = nullptr);

    // QSwipeGesture::SwipeDirection values: 0 none, 1 left, 2 right, 3 up,
    // 4 down.
    int horizontalDirection() const { return m_horizontalDirection; }
    int verticalDirection() const { return m_verticalDirection; }
    // Degrees, as QLineF::angle gives them, of the line from the start point
    // to the last recorded point.
    double swipeAngle() const { return m_swipeAngle; }
    // Screen coordinates, whole pixels.
    QPoint startPoint() const { return m_startPoint; }
    QPoint lastPoint() const { return m_lastPoint; }
    // Pixels per millisecond, smoothed over the recorded steps.
    double velocity() const { return m_velocity; }
    bool isTracking() const { return m_tracking; }

private:
    friend class QtGestureRecognizer;

    bool m_tracking = false;
    int m_horizontalDirection = 0;
    int m_verticalDirection = 0;
    double m_swipeAngle = 0.0;
    QPoint m_startPoint;
    QPoint m_lastPoint;
    double m_velocity = 0.0;
    // The recogniser's clock reading when the timer was last (re)started;
    // -1 while the timer is not running.
    qint64 m_timerStartedAt = -1;
};

} // namespace Vivor::scl
