#pragma once

// The density of the screen the control library draws for.

namespace Vivor::scl {

// The application's device pixel ratio (1 without an application).
double screenPixelRatio();
// The ratio is above 1.9.
bool isHighDensityScreen();

// Makes screenPixelRatio answer the given ratio; 0 returns to the
// application's own. For tests, which cannot change the screen.
void overrideScreenPixelRatio(double ratio);

// The primary screen's logical dots per inch, truncated, times 1.5,
// truncated again: the base size of a window that has none.
int defaultBaseWidth();
int defaultBaseHeight();

} // namespace Vivor::scl
