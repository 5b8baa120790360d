#pragma once

// Which coloured frame a table window shows: the active table's, the next
// waiting table's, another waiting table's, or none.

#include "gui/options/TableHotKeysSettings.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::cc {

// Tables waiting for the player, in queue order: (table id, count).
using TableWaitingQueue = std::vector<std::pair<std::uint32_t, std::int32_t>>;

// The first waiting table that is not the active one; 0 when there is none.
std::uint32_t nextWaitingTable(const TableWaitingQueue& queue, std::uint32_t activeTableId);

// The frame colour of the window that shows the table (0: no frame).
std::uint32_t tableFrameColor(std::uint32_t tableId, std::uint32_t activeTableId, const TableWaitingQueue& queue,
                              const gui::CTableHotKeysSettings& settings);

} // namespace Vivor::cc
