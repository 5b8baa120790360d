#pragma once

// The small rules of seating the player: the seat a go-to asks for, the
// player commands that follow a seat, the re-entry conditions of a
// tournament table and the marks of a player's seat.

#include <cstdint>
#include <vector>

namespace Vivor {
class CBaseSeat;
class CTableInfoPermanent;
}

namespace Vivor::cc {

constexpr std::int32_t kAnySeat = 255;
// The go-to the client makes itself when it opens a table.
constexpr std::int32_t kClientGoToMark = -666;

// The seat to take: 255 stays 255; a seat of the table stays; anything else
// becomes 255 and is reported through wrong (the client's own go-to mark
// excepted).
std::int32_t goToSeatIndex(std::int32_t requested, std::uint64_t seatCount, bool& wrong);

// The game codes of a table window's game, when it has game data.
struct CSeatedGameCodes
{
    std::int32_t gameType = 0;
    std::int32_t subType = 0;
    std::int32_t extra = '_';
};

// The player commands that carry a window's options to the server once the
// player is seated, in the order they are sent.
std::vector<std::int32_t> seatedPlayerCommands(bool muckLosingHand, bool runItTwice, const CSeatedGameCodes* codes);

// A tournament table whose entries may re-enter at it: several seats per
// player and a number of entries.
bool isTournamentReEntryTable(const CTableInfoPermanent& table);

// The marks of a player's seat in a game state.
bool isSeatTemporarilyDisconnected(const CBaseSeat& seat);
bool isSeatAway(const CBaseSeat& seat);

} // namespace Vivor::cc
