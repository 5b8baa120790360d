#pragma once

// Recognises QtSwipeGesture from the mouse events of a widget that grabbed
// the gesture: a left-button press (or the first left-button move) starts
// tracking; steps of more than 50 pixels on either axis are recorded and set
// the directions; a pause of more than 500 ms between recorded steps, a
// recorded step against a direction already taken, or any other button
// cancels; the left button's release finishes.

#include <QGestureRecognizer>

#include <functional>

namespace Vivor::scl {

class QtSwipeGesture;

class QtGestureRecognizer : public QGestureRecognizer
{
public:
    // Milliseconds from any fixed origin, never going back.
    using Clock = std::function<qint64()>;

    // Without a clock, the program's monotonic clock.
    explicit QtGestureRecognizer(Clock clock = Clock());

    QGesture* create(QObject* target) override;
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) override;
    // The same with the gesture's state given rather than read from it.
    Result recognizeInState(QtSwipeGesture* gesture, Qt::GestureState state, QEvent* event);

    // The gesture type of the program's one swipe recogniser, registered
    // with Qt on the first call (with the clock given then, if any).
    static Qt::GestureType registeredSwipeType(Clock clock = Clock());

private:
    Clock m_clock;
};

} // namespace Vivor::scl
