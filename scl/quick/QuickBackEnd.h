#pragma once

// The Qt Quick back end joins the control factories: after this call every
// control interface's createInstance with windowing subsystem 1 builds its
// quick class. The program calls it once at start-up, before the first form.

namespace Vivor::scl {

void registerQuickBackEnd();

} // namespace Vivor::scl
