#pragma once

// The application menu: one fixed table of command ids laid out like a
// desktop application's menu, groups of commands between separators. The
// phone client offers a menu item, a settings row or a check box of a
// command only when the command's id is in this table; the ids are also the
// control ids the skins and menus bind the commands to.

#include <array>
#include <cstdint>

namespace Vivor::cc {

// The separator entry.
inline constexpr std::int32_t kAppMenuSeparator = 40000;

// The table, in menu order: 40000 separates, 40001 to 40006 open the six
// groups, and one entry is 0.
extern const std::array<std::int32_t, 74> kAppMenuCommands;

// True when the id is one of the table's entries, separators and the 0
// entry included.
bool isAppMenuCommand(std::int32_t commandId);

} // namespace Vivor::cc
