#include "cdm/core/RandomSource.h"

#include <cmath>
#include <cstdlib>

namespace Vivor::cdm {

void CCRandomSource::seed(unsigned int value)
{
    std::srand(value);
}

std::int32_t CCRandomSource::next()
{
    return static_cast<std::int32_t>(std::rand());
}

double randomBetween(double low, double high, IRandomSource& random)
{
    if (low >= high)
        return high;
    return low + (high - low) * static_cast<double>(random.next()) / kRandomMax;
}

double randomBetween(double low, double high)
{
    CCRandomSource random;
    return randomBetween(low, high, random);
}

int randomisedInterval(int value, IRandomSource& random)
{
    const double low = value;
    double high = 1.25 * low;
    if (low < high)
        high = randomBetween(low, high, random);
    return static_cast<int>(std::lround(high));
}

} // namespace Vivor::cdm
