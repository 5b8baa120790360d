#include "protocol/tournaments/GeometricLevels.h"

#include "protocol/tournaments/PrizeArithmetic.h"

#include <cmath>

namespace Vivor {

namespace {

// Half the level value, in double precision so that values above 2^24 keep
// their digits.
CLevelStakes stakesOfValue(long long value)
{
    CLevelStakes stakes;
    stakes.smallBlind = prizemath::truncateToAmount(static_cast<double>(value) * 0.5);
    return stakes;
}

} // namespace

std::uint32_t geometricLevelCount(long long start, std::uint32_t multiplier, long long limit)
{
    if (start <= 0 || multiplier < 2 || start >= limit)
        return 0;
    std::uint32_t count = 1;
    // A product beyond the 64-bit range has reached any limit.
    for (long long value = start; value < limit; ++count)
        value = prizemath::saturatingMultiply(value, multiplier);
    return count;
}

CLevelStakes geometricLevelStakes(std::uint32_t level, long long start, std::uint32_t multiplier, long long limit)
{
    const std::uint32_t count = geometricLevelCount(start, multiplier, limit);
    if (count > 0 && level >= count)
        level = count - 1;
    long long value = start;
    for (std::uint32_t k = 0; k < level; ++k) {
        // A value that no longer changes (multiplier 0 or 1, or the 64-bit
        // bound reached) is the value of every later level.
        const long long next = prizemath::saturatingMultiply(value, multiplier);
        if (next == value)
            break;
        value = next;
    }
    return stakesOfValue(value);
}

std::vector<CLevelStakes> geometricLevels(long long start, std::uint32_t multiplier, long long limit)
{
    const std::uint32_t count = geometricLevelCount(start, multiplier, limit);
    std::vector<CLevelStakes> levels{stakesOfValue(start)};
    long long value = start;
    for (std::uint32_t k = 1; k < count; ++k) {
        value = prizemath::saturatingMultiply(value, multiplier);
        levels.push_back(stakesOfValue(value));
    }
    return levels;
}

} // namespace Vivor
