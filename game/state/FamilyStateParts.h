#pragma once

// Pieces that the rummy, call break, Big2 and teen patti states share: the
// checks before an animation step and the flags line of their dumps, which
// differs from the base dump's.

#include "base/strings/StringUtf8.h"
#include "game/state/ClientGameStateBase.h"

#include <cstdint>
#include <stdexcept>

namespace Vivor {

// The target of an animation step as the stepping state's own class: a state
// without seats throws std::out_of_range, a target of another class
// std::bad_cast, both before anything changes.
template <typename TState>
const TState& familyStepTarget(const TState& state, const CClientGameStateBase& target)
{
    if (state.seats.empty())
        throw std::out_of_range("animation step on a state without seats");
    return dynamic_cast<const TState&>(target);
}

// "Flags=[" with "A" for bit 0x4 and "F" for bit 0x8 ("_" when clear), "]",
// a line feed.
qal::base::CStringUtf8 familyFlagsText(std::uint32_t flags);

} // namespace Vivor
