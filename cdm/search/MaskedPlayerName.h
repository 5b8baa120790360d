#pragma once

// Other players' names as the client keeps them: when the build asks for
// anonymous names, only their first characters stay readable.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cdm {

// The first keepChars characters (UTF-8 code points) of the name followed by
// "*" up to the name's length in characters. The name comes back unchanged
// when keepChars is 0 or the name is not longer than keepChars.
qal::base::CStringUtf8 maskPlayerName(const qal::base::CStringUtf8& name, std::uint32_t keepChars);

// The name to keep for a player: the logged-in player's own name is never
// masked. keepChars is the configuration's
// anonymizePlayerNameWithNumOfStartingChars.
qal::base::CStringUtf8 maskedPlayerName(std::uint32_t playerId, const qal::base::CStringUtf8& name,
                                        std::uint32_t loggedInPlayerId, std::uint32_t keepChars);

} // namespace Vivor::cdm
