#include "scl/widgets/grid/QtCustomHeaderView.h"

#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/grid/Grid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace Vivor::scl {

namespace {

void drawImage(QPainter* painter, const CImage& image, const QRect& rect)
{
    image.paint(painter, CPosition(rect.x(), rect.y(), rect.width(), rect.height()));
}

} // namespace

QtCustomHeaderView::QtCustomHeaderView(QTableView* tableView, CGrid* grid)
    : QHeaderView(Qt::Horizontal, tableView), m_tableView(tableView), m_grid(grid)
{
    // Clicks sort through the release handling below only, never through
    // Qt's own flipping of the indicator as well.
    setSectionsClickable(false);
}

QtCustomHeaderView::~QtCustomHeaderView() = default;

bool QtCustomHeaderView::hasSkinnedSections() const
{
    return !m_grid->headerBackground().isNull() && !m_grid->headerFaces().isEmpty()
        && !m_grid->sortArrows().isEmpty() && !m_grid->headerSeparator().isEmpty();
}

void QtCustomHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!hasSkinnedSections() || logicalIndex < 0 || logicalIndex >= m_grid->columnCount()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    painter->setFont(font());
    painter->setPen(colorFromValue(m_grid->headerFont().color()));
    const QString text = model() != nullptr ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();

    QRect textRect = rect;
    const int padding = m_grid->headerTextPadding();
    if (padding != -1)
        textRect.adjust(padding, 0, -padding, 0);

    const int alignment = m_grid->column(logicalIndex).alignment;
    Qt::Alignment flags = Qt::AlignHCenter | Qt::AlignVCenter;
    if (alignment == haLeft) {
        flags = Qt::AlignLeft | Qt::AlignVCenter;
        if (padding == -1)
            textRect.setLeft(textRect.left() + 4);
    } else if (alignment == haRight) {
        flags = Qt::AlignRight | Qt::AlignVCenter;
    }

    const bool indicatorShown = isSortIndicatorShown();
    const CImageMatrix& faces = m_grid->headerFaces();
    const int faceColumn = faces.cols() >= 2 ? logicalIndex : 0;
    if (indicatorShown && logicalIndex == m_pressedSection && faceColumn < faces.cols())
        drawImage(painter, faces.imageAt(faceColumn, 0), rect);
    else if (indicatorShown && logicalIndex == m_hoveredSection && faceColumn < faces.cols() && faces.rows() > 1)
        drawImage(painter, faces.imageAt(faceColumn, 1), rect);
    else
        drawImage(painter, m_grid->headerBackground(), rect);

    const QFontMetrics metrics(painter->font());
    int available = metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QStringLiteral(" "));
    if (indicatorShown && sortIndicatorSection() == logicalIndex) {
        const CImageMatrix& arrows = m_grid->sortArrows();
        const int arrowRow = sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1;
        if (arrowRow < arrows.rows()) {
            const CImage& arrow = arrows.imageAt(0, arrowRow);
            const int aw = arrow.width();
            const int ah = arrow.height();
            if (textRect.right() - textRect.left() - 2 * aw + 1 < available)
                available = textRect.right() - textRect.left() - 2 * aw + 1;
            int arrowX = 0;
            if (alignment == haLeft) {
                arrowX = textRect.left() + available + aw;
                textRect.setRight(textRect.left() + available - 1);
            } else if (alignment == haRight) {
                arrowX = textRect.right() - available - 2 * aw + 1;
                textRect.setLeft(textRect.right() - available + 1);
            } else {
                arrowX = textRect.left() + aw + (available + textRect.right() - textRect.left() + 1) / 2;
            }
            const int arrowY = rect.top() + (rect.bottom() - rect.top() - ah + 1) / 2;
            arrow.paint(painter, CPoint(arrowX, arrowY));
        }
    }

    painter->drawText(textRect, static_cast<int>(flags), metrics.elidedText(text, Qt::ElideRight, available));

    if (count() > 0) {
        const CImage& separator = m_grid->headerSeparator().imageAt(0, 0);
        const int sw = separator.width();
        const int sh = separator.height();
        const int y = rect.top() + (rect.bottom() - rect.top() - sh + 1) / 2;
        const QPixmap& pixmap = separator.pixmap();
        const qreal ratio = pixmap.devicePixelRatio();
        auto drawPart = [&](int x, int sourceX, int width) {
            painter->drawPixmap(QRect(x, y, width, sh),
                                pixmap, QRectF(sourceX * ratio, 0, width * ratio, sh * ratio).toRect());
        };
        const bool last = visualIndex(logicalIndex) == count() - 1;
        const bool first = visualIndex(logicalIndex) == 0;
        if (sw > 1) {
            const int half = sw / 2;
            if (!last)
                drawPart(rect.right() - half + 1, 0, half);
            if (!first)
                drawPart(rect.left(), half, half);
        } else if (!last && sw > 0) {
            drawPart(rect.right() - sw + 1, 0, sw);
        }
    }
    painter->restore();
}

void QtCustomHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_pressedSection = logicalIndexAt(event->pos());
    QHeaderView::mousePressEvent(event);
    if (m_pressedSection >= 0)
        updateSection(m_pressedSection);
    if (QWidget::mouseGrabber() == nullptr) {
        viewport()->grabMouse();
        m_grabbedMouse = true;
    }
}

void QtCustomHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    m_hoveredSection = logicalIndexAt(event->pos());
    QHeaderView::mouseMoveEvent(event);
}

void QtCustomHeaderView::leaveEvent(QEvent* event)
{
    m_hoveredSection = -1;
    QHeaderView::leaveEvent(event);
}

void QtCustomHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grabbedMouse) {
        viewport()->releaseMouse();
        m_grabbedMouse = false;
    }
    const int section = m_pressedSection;
    if (section >= 0 && logicalIndexAt(event->pos()) == section && event->button() == Qt::LeftButton
        && isSortIndicatorShown()) {
        // The few pixels at either edge are the resize grips.
        const int left = sectionViewportPosition(section);
        const int x = event->pos().x();
        if (x > left + 4 && x < left + sectionSize(section) - 4) {
            Qt::SortOrder order = Qt::AscendingOrder;
            if (sortIndicatorSection() == section)
                order = sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            setSortIndicator(section, order);
        }
    }
    QHeaderView::mouseReleaseEvent(event);
    m_pressedSection = -1;
    if (section >= 0)
        updateSection(section);
}

} // namespace Vivor::scl
