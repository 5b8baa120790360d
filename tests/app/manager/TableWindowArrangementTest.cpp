#include "app/manager/TableWindowArrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablewindowarrangementtest {
namespace {

using Vivor::cc::CArrangeRect;
using Vivor::cc::CCascadeSizes;
using Vivor::cc::CTilePlacement;
using Vivor::cc::CTileSizes;

// Cells of 300 by 200, no frames, the aspect of the cell.
CTileSizes plainSizes()
{
    CTileSizes sizes;
    sizes.cellWidth = 300;
    sizes.cellHeight = 200;
    sizes.aspect = 1.5;
    return sizes;
}

std::string describe(const std::vector<CTilePlacement>& placements)
{
    std::string text;
    for (const CTilePlacement& placement : placements) {
        const CArrangeRect& r = placement.rect;
        text += std::to_string(placement.screen) + ":" + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                std::to_string(r.width) + "x" + std::to_string(r.height) + ";";
    }
    return text;
}

std::string describe(const std::vector<CArrangeRect>& rects)
{
    std::string text;
    for (const CArrangeRect& r : rects)
        text += std::to_string(r.x) + "," + std::to_string(r.y) + ";";
    return text;
}

TEST(TableWindowArrangementTest, EightWindowsOnAThreeByThreeScreenPlaceSixThenTheGridGrowsByARow)
{
    const CArrangeRect screen{0, 0, 900, 600};
    const auto first = Vivor::cc::firstTileGrid(screen, 8, plainSizes());
    EXPECT_EQ(first.columns, 3);
    EXPECT_EQ(first.rows, 2);
    EXPECT_EQ(first.capacity, 6);
    EXPECT_EQ(first.placed, 6);
    // A fourth column leaves 225 pixels of width, a third row 300.
    EXPECT_TRUE(Vivor::cc::tileGrowsByRow(screen, first, plainSizes()));

    EXPECT_EQ(describe(Vivor::cc::tileWindowPlacements({screen}, 8, plainSizes())),
              "0:0,0 300x200;0:300,0 300x200;0:600,0 300x200;"
              "0:0,200 300x200;0:300,200 300x200;0:600,200 300x200;"
              "0:0,400 300x200;0:300,400 300x200;");
}

TEST(TableWindowArrangementTest, FirstGridsShrinkAroundTheWindows)
{
    struct Row
    {
        const char* name;
        CArrangeRect screen;
        int windows;
        int columns;
        int rows;
        int capacity;
        int placed;
    };
    const Row rows[] = {
        {"one window", {0, 0, 1024, 768}, 1, 1, 1, 1, 1},
        {"two windows", {0, 0, 900, 600}, 2, 2, 1, 2, 2},
        {"three windows keep a two by two grid", {0, 0, 900, 600}, 3, 2, 2, 4, 3},
        {"at most six at first", {0, 0, 1500, 1000}, 20, 3, 2, 6, 6},
        {"one column", {0, 0, 300, 1000}, 3, 1, 3, 3, 3},
        {"one row", {0, 0, 1500, 200}, 3, 3, 1, 3, 3},
        {"smaller than a cell", {0, 0, 100, 100}, 4, 1, 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto grid = Vivor::cc::firstTileGrid(row.screen, row.windows, plainSizes());
        EXPECT_EQ(grid.columns, row.columns);
        EXPECT_EQ(grid.rows, row.rows);
        EXPECT_EQ(grid.capacity, row.capacity);
        EXPECT_EQ(grid.placed, row.placed);
    }
}

TEST(TableWindowArrangementTest, AWindowAloneOnItsScreenIsCentredInTheAvailableArea)
{
    const CArrangeRect screen{10, 30, 1024, 738};
    // 1024 wide gives 683 high at the aspect 1.5.
    EXPECT_EQ(describe(Vivor::cc::tileWindowPlacements({screen}, 1, plainSizes())), "0:10,57 1024x683;");
}

TEST(TableWindowArrangementTest, TwoScreensFillTheFirstThenTheSecond)
{
    const std::vector<CArrangeRect> screens{{0, 0, 900, 600}, {900, 0, 900, 600}};
    EXPECT_EQ(describe(Vivor::cc::tileWindowPlacements(screens, 8, plainSizes())),
              "0:0,0 300x200;0:300,0 300x200;0:600,0 300x200;"
              "0:0,200 300x200;0:300,200 300x200;0:600,200 300x200;"
              "1:900,0 450x300;1:1350,0 450x300;");
}

TEST(TableWindowArrangementTest, AGrownScreenTakesWindowsBackFromTheLastScreen)
{
    // Six and six, two left: the first screen grows to three by three, takes
    // the two and one of the second screen's six.
    const std::vector<CArrangeRect> screens{{0, 0, 900, 600}, {900, 0, 900, 600}};
    const auto placements = Vivor::cc::tileWindowPlacements(screens, 14, plainSizes());
    ASSERT_EQ(placements.size(), 14u);
    int onFirst = 0;
    for (const CTilePlacement& placement : placements)
        onFirst += placement.screen == 0 ? 1 : 0;
    EXPECT_EQ(onFirst, 9);
    EXPECT_EQ(placements[8].rect, (CArrangeRect{600, 400, 300, 200}));
    EXPECT_EQ(placements[9].rect, (CArrangeRect{900, 0, 300, 200}));
}

TEST(TableWindowArrangementTest, WindowsThatWouldBeTooSmallKeepTheCellSizeAndOverlap)
{
    // One cell fits; the grid grows to two by two, whose cells are smaller
    // than the smallest window.
    EXPECT_EQ(describe(Vivor::cc::tileWindowPlacements({{0, 0, 500, 300}}, 3, plainSizes())),
              "0:0,0 300x200;0:200,0 300x200;0:0,100 300x200;");
}

TEST(TableWindowArrangementTest, FramesAreKeptOutOfTheAspect)
{
    CTileSizes sizes = plainSizes();
    sizes.cellWidth = 310;
    sizes.cellHeight = 230;
    sizes.frameWidth = 10;
    sizes.frameHeight = 30;
    // Two cells of 620 by 700: (620 - 10) / 1.5 + 30 = 437 high.
    EXPECT_EQ(describe(Vivor::cc::tileWindowPlacements({{0, 0, 1240, 700}}, 2, sizes)),
              "0:0,0 620x437;0:620,0 620x437;");
}

TEST(TableWindowArrangementTest, NothingIsPlacedWithoutScreensOrWindows)
{
    EXPECT_TRUE(Vivor::cc::tileWindowPlacements({}, 3, plainSizes()).empty());
    EXPECT_TRUE(Vivor::cc::tileWindowPlacements({{0, 0, 900, 600}}, 0, plainSizes()).empty());
}

TEST(TableWindowArrangementTest, CascadeStepsFortyAndStopsAtTheRightEdge)
{
    // Right edge 400: x moves while x + 40 <= 360; y wraps once a window
    // would reach below 300.
    EXPECT_EQ(describe(Vivor::cc::cascadeWindowRects({0, 0, 400, 300}, 12, 200, 150)),
              "0,0;40,40;80,80;120,120;160,0;200,40;240,80;280,120;320,0;360,40;360,40;360,40;");
    EXPECT_EQ(describe(Vivor::cc::cascadeWindowRects({100, 20, 1000, 800}, 3, 200, 150)), "100,20;140,60;180,100;");
}

TEST(TableWindowArrangementTest, CascadeSizeByTheRoomLeftUnderTheSteps)
{
    struct Row
    {
        const char* name;
        std::size_t windows;
        CCascadeSizes sizes;
        int width;
        int height;
    };
    const CCascadeSizes smallCurrent{800, 600, 400, 300, 0, 0, 0, 0};
    const CCascadeSizes largeCurrent{400, 300, 800, 600, 0, 0, 0, 0};
    const CCascadeSizes framed{400, 300, 800, 600, 4, 30, 10, 20};
    const Row rows[] = {
        {"the current size fits", 1, smallCurrent, 400, 300},
        {"below the design height the design size", 12, smallCurrent, 800, 600},
        {"the current size with room to spare", 3, largeCurrent, 800, 600},
        {"the height left, the design aspect", 4, largeCurrent, 773, 580},
        {"frames around the aspect", 4, framed, 721, 580},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CArrangeRect size = Vivor::cc::cascadeWindowSize({0, 0, 1000, 700}, row.windows, row.sizes);
        EXPECT_EQ(size.width, row.width);
        EXPECT_EQ(size.height, row.height);
    }
}

} // namespace
} // namespace tablewindowarrangementtest
