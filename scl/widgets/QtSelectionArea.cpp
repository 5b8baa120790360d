#include "scl/widgets/QtSelectionArea.h"

#include "scl/widgets/SelectionArea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>

namespace Vivor::scl {

namespace {

constexpr int outlineInterval = 100;
constexpr double dimmedOpacity = 0.65;

Qt::CursorShape cursorOfZone(int zone)
{
    switch (zone) {
    case QtSelectionArea::zInside:
        return Qt::SizeAllCursor;
    case QtSelectionArea::zLeft:
    case QtSelectionArea::zRight:
        return Qt::SizeHorCursor;
    case QtSelectionArea::zTop:
    case QtSelectionArea::zBottom:
        return Qt::SizeVerCursor;
    case QtSelectionArea::zTopLeft:
    case QtSelectionArea::zBottomRight:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::SizeBDiagCursor;
    }
}

bool isEllipseLook()
{
    return selectionHandleSize() > 2;
}

// Inside the ellipse inscribed in the rectangle.
bool insideEllipse(const QRect& rect, const QPoint& point)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    const QRectF area(rect);
    const double rx = area.width() / 2;
    const double ry = area.height() / 2;
    const double dx = (point.x() + 0.5 - area.center().x()) / rx;
    const double dy = (point.y() + 0.5 - area.center().y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// The shift that keeps [low, high] moved by `by` inside [lowest, highest],
// as far as it fits.
int shortened(std::int64_t by, int low, int high, int lowest, int highest)
{
    by = std::min<std::int64_t>(by, static_cast<std::int64_t>(highest) - high);
    by = std::max<std::int64_t>(by, static_cast<std::int64_t>(lowest) - low);
    return static_cast<int>(by);
}

} // namespace

QtSelectionArea::QtSelectionArea(CSelectionArea* area, QWidget* parent) : QLabel(parent), m_area(area)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_pen = QPen(QBrush(Qt::yellow, Qt::SolidPattern), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    m_timer.setInterval(outlineInterval);
    connect(&m_timer, &QTimer::timeout, this, &QtSelectionArea::onTimerFired);
}

QtSelectionArea::~QtSelectionArea() = default;

void QtSelectionArea::forgetOwner()
{
    m_area = nullptr;
    m_dragging = false;
}

void QtSelectionArea::setMinimumSelectionSize(int width, int height)
{
    m_minimumWidth = width;
    m_minimumHeight = height;
}

void QtSelectionArea::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    m_timer.start();
}

void QtSelectionArea::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    m_timer.stop();
}

void QtSelectionArea::onTimerFired()
{
    qreal sum = 0;
    for (const qreal dash : m_pen.dashPattern())
        sum += dash;
    const qreal next = m_pen.dashOffset() + 1;
    m_pen.setDashOffset(next < sum ? next : 0);
    update();
}

int QtSelectionArea::hitZone(const QPoint& point) const
{
    if (m_area == nullptr)
        return zNone;
    const int h = selectionHandleSize();
    const int f = 2 * h + 1;
    const QRect outer = m_area->outerSelection();
    if (isEllipseLook()) {
        const int middleX = outer.left() + outer.width() / 2 - h;
        const int middleY = outer.top() + outer.height() / 2 - h;
        if (QRect(outer.left(), middleY, f, f).contains(point))
            return zLeft;
        if (QRect(outer.right() - f + 1, middleY, f, f).contains(point))
            return zRight;
        if (QRect(middleX, outer.top(), f, f).contains(point))
            return zTop;
        if (QRect(middleX, outer.bottom() - f + 1, f, f).contains(point))
            return zBottom;
        return insideEllipse(outer.adjusted(h, h, -h, -h), point) ? zInside : zNone;
    }
    const int left = outer.left();
    const int top = outer.top();
    const int right = outer.right() - f + 1;
    const int bottom = outer.bottom() - f + 1;
    if (QRect(left, top, f, f).contains(point))
        return zTopLeft;
    if (QRect(right, bottom, f, f).contains(point))
        return zBottomRight;
    if (QRect(left, bottom, f, f).contains(point))
        return zBottomLeft;
    if (QRect(right, top, f, f).contains(point))
        return zTopRight;
    const int innerHeight = outer.height() - 2 * f;
    const int innerWidth = outer.width() - 2 * f;
    if (QRect(left, top + f, f, innerHeight).contains(point))
        return zLeft;
    if (QRect(right, top + f, f, innerHeight).contains(point))
        return zRight;
    if (QRect(left + f, top, innerWidth, f).contains(point))
        return zTop;
    if (QRect(left + f, bottom, innerWidth, f).contains(point))
        return zBottom;
    return outer.adjusted(f, f, -f, -f).contains(point) ? zInside : zNone;
}

void QtSelectionArea::updateZoneAndCursor(const QPoint& point)
{
    m_zone = hitZone(point);
    if (m_zone == zNone) {
        if (m_cursorShape != 0)
            unsetCursor();
        m_cursorShape = 0;
        return;
    }
    const int shape = cursorOfZone(m_zone);
    if (shape != m_cursorShape) {
        setCursor(static_cast<Qt::CursorShape>(shape));
        m_cursorShape = shape;
    }
}

void QtSelectionArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    updateZoneAndCursor(event->pos());
    m_dragging = m_zone != zNone;
    if (m_dragging)
        m_lastPosition = event->pos();
}

void QtSelectionArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || m_area == nullptr) {
        updateZoneAndCursor(event->pos());
        return;
    }
    const QPoint delta = event->pos() - m_lastPosition;
    m_lastPosition = event->pos();
    if (m_zone == zInside)
        moveBy(delta.x(), delta.y());
    else
        resizeBy(m_zone, delta);
    repaint();
}

void QtSelectionArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        updateZoneAndCursor(event->pos());
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void QtSelectionArea::moveBy(int dx, int dy)
{
    const QRect outer = m_area->outerSelection();
    const QRect bounds = m_area->selectionBounds();
    const int x = shortened(dx, outer.left(), outer.right(), bounds.left(), bounds.right());
    const int y = shortened(dy, outer.top(), outer.bottom(), bounds.top(), bounds.bottom());
    m_area->setSelection(outer.translated(x, y));
}

void QtSelectionArea::resizeBy(int zone, const QPoint& delta)
{
    const QRect outer = m_area->outerSelection();
    const QRect bounds = m_area->selectionBounds();
    const QRect largest = m_area->targetImageRect();
    const int h = selectionHandleSize();
    const double factor = m_area->aspectFactor();
    const auto heightFor = [factor](int width) { return qRound(width * factor); };
    const auto widthFor = [factor](int height) { return qRound(height / factor); };

    const bool leftMoves = zone == zLeft || zone == zTopLeft || zone == zBottomLeft;
    const bool topMoves = zone == zTop || zone == zTopLeft || zone == zTopRight;
    const bool heightDriven = zone == zTop || zone == zBottom;

    const int minimumWidth = 2 * h + m_minimumWidth;
    const int minimumHeight = 2 * h + m_minimumHeight;
    int maximumWidth = largest.width();
    int maximumHeight = largest.height();
    // A moving left or top edge stops at the bounds.
    if (leftMoves)
        maximumWidth = std::min(maximumWidth, outer.right() - bounds.left() + 1);
    if (topMoves)
        maximumHeight = std::min(maximumHeight, outer.bottom() - bounds.top() + 1);

    int width = outer.width();
    int height = outer.height();
    if (heightDriven) {
        height = qBound(minimumHeight, zone == zTop ? outer.height() - delta.y() : outer.height() + delta.y(),
                        maximumHeight);
        width = widthFor(height);
        if (width > maximumWidth || width < minimumWidth) {
            width = qBound(minimumWidth, width, maximumWidth);
            height = heightFor(width);
        }
    } else {
        width = qBound(minimumWidth, leftMoves ? outer.width() - delta.x() : outer.width() + delta.x(),
                       maximumWidth);
        height = heightFor(width);
        if (height > maximumHeight || height < minimumHeight) {
            height = qBound(minimumHeight, height, maximumHeight);
            width = widthFor(height);
        }
    }

    // The edges opposite the dragged ones stay; so does the opposite corner
    // of a dragged top corner.
    int left = leftMoves ? outer.right() - width + 1 : outer.left();
    int top = topMoves ? outer.bottom() - height + 1 : outer.top();
    // What the following dimension carries past the right or bottom comes
    // back inside.
    if (left + width - 1 > bounds.right())
        left = std::max(bounds.left(), bounds.right() - width + 1);
    if (top + height - 1 > bounds.bottom())
        top = std::max(bounds.top(), bounds.bottom() - height + 1);
    m_area->setSelection(QRect(left, top, width, height));
}

void QtSelectionArea::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Home:
        dx = dy = -214748364;
        break;
    case Qt::Key_End:
        dx = dy = 214748364;
        break;
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_PageUp:
        dy = -10;
        break;
    case Qt::Key_PageDown:
        dy = 10;
        break;
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    if (m_area == nullptr)
        return;
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        dx *= 10;
        dy *= 10;
    }
    moveBy(dx, dy);
}

void QtSelectionArea::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_area == nullptr)
        return;
    const int h = selectionHandleSize();
    const int e = 2 * h;
    const bool ellipse = isEllipseLook();
    const QRect outer = m_area->outerSelection();
    const QRect selection = outer.adjusted(h, h, -h, -h);

    QPainter painter(this);
    if (ellipse) {
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(QRectF(rect()));
        outside.addEllipse(QRectF(selection));
        const qreal opacity = painter.opacity();
        painter.setOpacity(dimmedOpacity);
        painter.fillPath(outside, Qt::black);
        painter.setOpacity(opacity);
    }

    // Handles and outline stay visible over any picture.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(m_pen.brush(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int middleX = outer.left() + outer.width() / 2 - h;
    const int middleY = outer.top() + outer.height() / 2 - h;
    const int right = outer.right() - e + 1;
    const int bottom = outer.bottom() - e + 1;
    if (ellipse) {
        for (const QPoint at : {QPoint(middleX, outer.top()), QPoint(right, middleY), QPoint(middleX, bottom),
                                QPoint(outer.left(), middleY)})
            painter.drawEllipse(QRect(at, QSize(e - 1, e - 1)));
    } else {
        for (const QPoint at : {QPoint(outer.left(), outer.top()), QPoint(middleX, outer.top()),
                                QPoint(right, outer.top()), QPoint(right, middleY), QPoint(right, bottom),
                                QPoint(middleX, bottom), QPoint(outer.left(), bottom), QPoint(outer.left(), middleY)})
            painter.drawRect(QRect(at, QSize(e - 1, e - 1)));
    }

    painter.setPen(m_pen);
    // A one-pixel pen covers one pixel more than the rectangle's size.
    const QRect outline = selection.adjusted(0, 0, -1, -1);
    if (ellipse)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

} // namespace Vivor::scl
