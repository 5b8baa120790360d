#pragma once

// The codes of a set in ascending order, each once: the order in which the
// type and id lists of the queries go out.

#include <set>
#include <vector>

namespace Vivor::cdm {

template <typename T>
std::vector<T> ascending(const std::set<T>& codes)
{
    return std::vector<T>(codes.begin(), codes.end());
}

} // namespace Vivor::cdm
