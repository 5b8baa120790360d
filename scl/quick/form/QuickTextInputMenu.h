#pragma once

// How a quick form reaches the context menu of its text inputs: the quick
// edit and the quick rich edit each show their own menu for a global point
// and the point in their own coordinates. The back end's registration sets
// the one shower that knows those controls (the form knows none of them);
// without it no window counts as a text input.

#include "scl/geometry/Point.h"

#include <functional>

namespace Vivor::scl {

class IWindow;

// True when the window is a quick text input and showed its menu.
using TextInputMenuShower =
    std::function<bool(IWindow& window, const CPoint& globalPoint, const CPoint& localPoint)>;

void setTextInputMenuShower(TextInputMenuShower shower);
TextInputMenuShower textInputMenuShower();
// False for any window while no shower is set.
bool showTextInputMenu(IWindow& window, const CPoint& globalPoint, const CPoint& localPoint);

} // namespace Vivor::scl
