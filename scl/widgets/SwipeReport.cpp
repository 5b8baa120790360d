#include "scl/widgets/SwipeReport.h"

#include <QScreen>
#include <QSwipeGesture>

namespace Vivor::scl {

namespace {

constexpr int cornerLeft = 1;
constexpr int cornerRight = 2;
constexpr int cornerTop = 4;
constexpr int cornerBottom = 8;

double toMillimetres(int pixels, qreal dotsPerInch)
{
    if (dotsPerInch <= 0)
        return pixels;
    return pixels / (dotsPerInch / 25.4);
}

} // namespace

std::pair<int, int> swipeCorners(int horizontalDirection, int verticalDirection)
{
    // The side a swipe starts from is the opposite of the side it goes to.
    int start = 0;
    int end = 0;
    if (horizontalDirection == QSwipeGesture::Right) {
        start |= cornerLeft;
        end |= cornerRight;
    } else if (horizontalDirection == QSwipeGesture::Left) {
        start |= cornerRight;
        end |= cornerLeft;
    }
    if (verticalDirection == QSwipeGesture::Down) {
        start |= cornerTop;
        end |= cornerBottom;
    } else if (verticalDirection == QSwipeGesture::Up) {
        start |= cornerBottom;
        end |= cornerTop;
    }
    return {start, end};
}

double horizontalMillimetres(int pixels, const QScreen* screen)
{
    return toMillimetres(pixels, screen != nullptr ? screen->physicalDotsPerInchX() : 0.0);
}

double verticalMillimetres(int pixels, const QScreen* screen)
{
    return toMillimetres(pixels, screen != nullptr ? screen->physicalDotsPerInchY() : 0.0);
}

} // namespace Vivor::scl
