#include "scl/combo/IComboBox.h"

#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

namespace Vivor::scl {

IComboBox::IComboBox(IComboBoxEvents* eventProcessor) : m_eventProcessor(eventProcessor) {}

IComboBox::~IComboBox() = default;

IComboBox* IComboBox::createInstance(int windowingSubsystem, IComboBoxEvents* eventProcessor)
{
    return Factory::create(windowingSubsystem, eventProcessor);
}

int IComboBox::imageCellCount(std::uint32_t style)
{
    int rows = 2;
    if ((style & csHasHot) != 0)
        ++rows;
    if ((style & csHasDisabled) != 0)
        ++rows;
    return rows;
}

void IComboBox::create(IWindow* /*parent*/, const CPosition& position, const CFont& font, std::uint32_t /*style*/,
                       int /*dlgCtrlID*/)
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->setFont(font);
    CTRL(this)->setPosition(position);
}

template <class T>
void IComboBox::setLookValue(T& stored, T value)
{
    if (stored == value)
        return;
    stored = value;
    refreshLook();
}

void IComboBox::refreshLook()
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    window->applyTextStyle();
    window->invalidate();
}

void IComboBox::setHorizontalAlignment(int alignment)
{
    setLookValue<std::int32_t>(m_horizontalAlignment, alignment);
}

void IComboBox::setVerticalAlignment(int alignment)
{
    setLookValue<std::int32_t>(m_verticalAlignment, alignment);
}

void IComboBox::setPopupListBgColor(std::uint32_t color)
{
    setLookValue(m_popupListBgColor, color);
}

void IComboBox::setPopupListBorderColor(std::uint32_t color)
{
    setLookValue(m_popupListBorderColor, color);
}

void IComboBox::setPopupListTextColor(std::uint32_t color)
{
    setLookValue(m_popupListTextColor, color);
}

void IComboBox::setPopupListSelectionColor(std::uint32_t color)
{
    setLookValue(m_popupListSelectionColor, color);
}

void IComboBox::setPopupListSelectionTextColor(std::uint32_t color)
{
    setLookValue(m_popupListSelectionTextColor, color);
}

void IComboBox::setPopupListPressedColor(std::uint32_t color)
{
    setLookValue(m_popupListPressedColor, color);
}

void IComboBox::resetPopupListColors()
{
    m_popupListBgColor = 0;
    m_popupListBorderColor = 0;
    m_popupListTextColor = 0;
    m_popupListSelectionColor = 0;
    m_popupListSelectionTextColor = 0;
    m_popupListPressedColor = 0;
    refreshLook();
}

void IComboBox::setPopupShown(bool shown)
{
    setLookValue(m_popupShown, shown);
}

} // namespace Vivor::scl
