#include "scl/widgets/FormDialogKeys.h"

#include "scl/buttons/IButton.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <initializer_list>

namespace Vivor::scl {

namespace {

IButton* firstButtonWithId(const IWindow& form, int id)
{
    for (IWindow* child : form.childWindows()) {
        auto* button = dynamic_cast<IButton*>(child);
        if (button != nullptr && child->isVisible() && child->isWindowEnabled() && child->dlgCtrlID() == id)
            return button;
    }
    return nullptr;
}

IButton* firstButtonWithIds(const IWindow& form, std::initializer_list<int> ids)
{
    for (IWindow* child : form.childWindows()) {
        auto* button = dynamic_cast<IButton*>(child);
        if (button == nullptr || !child->isVisible() || !child->isWindowEnabled())
            continue;
        for (int id : ids)
            if (child->dlgCtrlID() == id)
                return button;
    }
    return nullptr;
}

} // namespace

DialogKey dialogKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        || (key == Qt::Key_Period && modifiers == Qt::ControlModifier))
        return DialogKey::Escape;
    if (((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        || (key == Qt::Key_Enter && (modifiers & Qt::KeypadModifier)))
        return DialogKey::Enter;
    return DialogKey::Other;
}

IButton* findDialogButton(const IWindow& form, DialogKey key)
{
    switch (key) {
    case DialogKey::Enter:
        return firstButtonWithIds(form, {1, 5});
    case DialogKey::Escape:
        if (IButton* cancel = firstButtonWithId(form, 0))
            return cancel;
        return firstButtonWithId(form, 6);
    case DialogKey::Other:
        break;
    }
    return nullptr;
}

bool pressDialogButton(IForm& form, QKeyEvent& event)
{
    const DialogKey key = dialogKeyOf(event);
    if (key == DialogKey::Other)
        return false;
    IWindow* window = WIN(&form);
    if (window == nullptr || !window->isWindow())
        return false;
    if (IButton* button = findDialogButton(*window, key)) {
        if (WIN(button)->isWindowEnabled())
            button->click();
        event.ignore();
        return true;
    }
    if (key == DialogKey::Escape) {
        event.ignore();
        form.closeForm(0);
        return true;
    }
    return false;
}

} // namespace Vivor::scl
