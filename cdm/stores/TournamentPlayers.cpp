// The player side of the tournaments store: players lists and their merge,
// registrations by player, the logged-in player's entries and the tables
// awaiting a rebuy decision.

#include "cdm/stores/TournamentsStore.h"

#include "cdm/core/ModelClock.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

// A players row is identified by the player and the entry index.
using TRowKey = std::pair<std::uint32_t, std::uint64_t>;

TRowKey rowKey(const CPlayerInTournamentInfo& row)
{
    return {row.playerId, row.plEntryIdx};
}

const CPlayerInTournamentInfo* findRow(const std::vector<CPlayerInTournamentInfo>& rows, const TRowKey& key)
{
    for (const CPlayerInTournamentInfo& row : rows) {
        if (rowKey(row) == key)
            return &row;
    }
    return nullptr;
}

bool hasPlayerRow(const std::vector<CPlayerInTournamentInfo>& rows, std::uint32_t playerId)
{
    return std::any_of(rows.begin(), rows.end(),
                       [playerId](const CPlayerInTournamentInfo& row) { return row.playerId == playerId; });
}

// Position of the tournament in the player's list, or -1.
std::ptrdiff_t positionOf(const CPlayerTournaments& tournaments, std::uint32_t tournamentId)
{
    const auto found = std::find(tournaments.tournamentIds.begin(), tournaments.tournamentIds.end(), tournamentId);
    return found == tournaments.tournamentIds.end() ? -1 : found - tournaments.tournamentIds.begin();
}

void removeAt(CPlayerTournaments& tournaments, std::ptrdiff_t position)
{
    tournaments.tournamentIds.erase(tournaments.tournamentIds.begin() + position);
    if (position < static_cast<std::ptrdiff_t>(tournaments.registeredStamps.size()))
        tournaments.registeredStamps.erase(tournaments.registeredStamps.begin() + position);
}

// Appends the tournament with its stamp, keeping the stamps beside their ids.
void append(CPlayerTournaments& tournaments, std::uint32_t tournamentId, const CStringUtf8& stamp)
{
    tournaments.registeredStamps.resize(tournaments.tournamentIds.size());
    tournaments.tournamentIds.push_back(tournamentId);
    tournaments.registeredStamps.push_back(stamp);
}

} // namespace

std::vector<CPlayerInTournamentInfo> CTournamentsStore::getTournamentPlayersList(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry ? entry->players : std::vector<CPlayerInTournamentInfo>();
}

