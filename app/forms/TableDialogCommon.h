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

    // ---- Seating: the tournament sit-down and its table changes.
    // The window shows another of the player's entries at its table.
    virtual void switchToPlayerEntry(std::uint32_t entryIndex) = 0;
    // Whether closing the window skips the leave-table command (the seat was
    // taken over by another window or reconnected).
    virtual void setPreventLeaveOnClose(bool prevent) = 0;
    // The state of the action controls, for the window that takes this one's
    // place (as its pending player command). It stays valid while this
    // window lives; the receiving window copies what it needs when it is
    // given the command.
    virtual const void* collectActionState() = 0;
    // The prize slot machine of a spin-and-go lottery tournament: the prize
    // drawn for the tournament and the possible prizes.
    virtual void showSpinAndGoSlotMachinePanel(std::int64_t drawnPrize, const std::vector<std::int64_t>& prizes) = 0;
    // ---- Tournaments.
    // The player's finish message in the window, with the rematch offer.
    virtual void showTournamentFinishMessage(const qal::base::CStringUtf8& text, bool proposeRematch) = 0;
    // The player's grant tickets the window knows for its tournament.
    virtual std::vector<CGrantTicketInfo> playerGrantTickets() const = 0;
};

} // namespace Vivor::forms
