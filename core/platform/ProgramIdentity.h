#pragma once

// How this program names itself to the desktop: values fixed by the build.

namespace Vivor::cc {

// The program's identifier among the maker's programs, in reverse-domain
// form. The companion client's and the loader's identifiers are made from it
// (CSingleInstanceGuard), so all three share its first components.
#ifdef CLIENT_PROGRAM_IDENTIFIER
inline constexpr const char* kProgramIdentifier = CLIENT_PROGRAM_IDENTIFIER;
#else
inline constexpr const char* kProgramIdentifier = "com.kestrav.KestravClubsMobile";
#endif

// The folder below <prefix>/share that an installation gives the program's
// shipped files.
#ifdef CLIENT_INSTALL_NAME
inline constexpr const char* kInstallName = CLIENT_INSTALL_NAME;
#else
inline constexpr const char* kInstallName = "kestravclubs";
#endif

} // namespace Vivor::cc