void CTournamentsStore::mergeTournamentPlayers(std::uint32_t tournamentId,
                                               const std::vector<CPlayerInTournamentInfo>& rows, bool appendOnly)
{
    CMutexLock lock(m_mutex.native());
    CTournamentEntry& entry = getOrCreateEntry(tournamentId);
    std::vector<CPlayerInTournamentInfo> received = rows;

    // Index the received rows by player, from the last to the first. A row
    // marked unchanged stands for the stored row of its entry; without one it
    // is dropped.
    entry.playersById.clear();
    for (std::size_t i = received.size(); i-- > 0;) {
        CPlayerInTournamentInfo& row = received[i];
        if (!row.isUnchanged() || appendOnly) {
            entry.playersById[row.playerId].push_back(row);
            continue;
        }
        if (const CPlayerInTournamentInfo* stored = findRow(entry.players, rowKey(row))) {
            row = *stored;
            entry.playersById[row.playerId].push_back(row);
        } else {
            received.erase(received.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    if (entry.players.empty()) {
        entry.players = std::move(received);
    } else {
        std::map<TRowKey, std::size_t> receivedByKey;
        for (std::size_t i = 0; i < received.size(); ++i)
            receivedByKey.emplace(rowKey(received[i]), i);

        // A full list replaces the stored rows it names and removes the others;
        // an appended page leaves the stored rows alone.
        if (!appendOnly) {
            for (std::size_t i = entry.players.size(); i-- > 0;) {
                const auto found = receivedByKey.find(rowKey(entry.players[i]));
                if (found != receivedByKey.end())
                    entry.players[i] = received[found->second];
                else
                    entry.players.erase(entry.players.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        std::set<TRowKey> storedKeys;
        for (const CPlayerInTournamentInfo& row : entry.players)
            storedKeys.insert(rowKey(row));
        for (const CPlayerInTournamentInfo& row : received) {
            if (storedKeys.insert(rowKey(row)).second)
                entry.players.push_back(row);
        }
    }

    // Registrations follow the list as received (dropped rows included).
    std::unordered_set<std::uint32_t> listedPlayers;
    for (const CPlayerInTournamentInfo& row : rows)
        listedPlayers.insert(row.playerId);
    for (auto& [playerId, tournaments] : m_playerTournaments) {
        const std::ptrdiff_t position = positionOf(tournaments, tournamentId);
        const bool listed = listedPlayers.count(playerId) != 0;
        if (position >= 0 && !listed)
            removeAt(tournaments, position);
        else if (position < 0 && listed)
            append(tournaments, tournamentId, CStringUtf8());
    }
    for (std::uint32_t playerId : listedPlayers) {
        if (m_playerTournaments.count(playerId) == 0)
            append(m_playerTournaments[playerId], tournamentId, CStringUtf8());
    }
}

void CTournamentsStore::getPlayerEntries(std::uint32_t tournamentId, std::uint32_t playerId,
                                         std::vector<CPlayerInTournamentInfo>& entries) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return;
    const auto found = entry->playersById.find(playerId);
    if (found != entry->playersById.end())
        entries = found->second;
}

CPlayerInTournamentInfo CTournamentsStore::findTournamentPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                                                                std::uint64_t entryIndex) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (entry) {
        if (const CPlayerInTournamentInfo* row = findRow(entry->players, {playerId, entryIndex}))
            return *row;
    }
    return CPlayerInTournamentInfo();
}

void CTournamentsStore::updateTournamentPlayer(std::uint32_t tournamentId, const CPlayerInTournamentInfo& row)
{
    CMutexLock lock(m_mutex.native());
    CTournamentEntry& entry = getOrCreateEntry(tournamentId);
    const TRowKey key = rowKey(row);
    for (CPlayerInTournamentInfo& stored : entry.players) {
        if (rowKey(stored) == key) {
            stored = row;
            stored.tournamentId = tournamentId;
        }
    }
}

std::uint32_t CTournamentsStore::getEntriesCount(std::uint32_t tournamentId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return 0;
    if (playerId == m_services.loggedInPlayerId())
        return entry->record.playerEntryCnt;
    const auto rowCount = std::count_if(entry->players.begin(), entry->players.end(),
                                        [playerId](const CPlayerInTournamentInfo& row) {
                                            return row.playerId == playerId;
                                        });
    if (rowCount != 0)
        return static_cast<std::uint32_t>(rowCount);
    for (const CTournamentInfo& tournament : getPlayerTournaments(playerId)) {
        if (tournament.id == tournamentId)
            return 1;
    }
    return 0;
}

bool CTournamentsStore::isPlayerRegistered(std::uint32_t tournamentId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const auto registered = m_playerTournaments.find(playerId);
    if (registered != m_playerTournaments.end() && positionOf(registered->second, tournamentId) >= 0)
        return true;
    const CTournamentEntry* entry = findEntry(tournamentId);
    return entry && (entry->record.playerRegistered || hasPlayerRow(entry->players, playerId));
}

std::vector<std::uint32_t> CTournamentsStore::getPlayerTournamentIds(std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_playerTournaments.find(playerId);
    return found == m_playerTournaments.end() ? std::vector<std::uint32_t>() : found->second.tournamentIds;
}

std::vector<CTournamentInfo> CTournamentsStore::getPlayerTournaments(std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const auto registered = m_playerTournaments.find(playerId);
    std::vector<CTournamentInfo> list;
    for (const auto& [id, entry] : m_entries) {
        if (entry.removed)
            continue;
        const bool listed = registered != m_playerTournaments.end() && positionOf(registered->second, id) >= 0;
        if (listed || hasPlayerRow(entry.players, playerId))
            list.emplace_back(entry.record);
    }
    return list;
}

CStringUtf8 CTournamentsStore::getRegisteredStamp(std::uint32_t tournamentId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_playerTournaments.find(playerId);
    if (found == m_playerTournaments.end())
        return CStringUtf8();
    const std::ptrdiff_t position = positionOf(found->second, tournamentId);
    if (position < 0 || position >= static_cast<std::ptrdiff_t>(found->second.registeredStamps.size()))
        return CStringUtf8();
    return found->second.registeredStamps[static_cast<std::size_t>(position)];
}

void CTournamentsStore::setPlayerTournaments(std::uint32_t playerId, const std::vector<std::uint32_t>& tournamentIds,
                                             const std::vector<CStringUtf8>& stamps)
{
    CMutexLock lock(m_mutex.native());
    CPlayerTournaments& tournaments = m_playerTournaments[playerId];
    tournaments.tournamentIds = tournamentIds;
    tournaments.registeredStamps = stamps;
}

void CTournamentsStore::addPlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId,
                                            const CStringUtf8& stamp)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CMutexLock lock(m_mutex.native());
    CPlayerTournaments& tournaments = m_playerTournaments[playerId];
    if (positionOf(tournaments, tournamentId) < 0)
        append(tournaments, tournamentId, stamp);
}

void CTournamentsStore::removePlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CMutexLock lock(m_mutex.native());
    const auto found = m_playerTournaments.find(playerId);
    if (found == m_playerTournaments.end())
        return;
    const std::ptrdiff_t position = positionOf(found->second, tournamentId);
    if (position < 0)
        return;
    removeAt(found->second, position);
    if (found->second.tournamentIds.empty())
        m_playerTournaments.erase(found);
}

