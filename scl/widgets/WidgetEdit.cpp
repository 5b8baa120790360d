#include "scl/widgets/WidgetEdit.h"

#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "scl/widgets/QtCustomLineEdit.h"
#include "scl/widgets/StyleSheetColor.h"
#include "scl/widgets/WidgetWindow.h"

#include <QComboBox>
#include <QSignalBlocker>

using qal::base::CStringUtf8;

namespace Vivor::scl {

CWidgetEdit::CWidgetEdit(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag)
    : CEditImpl(eventProcessor, passwordMode, secondCreationFlag)
{
}

QLineEdit* CWidgetEdit::lineEdit() const
{
    return isWindow() ? qobject_cast<QLineEdit*>(qObject()) : nullptr;
}

Qt::Alignment CWidgetEdit::positionAlignment() const
{
    return toQtAlignment(position().hAlign, position().vAlign);
}

void CWidgetEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                         std::uint32_t style, int ctrlId)
{
    setDefaultDrawing(m_images.isEmpty());
    SavedParams saved = destroyAndSaveParams(style);
    const QString shown = toQString(defaultStringBundle().getText(text));
    auto* edit = new QtCustomLineEdit(this, shown, widgetOf(parent));
    m_ownerLink.link(edit);
    postCreateControlAndRestoreParams(edit, ctrlId, saved);
    if (!isWindow())
        return;
    edit->setAlignment(toQtAlignment(position.hAlign, position.vAlign));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (isPasswordMode())
        edit->setEchoMode(QLineEdit::Password);
    edit->setFrame(false);
    edit->setTextMargins(textPaddings().left, textPaddings().top, textPaddings().right, textPaddings().bottom);
    IEdit::create(parent, position, text, font, style, ctrlId);
}

void CWidgetEdit::setPasswordMode(bool passwordMode)
{
    IEdit::setPasswordMode(passwordMode);
    if (QLineEdit* edit = lineEdit())
        edit->setEchoMode(passwordMode ? QLineEdit::Password : QLineEdit::Normal);
}

CStringUtf8 CWidgetEdit::placeholderText() const
{
    const QLineEdit* edit = lineEdit();
    return edit != nullptr ? fromQString(edit->placeholderText()) : CStringUtf8();
}

void CWidgetEdit::setPlaceholderText(const CStringUtf8& text)
{
    QLineEdit* edit = lineEdit();
    if (edit == nullptr)
        return;
    {
        const QSignalBlocker blocker(edit);
        edit->setPlaceholderText(toQString(text));
    }
    invalidate();
}

bool CWidgetEdit::isReadOnly() const
{
    const QLineEdit* edit = lineEdit();
    return edit != nullptr && edit->isReadOnly();
}

void CWidgetEdit::setReadOnly(bool readOnly)
{
    if (QLineEdit* edit = lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->setReadOnly(readOnly);
    }
}

void CWidgetEdit::setInputMask(const CStringUtf8& mask)
{
    noteInputMask(mask);
    if (QLineEdit* edit = lineEdit())
        edit->setInputMask(toQString(mask));
}

int CWidgetEdit::maxLength() const
{
    const QLineEdit* edit = lineEdit();
    return edit != nullptr ? edit->maxLength() : 32767;
}

void CWidgetEdit::setMaxLength(int length)
{
    if (QLineEdit* edit = lineEdit())
        edit->setMaxLength(length);
}

void CWidgetEdit::appendText(const CStringUtf8& text)
{
    if (QLineEdit* edit = lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->setText(edit->text() + toQString(text));
    }
}

void CWidgetEdit::clear()
{
    if (QLineEdit* edit = lineEdit())
        edit->clear();
}

int CWidgetEdit::selectionStart() const
{
    const QLineEdit* edit = lineEdit();
    return edit != nullptr ? edit->selectionStart() : -1;
}

int CWidgetEdit::selectionEnd() const
{
    const QLineEdit* edit = lineEdit();
    return edit != nullptr ? edit->selectedText().size() : 0;
}

void CWidgetEdit::setSelection(int start, int length)
{
    if (QLineEdit* edit = lineEdit())
        edit->setSelection(start, length);
}

void CWidgetEdit::selectAll()
{
    if (QLineEdit* edit = lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->selectAll();
    }
}

void CWidgetEdit::deselect()
{
    if (QLineEdit* edit = lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->deselect();
    }
}

void CWidgetEdit::setValidator()
{
    QLineEdit* edit = lineEdit();
    if (edit == nullptr)
        return;
    edit->setValidator(validator());
    const Qt::Alignment fromPosition = positionAlignment();
    switch (maskKind()) {
    case emkFloatNumber:
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        break;
    case emkIntegerNumber:
        edit->setInputMethodHints(Qt::ImhPreferNumbers);
        break;
    case emkCurrency:
        edit->setInputMethodHints(Qt::ImhNone);
        // Amounts line up on the right.
        if (position().hAlign == haCenter)
            edit->setAlignment(Qt::AlignRight | (fromPosition & Qt::AlignVertical_Mask));
        break;
    default:
        edit->setInputMethodHints(Qt::ImhNone);
        if (edit->alignment() != fromPosition)
            edit->setAlignment(fromPosition);
        break;
    }
}

void CWidgetEdit::getText(CStringUtf8& text) const
{
    const QLineEdit* edit = lineEdit();
    text = edit != nullptr ? fromQString(edit->text()) : CStringUtf8();
}

void CWidgetEdit::applyText(const CStringUtf8& text)
{
    if (QLineEdit* edit = lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->setText(toQString(text));
    }
}

void CWidgetEdit::setTextPaddings(const CTextEdges& paddings)
{
    CWidgetControl::setTextPaddings(paddings);
    if (QLineEdit* edit = lineEdit())
        edit->setTextMargins(paddings.left, paddings.top, paddings.right, paddings.bottom);
}

QString CWidgetEdit::textColorStyleSheet() const
{
    QString text = CWidgetControl::textColorStyleSheet();
    const QWidget* edit = widget();
    if (hasBackgroundColor())
        text += QStringLiteral("background-color: %1; }").arg(colorStyleText(backgroundColor()));
    else if (!m_images.isEmpty())
        text += QStringLiteral("background-color: transparent; }");
    else if (edit != nullptr && qobject_cast<const QComboBox*>(edit->parentWidget()) != nullptr)
        text += QStringLiteral("background-color: transparent; }");
    else
        text += QStringLiteral("}");
    const std::uint32_t disabledColor = (font().color() & 0x00FFFFFFu) | 0x90000000u;
    text += QStringLiteral(" #%1:disabled { color: %2; }").arg(qObject()->objectName(), colorStyleText(disabledColor));
    return text;
}

} // namespace Vivor::scl
