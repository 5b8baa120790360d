// The queries over tables and their games: the last step of a table's game,
// and the hand statistics of a table or tournament.

#include "cdm/tables/TablesRequests.h"

#include "cdm/games/GameStep.h"
#include "cdm/games/Games.h"
#include "cdm/games/HandStatistics.h"
#include "cdm/stores/TablesStore.h"

#include <algorithm>

namespace Vivor::cdm {

CGameStepPosition CTablesRequests::getLastTableStepPosition(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                            bool isLive)
{
    const std::uint32_t gameId = m_tables.getLastTableGameId(tableId, playerEntryIdx, false);
    return m_games.getLastStepPosition(gameId, isLive);
}

CHandStatistics CTablesRequests::getTableHandStatistics(std::uint32_t tableId, std::uint32_t fromGameId)
{
    std::vector<CTablesStore::TTableGame> list = m_tables.getTableGames(tableId);
    list.erase(std::unique(list.begin(), list.end(),
                           [](const CTablesStore::TTableGame& a, const CTablesStore::TTableGame& b) {
                               return a.first == b.first;
                           }),
               list.end());
    CHandStatistics sum;
    bool counting = fromGameId == 0;
    for (const CTablesStore::TTableGame& game : list) {
        counting = counting || game.first == fromGameId;
        if (counting)
            sum += m_games.getHandStatistics(game.first);
    }
    return sum;
}

CHandStatistics CTablesRequests::getTournamentHandStatistics(std::uint32_t tournamentId, std::uint32_t fromGameId)
{
    CHandStatistics sum;
    for (const std::uint32_t tableId : m_tables.getTableIds()) {
        if (tableId != 0 && m_tables.getTableInfoPermanent(tableId).tour == tournamentId)
            sum += getTableHandStatistics(tableId, fromGameId);
    }
    return sum;
}

} // namespace Vivor::cdm
