#pragma once

// The random draws of the data model: ping interval, request time-out and
// reconnect interval. They come from the C generator, seeded with the current
// time; the data model asks through IRandomSource so that a test can choose
// the draws.

#include <cstdint>

namespace Vivor::cdm {

// The largest value a draw gives (RAND_MAX of the C library the draws assume).
constexpr std::int32_t kRandomMax = 2147483647;

class IRandomSource
{
public:
    virtual ~IRandomSource() = default;

    virtual void seed(unsigned int value) = 0;
    // A value from 0 to kRandomMax.
    virtual std::int32_t next() = 0;
};

// srand() and rand().
class CCRandomSource : public IRandomSource
{
public:
    void seed(unsigned int value) override;
    std::int32_t next() override;
};

// low + (high - low) * draw / kRandomMax, or high when low is not below high.
double randomBetween(double low, double high, IRandomSource& random);
// The same with the C generator.
double randomBetween(double low, double high);

// A whole number of seconds from value to 1.25 times it, rounded half away
// from zero (for values of 0 and below: 1.25 times the value, rounded).
int randomisedInterval(int value, IRandomSource& random);

} // namespace Vivor::cdm
