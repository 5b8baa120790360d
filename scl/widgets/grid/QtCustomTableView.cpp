#include "scl/widgets/grid/QtCustomTableView.h"

#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"
#include "scl/widgets/grid/QtTableDataModel.h"

#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>

namespace Vivor::scl {

QtCustomTableView::QtCustomTableView(CGrid* grid, QWidget* parent) : QTableView(parent), m_grid(grid) {}

QtCustomTableView::~QtCustomTableView()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (model == nullptr)
        return;
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &QtCustomTableView::onSortIndicatorChanged);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &QtCustomTableView::onSelectionChanged);
    connect(this, &QAbstractItemView::clicked, this, &QtCustomTableView::onClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &QtCustomTableView::onDoubleClicked);
}

void QtCustomTableView::onSortIndicatorChanged(int section, Qt::SortOrder order)
{
    if (section < 0 || section >= m_grid->columnCount())
        return;
    const CGridColumn& column = m_grid->column(section);
    if (column.title.empty()) {
        // A column without a title is not sorted by a click: the indicator
        // goes back to the sort column.
        const int current = m_grid->columnIndex(m_grid->sortColumnId());
        if (current >= 0)
            horizontalHeader()->setSortIndicator(current, m_grid->isSortAscending() ? Qt::AscendingOrder
                                                                                   : Qt::DescendingOrder);
        return;
    }
    m_grid->setSortColumnFromHeader(column.id, order == Qt::AscendingOrder);
    m_grid->clearSelection();
    if (QtTableDataModel* model = m_grid->model())
        model->sort(section, order);
}

void QtCustomTableView::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    const int newRow = selected.isEmpty() ? -1 : selected.first().top();
    const int oldRow = deselected.isEmpty() ? -1 : deselected.first().top();
    if (newRow != oldRow && m_grid->listener() != nullptr)
        m_grid->listener()->gridSelectionChanged(m_grid, newRow, oldRow);
}

void QtCustomTableView::onClicked(const QModelIndex& index)
{
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    const QRect cell = visualRect(index);
    const QPoint inCell = cell.contains(cursor) ? cursor - cell.topLeft() : QPoint(0, 0);
    if (m_grid->listener() != nullptr)
        m_grid->listener()->gridCellClicked(m_grid, index.row(), index.column(), CPoint(inCell.x(), inCell.y()));
}

void QtCustomTableView::onDoubleClicked(const QModelIndex& index)
{
    if (m_grid->listener() != nullptr)
        m_grid->listener()->gridCellDoubleClicked(m_grid, index.row(), index.column());
}

void QtCustomTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        update(index);
}

} // namespace Vivor::scl
