#pragma once

// The event watcher of a form: a QObject installed as event filter on the
// form's Qt object. This is the part the form logic drives: the counter that
// blocks the watcher while the form changes itself, and the re-evaluation of
// the gesture grabs when the form's gesture flags change.

#include <QObject>

namespace Vivor::scl {

class IForm;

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

    // Grab or release the gestures after a setting change (settingChanged)
    // or when the form was shown or hidden (shown).
    void refreshSwipeGesture(bool settingChanged, bool shown);
    void refreshTapAndHoldGesture(bool settingChanged, bool shown);

    virtual void setSwipeGestureGrabbed(bool grabbed) = 0;
    virtual void setTapAndHoldGestureGrabbed(bool grabbed) = 0;

protected:
    // True once the swipe recogniser has been registered.
    bool isSwipeTypeRegistered() const { return m_swipeGestureType != Qt::CustomGesture; }

    IForm* m_sclForm;
    int m_blockCounter = 0;
    Qt::GestureType m_swipeGestureType = Qt::CustomGesture;
};

} // namespace Vivor::scl
