#include "gui/table/ForegroundQueue.h"

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

namespace {

// The form of a live window's Qt object; none otherwise.
Vivor::scl::IForm* formOf(const QObject* window)
{
    Vivor::scl::IWindow* found = Vivor::scl::IWindow::fromQObject(window);
    if (found == nullptr || !found->isWindow())
        return nullptr;
    return dynamic_cast<Vivor::scl::IForm*>(found);
}

// The Qt object of a form's live window; none for none or a form whose window
// is gone.
QObject* windowOf(Vivor::scl::IForm* form)
{
    if (form == nullptr)
        return nullptr;
    Vivor::scl::IWindow* window = Vivor::scl::WIN(form);
    return window->isWindow() ? window->qObject() : nullptr;
}

} // namespace

CForegroundQueue::~CForegroundQueue() = default;

void CForegroundQueue::push(Vivor::scl::IForm* form)
{
    if (QObject* window = windowOf(form))
        CForegroundQueueBase::push(window);
}

void CForegroundQueue::pop(Vivor::scl::IForm* form)
{
    if (QObject* window = windowOf(form))
        CForegroundQueueBase::pop(window);
}

Vivor::scl::IForm* CForegroundQueue::frontForm() const
{
    return formOf(firstWindow());
}

bool CForegroundQueue::isWindowActive(QObject* window, bool ownMessageBoxes)
{
    const Vivor::scl::IForm* form = formOf(window);
    return form != nullptr && form->isActive(ownMessageBoxes);
}

void CForegroundQueue::bringWindowToFront(QObject* window, bool /*activate*/)
{
    if (Vivor::scl::IForm* form = formOf(window))
        form->raiseOverParent();
}

void CForegroundQueue::requestWindowAttention(QObject* window)
{
    if (Vivor::scl::IForm* form = formOf(window))
        form->requestAttention(true);
}

} // namespace Vivor::gui
