#pragma once

// The grid's table widget: turns the player's sorting, selecting and
// clicking into calls of the grid's listener.

#include <QItemSelection>
#include <QTableView>

namespace Vivor::scl {

class CGrid;

class QtCustomTableView : public QTableView
{
    Q_OBJECT

public:
    QtCustomTableView(CGrid* grid, QWidget* parent);
    ~QtCustomTableView() override;

    // Connects the header's sort indicator, the selection and the clicks.
    void setModel(QAbstractItemModel* model) override;

    CGrid* grid() const { return m_grid; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void onSortIndicatorChanged(int section, Qt::SortOrder order);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onClicked(const QModelIndex& index);
    void onDoubleClicked(const QModelIndex& index);

private:
    CGrid* m_grid;
};

} // namespace Vivor::scl
