#include "scl/widgets/QtFormEventWatcherBase.h"

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace Vivor::scl {

QtFormEventWatcherBase::QtFormEventWatcherBase(IForm* form) : m_sclForm(form)
{
    IWindow* window = WIN(m_sclForm);
    if (window != nullptr && window->isWindow())
        window->qObject()->installEventFilter(this);
}

QtFormEventWatcherBase::~QtFormEventWatcherBase()
{
    IWindow* window = WIN(m_sclForm);
    if (window != nullptr && window->isWindow())
        window->qObject()->removeEventFilter(this);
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
