#include "scl/widgets/QtCustomLineEdit.h"

#include "scl/control/IControl.h"
#include "scl/edit/IEdit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QValidator>

namespace Vivor::scl {

namespace {

// The key classes of key capture.
enum CaptureKeys : int {
    ckAnyKey = 0x1,
    ckLetters = 0x2,
    ckDigits = 0x4,
    ckArrows = 0x8,
    ckPlusMinus = 0x10,
    ckModifiers = 0x20,
};

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
}

// The name of a modifier key pressed alone, as the toolkit writes it in a
// shortcut ("Ctrl" in "Ctrl+A"): a key sequence of the key code alone has no
// readable text.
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

} // namespace

QtCustomLineEdit::QtCustomLineEdit(IEdit* owner, const QString& text, QWidget* parent)
    : QLineEdit(text, parent), m_owner(owner)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QLineEdit::textChanged, this, &QtCustomLineEdit::onTextChanged);
}

QtCustomLineEdit::~QtCustomLineEdit() = default;

void QtCustomLineEdit::onTextChanged(const QString& /*text*/)
{
    if (m_owner != nullptr)
        m_owner->notifyTextChanged();
}

void QtCustomLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_owner != nullptr)
        m_owner->focusGained();
    QLineEdit::focusInEvent(event);
}

void QtCustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_owner != nullptr)
        m_owner->focusLost();
    QLineEdit::focusOutEvent(event);
}

void QtCustomLineEdit::paintEvent(QPaintEvent* event)
{
    IControl* control = m_owner != nullptr ? CTRL(m_owner) : nullptr;
    if (control != nullptr && !control->isDefaultDrawing() && !m_owner->m_images.isEmpty()) {
        QPainter painter(this);
        if (control->controlState() & stDisabled)
            painter.setOpacity(painter.opacity() * 144.0 / 255.0);
        painter.drawPixmap(rect(), m_owner->m_images.imageAt(0, 0).pixmap());
    }
    QLineEdit::paintEvent(event);
}

void QtCustomLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_owner == nullptr || !m_owner->isHotKeyMode() || m_owner->hotKeyKeys() == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    captureKey(event, m_owner->hotKeyKeys());
}

void QtCustomLineEdit::captureKey(const QKeyEvent* event, int allowedKeys)
{
    const int key = event->key();
    if (key == Qt::Key_unknown)
        return;
    if ((allowedKeys & ckAnyKey) == 0) {
        const bool refused = (key >= Qt::Key_A && key <= Qt::Key_Z && (allowedKeys & ckLetters) == 0)
                             || (key >= Qt::Key_0 && key <= Qt::Key_9 && (allowedKeys & ckDigits) == 0)
                             || (key >= Qt::Key_Left && key <= Qt::Key_Down && (allowedKeys & ckArrows) == 0)
                             || ((key == Qt::Key_Plus || key == Qt::Key_Minus) && (allowedKeys & ckPlusMinus) == 0);
        if (refused) {
            setText(QString());
            return;
        }
    }
    if ((key == Qt::Key_Escape && (allowedKeys & ckAnyKey) == 0) || key == Qt::Key_Backspace) {
        setText(QString());
        return;
    }
    if (isModifierKey(key)) {
        setText((allowedKeys & ckModifiers) != 0 ? modifierKeyText(key) : QString());
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((allowedKeys & ckModifiers) == 0 && modifiers != Qt::NoModifier && (modifiers & Qt::KeypadModifier) == 0) {
        setText(QString());
        return;
    }
    const QString shortcut = QKeySequence(key | static_cast<int>(held)).toString(QKeySequence::NativeText);
    setText(shortcut);
    if (!isAcceptableShortcut(key, held))
        setText(QString());
}

bool QtCustomLineEdit::isAcceptableShortcut(int key, Qt::KeyboardModifiers held) const
{
    if (held != Qt::NoModifier || validator() == nullptr)
        return hasAcceptableInput();
    // A key captured alone is the key of a Control shortcut: the shortcut
    // mask speaks of whole shortcuts, so it is asked about that one.
    QString whole = QKeySequence(key | static_cast<int>(Qt::ControlModifier)).toString(QKeySequence::NativeText);
    int position = whole.size();
    return validator()->validate(whole, position) == QValidator::Acceptable;
}

} // namespace Vivor::scl
