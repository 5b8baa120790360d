// The games the logged-in player's entries played at a table, and the walks
// over them that the hand-history and replay windows use to step from game to
// game.

#include "cdm/stores/TablesStore.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

// The table flag of a fast-fold table.
constexpr std::uint32_t kFastFoldTableFlag = 0x100;
// Fast-fold games whose real table id is below this were never dealt at a
// real table and have nothing to step back to.
constexpr std::uint32_t kFirstRealFastFoldTableId = 2;

} // namespace

void CTablesStore::addTableGame(std::uint32_t tableId, std::uint32_t entryIndex, std::uint32_t gameId)
{
    if (tableId == 0 || gameId == 0)
        return;
    CMutexLock lock(m_mutex.native());
    std::vector<TTableGame>& games = getOrCreateEntry(tableId).games;
    const TTableGame game(gameId, entryIndex);
    const auto position = std::lower_bound(games.begin(), games.end(), game);
    if (position != games.end() && *position == game)
        return;
    games.insert(position, game);
}

std::vector<CTablesStore::TTableGame> CTablesStore::getTableGames(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    return entry ? entry->games : std::vector<TTableGame>();
}

std::vector<std::uint32_t> CTablesStore::getTableGameIds(std::uint32_t tableId, std::uint32_t entryIndex) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<std::uint32_t> ids;
    if (const CTableEntry* entry = findEntry(tableId)) {
        for (const TTableGame& game : entry->games) {
            if (game.second == entryIndex)
                ids.push_back(game.first);
        }
    }
    return ids;
}

CTablesStore::CGamesSnapshot CTablesStore::gamesSnapshot(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    CGamesSnapshot snapshot;
    if (const CTableEntry* entry = findEntry(tableId)) {
        snapshot.games = entry->games;
        snapshot.fastFold = entry->permanent.hasTableFlags(kFastFoldTableFlag);
    }
    return snapshot;
}

bool CTablesStore::passesHistoryTest(std::uint32_t gameId, bool withHistory) const
{
    if (!withHistory)
        return true;
    const CTableGameMarks marks = m_services.gameMarks(gameId);
    return marks.historyStored && marks.replayReady;
}

std::uint32_t CTablesStore::getLastTableGameId(std::uint32_t tableId, std::uint32_t entryIndex, bool withHistory) const
{
    const CGamesSnapshot snapshot = gamesSnapshot(tableId);
    for (auto game = snapshot.games.rbegin(); game != snapshot.games.rend(); ++game) {
        if (game->second == entryIndex && passesHistoryTest(game->first, withHistory))
            return game->first;
    }
    return 0;
}

std::uint32_t CTablesStore::getFirstTableGameId(std::uint32_t tableId, std::uint32_t entryIndex, bool withHistory) const
{
    const CGamesSnapshot snapshot = gamesSnapshot(tableId);
    for (const TTableGame& game : snapshot.games) {
        if (game.second == entryIndex && passesHistoryTest(game.first, withHistory))
            return game.first;
    }
    return 0;
}

std::uint32_t CTablesStore::getNextTableGameId(std::uint32_t tableId, std::uint32_t entryIndex,
                                               std::uint32_t gameId, bool withHistory) const
{
    const CGamesSnapshot snapshot = gamesSnapshot(tableId);
    const std::vector<TTableGame>& games = snapshot.games;
    const TTableGame current(gameId, entryIndex);
    std::size_t start = 0;
    while (start + 1 < games.size() && games[start] != current)
        ++start;
    if (start + 1 >= games.size())
        return 0;
    for (std::size_t i = start + 1; i < games.size(); ++i) {
        if (games[i].second == entryIndex && games[i].first != gameId && passesHistoryTest(games[i].first, withHistory))
            return games[i].first;
    }
    return 0;
}

std::uint32_t CTablesStore::getPreviousTableGameId(std::uint32_t tableId, std::uint32_t entryIndex,
                                                   std::uint32_t gameId, bool withHistory) const
{
    const CGamesSnapshot snapshot = gamesSnapshot(tableId);
    const std::vector<TTableGame>& games = snapshot.games;
    const TTableGame current(gameId, entryIndex);
    // The first game of the list has no predecessor.
    std::size_t start = 1;
    while (start < games.size() && games[start] != current)
        ++start;
    if (start >= games.size())
        return 0;
    for (std::size_t i = start; i-- > 0;) {
        const TTableGame& game = games[i];
        if (game.second != entryIndex || game.first == gameId)
            continue;
        if (snapshot.fastFold && m_services.gameMarks(game.first).fastFoldRealTableId < kFirstRealFastFoldTableId)
            continue;
        if (passesHistoryTest(game.first, withHistory))
            return game.first;
    }
    return 0;
}

} // namespace Vivor::cdm
