#pragma once

// What the application manager sees of every table-base window (table
// windows and hand-replay windows): the table data the window shows and the
// seat rotation. The table windows of the forms layer derive from it.

#include "protocol/records/TableInfoPermanent.h"

#include <cstdint>

namespace Vivor::gui {

// The table data of a table-base window.
struct CTableDialogData
{
    static constexpr std::int32_t kNoSeat = 255;

    CTableInfoPermanent table;
    std::uint32_t entryIndex = 0;
    // 255 while the player has no seat.
    std::int32_t seatIndex = kNoSeat;
    // The flag word of the player's seat record; bit 0 set while away.
    std::uint32_t seatFlags = 0;
    bool replay = false;
    // When the window's game data was made, in whole seconds since the epoch.
    std::int64_t gameDataCreationTime = 0;
    std::int32_t openKind = 0;
};

class ITableDialogBase
{
public:
    virtual ~ITableDialogBase() = default;

    virtual CTableDialogData& tableData() = 0;
    virtual const CTableDialogData& tableData() const = 0;
    // Gives the window its table and the player entry it shows.
    virtual void setTableData(const CTableInfoPermanent& table, std::uint32_t entryIndex) = 0;
    virtual void rotateSeats(std::int32_t rotation, bool animated) = 0;
};

} // namespace Vivor::gui
