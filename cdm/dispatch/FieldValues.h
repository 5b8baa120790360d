#pragma once

// A message's integer field as a 32-bit integer, whatever its holder's width:
// the pending-request queries compare fields so.

#include "catalog/TypedFields.h"

#include <cstdint>
#include <type_traits>

namespace Vivor::cdm {

// The field's value as a 32-bit integer (wider values are truncated, a flag
// gives 0 or 1), set or not. A message of another type throws
// qal::base::ELogicError; a field that holds no integer does not compile.
template <typename M, typename H>
std::int32_t fieldAsInt32(const CMessage& message, const msg::CField<M, H>& field)
{
    const auto value = msg::get(message, field);
    static_assert(std::is_integral_v<decltype(value)>, "fieldAsInt32: the field holds no integer");
    if constexpr (std::is_same_v<std::remove_const_t<decltype(value)>, bool>)
        return value ? 1 : 0;
    else
        return static_cast<std::int32_t>(value);
}

} // namespace Vivor::cdm
