#pragma once

// The arithmetic of arranging table windows: the tiled grid over the
// screens and the cascade on one screen. Pure functions over rectangles;
// the application manager applies the results to the windows.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor::cc {

struct CArrangeRect
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const CArrangeRect& a, const CArrangeRect& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// The sizes a tiling takes from the first window.
struct CTileSizes
{
    // The smallest cell a window fits: reference size plus the window frame.
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    // The window frame plus the form frame.
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    // Width over height of the minimum client size.
    double aspect = 1.0;
};

// The grid one screen holds.
struct CTileScreenGrid
{
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    std::int32_t capacity = 1;
    std::int32_t placed = 0;
};

// A window's place in a tiling: the screen (index into the areas given) and
// its rectangle there.
struct CTilePlacement
{
    std::size_t screen = 0;
    CArrangeRect rect;
};

// The first grid of a screen for the windows still to place (at most six
// windows, the grid shrunk around them).
CTileScreenGrid firstTileGrid(const CArrangeRect& area, std::int32_t windowsLeft, const CTileSizes& sizes);

// Whether a full screen grows by a row (true) or by a column (false): the
// one that leaves the windows wider.
bool tileGrowsByRow(const CArrangeRect& area, const CTileScreenGrid& grid, const CTileSizes& sizes);

// The places of count windows tiled over the screens' available areas, in
// window order; empty with no screen or no window.
std::vector<CTilePlacement> tileWindowPlacements(const std::vector<CArrangeRect>& areas, std::size_t count,
                                                 const CTileSizes& sizes);

// The size of every cascaded window: the work area's height less a step of
// 40 per further window decides between the design size, the current size
// and a size that fits that height with the design aspect.
struct CCascadeSizes
{
    std::int32_t designWidth = 0;
    std::int32_t designHeight = 0;
    std::int32_t currentWidth = 0;
    std::int32_t currentHeight = 0;
    // The window frame.
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    // The form frame.
    std::int32_t formFrameWidth = 0;
    std::int32_t formFrameHeight = 0;
};

constexpr std::int32_t kCascadeStep = 40;

CArrangeRect cascadeWindowSize(const CArrangeRect& area, std::size_t count, const CCascadeSizes& sizes);

// The rectangles of count windows of the size given cascaded from the work
// area's top-left corner.
std::vector<CArrangeRect> cascadeWindowRects(const CArrangeRect& area, std::size_t count, std::int32_t width,
                                             std::int32_t height);

} // namespace Vivor::cc
