#include "app/manager/TableWindowArrangement.h"

#include <algorithm>
#include <cmath>

namespace Vivor::cc {

namespace {

constexpr std::int32_t kMostWindowsPerScreenAtFirst = 6;

std::int32_t roundToInt(double value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

// The window width a cell of that size allows when the window keeps the
// aspect: the full cell width, unless the height it calls for is more than
// the cell has.
std::int32_t usableWidth(std::int32_t cellWidth, std::int32_t cellHeight, const CTileSizes& sizes)
{
    const std::int32_t height = roundToInt((cellWidth - sizes.frameWidth) / sizes.aspect) + sizes.frameHeight;
    if (height > cellHeight)
        return roundToInt((cellHeight - sizes.frameHeight) * sizes.aspect) + sizes.frameWidth;
    return cellWidth;
}

struct CScreenState
{
    CArrangeRect area;
    CTileScreenGrid grid;
};

} // namespace

CTileScreenGrid firstTileGrid(const CArrangeRect& area, std::int32_t windowsLeft, const CTileSizes& sizes)
{
    CTileScreenGrid grid;
    grid.columns = std::max(1, area.width / std::max(1, sizes.cellWidth));
    grid.rows = std::max(1, area.height / std::max(1, sizes.cellHeight));
    grid.capacity = grid.columns * grid.rows;
    const std::int32_t k = std::min({windowsLeft, grid.capacity, kMostWindowsPerScreenAtFirst});
    grid.placed = k;

    // Shrink the grid around the k windows.
    enum class Step { OneColumn, OneRow };
    Step from = Step::OneColumn;
    while (k < grid.capacity) {
        if (from == Step::OneColumn && grid.columns == 1) {
            grid.rows = k;
            grid.capacity = k;
            break;
        }
        if (grid.rows == 1) {
            grid.columns = k;
            grid.capacity = k;
            break;
        }
        bool droppedRow = false;
        if ((grid.rows - 1) * grid.columns >= k) {
            --grid.rows;
            droppedRow = true;
        }
        grid.capacity = grid.rows * grid.columns;
        if (grid.rows * (grid.columns - 1) >= k) {
            --grid.columns;
            grid.capacity = grid.rows * grid.columns;
            if (grid.capacity <= k)
                break;
            from = Step::OneColumn;
            continue;
        }
        if (droppedRow && grid.capacity > k) {
            from = Step::OneRow;
            continue;
        }
        break;
    }
    return grid;
}

bool tileGrowsByRow(const CArrangeRect& area, const CTileScreenGrid& grid, const CTileSizes& sizes)
{
    const std::int32_t withColumn =
        usableWidth(area.width / (grid.columns + 1), area.height / grid.rows, sizes);
    const std::int32_t withRow = usableWidth(area.width / grid.columns, area.height / (grid.rows + 1), sizes);
    return withColumn < withRow;
}

std::vector<CTilePlacement> tileWindowPlacements(const std::vector<CArrangeRect>& areas, std::size_t count,
                                                 const CTileSizes& sizes)
{
    std::vector<CTilePlacement> placements;
    if (areas.empty() || count == 0 || sizes.aspect <= 0.0)
        return placements;

    std::vector<CScreenState> screens;
    auto left = static_cast<std::int32_t>(count);
    for (const CArrangeRect& area : areas) {
        if (left == 0)
            break;
        CScreenState screen{area, firstTileGrid(area, left, sizes)};
        left -= screen.grid.placed;
        screens.push_back(screen);
    }
    // Fill all screens to their bounds: a screen grows, takes what is left
    // and, with room to spare, takes windows back from the screens after it.
    while (left > 0) {
        for (std::size_t i = 0; i < screens.size() && left > 0; ++i) {
            CTileScreenGrid& grid = screens[i].grid;
            if (grid.placed >= grid.capacity) {
                if (tileGrowsByRow(screens[i].area, grid, sizes))
                    ++grid.rows;
                else
                    ++grid.columns;
                grid.capacity = grid.rows * grid.columns;
            }
            const std::int32_t taken = std::min(left, grid.capacity - grid.placed);
            grid.placed += taken;
            left -= taken;
            for (std::size_t j = screens.size(); j-- > i + 1 && grid.placed < grid.capacity;) {
                CTileScreenGrid& later = screens[j].grid;
                const std::int32_t moved = std::min(later.placed, grid.capacity - grid.placed);
                later.placed -= moved;
                grid.placed += moved;
            }
        }
    }

    for (std::size_t s = 0; s < screens.size(); ++s) {
        const CArrangeRect& area = screens[s].area;
        const CTileScreenGrid& grid = screens[s].grid;
        if (grid.placed == 0)
            break;
        const std::int32_t cellWidth = area.width / grid.columns;
        const std::int32_t cellHeight = area.height / grid.rows;
        std::int32_t width = cellWidth;
        std::int32_t height = roundToInt((cellWidth - sizes.frameWidth) / sizes.aspect) + sizes.frameHeight;
        if (height > cellHeight) {
            height = cellHeight;
            width = roundToInt((cellHeight - sizes.frameHeight) * sizes.aspect) + sizes.frameWidth;
        }
        std::int32_t stepX = width;
        std::int32_t stepY = height;
        if (width < sizes.cellWidth || height < sizes.cellHeight) {
            // Too small: the smallest size, overlapping.
            width = sizes.cellWidth;
            height = sizes.cellHeight;
            stepX = grid.columns == 1 ? width
                                      : std::min(width, (area.width - width) / (grid.columns - 1));
            stepY = grid.rows == 1 ? height : std::min(height, (area.height - height) / (grid.rows - 1));
        }
        std::int32_t placedHere = 0;
        for (std::int32_t row = 0; row < grid.rows && placedHere < grid.placed; ++row) {
            for (std::int32_t column = 0; column < grid.columns && placedHere < grid.placed; ++column) {
                CTilePlacement placement;
                placement.screen = s;
                placement.rect = {area.x + column * stepX, area.y + row * stepY, width, height};
                if (grid.placed == 1) {
                    placement.rect.x = area.x + (area.width - width) / 2;
                    placement.rect.y = area.y + (area.height - height) / 2;
                }
                placements.push_back(placement);
                ++placedHere;
            }
        }
    }
    return placements;
}

CArrangeRect cascadeWindowSize(const CArrangeRect& area, std::size_t count, const CCascadeSizes& sizes)
{
    const auto further = static_cast<std::int32_t>(count > 0 ? count - 1 : 0);
    const std::int32_t room = area.height - further * kCascadeStep;
    CArrangeRect size;
    if (room < sizes.designHeight + sizes.frameHeight) {
        size.width = sizes.designWidth + sizes.frameWidth;
        size.height = sizes.designHeight + sizes.frameHeight;
    } else if (sizes.currentHeight + sizes.frameHeight < room) {
        size.width = sizes.currentWidth + sizes.frameWidth;
        size.height = sizes.currentHeight + sizes.frameHeight;
    } else {
        size.height = room;
        size.width = sizes.designHeight > 0
                         ? roundToInt(static_cast<double>(room - sizes.frameHeight - sizes.formFrameHeight) *
                                      sizes.designWidth / sizes.designHeight) +
                               sizes.formFrameWidth + sizes.frameWidth
                         : sizes.designWidth + sizes.frameWidth;
    }
    return size;
}

std::vector<CArrangeRect> cascadeWindowRects(const CArrangeRect& area, std::size_t count, std::int32_t width,
                                             std::int32_t height)
{
    std::vector<CArrangeRect> rects;
    std::int32_t x = area.x;
    std::int32_t y = area.y;
    const std::int32_t right = area.x + area.width;
    const std::int32_t bottom = area.y + area.height;
    for (std::size_t i = 0; i < count; ++i) {
        rects.push_back({x, y, width, height});
        if (right - kCascadeStep >= x + kCascadeStep) {
            x += kCascadeStep;
            y += kCascadeStep;
            if (y + height > bottom)
                y = area.y;
        }
    }
    return rects;
}

} // namespace Vivor::cc
