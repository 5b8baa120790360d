#pragma once

// The library-wide switch that gives the widgets back end's scroll areas the
// library's own thin scroll bars (the scroll-bar style sheets of IWindow.h)
// instead of the platform's. Off until the application turns it on.

namespace Vivor::scl {

bool customScrollBarsEnabled();
void setCustomScrollBarsEnabled(bool enabled);

} // namespace Vivor::scl
