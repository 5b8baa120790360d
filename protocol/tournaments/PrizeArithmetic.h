#pragma once

// Arithmetic shared by the tournament rules and the prize computations: counts
// that must not wrap below zero, and amounts computed in double precision that
// must land in a 64-bit integer without undefined conversions.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vivor::prizemath {

// a minus b for player counts; 0 when b exceeds a (inconsistent counts from a
// peer must not wrap to about 4.29e9).
constexpr std::uint32_t countDifference(std::uint64_t a, std::uint64_t b) noexcept
{
    return a > b ? static_cast<std::uint32_t>(a - b) : 0u;
}

// The value truncated toward zero; NaN gives 0 and values beyond the 64-bit
// range give its nearest bound.
inline long long truncateToAmount(double value) noexcept
{
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    if (value <= -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

// The same for counts held unsigned: below 0 gives 0.
inline std::uint32_t truncateToCount(double value) noexcept
{
    if (std::isnan(value) || value <= 0.0)
        return 0;
    if (value >= 4294967295.0)
        return 4294967295u;
    return static_cast<std::uint32_t>(value);
}

// a times b, held at the 64-bit bounds instead of overflowing.
inline long long saturatingMultiply(long long a, long long b) noexcept
{
    long long product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return product;
}

} // namespace Vivor::prizemath
