#pragma once

// What a table grid knows of its columns and icons, and the listener that
// owns its rows: every count, text, colour, font, icon and tool tip of a row
// is asked from the listener, which also sorts its rows when asked.

#include "base/strings/StringUtf8.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Point.h"
#include "scl/images/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor::scl {

class CGrid;

struct CGridColumn
{
    qal::base::CStringUtf8 title;
    qal::base::CStringUtf8 id;
    // The design width; the section may be resized later.
    int width = 0;
    // 0 left, 1 centre, 2 right; cells are always centred vertically.
    int alignment = 0;
    int iconsAlignment = 0;
    std::uint32_t textColor = 0;
    bool bold = false;
};

struct CGridIcon
{
    qal::base::CStringUtf8 id;
    std::shared_ptr<CImage> image;
    qal::base::CStringUtf8 toolTip;
};

class IGridEvents
{
public:
    virtual int gridRowsCount(CGrid* grid) = 0;
    virtual qal::base::CStringUtf8 gridCellText(CGrid* grid, int row, const qal::base::CStringUtf8& columnId) = 0;
    virtual std::uint32_t gridCellTextColor(CGrid* grid, int row, int column, std::uint32_t columnColor);
    // Alpha 0 means no background of its own.
    virtual std::uint32_t gridCellBackgroundColor(CGrid* grid, int row, int column, std::uint32_t color);
    virtual CFont gridCellFont(CGrid* grid, int row, int column, const CFont& font);
    virtual bool gridIsSortable(CGrid* grid);
    virtual void gridSortRequested(CGrid* grid, const qal::base::CStringUtf8& columnId, bool ascending);
    // -1 for no row.
    virtual void gridSelectionChanged(CGrid* grid, int newRow, int oldRow);
    virtual void gridCellClicked(CGrid* grid, int row, int column, const CPoint& pointInCell);
    virtual void gridCellDoubleClicked(CGrid* grid, int row, int column);
    // Only the ids and tool tips of the answer are read.
    virtual std::vector<CGridIcon> gridCellIcons(CGrid* grid, int row, const qal::base::CStringUtf8& columnId);
    virtual void gridPrepareCellIcon(CGrid* grid, int row, const qal::base::CStringUtf8& columnId, CGridIcon& icon);
    virtual void gridWillReload(CGrid* grid);
    virtual void gridDidReload(CGrid* grid);
    virtual bool gridHasRowHeights(CGrid* grid);
    // A negative height keeps the default one.
    virtual int gridRowHeight(CGrid* grid, int row, int defaultHeight);
    // The column's title.
    virtual qal::base::CStringUtf8 gridHeaderToolTip(CGrid* grid, const qal::base::CStringUtf8& columnId);
    // The cell's text.
    virtual qal::base::CStringUtf8 gridCellToolTip(CGrid* grid, int row, const qal::base::CStringUtf8& columnId);
    // True repaints the cell under the mouse while no button is down.
    virtual bool gridWantsMouseTracking(CGrid* grid);

protected:
    ~IGridEvents() = default;
};

} // namespace Vivor::scl
