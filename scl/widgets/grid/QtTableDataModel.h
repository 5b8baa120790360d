#pragma once

// The grid's rows as Qt sees them: the columns come from the grid, every
// count, text, colour, font and icon from the grid's listener.

#include <QAbstractTableModel>

namespace Vivor::scl {

class CGrid;

// The icons alignment of a cell.
constexpr int gridIconsAlignmentRole = Qt::UserRole;
// The icons of a cell: a list of [id, tool tip] lists.
constexpr int gridIconsRole = Qt::UserRole + 1;

class QtTableDataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit QtTableDataModel(CGrid* grid);
    ~QtTableDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts by the grid's stored column and order (the arguments are not
    // used), then resets.
    void sort(int column, Qt::SortOrder order) override;

    // Reads everything again; the selected row stays, clamped to the rows.
    void reset();
    // Repaints one row and keeps the selection.
    void refreshRow(int row);

    int pendingSelectedRow() const { return m_pendingSelectedRow; }
    void setPendingSelectedRow(int row) { m_pendingSelectedRow = row; }

private:
    CGrid* m_grid;
    bool m_initialWidthsApplied = false;
    int m_pendingSelectedRow = -1;
};

} // namespace Vivor::scl
