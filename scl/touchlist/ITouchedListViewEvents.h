#pragma once

// What a touch list asks of its form and tells it. The list holds no rows of
// its own: it pulls the cell count, the columns, the description of each
// cell and each cell's data from here whenever it binds or paints a cell.
// Cells are numbered by a flat index; a cell sits in grid row
// index / columns at sub-cell index % columns. (-1, -1) means no selection.

#include "base/strings/StringUtf8.h"
#include "scl/geometry/Point.h"

namespace Vivor::scl {

class ITouchedListView;
class CTouchedListViewCellData;
class CTouchedListViewHeaderCellData;

class ITouchedListViewEvents
{
public:
    // The number of cells, not of grid rows.
    virtual int listViewRowsCount(ITouchedListView* list) = 0;
    // Cells per grid row.
    virtual int listViewRowSubCellsCount(ITouchedListView* /*list*/) { return 1; }
    // The empty name is the list's first description.
    virtual qal::base::CStringUtf8 listViewCellDescName(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/)
    {
        return {};
    }
    // Asked at every binding and every paint; answers from the form's data
    // as they are now and never reloads the list.
    virtual void listViewCellData(ITouchedListView* list, int row, int subCell, bool selected,
                                  CTouchedListViewCellData& data) = 0;
    virtual void listViewSelectionChanged(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/) {}
    // The point lies inside the cell.
    virtual void listViewCellClicked(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/,
                                     const CPoint& /*point*/)
    {
    }
    // True when the form handled the hold.
    virtual bool listViewCellTapAndHold(ITouchedListView* /*list*/, int /*row*/, int /*subCell*/,
                                        const CPoint& /*point*/)
    {
        return false;
    }
    virtual bool listViewHasHeader(ITouchedListView* /*list*/) { return false; }
    virtual qal::base::CStringUtf8 listViewHeaderCellDescName(ITouchedListView* /*list*/, int /*column*/)
    {
        return {};
    }
    virtual void listViewHeaderCellData(ITouchedListView* /*list*/, int /*column*/,
                                        CTouchedListViewHeaderCellData& /*data*/)
    {
    }
    virtual void listViewHeaderCellClicked(ITouchedListView* /*list*/, int /*column*/) {}
    virtual void listViewWillReload(ITouchedListView* /*list*/) {}
    virtual void listViewDidReload(ITouchedListView* /*list*/) {}
    virtual void listViewRefreshRequested(ITouchedListView* /*list*/) {}

    virtual ~ITouchedListViewEvents() = default;
};

} // namespace Vivor::scl
