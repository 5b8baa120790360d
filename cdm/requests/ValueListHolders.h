#pragma once

// The holders of the plain-value list fields that requests fill (card
// indexes, type codes, amounts, antes), for appendList of RequestFields.h.

#include "protocol/fields/VecHolder.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Vivor::cdm {

using TI32ListHolder = CVecHolder<int, CListSpecificSerializer<int>>;
using TI64ListHolder = CVecHolder<long long, CListSpecificSerializer<long long>>;
using TDoubleListHolder = CVecHolder<double, CListSpecificSerializer<double>>;

// The codes of a set in ascending order, each once: the order in which the
// type and id lists of the queries go out.
template <typename T>
std::vector<T> ascending(const std::set<T>& codes)
{
    return std::vector<T>(codes.begin(), codes.end());
}

} // namespace Vivor::cdm
