#pragma once

// A size in logical pixels. Negative sizes are kept as they are.

#include <cstdint>

namespace Vivor::scl {

struct CSize
{
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr CSize() = default;
    constexpr CSize(std::int32_t w, std::int32_t h) : width(w), height(h) {}

    friend constexpr bool operator==(const CSize& a, const CSize& b)
    {
        return a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const CSize& a, const CSize& b) { return !(a == b); }
};

} // namespace Vivor::scl
