#pragma once

// One game in the games store: its record, the history of the states received
// for it (each with the animation events that lead to it from the item
// before) and an empty state of the game's kind that answers while the history
// is empty.
//
// The store tells three kinds of state apart by their dynamic type: poker
// (CClientGameState), rummy (CRummyClientGameState) and every other state,
// handled as the base class.

#include "cdm/games/GamesStoreItem.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/records/AnimationEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {
class CClientGameState;
}

namespace Vivor::cdm {

using TGameStatePtr = std::shared_ptr<CClientGameStateBase>;
using TAnimationEvents = std::vector<CAnimationEvent>;

// A shared empty state of the same kind and seat count as the given state; a
// base state without seats when none is given.
TGameStatePtr makeEmptyGameState(const CClientGameStateBase* state);

// An empty state of the target's own kind with the given number of seats.
std::unique_ptr<CClientGameStateBase> makeEmptyStateLike(const CClientGameStateBase& target, std::size_t seatCount);

// Assigns the source into the target by the target's kind: a poker target
// takes a poker source, a rummy target a rummy source (anything else throws
// qal::base::ELogicError "GameState casting failed"); any other target takes
// the base part of any source.
void assignGameState(CClientGameStateBase& target, const CClientGameStateBase& source);

class CGameHistoryItem
{
public:
    CGameHistoryItem() = default;
    // Stamped with the given time, without events, holding a clone of the state.
    CGameHistoryItem(std::int64_t time, const CClientGameStateBase& state);

    // The revealed state when asked for and present, else the received state.
    const TGameStatePtr& pickState(bool useRevealed) const;

    // The received state (or the revealed one) becomes a clone of the given state.
    void setState(const CClientGameStateBase& state);
    void setRevealedState(const CClientGameStateBase& state);
    bool hasRevealedState() const noexcept { return m_revealedState != nullptr; }

    // Microseconds of wall-clock time.
    std::int64_t m_time = 0;
    // The steps from the previous item's state to this one, prepared for drawing.
    TAnimationEvents m_events;
    // The state as received; never null once stored.
    TGameStatePtr m_state;
    // Null, or a copy of m_state with mucked cards added.
    TGameStatePtr m_revealedState;
};

// Copies the item's picked state into a poker state (or into a base state);
// the poker form throws qal::base::ELogicError "GameState casting failed"
// when the picked state is not a poker state.
void copyItemState(const CGameHistoryItem& item, CClientGameState& target, bool useRevealed);
void copyItemState(const CGameHistoryItem& item, CClientGameStateBase& target, bool useRevealed);

struct CGameEntry
{
    CGameEntry(std::uint32_t gameId, const CClientGameStateBase& creator);

    CGamesStoreItem m_item;
    // Oldest first.
    std::vector<std::unique_ptr<CGameHistoryItem>> m_history;
    TGameStatePtr m_emptyState;
};

// Whether any item of the history has a state with a non-zero table state.
bool hasPlayedItems(const CGameEntry& entry);

// A state with the time it belongs to.
struct CTimedGameState
{
    std::int64_t m_time = 0;
    TGameStatePtr m_state;
};

} // namespace Vivor::cdm
