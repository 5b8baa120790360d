#pragma once

// The application version of this build, shown to the player and sent to the
// server in the device description.

namespace Vivor::cdm {

inline constexpr char kApplicationVersion[] = "1.7.180109";

} // namespace Vivor::cdm
