#pragma once

// The program-wide values the start-up routine writes before anything else
// is built: the table graphics' chip-stack joining and seat image switch,
// the table scene's rake-chips image, the settings suffix, the client
// version text of the handshake and the client configuration's start-up
// defaults. The platform word of web page addresses is the core's constant
// "mobile".

namespace Vivor::main {

inline constexpr const char* kClientSettingsSuffix = " Mobile";
inline constexpr const char* kClientVersionText = "KestravClubsMobile";

void writeProgramPresets();

} // namespace Vivor::main
