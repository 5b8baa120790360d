#pragma once

// The geometric level rule of a tournament: the blinds start from an amount
// and are multiplied level by level until they reach the chips in play.

#include "protocol/records/LevelsConfig.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// The number of values start, start x m, start x m^2 ... up to and including
// the first that reaches the limit; 0 when start is 0 or less, the multiplier
// below 2 or start already at the limit.
std::uint32_t geometricLevelCount(long long start, std::uint32_t multiplier, long long limit);

// Level k (clamped to the last level): small blind half of start x m^k, no ante.
CLevelStakes geometricLevelStakes(std::uint32_t level, long long start, std::uint32_t multiplier, long long limit);

// Every level's stakes; level 0's at least.
std::vector<CLevelStakes> geometricLevels(long long start, std::uint32_t multiplier, long long limit);

} // namespace Vivor
