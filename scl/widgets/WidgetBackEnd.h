#pragma once

// The widgets back end joins the control factories: after this call every
// control interface's createInstance with windowing subsystem 0 builds its
// widget class. The program calls it once at start-up, before the first form.

namespace Vivor::scl {

void registerWidgetBackEnd();

} // namespace Vivor::scl
