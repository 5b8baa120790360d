#pragma once

// Recognises tap and hold on a quick form, for the form's own event watcher
// (Qt's gesture framework serves widgets only): a press or touch held within
// 40 pixels (Manhattan length) of where it started for 700 ms. The wait is a
// coarse timer on the gesture object, whose timer event comes back through
// the watcher with the gesture as the watched object. Each gesture keeps its
// start position and timer in properties of its own, so gestures the watcher
// has scheduled for deletion never reach back into the recogniser.

#include <QGestureRecognizer>

namespace Vivor::scl {

class QtTapAndHoldGestureRecognizer : public QGestureRecognizer
{
public:
    static constexpr int holdTimeoutMs = 700;
    static constexpr int tapRadius = 40;

    QtTapAndHoldGestureRecognizer() = default;
    ~QtTapAndHoldGestureRecognizer() override;

    QGesture* create(QObject* target) override;
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) override;
    void reset(QGesture* gesture) override;
};

} // namespace Vivor::scl
