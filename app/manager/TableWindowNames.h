#pragma once

// The identifiers under which table, hand-replay and casino game windows
// register with the application manager's dialogs registry; the windows
// bear them as their object names too.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {
class CTableInfoPermanent;
}

namespace Vivor::cc {

// A table with several seats per player (table flag "F").
bool isMultiSeatTable(const CTableInfoPermanent& table);

// The table id in decimal ("_p" appended for a replay window), then "_e";
// for a table with several seats per player "_" and the entry index follow.
qal::base::CStringUtf8 makeTableWindowName(bool multiSeat, std::uint32_t tableId, bool replay,
                                           std::uint32_t entryIndex);

// "casino_" followed by the game and "_t".
qal::base::CStringUtf8 makeCasinoGameWindowName(const qal::base::CStringUtf8& game);

} // namespace Vivor::cc
