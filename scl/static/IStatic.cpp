#include "scl/static/IStatic.h"

#include "scl/control/ControlFactory.h"
#include "scl/control/IControl.h"
#include "scl/static/StaticGeometry.h"
#include "scl/static/StaticImpl.h"
#include "scl/window/IForm.h"
#include "scl/text/LabelText.h"
#include "scl/window/IWindow.h"

#include <utility>

namespace Vivor::scl {

IStatic* IStatic::createInstance(int subsystem, CImageFont* imageFont)
{
    return CControlFactory<IStatic, CImageFont*>::create(subsystem, imageFont);
}

bool IStatic::isRichText() const
{
    return scl::isRichText(m_text);
}

void IStatic::setContent(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                         const CFont& font, const CImage& image)
{
    setSingleImage(image);
    setContent(parent, position, text, font);
}

void IStatic::fireLabelClicked()
{
    if (m_listener != nullptr)
        m_listener->labelClicked(this);
}

void IStatic::setImageFont(CImageFont* imageFont)
{
    if (imageFont == m_imageFont)
        return;
    IWindow* window = WIN(this);
    if (!window->isWindow()) {
        m_imageFont = imageFont;
        return;
    }
    const qal::base::CStringUtf8 text = window->text();
    m_imageFont = imageFont;
    window->setText(text);
}

void IStatic::setScaleImageToFit(bool scale)
{
    m_scaleImageToFit = scale;
    IWindow* window = WIN(this);
    if (window->isWindow())
        window->invalidate();
}

void IStatic::refreshImage()
{
    setImageIndex(m_imageColumn, m_imageRow);
}

CPosition IStatic::imageRect() const
{
    const IWindow* window = WIN(this);
    if (!window->isWindow())
        return CPosition();
    const CPosition client = window->clientRect();
    if (m_images.isEmpty() || !m_scaleImageToFit)
        return client;
    const bool inside = m_imageColumn >= 0 && m_imageColumn < m_images.cols() && m_imageRow >= 0
                        && m_imageRow < m_images.rows();
    const CSize cell = inside ? m_images.imageAt(m_imageColumn, m_imageRow).sizeRef()
                              : CSize(m_images.cellWidth(), m_images.cellHeight());
    return imageRectToFit(client, cell);
}

CPosition IStatic::cellRect()
{
    const IWindow* window = WIN(this);
    if (!window->isWindow())
        return CPosition();
    const CPosition client = window->clientRect();
    IControl* control = CTRL(this);
    CSize natural;
    if (m_images.isEmpty() || !control->getControlSize(natural))
        return client;
    return uncutImageRect(client, natural, control->position());
}

CPosition IStatic::imageRectInParent() const
{
    CPosition rect = imageRect();
    const CPosition& position = CTRL(this)->position();
    rect.x += position.alignedLeft();
    rect.y += position.alignedTop();
    return rect;
}

CPosition staticParentArea(IWindow& parent)
{
    CPosition area = parent.clientRect();
    const auto* form = dynamic_cast<const IForm*>(&parent);
    if (form == nullptr || (parent.isWindow() && form->isPanel()))
        return area;
    const CSize design = form->designSize();
    const bool designUnset = design.width <= 0 || design.height <= 0;
    bool exchange = false;
    switch (form->userValue()) {
    case 2:
        exchange = area.height > area.width && (designUnset || design.width > design.height);
        break;
    case 1:
        exchange = area.width > area.height && (designUnset || design.height > design.width);
        break;
    default:
        break;
    }
    if (exchange)
        std::swap(area.width, area.height);
    return area;
}

} // namespace Vivor::scl
