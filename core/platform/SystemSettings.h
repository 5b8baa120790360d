#pragma once

// Hooks into desktop settings that other platforms offer and this desktop
// does not: the device orientation and a location-privacy settings page.

namespace Vivor::cc {

// Turns the display to the manager's device orientation: a desktop keeps its
// own, so this does nothing.
void applyDeviceOrientation();

// The desktop has no settings page for location services: the call only
// notes that in the log.
void openLocationServicesSettings();

} // namespace Vivor::cc
