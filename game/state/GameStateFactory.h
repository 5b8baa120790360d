#pragma once

// Makes an empty game state of the class that fits a game type: the poker
// state for every poker variant, and the rummy, call break, Big2 and teen
// patti states for their games. The game replay rebuilds its snapshots with it.

#include "game/state/ClientGameStateBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vivor {

// A new state with seatCount default seats. An unknown game type fails in the
// game parameters; a known one without a state class (custom and mixed games)
// throws qal::base::ELogicError "Error while create clientGameState:
// gameType=" and the type's GameType key.
std::unique_ptr<CClientGameStateBase> createClientGameState(std::int32_t gameType, std::size_t seatCount);

} // namespace Vivor
