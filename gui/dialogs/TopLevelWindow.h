#pragma once

// The top-level window a dialog's window belongs to.

#include "scl/window/IWindow.h"

namespace Vivor::gui {

// The window itself when it is top-level, else its outermost ancestor; none
// for no window or one whose native window is gone.
inline scl::IWindow* topLevelWindowOf(scl::IWindow* window)
{
    if (window == nullptr || !window->isWindow())
        return nullptr;
    return window->isTopLevel() ? window : window->topLevelParent();
}

} // namespace Vivor::gui
