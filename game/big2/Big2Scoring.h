#pragma once

// The scaled card count and stake of a Big2 scoring type: how many cards a
// result of that type counts for, and what they are worth at the table's
// small blind. Types: 0 four times the hand, 1 three times, 2 640 times; any
// other type counts nothing.

#include "game/rules/GameParameters.h"

#include <cstdint>

namespace Vivor {

std::int32_t big2ScaledCardCount(std::int32_t scoringType, const CGameParameters& parameters);
// In Big2 pool ('d') the small blind whatever the type; otherwise the small
// blind times the scaled card count.
long long big2ScaledCardStake(std::int32_t scoringType, const CGameParameters& parameters);

} // namespace Vivor
