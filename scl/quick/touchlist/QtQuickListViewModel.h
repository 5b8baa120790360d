#pragma once

// The model of the QML touch list: one row per line of cells and no data.
// The delegates know only their line's index and pull everything else from
// the list wrapper, so a reload that keeps the number of cells needs no
// reset.

#include <QAbstractListModel>

namespace Vivor::scl {

class ITouchedListView;

class QtQuickListViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit QtQuickListViewModel(ITouchedListView* list);

    // Lines: the cells divided by the cells per line, rounded up; none
    // before the first reload.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The cells per line, asked anew each time.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // -1 until the first reload.
    int cellCount() const { return m_cellCount; }
    void setCellCount(int count) { m_cellCount = count; }
    int cellsPerLine() const;

    // The reset around a change of the cell count (and of the orientation).
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

private:
    ITouchedListView* m_list;
    int m_cellCount = -1;
};

} // namespace Vivor::scl
