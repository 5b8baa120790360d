#include "scl/edit/KeyCapture.h"

#include <QKeySequence>
#include <QValidator>

namespace Vivor::scl {

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
}

QString modifierKeyText(int key)
{
    int modifier = Qt::META;
    if (key == Qt::Key_Shift)
        modifier = Qt::SHIFT;
    else if (key == Qt::Key_Control)
        modifier = Qt::CTRL;
    else if (key == Qt::Key_Alt)
        modifier = Qt::ALT;
    QString text = QKeySequence(modifier | Qt::Key_A).toString(QKeySequence::NativeText);
    text.chop(QKeySequence(Qt::Key_A).toString(QKeySequence::NativeText).size());
    if (text.endsWith(QLatin1Char('+')))
        text.chop(1);
    return text;
}

bool isRefusedCaptureKey(int key, int allowedKeys)
{
    if ((allowedKeys & ckAnyKey) != 0)
        return false;
    return (key >= Qt::Key_A && key <= Qt::Key_Z && (allowedKeys & ckLetters) == 0)
           || (key >= Qt::Key_0 && key <= Qt::Key_9 && (allowedKeys & ckDigits) == 0)
           || (key >= Qt::Key_Left && key <= Qt::Key_Down && (allowedKeys & ckArrows) == 0)
           || ((key == Qt::Key_Plus || key == Qt::Key_Minus) && (allowedKeys & ckPlusMinus) == 0);
}

bool isAcceptableShortcut(const QValidator* validator, int key, Qt::KeyboardModifiers held, bool fieldAcceptable)
{
    if (held != Qt::NoModifier || validator == nullptr)
        return fieldAcceptable;
    QString whole = QKeySequence(key | static_cast<int>(Qt::ControlModifier)).toString(QKeySequence::NativeText);
    int position = whole.size();
    return validator->validate(whole, position) == QValidator::Acceptable;
}

} // namespace Vivor::scl
