#pragma once

// The arithmetic of the QML touch list: cells grouped in lines, where a
// reset model puts the scroll position back, and how the list behaves at
// its bounds. Plain values, so that the list wrapper and its tests share it.

#include <algorithm>

namespace Vivor::scl::quicklist {

// The QML ListView's orientation values.
enum Orientation : int { orHorizontal = 1, orVertical = 2 };
// The QML Flickable's boundsBehavior and boundsMovement values.
enum BoundsBehavior : int { bbStopAtBounds = 0, bbDragAndOvershootBounds = 3 };
enum BoundsMovement : int { bmStopAtBounds = 0, bmFollowBoundsBehavior = 1 };

// Cells per line as the events processor gives it; 0 or less counts as 1.
constexpr int cellsPerLine(int reported)
{
    return reported < 2 ? 1 : reported;
}

// Lines of `cells` cells in lines of `perLine`; none for no cells (and for
// the -1 of a list never reloaded).
constexpr int lineCount(int cells, int perLine)
{
    return cells <= 0 ? 0 : (cells + perLine - 1) / perLine;
}

// The cells of one line: a full line, or what remains for the last one;
// none beyond the last line.
constexpr int cellsInLine(int line, int cells, int perLine)
{
    return std::max(0, std::min(perLine, cells - line * perLine));
}

// A scroll position kept across a model reset: it stays when the view still
// fits in the new content, else the view ends at the content's end (or at 0
// when the content is smaller than the view).
constexpr double restoredContentPosition(double saved, double viewSize, double contentSize)
{
    const double end = std::max(viewSize, contentSize);
    return saved + viewSize <= end ? saved : end - viewSize;
}

struct CBounds
{
    int behavior;
    int movement;
};

// Scroll mode 0 overshoots only with something to scroll, 1 never, any
// other always. A list that would stop at its bounds but refreshes on a
// pull still reports the overshoot, without moving its content.
constexpr CBounds listBounds(int scrollMode, bool scrollable, bool pullToRefresh)
{
    int behavior = bbDragAndOvershootBounds;
    if (scrollMode == 0)
        behavior = scrollable ? bbDragAndOvershootBounds : bbStopAtBounds;
    else if (scrollMode == 1)
        behavior = bbStopAtBounds;
    if (behavior == bbStopAtBounds && pullToRefresh)
        return {bbDragAndOvershootBounds, bmStopAtBounds};
    return {behavior, bmFollowBoundsBehavior};
}

} // namespace Vivor::scl::quicklist
