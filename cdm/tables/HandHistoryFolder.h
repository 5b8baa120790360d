#pragma once

// The name of the player's own folder under the hand-history folder. The
// name comes from the login or the server's nickname and the folder's old
// files are later deleted, so it must stay one folder inside the configured
// one whatever the name holds.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cdm {

// The name as a single path component: "/", "\", NUL and other control
// characters become "_". A name that is empty, "." or ".." after that gives
// the player id in decimal.
qal::base::CStringUtf8 playerFolderName(const qal::base::CStringUtf8& name, std::uint32_t playerId);

} // namespace Vivor::cdm
