#include "scl/widgets/grid/QtTableDataModel.h"

#include "config/common/QtText.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/widgets/grid/QtCustomHeaderView.h"
#include "scl/widgets/grid/QtCustomTableView.h"

#include <QBrush>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QSize>

namespace Vivor::scl {

namespace {

Qt::Alignment cellAlignment(int alignment)
{
    return toQtHorizontalAlignment(alignment) | Qt::AlignVCenter;
}

} // namespace

QtTableDataModel::QtTableDataModel(CGrid* grid) : m_grid(grid) {}

QtTableDataModel::~QtTableDataModel() = default;

int QtTableDataModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_grid->listener() == nullptr)
        return 0;
    return m_grid->listener()->gridRowsCount(m_grid);
}

int QtTableDataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid->columnCount();
}

QVariant QtTableDataModel::data(const QModelIndex& index, int role) const
{
    IGridEvents* listener = m_grid->listener();
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || listener == nullptr
        || index.column() >= m_grid->columnCount() || index.row() >= listener->gridRowsCount(m_grid))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const CGridColumn& described = m_grid->column(column);

    switch (role) {
    case Qt::DisplayRole:
        return toQString(listener->gridCellText(m_grid, row, described.id)).replace(QLatin1Char('\n'), QLatin1Char(' '));
    case Qt::ToolTipRole:
        if (!m_grid->isToolTipsEnabled())
            return QString();
        return toQString(listener->gridCellToolTip(m_grid, row, described.id)).trimmed();
    case Qt::FontRole: {
        CFont cellFont = m_grid->font();
        cellFont.setBold(described.bold);
        const CFont chosen = listener->gridCellFont(m_grid, row, column, cellFont);
        return *chosen.qFont();
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(cellAlignment(described.alignment));
    case Qt::BackgroundRole: {
        const std::uint32_t color = listener->gridCellBackgroundColor(m_grid, row, column, 0);
        if (color < 0x1000000u)
            return QVariant();
        return QBrush(colorFromValue(color));
    }
    case Qt::ForegroundRole:
        return QBrush(colorFromValue(listener->gridCellTextColor(m_grid, row, column, described.textColor)));
    case gridIconsAlignmentRole:
        return described.iconsAlignment;
    case gridIconsRole: {
        QVariantList icons;
        for (const CGridIcon& icon : listener->gridCellIcons(m_grid, row, described.id))
            icons.append(QVariant(QVariantList{toQString(icon.id), toQString(icon.toolTip)}));
        return icons;
    }
    default:
        return QVariant();
    }
}

QVariant QtTableDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_grid->columnCount())
        return QVariant();
    const CGridColumn& described = m_grid->column(section);
    switch (role) {
    case Qt::DisplayRole:
        return toQString(described.title);
    case Qt::ToolTipRole:
        if (m_grid->listener() == nullptr)
            return toQString(described.title).trimmed();
        return toQString(m_grid->listener()->gridHeaderToolTip(m_grid, described.id)).trimmed();
    case Qt::TextAlignmentRole:
        return static_cast<int>(cellAlignment(described.alignment));
    case Qt::ForegroundRole:
        return QBrush(colorFromValue(m_grid->headerFont().color()));
    case Qt::SizeHintRole:
        return QSize(described.width, 2 * m_grid->headerFont().qFont()->pixelSize());
    default:
        return QVariant();
    }
}

void QtTableDataModel::sort(int /*column*/, Qt::SortOrder /*order*/)
{
    if (IGridEvents* listener = m_grid->listener())
        listener->gridSortRequested(m_grid, m_grid->sortColumnId(), m_grid->isSortAscending());
    reset();
}

void QtTableDataModel::reset()
{
    IGridEvents* listener = m_grid->listener();
    if (listener != nullptr)
        listener->gridWillReload(m_grid);

    int row = m_grid->selectedRow();
    if (m_pendingSelectedRow >= 0) {
        row = m_pendingSelectedRow;
        m_pendingSelectedRow = -1;
    }

    beginResetModel();
    endResetModel();

    QtCustomTableView* view = m_grid->tableView();
    if (!m_initialWidthsApplied && m_grid->header() != nullptr) {
        m_initialWidthsApplied = true;
        for (int i = 0; i < m_grid->columnCount(); ++i)
            m_grid->setColumnWidth(i, m_grid->designColumnWidth(i));
    }

    const int rows = rowCount();
    if (listener != nullptr && view != nullptr && listener->gridHasRowHeights(m_grid)) {
        QHeaderView* heights = view->verticalHeader();
        for (int i = 0; i < rows; ++i) {
            const int height = listener->gridRowHeight(m_grid, i, heights->defaultSectionSize());
            if (height >= 0)
                heights->resizeSection(i, height);
        }
    }

    if (row >= rows)
        row = rows - 1;
    if (row >= 0)
        m_grid->selectRow(row);
    if (listener != nullptr) {
        listener->gridSelectionChanged(m_grid, row, -1);
        listener->gridDidReload(m_grid);
    }
}

void QtTableDataModel::refreshRow(int row)
{
    IGridEvents* listener = m_grid->listener();
    QtCustomTableView* view = m_grid->tableView();
    if (listener != nullptr)
        listener->gridWillReload(m_grid);
    if (view != nullptr) {
        const int selected = m_grid->selectedRow();
        const QSignalBlocker blocker(view->selectionModel());
        beginInsertRows(QModelIndex(), row, row);
        endInsertRows();
        beginRemoveRows(QModelIndex(), row, row);
        endRemoveRows();
        if (listener != nullptr && listener->gridHasRowHeights(m_grid)) {
            QHeaderView* heights = view->verticalHeader();
            const int height = listener->gridRowHeight(m_grid, row, heights->defaultSectionSize());
            if (height >= 0)
                heights->resizeSection(row, height);
        }
        if (selected >= 0)
            view->selectRow(selected);
    }
    if (listener != nullptr)
        listener->gridDidReload(m_grid);
}

} // namespace Vivor::scl
