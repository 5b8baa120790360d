#pragma once

// The commands of the application menu.

#include <cstdint>

namespace Vivor::cc {

// True when the command belongs to the application menu's command table.
bool isAppMenuCommand(std::uint32_t command);

} // namespace Vivor::cc
