#pragma once

// The base part of a game state filled for wire tests: every version-gated
// base member away from its default, two taken seats with cards, seat rakes
// and a few ids, so that a sweep over the base gates sees each gate change the
// bytes.

#include "support/GameStateBuilders.h"

#include "game/state/ClientGameStateBase.h"

#include <cstdint>
#include <vector>

namespace testsupport {

inline const std::vector<std::uint32_t>& baseStateGates()
{
    static const std::vector<std::uint32_t> gates = {
        Vivor::kStateSecSitOutSinceVersion, Vivor::kStateFastFoldTableSinceVersion,
        Vivor::kStateSecFromStartSinceVersion, Vivor::kStateBlindsSinceVersion,
        Vivor::kStateSeatTimeBankSinceVersion};
    return gates;
}

// The base gates and the state's own.
inline std::vector<std::uint32_t> stateGates(std::vector<std::uint32_t> ownGates)
{
    std::vector<std::uint32_t> gates = baseStateGates();
    gates.insert(gates.end(), ownGates.begin(), ownGates.end());
    return gates;
}

inline void fillBaseState(Vivor::CClientGameStateBase& state, std::int32_t gameType)
{
    state.gameType = gameType;
    state.flags = Vivor::CClientGameStateBase::kFlagA;
    state.SB = 5;
    state.BB = 10;
    state.ante = 1;
    state.seats = {takenSeat(7, 500, 20), takenSeat(9, 100)};
    state.seats[0].cards = cardSet({card::k2c, card::kAh, card::k9s});
    state.availableActions = {1, 3};
    state.activeIdx = 1;
    state.gameId = 77;
    state.tableId = 12;
    state.secSitOut = 3;
    state.fastFoldRealTableId = 4;
    state.secFromStart = 0.5;
    state.secSeatTimeBank = 6;
    state.seatRakes = {2, 3};
}

} // namespace testsupport
