#include "scl/quick/touchlist/QtQuickListViewModel.h"

#include "scl/quick/touchlist/QuickListGeometry.h"
#include "scl/touchlist/ITouchedListView.h"

namespace Vivor::scl {

QtQuickListViewModel::QtQuickListViewModel(ITouchedListView* list) : m_list(list) {}

int QtQuickListViewModel::cellsPerLine() const
{
    ITouchedListViewEvents* events = m_list->eventProcessor();
    return quicklist::cellsPerLine(events != nullptr ? events->listViewRowSubCellsCount(m_list) : 1);
}

int QtQuickListViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return quicklist::lineCount(m_cellCount, cellsPerLine());
}

int QtQuickListViewModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return cellsPerLine();
}

QVariant QtQuickListViewModel::data(const QModelIndex& /*index*/, int /*role*/) const
{
    return {};
}

} // namespace Vivor::scl
