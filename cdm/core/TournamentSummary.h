#pragma once

// What the tournament lobby shows of a tournament at a glance: its kind and
// state, whether and where the player's entry stands among the entrants, the
// counts of players and tables, the stacks in play and the current level.

#include "cdm/stores/TournamentRecords.h"

#include <cstdint>
#include <limits>

namespace Vivor::cdm {

struct CTournamentSummary
{
    // Game families with a flop-style deal and antes ('6', 'B' ...), unless
    // the tournament plays with a dealer ante or is a 'K' game.
    bool m_isGameKindA = false;
    // Open-face and Chinese poker families ('F', 'I', 'L', 'M', 'N', 'U').
    bool m_isGameKindB = false;
    // State 'R' or 'S'.
    bool m_isActive = false;
    // Bit 0 of the tournament's flags.
    bool m_flag0 = false;
    bool m_isRegistered = false;
    // The player's entry is eliminated.
    bool m_isOut = false;
    // 1-based place of the player's entry in the ordered entrants; -1 when absent.
    int m_position = -1;
    std::int64_t m_playersInPlay = 0;
    std::int64_t m_playersCount = 0;
    std::int64_t m_playersTotal = 0;
    std::int64_t m_tablesCount = 0;
    std::int64_t m_chipsInPlay = 0;
    std::int64_t m_averageStack = 0;
    std::int64_t m_smallestStack = std::numeric_limits<std::int64_t>::max();
    std::int64_t m_largestStack = 0;
    CTournamentLevelState m_levelState;
};

} // namespace Vivor::cdm
