#pragma once

// The event watcher of widget forms: the common watcher with the gesture
// grabs on the form's widget, and the tap-and-hold grab that a form showing
// a touch list needs even when the form itself does not listen for
// tap-and-hold.

#include "scl/widgets/QtFormEventWatcherBase.h"

namespace Vivor::scl {

class QtFormEventWatcher : public QtFormEventWatcherBase
{
    Q_OBJECT

public:
    explicit QtFormEventWatcher(IForm* form);
    ~QtFormEventWatcher() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    void setSwipeGestureGrabbed(bool grabbed) override;
    void setTapAndHoldGestureGrabbed(bool grabbed) override;
};

} // namespace Vivor::scl
