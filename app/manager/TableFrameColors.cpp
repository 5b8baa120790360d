#include "app/manager/TableFrameColors.h"

#include <algorithm>

namespace Vivor::cc {

std::uint32_t nextWaitingTable(const TableWaitingQueue& queue, std::uint32_t activeTableId)
{
    const auto next = std::find_if(queue.begin(), queue.end(),
                                   [activeTableId](const auto& entry) { return entry.first != activeTableId; });
    return next != queue.end() ? next->first : 0;
}

std::uint32_t tableFrameColor(std::uint32_t tableId, std::uint32_t activeTableId, const TableWaitingQueue& queue,
                              const gui::CTableHotKeysSettings& settings)
{
    if (!settings.useColoredFrames)
        return 0;
    if (activeTableId != 0 && activeTableId == tableId)
        return settings.activeFrameColor;
    const std::uint32_t next = nextWaitingTable(queue, activeTableId);
    if (next != 0 && next == tableId)
        return settings.nextFrameColor;
    const bool waiting = std::any_of(queue.begin(), queue.end(),
                                     [tableId](const auto& entry) { return entry.first == tableId; });
    return waiting ? settings.insistentFrameColor : 0;
}

} // namespace Vivor::cc
