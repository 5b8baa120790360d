#include "scl/widgets/QtFormEventWatcher.h"

#include "scl/widgets/QtGestureRecognizer.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QEvent>
#include <QGraphicsView>
#include <QWidget>

namespace Vivor::scl {

namespace {

QWidget* formWidget(IForm* form)
{
    IWindow* window = WIN(form);
    return window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

} // namespace

QtFormEventWatcher::QtFormEventWatcher(IForm* form)
    : QtFormEventWatcherBase(form)
{
    if (WIN(m_sclForm)->windowingSubsystem() != wsWidgets)
        qt_assert_x("QtFormEventWatcher", "WIN( m_sclForm ).windowingSubsystem() == WindowingSubsystem::wsWidgets",
                    __FILE__, __LINE__);
}

QtFormEventWatcher::~QtFormEventWatcher() = default;

bool QtFormEventWatcher::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && !areEventsBlocked()) {
        QWidget* widget = formWidget(m_sclForm);
        if (widget != nullptr && object == widget && !m_sclForm->isTapAndHoldEnabled() && !m_sclForm->isDialog()
            && !m_sclForm->isPanel() && findTouchListView(widget) != nullptr)
            widget->grabGesture(Qt::TapAndHoldGesture);
    }
    return QtFormEventWatcherBase::eventFilter(object, event);
}

void QtFormEventWatcher::setSwipeGestureGrabbed(bool grabbed)
{
    QWidget* widget = formWidget(m_sclForm);
    if (widget == nullptr)
        return;
    if (grabbed) {
        if (!isSwipeTypeRegistered())
            m_swipeGestureType = QtGestureRecognizer::registeredSwipeType();
        widget->grabGesture(m_swipeGestureType);
    } else if (isSwipeTypeRegistered()) {
        widget->ungrabGesture(m_swipeGestureType);
    }
}

void QtFormEventWatcher::setTapAndHoldGestureGrabbed(bool grabbed)
{
    QWidget* widget = formWidget(m_sclForm);
    if (widget == nullptr)
        return;
    if (grabbed)
        widget->grabGesture(Qt::TapAndHoldGesture);
    else
        widget->ungrabGesture(Qt::TapAndHoldGesture);
}

} // namespace Vivor::scl
