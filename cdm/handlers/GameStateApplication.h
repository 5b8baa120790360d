#pragma once

// What one received game state ("GameState" or "RummyGameState") changes
// besides the games store: the table's games list and fixed part, its seated
// players, player count and stack figures, the request for the table's whole
// state when its players changed, the hand-history writer, and the seated
// notification when the player's own seat came into play without a sit-down
// of this client.

#include "cdm/games/GameEntry.h"

namespace Vivor {
class CClientGameStateBase;
}

namespace Vivor::cdm {

class CClientDataModel;

// The games store takes the state with its events (it may change the state:
// masked names, seats carried over), then the tables store follows it.
// Notifications in order: ntGameUpdated (23), then ntTableUpdated (17) when
// the players or figures changed, then 49 when the player was seated. A
// client seat index past the seats throws std::out_of_range; what was done
// before stays done.
void applyGameState(CClientDataModel& model, CClientGameStateBase& state, const TAnimationEvents& events);

} // namespace Vivor::cdm
