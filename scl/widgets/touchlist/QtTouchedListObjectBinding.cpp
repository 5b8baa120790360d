// The list object's part of a reload: the port is brought back into the new
// content, and the cells are re-bound, created or removed.

#include "scl/widgets/touchlist/QtTouchedListObject.h"

#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListViewCell.h"
#include "scl/widgets/touchlist/QtTouchedListViewPort.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QTimer>

namespace Vivor::scl {

namespace {

constexpr int fadeDuration = 400;
constexpr int moveDuration = 450;

QPropertyAnimation* animate(QtTouchedListViewCell* cell, const char* property, const QVariant& from,
                            const QVariant& to, int duration)
{
    auto* animation = new QPropertyAnimation(cell, property, cell);
    if (from.isValid())
        animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    return animation;
}

} // namespace

void QtTouchedListObject::clampPort()
{
    QPointF port = m_port->pos();
    const auto& rows = m_view->rows();
    const bool hasCells = m_view->cellCount() > 0;
    if (port.y() < 0) {
        if (!hasCells)
            port.setY(0);
        else if (!rows.empty() && port.y() + rows.back().top < 0)
            port.setY(rows.back().height - m_view->contentHeight());
    }
    if (port.x() < 0) {
        if (!hasCells)
            port.setX(0);
        else if (port.x() + m_view->contentWidth() < 0)
            port.setX(-(m_view->contentWidth() / 4));
    }
    m_port->setPos(port);
}

void QtTouchedListObject::bindCells(int row)
{
    clampPort();
    m_view->updateSystemScrollBar();
    QTimer::singleShot(0, m_view, &QtTouchedListView::updateSystemScrollBar);

    std::vector<QtTouchedListViewCell*> cells = m_view->sortedCells();
    const int existing = static_cast<int>(cells.size());
    const int columns = m_view->columns();
    const int insertionPoint = columns * (row + 1);
    if (row >= 0 && existing % columns == 0 && insertionPoint <= existing)
        incrementalBind(cells, insertionPoint);
    else
        fullBind(cells);

    update();
    m_view->events()->listViewDidReload(m_view->list());
}

QtTouchedListViewCell* QtTouchedListObject::newCell(int index)
{
    const int columns = m_view->columns();
    auto* cell = new QtTouchedListViewCell(
        m_view->events()->listViewCellDescName(m_view->list(), ITouchedListView::gridRowOf(index, columns),
                                               ITouchedListView::subCellOf(index, columns)),
        -1, m_port, m_view);
    cell->setFlatIndex(index);
    cell->setZValue(index);
    cell->updatePosition();
    return cell;
}

void QtTouchedListObject::moveToRowTop(QtTouchedListViewCell* cell, int gridRow, bool deleteWhenDone)
{
    const auto& rows = m_view->rows();
    const double top = gridRow < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(gridRow)].top
                                                               : m_view->contentHeight();
    const QPointF target = deleteWhenDone ? QPointF(cell->pos().x(), top) : m_view->cellPosition(cell->flatIndex());
    QPropertyAnimation* move = animate(cell, "pos", QVariant(), target, moveDuration);
    cell->setAnimating(true);
    if (deleteWhenDone)
        connect(move, &QPropertyAnimation::finished, cell, &QtTouchedListViewCell::kill);
    else
        connect(move, &QPropertyAnimation::finished, cell, &QtTouchedListViewCell::animationFinished);
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

void QtTouchedListObject::incrementalBind(std::vector<QtTouchedListViewCell*>& cells, int insertionPoint)
{
    ITouchedListView* list = m_view->list();
    ITouchedListViewEvents* events = m_view->events();
    const int columns = m_view->columns();
    const int existing = static_cast<int>(cells.size());
    const int count = m_view->cellCount();
    const int insertionRow = ITouchedListView::gridRowOf(insertionPoint, columns);
    auto descNameOf = [&](int index) {
        return events->listViewCellDescName(list, ITouchedListView::gridRowOf(index, columns),
                                            ITouchedListView::subCellOf(index, columns));
    };

    for (int index = 0; index < insertionPoint; ++index) {
        QtTouchedListViewCell* cell = cells[static_cast<std::size_t>(index)];
        cell->setFlatIndex(index);
        cell->setDescName(descNameOf(index));
        cell->setZValue(index);
        cell->updatePosition();
        cell->updateContent();
    }

    int firstMoved = insertionPoint;
    if (count > existing) {
        for (int index = insertionPoint; index < insertionPoint + (count - existing); ++index) {
            QtTouchedListViewCell* cell = newCell(index);
            animate(cell, "opacity", 0.0, 1.0, fadeDuration)->start(QAbstractAnimation::DeleteWhenStopped);
            if (ITouchedListView::gridRowOf(index, columns) != insertionRow) {
                cell->updateContent();
                moveToRowTop(cell, ITouchedListView::gridRowOf(index, columns), false);
            }
        }
    } else if (count < existing) {
        const int removed = existing - count;
        for (int position = insertionPoint; position < insertionPoint + removed; ++position) {
            QtTouchedListViewCell* cell = cells[static_cast<std::size_t>(position)];
            cell->setKilled(true);
            QPropertyAnimation* fade = animate(cell, "opacity", 1.0, 0.0, fadeDuration);
            cell->setAnimating(true);
            if (cell->flatIndex() != insertionPoint) {
                fade->start(QAbstractAnimation::DeleteWhenStopped);
                moveToRowTop(cell, insertionRow, true);
            } else {
                connect(fade, &QPropertyAnimation::finished, cell, &QtTouchedListViewCell::kill);
                fade->start(QAbstractAnimation::DeleteWhenStopped);
            }
        }
        firstMoved = insertionPoint + removed;
    }

    for (int position = firstMoved; position < existing; ++position) {
        QtTouchedListViewCell* cell = cells[static_cast<std::size_t>(position)];
        const int index = position + (count - existing);
        cell->setFlatIndex(index);
        cell->setDescName(descNameOf(index));
        cell->setZValue(index);
        cell->updateContent();
        moveToRowTop(cell, ITouchedListView::gridRowOf(index, columns), false);
    }
}

void QtTouchedListObject::fullBind(std::vector<QtTouchedListViewCell*>& cells)
{
    ITouchedListView* list = m_view->list();
    ITouchedListViewEvents* events = m_view->events();
    const int columns = m_view->columns();
    const int count = m_view->cellCount();
    while (static_cast<int>(cells.size()) > count) {
        delete cells.back();
        cells.pop_back();
    }
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        QtTouchedListViewCell* cell = cells[static_cast<std::size_t>(index)];
        cell->setFlatIndex(index);
        cell->setDescName(events->listViewCellDescName(list, ITouchedListView::gridRowOf(index, columns),
                                                       ITouchedListView::subCellOf(index, columns)));
        cell->setZValue(index);
        cell->updatePosition();
        cell->updateContent();
    }
    for (int index = static_cast<int>(cells.size()); index < count; ++index)
        newCell(index)->updateContent();
}

} // namespace Vivor::scl
