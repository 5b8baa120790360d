#pragma once

// What both back ends' edits share in key-capture mode, where a key press
// becomes the text of a shortcut: the classes of keys a form allows, the
// readable name of a modifier key pressed alone, and whether a captured
// shortcut passes the hot-key mask.

#include <QString>
#include <Qt>

class QValidator;

namespace Vivor::scl {

// The key classes of key capture (IEdit::hotKeyKeys).
enum CaptureKeys : int {
    ckAnyKey = 0x1,
    ckLetters = 0x2,
    ckDigits = 0x4,
    ckArrows = 0x8,
    ckPlusMinus = 0x10,
    ckModifiers = 0x20,
};

// Shift, Control, Meta or Alt.
bool isModifierKey(int key);

// The name of a modifier key pressed alone, as the toolkit writes it in a
// shortcut ("Ctrl" in "Ctrl+A"): a key sequence of the key code alone has no
// readable text.
QString modifierKeyText(int key);

// Whether a key of a class the form did not allow (letters, digits, arrows,
// plus and minus), unless it allows any key.
bool isRefusedCaptureKey(int key, int allowedKeys);

// Whether the shortcut of the key with the held modifiers passes the
// validator. The hot-key mask speaks of whole Control shortcuts, so a key
// captured alone is asked about as the key of one; a shortcut with
// modifiers, or any text without a validator, is as acceptable as the field
// says its current text is.
bool isAcceptableShortcut(const QValidator* validator, int key, Qt::KeyboardModifiers held, bool fieldAcceptable);

} // namespace Vivor::scl
