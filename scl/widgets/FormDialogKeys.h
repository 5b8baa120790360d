#pragma once

// The default and cancel buttons of modal forms: Escape (or Ctrl+Period)
// presses the form's cancel button, Enter (or Return) its default button.
// Buttons are found among the form's direct child windows by control id:
// 1 or 5 for Enter; 0 for Escape, else 6.

#include <QKeyEvent>

namespace Vivor::scl {

class IButton;
class IForm;
class IWindow;

enum class DialogKey { Other, Escape, Enter };

// Escape: Escape without modifiers, or Period with exactly Ctrl. Enter:
// Return or Enter without modifiers, or Enter from the keypad.
DialogKey dialogKeyOf(const QKeyEvent& event);

// The first direct child window (in child order) that is a button, visible
// and enabled, with the key's control id; none for other keys.
IButton* findDialogButton(const IWindow& form, DialogKey key);

// For a modal form that takes default and cancel buttons: clicks the key's
// button, or for Escape without one closes the form with result 0; the key
// event is then marked ignored and true returned. False when the key is left
// to the form's own key handling (not Escape or Enter, or Enter without a
// default button).
bool pressDialogButton(IForm& form, QKeyEvent& event);

} // namespace Vivor::scl
