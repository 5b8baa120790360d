#pragma once

// One game of a mixed-game rotation: the game and pot type codes, the stakes
// and the table options that apply while the rotation plays it. The
// mixed-games configuration section keeps its games as these
// (CMixedGamesConfig::Game); the table-creation requests and the table
// attribute "MixedGameParameters" carry the game type, pot type, low bet and
// ante of each.

#include <cstdint>

namespace Vivor {

struct SMixedGame
{
    // Game-type code ('H' hold'em ...).
    std::int32_t gameType = 0;
    // Pot-type code ('F' fixed limit, 'P' pot limit, 'U' no limit).
    std::int32_t potType = 0;
    // In minor units.
    long long lowBet = 0;
    long long capInBB = 0;
    bool allinOrFold = false;
    bool straddle = false;
    std::int32_t numRestraddle = 0;
    // Run-it-twice mode; '_' for none.
    char runItTwice = '_';
    double anteInBB = 0.0;
    // Ante type code; '_' for none.
    std::int32_t anteType = '_';
};

} // namespace Vivor
