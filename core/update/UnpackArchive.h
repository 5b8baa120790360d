#pragma once

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::cc {

// Unpacks the archive into its own folder, each entry to the folder, its
// name and the suffix, then deletes the archive. Entries whose names would
// leave the folder (absolute, or with a ".." component) and symbolic links
// fail the unpack. On failure the result is empty, a debug line says why and
// the archive stays for a later attempt; files already written stay.
std::vector<qal::base::CStringUtf8> unpackArchive(const qal::base::CStringUtf8& archivePath,
                                                  const qal::base::CStringUtf8& suffix);

} // namespace Vivor::cc
