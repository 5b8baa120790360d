#include "cdm/lobby/PlayerLevelsOrder.h"

#include <algorithm>
#include <cstdint>

namespace Vivor::cdm {

std::vector<CPlayerLevelInfo> rankPlayerLevels(std::vector<CPlayerLevelInfo> levels)
{
    std::sort(levels.begin(), levels.end(),
              [](const CPlayerLevelInfo& a, const CPlayerLevelInfo& b) { return a.order < b.order; });
    std::uint32_t rank = 0;
    for (CPlayerLevelInfo& level : levels)
        level.order = ++rank;
    return levels;
}

} // namespace Vivor::cdm
