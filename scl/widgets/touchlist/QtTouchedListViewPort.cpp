#include "scl/widgets/touchlist/QtTouchedListViewPort.h"

#include "scl/widgets/touchlist/QtTouchedListView.h"

namespace Vivor::scl {

QtTouchedListViewPort::QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , m_view(view)
{
}

QRectF QtTouchedListViewPort::boundingRect() const
{
    return QRectF(0, 0, m_view->contentWidth(), m_view->contentHeight());
}

void QtTouchedListViewPort::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                                  QWidget* /*widget*/)
{
}

} // namespace Vivor::scl
