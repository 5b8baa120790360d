#pragma once

// A reader's place in a game's history and one step of drawing it.
//
// The position (i, e) means: the next forward step draws event e of item i,
// starting from the state of item i - 1; (i, number of item i's events) means
// the next forward step shows item i's own state.

#include "cdm/games/GameEntry.h"
#include "protocol/records/AnimationEvent.h"

#include <cstdint>

namespace Vivor::cdm {

struct CGameStepPosition
{
    CGameStepPosition() = default;
    // A fresh position: both flags set, indexes 0.
    CGameStepPosition(std::uint32_t gameId, bool isLiveGame)
        : m_isLiveGame(isLiveGame), m_gameId(gameId)
    {
    }

    // The full set of game notifications is still to be queued for the first item stepped into.
    bool m_firstStep = true;
    // Stepping forward queues game notifications.
    bool m_notify = true;
    // Passed on as "isLiveGame" in ntGameActionsChanged.
    bool m_isLiveGame = false;
    std::uint32_t m_gameId = 0;
    std::uint64_t m_itemIndex = 0;
    std::uint64_t m_eventIndex = 0;
};

struct CGameStep
{
    // The state before the event.
    TGameStatePtr m_stateBefore;
    // m_stateBefore after prepareAnimationEvent of the event.
    TGameStatePtr m_statePrepared;
    // The event; "at.end-state" for a step showing an item's own state,
    // "at.end-data" for a step past the available data.
    CAnimationEvent m_event;
    TGameStatePtr m_stateAfter;
    // Microseconds.
    std::int64_t m_time = 0;
};

} // namespace Vivor::cdm
