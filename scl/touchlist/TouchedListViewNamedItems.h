#pragma once

// The named items a cell kind starts with, and the lookup by name shared by
// the layouts and the painted data of cells.

#include "base/strings/StringUtf8.h"

#include <algorithm>
#include <array>

namespace Vivor::scl::touchlistitems {

// In drawing order.
inline constexpr std::array<const char*, 6> cellItemNames{"leftImage",  "leftText",  "leftSubText",
                                                          "rightImage", "rightText", "rightSubText"};
inline constexpr std::array<const char*, 4> headerItemNames{"text", "rightImage", "rightText", "rightSubText"};

template <class Items, std::size_t N>
Items namedItems(const std::array<const char*, N>& names)
{
    Items items;
    items.reserve(N);
    for (const char* name : names)
        items.emplace_back(name);
    return items;
}

// The first item of that name, or none.
template <class Items>
auto findByName(Items& items, const qal::base::CStringUtf8& name) -> decltype(&items.front())
{
    const auto found = std::find_if(items.begin(), items.end(), [&name](const auto& item) { return item.name == name; });
    return found != items.end() ? &*found : nullptr;
}

} // namespace Vivor::scl::touchlistitems
