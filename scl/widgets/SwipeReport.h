#pragma once

// What a finished swipe tells its form: the corners it started from and went
// to, and how far it went in millimetres of the screen.

#include <utility>

class QScreen;

namespace Vivor::scl {

// The start and end corners (flags: 1 left, 2 right, 4 top, 8 bottom) of a
// swipe with QSwipeGesture::SwipeDirection values; (0, 0) when it has no
// direction.
std::pair<int, int> swipeCorners(int horizontalDirection, int verticalDirection);

// Pixels over the screen's physical dots per millimetre on that axis; the
// pixels unchanged without a screen or when it reports no resolution.
double horizontalMillimetres(int pixels, const QScreen* screen);
double verticalMillimetres(int pixels, const QScreen* screen);

} // namespace Vivor::scl
