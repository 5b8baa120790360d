#pragma once

// What the games store needs of the data model that owns it: the notification
// queue, the clocks, the masking of other players' names, one mini
// configuration option, the logged-in player's id and the table and tournament
// lookups of the neighbouring stores. The data model implements it; tests use
// a small fake.
//
// Lock order: the games store calls these while holding its own mutex (except
// where it reads the tables and tournaments stores before taking it), so an
// implementation takes only locks that rank below the games store's.

#include "base/strings/StringUtf8.h"
#include "cdm/stores/TournamentRecords.h"

#include <cstdint>
#include <memory>

namespace Vivor {
class CTableInfoPermanent;
}

namespace Vivor::cdm {

class CNotification;
class IModelClock;

class IGamesStoreContext
{
public:
    virtual ~IGamesStoreContext() = default;

    // Appends a notification to the data model's queue, which owns it from then on.
    virtual void postNotification(std::unique_ptr<CNotification> notification) = 0;

    // The data model's clocks: wall-clock microseconds for history stamps and
    // the current date-time text for the game record's dates.
    virtual IModelClock& clock() const = 0;

    // The text as other players may see it: for a player other than the
    // logged-in one the configured number of leading characters are kept and
    // the rest become "*" (maskedPlayerName of the data model).
    virtual qal::base::CStringUtf8 maskedPlayerName(std::uint32_t playerId,
                                                    const qal::base::CStringUtf8& text) const = 0;

    // The mini configuration option "UseDisplayNameInsteadOfNickInClient".
    virtual bool useDisplayNameInsteadOfNick() const = 0;

    // The logged-in player's id (player store); 0 when nobody is logged in.
    virtual std::uint32_t myPlayerId() const = 0;

    // Tables store: a copy of the permanent table record, an empty record
    // (table id 0) when the table is unknown.
    virtual CTableInfoPermanent getTableInfoPermanent(std::uint32_t tableId) const = 0;

    // Tables store: the nearest earlier game of the table for the player entry
    // (getActiveTableGameId); 0 when none.
    virtual std::uint32_t getActiveTableGameId(std::uint32_t tableId, std::uint64_t playerEntryIdx,
                                               std::uint32_t gameId, bool liveOnly) const = 0;

    // Tournaments store: the tournament's current level block, all zero when absent.
    virtual CTournamentLevelState getTournamentLevelState(std::uint32_t tournamentId) const = 0;
};

} // namespace Vivor::cdm
