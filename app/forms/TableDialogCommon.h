#pragma once

// The common side of every table window (poker and rummy) as the
// application manager uses it.

#include "base/strings/StringUtf8.h"
#include "protocol/records/GrantTicketInfo.h"

#include <cstdint>
#include <vector>

namespace Vivor::forms {

class ITableDialogCommon
{
public:
    virtual ~ITableDialogCommon() = default;

    virtual std::uint32_t shownTableId() const = 0;
    virtual void takeSeat(std::int32_t seatIndex, bool flag) = 0;
    // Sets the sit-out check box and sends the player command 48 minus value.
    virtual void sendCardsCommand(std::int32_t value) = 0;
    virtual void resetCardsCommand() = 0;
    virtual bool isSitOutChecked() const = 0;
    // A player command the window sends once it is ready; not owned.
    virtual void setPendingPlayerCommand(const void* command) = 0;
    // The coloured frame of the window (0: none).
    virtual void setFrameColor(std::uint32_t color) = 0;

    // ---- Tournaments.
    // The player's finish message in the window, with the rematch offer.
    virtual void showTournamentFinishMessage(const qal::base::CStringUtf8& text, bool proposeRematch) = 0;
    // The player's grant tickets the window knows for its tournament.
    virtual std::vector<CGrantTicketInfo> playerGrantTickets() const = 0;
};

} // namespace Vivor::forms
