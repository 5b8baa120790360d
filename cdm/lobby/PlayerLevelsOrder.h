#pragma once

// The player levels of a PlayerLevels message are stored with their order
// replaced by their rank: the server's order values only say which level comes
// first, the client counts them 1, 2, 3, ...

#include "protocol/records/PlayerLevelInfo.h"

#include <vector>

namespace Vivor::cdm {

// The levels sorted by order (ascending; levels with equal orders in no
// particular order), each level's order then set to its position from 1.
std::vector<CPlayerLevelInfo> rankPlayerLevels(std::vector<CPlayerLevelInfo> levels);

} // namespace Vivor::cdm
