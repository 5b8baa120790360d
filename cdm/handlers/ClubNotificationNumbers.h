#pragma once

// The notification numbers that the club and union handlers post besides the
// clubs store's own (84 to 91, 98, 104), with the parameters each carries.

namespace Vivor::cdm::clubnotify {

// A club balance changed (no parameters).
constexpr int kClubBalanceChanged = 92;
// A club player's balance changed (no parameters).
constexpr int kClubPlayerBalanceChanged = 93;
// A union balance changed (no parameters).
constexpr int kUnionBalanceChanged = 94;
// A union's membership requests changed ("objectId" union).
constexpr int kUnionMembershipRequestsChanged = 96;
// A union's member clubs changed ("objectId" union).
constexpr int kUnionMemberClubsChanged = 97;
// The server decided on a club's request to join a union ("objectId" club,
// the message as the reply).
constexpr int kUnionMembershipDecided = 99;
// A game at a club table is over ("clubId", "unionId", "tableId").
constexpr int kClubGameDone = 101;
// Club chips went to a table ("clubId", "unionId", "tableId").
constexpr int kClubCashToTable = 102;
// Club chips came back from a table ("clubId", "unionId", "tableId").
constexpr int kClubCashFromTable = 103;
// A union jackpot balance changed (no parameters).
constexpr int kUnionJackpotBalanceChanged = 105;

} // namespace Vivor::cdm::clubnotify
