#include "scl/widgets/touchlist/QtTouchedListScrollBar.h"

#include "scl/widgets/touchlist/QtTouchedListObject.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListViewPort.h"

#include <QPainter>
#include <QPainterPath>

namespace Vivor::scl {

QtTouchedListScrollBar::QtTouchedListScrollBar(QtTouchedListView* view, bool vertical)
    : m_view(view)
    , m_vertical(vertical)
{
}

void QtTouchedListScrollBar::setBarOpacity(double opacity)
{
    if (qFuzzyCompare(opacity + 1.0, m_barOpacity + 1.0))
        return;
    m_barOpacity = opacity;
    update();
    const QRectF bounds = boundingRect();
    m_view->viewport()->repaint(QRect(pos().toPoint(), bounds.size().toSize()));
}

double QtTouchedListScrollBar::axisLength() const
{
    return m_vertical ? m_view->height() - m_view->headerHeight() : m_view->width();
}

QRectF QtTouchedListScrollBar::boundingRect() const
{
    if (m_vertical)
        return QRectF(0, 0, thickness, axisLength());
    return QRectF(0, 0, axisLength(), thickness);
}

bool QtTouchedListScrollBar::thumbGeometry(double& start, double& length) const
{
    const double axis = axisLength();
    const double content = m_vertical ? m_view->contentHeight() : m_view->contentWidth();
    if (content <= 0)
        return false;
    const double ratio = axis / content;
    if (ratio > 1.0)
        return false;
    const QPointF port = m_view->listObject()->port()->pos();
    length = axis * ratio;
    start = -ratio * (m_vertical ? port.y() : port.x());
    if (start >= 0) {
        if (start + length > axis)
            length = axis - start;
    } else {
        length += start;
        start = 0;
    }
    if (length < thickness) {
        length = thickness;
        if (start + length > axis)
            start = axis - length;
    }
    return true;
}

void QtTouchedListScrollBar::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                   QWidget* /*widget*/)
{
    if (m_barOpacity <= 0.0)
        return;
    double start = 0;
    double length = 0;
    if (!thumbGeometry(start, length))
        return;
    const double opacity = painter->opacity();
    painter->setOpacity(m_barOpacity);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(144, 144, 144, 180));
    const double radius = thickness / 2.0;
    // A capsule: half circles at both ends and the rectangle between their
    // centres.
    QPainterPath capsule;
    if (m_vertical) {
        capsule.addRoundedRect(QRectF(0, start, thickness, length), radius, radius);
    } else {
        capsule.addRoundedRect(QRectF(start, 0, length, thickness), radius, radius);
    }
    painter->drawPath(capsule);
    painter->setOpacity(opacity);
}

} // namespace Vivor::scl
