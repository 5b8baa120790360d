#include "scl/widgets/grid/GridEvents.h"

#include "scl/widgets/grid/Grid.h"

using qal::base::CStringUtf8;

namespace Vivor::scl {

std::uint32_t IGridEvents::gridCellTextColor(CGrid* /*grid*/, int /*row*/, int /*column*/, std::uint32_t columnColor)
{
    return columnColor;
}

std::uint32_t IGridEvents::gridCellBackgroundColor(CGrid* /*grid*/, int /*row*/, int /*column*/, std::uint32_t color)
{
    return color;
}

CFont IGridEvents::gridCellFont(CGrid* /*grid*/, int /*row*/, int /*column*/, const CFont& font)
{
    return font;
}

bool IGridEvents::gridIsSortable(CGrid* /*grid*/)
{
    return false;
}

void IGridEvents::gridSortRequested(CGrid* /*grid*/, const CStringUtf8& /*columnId*/, bool /*ascending*/) {}

void IGridEvents::gridSelectionChanged(CGrid* /*grid*/, int /*newRow*/, int /*oldRow*/) {}

void IGridEvents::gridCellClicked(CGrid* /*grid*/, int /*row*/, int /*column*/, const CPoint& /*pointInCell*/) {}

void IGridEvents::gridCellDoubleClicked(CGrid* /*grid*/, int /*row*/, int /*column*/) {}

std::vector<CGridIcon> IGridEvents::gridCellIcons(CGrid* /*grid*/, int /*row*/, const CStringUtf8& /*columnId*/)
{
    return {};
}

void IGridEvents::gridPrepareCellIcon(CGrid* /*grid*/, int /*row*/, const CStringUtf8& /*columnId*/,
                                      CGridIcon& /*icon*/)
{
}

void IGridEvents::gridWillReload(CGrid* /*grid*/) {}

void IGridEvents::gridDidReload(CGrid* /*grid*/) {}

bool IGridEvents::gridHasRowHeights(CGrid* /*grid*/)
{
    return false;
}

int IGridEvents::gridRowHeight(CGrid* /*grid*/, int /*row*/, int /*defaultHeight*/)
{
    return -1;
}

CStringUtf8 IGridEvents::gridHeaderToolTip(CGrid* grid, const CStringUtf8& columnId)
{
    return grid->columnTitle(columnId);
}

CStringUtf8 IGridEvents::gridCellToolTip(CGrid* grid, int row, const CStringUtf8& columnId)
{
    return gridCellText(grid, row, columnId);
}

bool IGridEvents::gridWantsMouseTracking(CGrid* /*grid*/)
{
    return false;
}

} // namespace Vivor::scl
