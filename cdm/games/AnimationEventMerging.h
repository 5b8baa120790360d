#pragma once

// The rewrite of one update's animation events before they are stored for
// drawing: events of one kind are gathered into the first of them, so that
// they can be animated in one step, some are dropped, and each gathering event
// carries the values of those it absorbed in its seatList, one group per
// absorbed event:
//   change-bet, change-ante                funds, seat
//   player-action                          action, seat, funds, time-out flag
//   change-dealer / change-active          (no group) the previous dealer / acting seat
//   card-to-player                         seat
//   card-to-table                          1 when the action is not 0, else 0
//   card-to-widow                          seat, action
//   pot-to-player                          seat, funds, action, uncalled-bet flag
//   pot-to-rake, bet-to-winner             seat, funds, action
//   pot-to-cash                            seat, funds, uncalled-bet flag
//   bet-to-rake, winning-bet-to-cash       seat, funds
//   highlight-seat, mark-seat              seat, 1 when the action is not 0, else 0

#include "game/state/ClientGameStateBase.h"
#include "protocol/records/AnimationEvent.h"

#include <vector>

namespace Vivor::cdm {

// The build configuration's animation switches.
struct SAnimationMergeSettings
{
    bool useParallelAnimations = false;
    bool useParallelAnimationsCardToPlayer = false;
    bool useParallelAnimationsCardToWidow = false;
    bool useSequentialAnimationsPotToPlayer = false;

    // The values of the program's build configuration now.
    static SAnimationMergeSettings fromConfiguration();
};

// Rewrites the events in place. prev is the state the events start from,
// state the received state they lead to.
void mergeAnimationEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& prev,
                          const CClientGameStateBase& state, const SAnimationMergeSettings& settings);

} // namespace Vivor::cdm
