#pragma once

// The hand-replay window as the application manager drives it.

#include <cstdint>

namespace Vivor::forms {

class IHandReplayWindow
{
public:
    virtual ~IHandReplayWindow() = default;

    // Loads the hand of the window's table and shows it from its start.
    virtual void loadHand(std::uint32_t handId) = 0;
};

} // namespace Vivor::forms
