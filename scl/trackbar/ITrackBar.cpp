#include "scl/trackbar/ITrackBar.h"

#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

namespace Vivor::scl {

ITrackBar::ITrackBar(ITrackBarEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("ITrackBar", "m_eventProcessor != nullptr", __FILE__, __LINE__);
}

ITrackBar::~ITrackBar() = default;

ITrackBar* ITrackBar::createInstance(int windowingSubsystem, ITrackBarEvents* eventProcessor)
{
    return Factory::create(windowingSubsystem, eventProcessor);
}

void ITrackBar::create(IWindow* /*parent*/, const CPosition& position, std::uint32_t /*style*/, int /*dlgCtrlID*/,
                       bool createFlag)
{
    if (!WIN(this)->isWindow())
        return;
    CTRL(this)->setPosition(position);
    m_createFlag = createFlag;
}

void ITrackBar::createWithImages(IWindow* parent, const CPosition& position, std::uint32_t style, int dlgCtrlID,
                                 bool createFlag, const CImage& trackImage, const CImage& thumbImage)
{
    if (!trackImage.isNull())
        m_images.loadImage(trackImage, 1, static_cast<unsigned>(trackImageCount()));
    if (!thumbImage.isNull())
        m_thumbImages.loadImage(thumbImage, 1, static_cast<unsigned>(thumbImageCount(style)));
    create(parent, position, style, dlgCtrlID, createFlag);
}

int ITrackBar::thumbImageCount(std::uint32_t style)
{
    return (style & csHasHot) != 0 ? 2 : 1;
}

void ITrackBar::notifyValueChanged(int value)
{
    m_eventProcessor->trackBarValueChanged(this, value);
}

void ITrackBar::notifyReleased()
{
    m_eventProcessor->trackBarReleased(this);
}

} // namespace Vivor::scl
