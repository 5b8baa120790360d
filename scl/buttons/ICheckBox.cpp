#include "scl/buttons/ICheckBox.h"

#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

using qal::base::CStringUtf8;

namespace Vivor::scl {

ICheckBox::ICheckBox(ICheckBoxEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("ICheckBox", "m_eventProcessor != nullptr", __FILE__, __LINE__);
}

ICheckBox::~ICheckBox() = default;

ICheckBox* ICheckBox::createInstance(int windowingSubsystem, ICheckBoxEvents* eventProcessor)
{
    if (eventProcessor == nullptr)
        qt_assert_x("createInstance", "eventProcessor != nullptr", __FILE__, __LINE__);
    return Factory::create(windowingSubsystem, eventProcessor);
}

void ICheckBox::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& text, const CFont& font,
                       std::uint32_t /*style*/, int /*dlgCtrlID*/, const CFont* secondFont)
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
        return;
    IControl* control = CTRL(this);
    control->setDefaultDrawing(m_images.isEmpty());
    window->setFont(font);
    window->setHotFont(secondFont != nullptr ? *secondFont : font);
    control->setPosition(position);
    window->setText(text);
}

void ICheckBox::createWithImage(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                                const CFont& font, std::uint32_t style, int dlgCtrlID, const CFont* secondFont,
                                const CImage& image)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, static_cast<unsigned>(stateImageCount(style)));
    create(parent, position, text, font, style, dlgCtrlID, secondFont);
}

bool ICheckBox::isRadioStyle(std::uint32_t style)
{
    return (style & (cbRadio | cbRadioNewGroup)) != 0;
}

bool ICheckBox::isRadioButton() const
{
    return WIN(this)->isWindow() && isRadioStyle(CTRL(this)->style());
}

int ICheckBox::stateImageCount(std::uint32_t style)
{
    int rows = 2;
    if ((style & csHasHot) != 0)
        ++rows;
    if ((style & csHasDisabled) != 0)
        ++rows;
    return rows;
}

void ICheckBox::notifyChecked()
{
    m_eventProcessor->checkBoxChecked(this);
}

} // namespace Vivor::scl
