#pragma once

// Results and look-ups, as the forms ask for them: the game history screens'
// queries and the hands offered for replay, the histories of hands, tables
// and tournaments of a date range, and the look-ups about players (at which
// tables one sits, nick and id, nick completion, statistics, tournaments, a
// game's report). None of them changes a table or a tournament; the answers
// reach the asking form as ntResponse, the player-tables answers through the
// player-tables lookups.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Vivor {
class CPlayerInfoForTableHistory;
}

namespace Vivor::cdm {

class CMyPlayerStore;
class CPlayerTablesLookups;
class CRequestChannel;

class CResultsRequests
{
public:
    CResultsRequests(CRequestChannel& channel, const CMyPlayerStore& myPlayer, CPlayerTablesLookups& playerTables);

    CResultsRequests(const CResultsRequests&) = delete;
    CResultsRequests& operator=(const CResultsRequests&) = delete;

    // ---- The game history queries and the hands offered for replay: true
    // when handed to the server; false while one of the same type is pending
    // or when it failed (logged). Type and id sets go out in ascending order.
    bool requestGetMyGamesTournaments(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                      std::uint32_t playerId, const std::set<std::int32_t>& scheduledTypes,
                                      const std::set<std::int32_t>& gameTypes, const std::set<std::int32_t>& moneyTypes,
                                      std::int32_t resultType, const std::set<std::int32_t>& entryFeeTypes,
                                      std::int32_t recordsLimit, std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesTournamentsDetails(const std::set<std::uint32_t>& playerInTournamentsIds,
                                             std::int32_t recordsLimit, std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesMyResults(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                    std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                    const std::set<std::int32_t>& numSeats, const std::set<std::int32_t>& moneyTypes,
                                    const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                    const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                    std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesMyResultsDetails(const std::set<std::uint32_t>& playerOnTableIds, std::int32_t recordsLimit,
                                           std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesCashHands(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                    std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                    const std::set<std::int32_t>& numSeats, const std::set<std::int32_t>& moneyTypes,
                                    const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                    const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                    std::int32_t recordsOffset, void* requester);
    bool requestGetMyGamesMyStatistics(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                       std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                       std::int32_t statisticsType, void* requester);
    // Logs the table id at info level first.
    bool requestHandsListForReplay(std::uint32_t tableId, std::int32_t recordsLimit, std::int32_t recordsOffset,
                                   void* requester);

    // ---- Histories of a date range. None of these catches: a failure to
    // build, register or send reaches the caller. Each registers its message
    // for the requester (none: nullptr).
    // Hands of a date range (tournament and table 0: every one).
    void requestHandsHistory(std::uint32_t tournamentId, std::uint32_t tableId, const qal::base::CStringUtf8& dateFrom,
                             const qal::base::CStringUtf8& dateTo, void* requester);
    // The table's whole hands history.
    void requestTableHandsHistory(std::uint32_t tableId, void* requester);
    void requestTournamentsHistory(const qal::base::CStringUtf8& dateFrom, const qal::base::CStringUtf8& dateTo,
                                   void* requester);
    // Table results of a time range (table 0: every table); the player rows
    // given become the two exact id lists, in their order. More than 10,000
    // rows throw qal::base::EVectorMaxSizeExceed and send nothing.
    void requestTablesHistory(std::uint32_t tableId, const qal::base::CStringUtf8& dateFrom,
                              const qal::base::CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                              bool onlyClosedTableHistory, bool onlyActivePlayersAndExactList,
                              const std::vector<CPlayerInfoForTableHistory>& rows, void* requester);

    // ---- Players. None of these catches. The two table searches open a
    // player-tables lookup under the request's message id before sending,
    // and return that id.
    std::uint32_t requestPlayerTablesByPlayerId(std::uint32_t playerId, void* requester);
    std::uint32_t requestPlayerTablesByNick(const qal::base::CStringUtf8& nick, void* requester);
    void requestGameReport(std::uint32_t gameId, void* requester);
    void requestPlayersByPartOfNick(const qal::base::CStringUtf8& pattern, void* requester);
    // Registered only for the logged-in player's lobby statistics (table 0);
    // otherwise sent unregistered.
    void requestPlayerStatistic(std::uint32_t playerId, std::uint32_t tableId, void* requester);
    void requestPlayerTournaments(std::uint32_t playerId, void* requester);
    void requestPlayerNickById(std::uint32_t playerId, void* requester);
    void requestPlayerIdByNick(const qal::base::CStringUtf8& nick, void* requester);

private:
    CRequestChannel& m_channel;
    const CMyPlayerStore& m_myPlayer;
    CPlayerTablesLookups& m_playerTables;
};

} // namespace Vivor::cdm
