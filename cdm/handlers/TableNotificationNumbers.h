#pragma once

// The notification numbers that the table requests and the table, game and
// game state handlers post, with the parameters each carries.

namespace Vivor::cdm::tablenotify {

// The player's account changed ("tag" "tableState": a table showed a new level).
constexpr int kAccountUpdated = 16;
// A table's data changed ("objectId" table; from game states also "uintParam" entry).
constexpr int kTableUpdated = 17;
// A table was closed ("objectId" table).
constexpr int kTableClosed = 18;
// The server sends the player to a table ("objectId" table, "intParam" seat, "uintParam" entry).
constexpr int kTableGoto = 19;
// A lobby list of tables changed ("objectId" 0 or the tournament, "intParam" game type).
constexpr int kTablesListUpdated = 20;
// A seat is held for the player ("objectId" table, "intParam" seat, "playerEntryIdx", "timeout").
constexpr int kTableSeatReserved = 21;
// The player's seat reservation was accepted ("objectId" table, "intParam" seat).
constexpr int kSeatReservationAccepted = 22;
// A tournament changed ("objectId" tournament).
constexpr int kTournamentUpdated = 32;
// A player search found tables ("objectId" the search's request id, "playerId").
constexpr int kPlayerFoundTablesUpdated = 48;
// The player's own seat came into play ("objectId" table, "intParam" seat,
// "uintParam" entry, "isRealSitdown", "numPlayerCommands").
constexpr int kPlayerSeated = 49;
// A jackpot was awarded at a table ("objectId" table, "tag" the text).
constexpr int kJackpotAwarded = 50;
// A custom text for a table ("objectId" table, "intParam" its type, "tag" the text).
constexpr int kTableCustomText = 72;
// A club's tables changed ("objectId" club).
constexpr int kClubTablesChanged = 88;
// A mixed table's current game changed ("objectId" table).
constexpr int kMixedGameChanged = 111;

} // namespace Vivor::cdm::tablenotify
