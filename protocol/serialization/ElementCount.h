#pragma once

// The limit on the element count of every list and map on the wire.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <type_traits>

namespace Vivor {

class CBinaryInStream;

constexpr std::uint64_t kMaxElementCount = 10000;

// True when a count, compared in its own type, is above the limit: a negative
// count of a signed type passes.
template <typename T>
bool countExceeds(const T& count, std::uint64_t limit) noexcept
{
    if constexpr (std::is_floating_point_v<T>)
        return count > static_cast<T>(limit);
    else if constexpr (std::is_signed_v<T>)
        return count > 0 && static_cast<std::uint64_t>(count) > limit;
    else
        return static_cast<std::uint64_t>(count) > limit;
}

qal::base::CStringUtf8 countText(long long count);
qal::base::CStringUtf8 countText(unsigned long long count);
qal::base::CStringUtf8 countText(double count);

template <typename T>
qal::base::CStringUtf8 countText(const T& count)
{
    if constexpr (std::is_floating_point_v<T>)
        return countText(static_cast<double>(count));
    else if constexpr (std::is_signed_v<T>)
        return countText(static_cast<long long>(count));
    else
        return countText(static_cast<unsigned long long>(count));
}

// Throw qal::base::EVectorMaxSizeExceed with "Vector size too long: write %1 of %2"
// and "... read %1 of %2".
[[noreturn]] void throwCountTooLongOnWrite(const qal::base::CStringUtf8& count, std::uint64_t limit);
[[noreturn]] void throwCountTooLongOnRead(const qal::base::CStringUtf8& count, std::uint64_t limit);

} // namespace Vivor
