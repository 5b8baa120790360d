#pragma once

// The event watcher of quick forms. Qt's gesture framework serves widgets
// only, so this watcher runs the swipe and tap-and-hold recognisers itself
// on the events it filters, keeps the gesture in progress of each type and
// delivers each step as a gesture event to the form's Qt object, where the
// common watcher turns it into the form's swipe or tap-and-hold. A quick
// dialog that closes reports its end to the form, as the widgets dialog's
// own done() does.

#include "scl/widgets/QtFormEventWatcherBase.h"

#include <QPointer>

#include <map>
#include <memory>

class QGesture;
class QGestureRecognizer;

namespace Vivor::scl {

class QtQuickFormEventWatcher : public QtFormEventWatcherBase
{
    Q_OBJECT

public:
    // The gesture types of the recognisers: the swipe's is the library's
    // own, the tap-and-hold's Qt's.
    static constexpr int swipeGestureType = 257;
    static constexpr int tapAndHoldGestureType = Qt::TapAndHoldGesture;

    explicit QtQuickFormEventWatcher(IForm* form);
    ~QtQuickFormEventWatcher() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    // Registers the recogniser of the type when on; off forgets the gesture
    // in progress, unannounced, and drops the recogniser.
    void setSwipeGestureGrabbed(bool grabbed) override;
    void setTapAndHoldGestureGrabbed(bool grabbed) override;

    bool hasRecognizer(int gestureType) const { return m_recognizers.count(gestureType) != 0; }
    // The gesture in progress of the type, or none.
    QGesture* currentGesture(int gestureType) const;

private:
    void setRecognizerEnabled(int gestureType, bool enabled);
    // One recogniser's step on the event; false when the watcher was
    // deleted meanwhile (a form may close on a gesture).
    bool processGesture(int gestureType, QGestureRecognizer& recognizer, QObject* watched, QEvent* event);
    void deliver(QGesture* gesture);
    void forget(int gestureType);

    std::map<int, std::unique_ptr<QGestureRecognizer>> m_recognizers;
    std::map<int, QPointer<QGesture>> m_gestures;
};

} // namespace Vivor::scl
