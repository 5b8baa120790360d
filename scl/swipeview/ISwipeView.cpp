#include "scl/swipeview/ISwipeView.h"

#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

namespace Vivor::scl {

ISwipeView::~ISwipeView() = default;

ISwipeView* ISwipeView::createInstance(int windowingSubsystem)
{
    // The widgets back end registers no swipe view.
    return windowingSubsystem == wsQuick ? Factory::create(windowingSubsystem) : nullptr;
}

void ISwipeView::create(IWindow* /*parent*/, const CPosition& position)
{
    if (!WIN(this)->isWindow())
        return;
    if (!m_images.isEmpty())
        setImageIndex(m_imageColumn, m_imageRow);
    CTRL(this)->setPosition(position);
}

void ISwipeView::setImageIndex(int column, int row)
{
    m_imageColumn = column;
    m_imageRow = row;
    if (m_images.isEmpty())
        return;
    CTRL(this)->updatePosition();
    IWindow* window = WIN(this);
    if (window->isWindow())
        window->repaint();
}

void ISwipeView::createWithImage(IWindow* parent, const CPosition& position, const CImage& image)
{
    setSingleImage(image);
    create(parent, position);
}

} // namespace Vivor::scl
