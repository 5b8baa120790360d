#include "scl/widgets/QtCustomLineEdit.h"

#include "scl/control/IControl.h"
#include "scl/edit/IEdit.h"
#include "scl/edit/KeyCapture.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QValidator>

namespace Vivor::scl {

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
    if (isRefusedCaptureKey(key, allowedKeys)) {
        setText(QString());
        return;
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
    return Vivor::scl::isAcceptableShortcut(validator(), key, held, hasAcceptableInput());
}

} // namespace Vivor::scl
