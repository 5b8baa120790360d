#pragma once

// Program-wide drawing switches of the table graphics and the table scene.
// The start-up routine sets them once, before any table window exists; the
// table windows read them while they draw. GUI thread.

#include <cstdint>

namespace Vivor::gui {

struct CTableGraphicsSwitches
{
    // Chip stacks on the table are joined into fewer, taller stacks.
    bool chipStacksJoined = false;
    // When joining, the fewest stacks left and the most chips in one stack.
    std::int32_t fewestJoinedStacks = 1;
    std::int32_t mostChipsInJoinedStack = 0;
    // The seat graphics compare a new image with the one shown before
    // reloading it; SVG images always count as changed.
    bool compareSeatImages = false;
    // The table scene shows the rake-chips image ("rakeChipsImage").
    bool rakeChipsImage = true;
};

CTableGraphicsSwitches& tableGraphicsSwitches();

} // namespace Vivor::gui