void CTournamentsStore::setMyTournamentEntry(std::uint32_t tournamentId, std::uint32_t entryIndex,
                                             const CPlayerEntryStatus& status)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tournamentId).myEntries[entryIndex].status = status;
}

CPlayerEntryStatus CTournamentsStore::getMyTournamentEntry(std::uint32_t tournamentId, std::uint32_t entryIndex) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (entry) {
        const auto found = entry->myEntries.find(entryIndex);
        if (found != entry->myEntries.end())
            return found->second.status;
    }
    return CPlayerEntryStatus();
}

void CTournamentsStore::setEntrySeated(std::uint32_t tournamentId, std::uint32_t entryIndex, bool seated)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tournamentId).myEntries[entryIndex].seated = seated;
}

void CTournamentsStore::setEntryCountdownsRunning(std::uint32_t tournamentId, std::int32_t pauseType)
{
    CMutexLock lock(m_mutex.native());
    const bool running = pauseType != 'A';
    for (auto& [index, myEntry] : getOrCreateEntry(tournamentId).myEntries) {
        myEntry.status.rebuyCountdownRunning = running;
        myEntry.status.addonCountdownRunning = running;
        myEntry.status.reEntryCountdownRunning = running;
    }
}

// An entry (or, without an index, any entry) of the logged-in player is in
// play when the player's rows show it out at some level, or the player has a
// place in the tournament.
bool CTournamentsStore::isPlayingEntry(const CTournamentEntry& entry, const std::uint64_t* entryIndex) const
{
    const auto mine = entry.playersById.find(m_services.loggedInPlayerId());
    if (mine != entry.playersById.end()) {
        for (const CPlayerInTournamentInfo& row : mine->second) {
            if ((!entryIndex || row.plEntryIdx == *entryIndex) && row.outLevel != -1)
                return true;
        }
    }
    return entry.record.playerPlace >= 0;
}

bool CTournamentsStore::isEntryPlaying(std::uint32_t tournamentId, std::uint32_t entryIndex) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return false;
    const auto found = entry->myEntries.find(entryIndex);
    if (found == entry->myEntries.end())
        return false;
    if (found->second.seated)
        return true;
    const std::uint64_t index = entryIndex;
    return isPlayingEntry(*entry, &index);
}

bool CTournamentsStore::isPlayingTournament(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (!entry)
        return false;
    for (const auto& [index, myEntry] : entry->myEntries) {
        if (myEntry.seated)
            return true;
    }
    return isPlayingEntry(*entry, nullptr);
}

CAwaitingRebuyTable CTournamentsStore::getAwaitingRebuyTable(std::uint32_t tournamentId, std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTournamentEntry* entry = findEntry(tournamentId);
    if (entry) {
        for (const CAwaitingRebuyTable& table : entry->awaitingRebuyTables) {
            if (table.tableId == tableId)
                return table;
        }
    }
    return CAwaitingRebuyTable();
}

void CTournamentsStore::setAwaitingRebuyTable(std::uint32_t tournamentId, const CAwaitingRebuyTable& table)
{
    CMutexLock lock(m_mutex.native());
    CTournamentEntry& entry = getOrCreateEntry(tournamentId);
    for (CAwaitingRebuyTable& stored : entry.awaitingRebuyTables) {
        if (stored.tableId != table.tableId)
            continue;
        if (stored.awaitingPlayers.empty()) {
            // Nobody was waiting: the countdown starts again.
            stored.tableId = table.tableId;
            stored.secondsLeft = table.secondsLeft;
            stored.awaitingPlayers = table.awaitingPlayers;
            stored.stamp = m_clock.utcNow();
        } else {
            // A running countdown goes on; only who waits changes.
            stored.awaitingPlayers = table.awaitingPlayers;
        }
        return;
    }
    CAwaitingRebuyTable added = table;
    added.stamp = m_clock.utcNow();
    entry.awaitingRebuyTables.push_back(std::move(added));
}

} // namespace Vivor::cdm
