#pragma once

// The program-wide pointer of the application manager, beside those of the
// two lower manager levels (simpleAppManager, coreAppManager). The start-up
// routine publishes one manager in all three and clears them after its stop.

namespace Vivor::cc {

class CAppManager;

CAppManager* appManager() noexcept;
void setAppManager(CAppManager* manager) noexcept;

// Sets the three pointers to the manager.
void publishAppManager(CAppManager* manager) noexcept;
// Clears the three pointers: application, core, simple, in this order.
void clearAppManagerPointers() noexcept;

} // namespace Vivor::cc
