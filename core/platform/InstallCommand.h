#pragma once

// Shell commands that put an update's files in place once the program has
// ended (see RelaunchScript.h).

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

// A path as one shell word in which every character stands for itself: in
// single quotes, each single quote of the path written as '\''. A path that
// starts with "-" gets "./" in front, so that no command takes it for an
// option.
qal::base::CStringUtf8 quoteShellPath(const qal::base::CStringUtf8& path);

// One replacement command line whose steps run only while the ones before
// succeed:
// - for an archive, when destination/<source name without its last
//   suffix>/Contents is a folder now, that folder is removed first;
// - the file is copied over the destination with its times and mode, or the
//   archive is unpacked into the destination folder, overwriting and listing
//   what it writes;
// - the source is removed.
qal::base::CStringUtf8 buildInstallCommand(const qal::base::CStringUtf8& source,
                                           const qal::base::CStringUtf8& destination, bool isArchive);

} // namespace Vivor::cc
