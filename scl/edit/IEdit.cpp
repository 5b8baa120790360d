#include "scl/edit/IEdit.h"

#include "config/common/QtText.h"
#include "scl/control/ControlFactory.h"
#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/images/Image.h"
#include "scl/window/IWindow.h"

#include <QValidator>

namespace Vivor::scl {

IEdit::IEdit(IEditEvents* eventProcessor, bool passwordMode, bool secondCreationFlag)
    : m_eventProcessor(eventProcessor), m_passwordMode(passwordMode), m_secondCreationFlag(secondCreationFlag)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("IEdit", "m_eventProcessor != nullptr", __FILE__, __LINE__);
}

IEdit::~IEdit() = default;

IEdit* IEdit::createInstance(int windowType, IEditEvents* eventProcessor, bool passwordMode,
                             bool secondCreationFlag)
{
    return CControlFactory<IEdit, IEditEvents*, bool, bool>::create(windowType, eventProcessor, passwordMode,
                                                                     secondCreationFlag);
}

void IEdit::create(IWindow* /*parent*/, const CPosition& position, const qal::base::CStringUtf8& /*text*/,
                   const CFont& font, std::uint32_t /*style*/, int /*ctrlId*/)
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->setFont(font);
    CTRL(this)->setPosition(position);
}

void IEdit::createWithImage(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                            const CFont& font, std::uint32_t style, int ctrlId, const CImage& background)
{
    setSingleImage(background);
    create(parent, position, text, font, style, ctrlId);
}

void IEdit::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    WIN(this)->applyTextStyle();
}

void IEdit::setHotKeyMode(bool on, int allowedKeys)
{
    m_hotKeyMode = on;
    m_hotKeyKeys = allowedKeys;
    setHotKeyMask(on, "en");
}

void IEdit::notifyTextChanged()
{
    m_eventProcessor->editTextChanged(this);
}

void IEdit::focusGained()
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    if (valueAsPlaceholder) {
        const qal::base::CStringUtf8 value = window->text();
        if (!value.empty()) {
            m_savedPlaceholder = placeholderText();
            setPlaceholderText(value);
            clear();
        }
    }
    m_eventProcessor->editFocusGained(this);
}

void IEdit::focusLost()
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    if (valueAsPlaceholder) {
        const qal::base::CStringUtf8 typed = window->text();
        if (typed.empty()) {
            // Nothing typed: the value shown before comes back.
            window->setText(placeholderText());
        } else if (m_maskKind == emkCurrency && m_currencyFormatter != nullptr) {
            const qal::base::CStringUtf8 formatted = m_currencyFormatter->formatAmount(typed);
            window->setText(formatted.empty() ? placeholderText() : formatted);
        }
        setPlaceholderText(m_savedPlaceholder);
        m_savedPlaceholder = qal::base::CStringUtf8();
    }
    m_eventProcessor->editFocusLost(this);
}

void IEdit::dropValidator()
{
    m_validator.reset();
}

void IEdit::installMask(std::unique_ptr<QValidator> validator, std::int32_t kind)
{
    m_validator = std::move(validator);
    m_maskKind = kind;
    setValidator();
}

} // namespace Vivor::scl
