#include "app/manager/SeatingRules.h"

#include "protocol/records/BaseSeat.h"
#include "protocol/records/TableInfoPermanent.h"

#include <algorithm>
#include <iterator>

namespace Vivor::cc {

namespace {

constexpr std::int32_t kMuckOn = 12;
constexpr std::int32_t kMuckOff = 13;
constexpr std::int32_t kShowOn = 3;
constexpr std::int32_t kShowOff = 4;
constexpr std::int32_t kRunItTwiceOn = 17;
constexpr std::int32_t kRunItTwiceOff = 18;

// The game types whose tables may run the board twice.
constexpr std::int32_t kRunItTwiceGames[] = {'6', 'G', 'H', 'J', 'O', 'P', 'X', 'Y', 'Z', '[', ']', '_', 'a'};

bool allowsRunItTwice(const CSeatedGameCodes& codes)
{
    const bool game = std::find(std::begin(kRunItTwiceGames), std::end(kRunItTwiceGames), codes.gameType) !=
        std::end(kRunItTwiceGames);
    return game && (codes.subType == 'U' || codes.subType == 'P') && codes.extra != '_';
}

} // namespace

std::int32_t goToSeatIndex(std::int32_t requested, std::uint64_t seatCount, bool& wrong)
{
    wrong = false;
    if (requested == kAnySeat)
        return kAnySeat;
    if (requested >= 0 && static_cast<std::uint64_t>(requested) < seatCount)
        return requested;
    wrong = requested != kClientGoToMark;
    return kAnySeat;
}

std::vector<std::int32_t> seatedPlayerCommands(bool muckLosingHand, bool runItTwice, const CSeatedGameCodes* codes)
{
    std::vector<std::int32_t> commands;
    commands.push_back(muckLosingHand ? kMuckOn : kMuckOff);
    commands.push_back(muckLosingHand ? kShowOn : kShowOff);
    if (codes != nullptr && allowsRunItTwice(*codes))
        commands.push_back(runItTwice ? kRunItTwiceOn : kRunItTwiceOff);
    return commands;
}

bool isTournamentReEntryTable(const CTableInfoPermanent& table)
{
    return table.hasTableFlags(CTableFlagsMixin::kFlagF) && table.ffMaxEntries != 0;
}

bool isSeatTemporarilyDisconnected(const CBaseSeat& seat)
{
    return (seat.flags & CBaseSeat::kFlagT) != 0;
}

bool isSeatAway(const CBaseSeat& seat)
{
    return (seat.flags2 & CBaseSeat::kFlag2a) != 0;
}

} // namespace Vivor::cc
