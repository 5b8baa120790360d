#include "gui/dialogs/DialogSizeRules.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <optional>
#include <vector>

namespace sizerulestest {
namespace {

using namespace Vivor::gui::sizerules;
using Vivor::scl::CPosition;
using Vivor::scl::CSize;

std::string text(const CSize& size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string text(const CPosition& p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + " " + text(p.size()) + ")";
}

TEST(SizeRulesTest, ScaledSidesRoundHalfAwayFromZero)
{
    EXPECT_EQ(scaledSize(CSize(2025, 3), 0.25), CSize(506, 1));
    EXPECT_EQ(scaledSize(CSize(5, -5), 0.5), CSize(3, -3));
    EXPECT_EQ(scaledSize(CSize(-1, 7), 0.4), CSize(0, 3));
}

TEST(SizeRulesTest, AspectKeysFollowTheClassesAndFallBackToFourByThree)
{
    const char* const keys[] = {"4x3", "13x6", "185x9", "2x1", "16x9", "17x10", "5x3", "16x10", "3x2", "4x3", "4x3"};
    for (int mode = 0; mode <= 10; ++mode)
        EXPECT_STREQ(aspectKey(mode), keys[mode]) << mode;
    EXPECT_STREQ(aspectKey(-1), "4x3");
}

TEST(SizeRulesTest, TheFrameAllowanceOfFramedAndBorderlessWindows)
{
    struct Row
    {
        CSize measured;
        bool borderless;
        CSize frame;
    };
    const Row rows[] = {
        {CSize(-1, -1), false, CSize(8, 22)}, // no window
        {CSize(0, 0), false, CSize(8, 22)},   // a window the system has not framed yet
        {CSize(0, 30), false, CSize(8, 30)},  {CSize(12, 40), false, CSize(12, 40)},
        {CSize(0, 0), true, CSize(0, 0)},     // borderless and reporting no frame: no allowance
        {CSize(-1, -1), true, CSize(0, 0)},   {CSize(3, 5), true, CSize(3, 5)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(windowFrame(row.measured, row.borderless), row.frame)
            << text(row.measured) << (row.borderless ? " borderless" : " framed");
}

TEST(SizeRulesTest, ATemplateTurnsTheScreenToItsOrientation)
{
    struct Row
    {
        CSize screen;
        const char* orientation;
        CSize oriented;
    };
    const Row rows[] = {
        {CSize(1600, 900), "portrait", CSize(506, 900)}, // 900 * 900 / 1600 = 506.25
        {CSize(900, 1600), "landscape", CSize(900, 506)},
        {CSize(1600, 900), "landscape", CSize(1600, 900)},
        {CSize(900, 1600), "portrait", CSize(900, 1600)},
        {CSize(1000, 1000), "portrait", CSize(1000, 1000)},
        {CSize(1000, 1000), "landscape", CSize(1000, 1000)},
        {CSize(1600, 900), "", CSize(1600, 900)},
        {CSize(1600, 900), "upright", CSize(1600, 900)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(orientedScreen(row.screen, row.orientation), row.oriented)
            << text(row.screen) << " " << row.orientation;
}

TEST(SizeRulesTest, ATemplateFillsTheAreaItsAspectAndShareAllow)
{
    struct Row
    {
        const char* name;
        CSizeTemplate sizeTemplate;
        CTemplateScreen where;
        CSize area;
    };
    const double wide = 16.0 / 9.0;
    const double classic = 4.0 / 3.0;
    const Row rows[] = {
        {"portrait on a wide screen", {"portrait", {}, false, {}}, {CSize(1600, 900), CSize(), wide, {}},
         CSize(506, 900)},
        {"height taken from the width", {"", {}, false, {}}, {CSize(1600, 1000), CSize(), wide, {}}, CSize(1600, 900)},
        {"height too large: width from the height", {"", {}, false, {}}, {CSize(1600, 900), CSize(), classic, {}},
         CSize(1200, 900)},
        {"portrait: height from the width when the width would not fit", {"", {}, false, {}},
         {CSize(600, 1000), CSize(), 1.5, {}}, CSize(600, 900)},
        {"frame taken off first", {"", {}, false, {}}, {CSize(1608, 922), CSize(8, 22), wide, {}}, CSize(1600, 900)},
        {"share of the screen", {"", {}, false, 0.5}, {CSize(1600, 900), CSize(), wide, {}}, CSize(800, 450)},
        {"no class: fitted to the reference's shape", {"", {}, false, {}},
         {CSize(1000, 800), CSize(8, 22), 0.0, CSize(1920, 1080)}, CSize(992, 558)},
        {"no class: narrower reference trims the width", {"", {}, false, {}},
         {CSize(1000, 800), CSize(), 0.0, CSize(1024, 1024)}, CSize(800, 800)},
        {"no class: same reference changes nothing", {"", {}, false, {}},
         {CSize(1000, 800), CSize(), 0.0, CSize(1000, 800)}, CSize(1000, 800)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(templateArea(row.sizeTemplate, row.where), row.area) << row.name;
}

TEST(SizeRulesTest, ATemplateScalesTheDesignAndItsMinimum)
{
    struct Row
    {
        const char* name;
        CSizeTemplate sizeTemplate;
        CSize screen;
        CSize design;
        CSize minSize;
        bool hasMinSizeElement;
        CSize size;
        CSize newMinSize;
    };
    const Row rows[] = {
        // Twice as wide as high: 2.5 across, 5/3 down; proportions keep the smaller.
        {"proportional on a 2:1 screen", {"", CSize(800, 600), true, {}}, CSize(2000, 1000), CSize(800, 600),
         CSize(400, 300), false, CSize(1333, 1000), CSize(400, 300)},
        {"free on a 2:1 screen: the minimum follows the screen's shape", {"", CSize(800, 600), false, {}},
         CSize(2000, 1000), CSize(800, 600), CSize(400, 300), false, CSize(2000, 1000), CSize(400, 200)},
        {"free, taller than the frame: the minimum width follows", {"", CSize(1000, 500), false, {}},
         CSize(800, 1000), CSize(1000, 500), CSize(300, 200), false, CSize(800, 1000), CSize(160, 200)},
        {"no design frame: the design as it is", {"", CSize(), false, {}}, CSize(2000, 1000), CSize(640, 480),
         CSize(320, 240), false, CSize(640, 480), CSize(320, 240)},
        {"stated minimum wins over a smaller size", {"", CSize(1000, 1000), true, {}}, CSize(1000, 500),
         CSize(1000, 1000), CSize(600, 600), true, CSize(600, 600), CSize(600, 600)},
        {"computed minimum gives way to a smaller size", {"", CSize(1000, 1000), true, {}}, CSize(1000, 500),
         CSize(1000, 1000), CSize(600, 600), false, CSize(500, 500), CSize(500, 500)},
    };
    for (const Row& row : rows) {
        // The screen is its own reference: only the design frame scales.
        CTemplateScreen where;
        where.screen = row.screen;
        where.reference = row.screen;
        const CTemplateSize result =
            templateSize(row.sizeTemplate, where, row.design, row.minSize, row.hasMinSizeElement);
        EXPECT_EQ(result.size, row.size) << row.name << ": " << text(result.size);
        EXPECT_EQ(result.minSize, row.newMinSize) << row.name << ": " << text(result.minSize);
    }
}

TEST(SizeRulesTest, APortraitTemplateOnALandscapeScreenScalesFromItsTurnedArea)
{
    CTemplateScreen where;
    where.screen = CSize(1600, 900);
    where.aspectRatio = 16.0 / 9.0;
    const CTemplateSize result =
        templateSize({"portrait", CSize(253, 450), false, {}}, where, CSize(253, 450), CSize(200, 300), false);
    EXPECT_EQ(result.size, CSize(506, 900)) << text(result.size);
    EXPECT_EQ(result.minSize, CSize(200, 300));
}

TEST(SizeRulesTest, TheFirstCandidateThatFitsElseTheLast)
{
    const std::vector<CSize> candidates = {CSize(1200, 800), CSize(800, 600)};
    EXPECT_EQ(chooseDefaultSize(candidates, CSize(1920, 1080)), 0);
    EXPECT_EQ(chooseDefaultSize(candidates, CSize(1200, 800)), 0);
    EXPECT_EQ(chooseDefaultSize(candidates, CSize(1024, 768)), 1);
    EXPECT_EQ(chooseDefaultSize(candidates, CSize(640, 480)), 1);
    EXPECT_EQ(chooseDefaultSize({}, CSize(640, 480)), -1);
}

TEST(SizeRulesTest, InitialSizesFitWithTheFrameAndSkipIncompleteOnes)
{
    using Sizes = std::vector<std::optional<CSize>>;
    const Sizes sizes = {CSize(1000, 700), std::nullopt, CSize(800, 600)};
    const CSize frame(8, 22);
    EXPECT_EQ(chooseInitialSize(sizes, frame, CSize(1008, 722)), 0);
    EXPECT_EQ(chooseInitialSize(sizes, frame, CSize(1007, 722)), 2);
    EXPECT_EQ(chooseInitialSize(sizes, frame, CSize(1008, 721)), 2);
    EXPECT_EQ(chooseInitialSize(sizes, frame, CSize(300, 300)), 2) << "none fits: the last";
    EXPECT_EQ(chooseInitialSize(Sizes{CSize(1000, 700), std::nullopt}, frame, CSize(300, 300)), -1)
        << "none fits and the last is incomplete";
    EXPECT_EQ(chooseInitialSize(Sizes{}, frame, CSize(300, 300)), -1);
}

TEST(SizeRulesTest, DraggingTheFrameKeepsTheDesignAspect)
{
    struct Row
    {
        const char* name;
        CPosition proposed;
        int edges;
        CSize frame;
        CSize windowMin;
        CPosition result;
    };
    const CSize noFrame;
    const CSize noMin;
    const Row rows[] = {
        {"right edge: the top stays", CPosition(100, 50, 1200, 500), reRight, noFrame, noMin,
         CPosition(100, 50, 1200, 600)},
        {"left edge: the bottom stays", CPosition(-100, 50, 1200, 500), reLeft, noFrame, noMin,
         CPosition(-100, -50, 1200, 600)},
        {"top edge: the right side stays", CPosition(100, 0, 1000, 550), reTop, noFrame, noMin,
         CPosition(0, 0, 1100, 550)},
        {"bottom edge: the left side stays", CPosition(100, 50, 1000, 600), reBottom, noFrame, noMin,
         CPosition(100, 50, 1200, 600)},
        {"bottom-right, wider: the height follows", CPosition(100, 50, 1300, 600), reRight | reBottom, noFrame, noMin,
         CPosition(100, 50, 1300, 650)},
        {"top-left, wider: the bottom-right corner stays", CPosition(0, 0, 1100, 700), reLeft | reTop, noFrame, noMin,
         CPosition(0, 150, 1100, 550)},
        {"top-right, taller: the bottom-left corner stays", CPosition(100, 0, 600, 700), reRight | reTop, noFrame,
         noMin, CPosition(100, 0, 1400, 700)},
        {"bottom-left, taller: the top-right corner stays", CPosition(500, 50, 600, 700), reLeft | reBottom, noFrame,
         noMin, CPosition(-300, 50, 1400, 700)},
        {"frame and minimum are not scaled", CPosition(0, 0, 808, 300), reRight, CSize(8, 22), CSize(400, 200),
         CPosition(0, 0, 808, 422)},
        {"below the minimum on the left: the right edge stays", CPosition(900, 50, 100, 500), reLeft, noFrame,
         CSize(400, 200), CPosition(600, 350, 400, 200)},
        {"below the minimum on the right: the left edge stays", CPosition(0, 0, 100, 500), reRight, noFrame,
         CSize(400, 200), CPosition(0, 0, 400, 200)},
        {"below the minimum at the top: the bottom and right stay", CPosition(0, 400, 300, 100), reTop, noFrame,
         CSize(400, 200), CPosition(-100, 300, 400, 200)},
        {"left and right at once: unchanged", CPosition(1, 2, 300, 400), reLeft | reRight, noFrame, noMin,
         CPosition(1, 2, 300, 400)},
        {"no edge: unchanged", CPosition(1, 2, 300, 400), 0, noFrame, noMin, CPosition(1, 2, 300, 400)},
    };
    for (const Row& row : rows) {
        const CPosition result = keepDesignAspect(row.proposed, row.edges, row.frame, CSize(1000, 500), row.windowMin);
        EXPECT_EQ(text(result), text(row.result)) << row.name;
    }
}

TEST(SizeRulesTest, ChildPanelsFollowTheirAnchors)
{
    struct Row
    {
        std::int32_t anchors;
        CPosition moved;
    };
    // Content grows from 400x300 to 500x360.
    const Row rows[] = {
        {0, CPosition(10, 20, 50, 40)},       {1 | 4, CPosition(10, 20, 50, 40)},
        {2, CPosition(110, 20, 50, 40)},      {3, CPosition(60, 20, 50, 40)},
        {8, CPosition(10, 80, 50, 40)},       {12, CPosition(10, 50, 50, 40)},
        {2 | 8, CPosition(110, 80, 50, 40)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(text(anchoredPosition(CPosition(10, 20, 50, 40), row.anchors, CSize(400, 300), CSize(500, 360))),
                  text(row.moved))
            << row.anchors;
    EXPECT_EQ(text(anchoredPosition(CPosition(110, 80, 50, 40), 2 | 8, CSize(500, 360), CSize(400, 300))),
              text(CPosition(10, 20, 50, 40)))
        << "shrinking moves back";
}

TEST(SizeRulesTest, TheCollapsedBackgroundDropsTheBlockAndKeepsTheFullPicture)
{
    // Every row of the picture has its own colour.
    QImage full(4, 10, QImage::Format_ARGB32);
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            full.setPixelColor(x, y, QColor(20 * y, 255 - 20 * y, x * 10));

    const int anchorLine = 6;
    const int offset = 3;
    const QImage picture = collapsedBackground(full, anchorLine, offset).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(4, 20));
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(picture.pixel(x, y), full.pixel(x, y)) << "above the block, row " << y;
        for (int y = 3; y < 7; ++y)
            EXPECT_EQ(picture.pixel(x, y), full.pixel(x, y + offset)) << "below the block, row " << y;
        for (int y = 7; y < 10; ++y)
            EXPECT_EQ(qAlpha(picture.pixel(x, y)), 0) << "left over, row " << y;
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(picture.pixel(x, 10 + y), full.pixel(x, y)) << "full picture, row " << y;
    }
}

TEST(SizeRulesTest, AnAnchorLineOutsideThePictureIsClamped)
{
    QImage full(2, 4, QImage::Format_ARGB32);
    full.fill(QColor(10, 20, 30));
    // An anchor below the picture takes its last rows away; nothing is read outside it.
    const QImage picture = collapsedBackground(full, 40, 38).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(2, 8));
    EXPECT_EQ(picture.pixel(0, 1), full.pixel(0, 1));
    EXPECT_EQ(qAlpha(picture.pixel(0, 2)), 0);
    EXPECT_EQ(picture.pixel(1, 7), full.pixel(1, 3));
}

} // namespace
} // namespace sizerulestest
