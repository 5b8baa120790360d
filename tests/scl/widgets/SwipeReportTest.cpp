// The corners and distances a finished swipe is reported with.

#include "scl/widgets/SwipeReport.h"
#include "scl/window/WindowDoubles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSwipeGesture>

#include <gtest/gtest.h>


namespace swipereporttest {
namespace {

using namespace Vivor::scl;

TEST(SwipeCorners, EveryDirectionPair)
{
    constexpr int none = QSwipeGesture::NoDirection;
    constexpr int left = QSwipeGesture::Left;
    constexpr int right = QSwipeGesture::Right;
    constexpr int up = QSwipeGesture::Up;
    constexpr int down = QSwipeGesture::Down;
    struct Row { int horizontal; int vertical; int start; int end; };
    const Row rows[] = {
        {right, none, 1, 2}, {left, none, 2, 1}, {right, up, 9, 6}, {right, down, 5, 10},
        {left, up, 10, 5},   {left, down, 6, 9}, {none, up, 8, 4},  {none, down, 4, 8},
        {none, none, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.horizontal << "/" << row.vertical);
        const auto [start, end] = swipeCorners(row.horizontal, row.vertical);
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(end, row.end);
    }
}

TEST(SwipeDistance, MillimetresOfTheScreenOrPixels)
{
    windowdoubles::ensureApplication();
    EXPECT_EQ(horizontalMillimetres(120, nullptr), 120.0);
    EXPECT_EQ(verticalMillimetres(-33, nullptr), -33.0);

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const qreal dpiX = screen->physicalDotsPerInchX();
    const qreal dpiY = screen->physicalDotsPerInchY();
    ASSERT_GT(dpiX, 0.0);
    EXPECT_DOUBLE_EQ(horizontalMillimetres(254, screen), 254 / (dpiX / 25.4));
    EXPECT_DOUBLE_EQ(verticalMillimetres(-127, screen), -127 / (dpiY / 25.4));
}

} // namespace
} // namespace swipereporttest
