#pragma once

// Values fixed by the build.

namespace Vivor {

// The application title, used where the build keeps the server from naming
// the client (the switch useHardcodedAppCaption).
#ifdef CLIENT_APPLICATION_TITLE
inline constexpr const char* kApplicationTitle = CLIENT_APPLICATION_TITLE;
#else
inline constexpr const char* kApplicationTitle = "Kestrav Clubs";
#endif

} // namespace Vivor
