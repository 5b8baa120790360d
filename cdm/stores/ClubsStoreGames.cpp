// The tables and tournaments each club runs, alone or inside its union, and
// the club each table or tournament was opened for.

#include "cdm/stores/ClubsStore.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;

CClubsStore::TIds& CClubsStore::clubIds(CClubEntry& entry, EGameKind kind)
{
    return kind == EGameKind::Tables ? entry.clubTableIds : entry.clubTournamentIds;
}

CClubsStore::TIds& CClubsStore::unionIds(CClubEntry& entry, EGameKind kind)
{
    return kind == EGameKind::Tables ? entry.unionTableIds : entry.unionTournamentIds;
}

const CClubsStore::TIds& CClubsStore::clubIds(const CClubEntry& entry, EGameKind kind)
{
    return kind == EGameKind::Tables ? entry.clubTableIds : entry.clubTournamentIds;
}

const CClubsStore::TIds& CClubsStore::unionIds(const CClubEntry& entry, EGameKind kind)
{
    return kind == EGameKind::Tables ? entry.unionTableIds : entry.unionTournamentIds;
}

CClubsStore::TIds CClubsStore::getClubGames(std::uint32_t clubId, bool includeUnionGames, EGameKind kind) const
{
    CMutexLock lock(m_mutex.native());
    TIds ids;
    const auto append = [&ids](const TIds& more) { ids.insert(ids.end(), more.begin(), more.end()); };

    if (clubId == 0) {
        for (const auto& [id, entry] : m_clubs) {
            if (entry.removed)
                continue;
            append(clubIds(entry, kind));
            append(unionIds(entry, kind));
        }
        return ids;
    }

    const CClubEntry* club = findClub(clubId);
    if (!club)
        return ids;
    append(clubIds(*club, kind));
    append(unionIds(*club, kind));

    // The union games of the club's partners in its union.
    const std::uint32_t unionId = club->info.unionId;
    if (!includeUnionGames || unionId == 0)
        return ids;
    for (const auto& [id, entry] : m_clubs) {
        if (id != clubId && !entry.removed && entry.info.unionId == unionId)
            append(unionIds(entry, kind));
    }
    return ids;
}

void CClubsStore::setClubGames(std::uint32_t clubId, const TIds& clubGameIds, const TIds& unionGameIds,
                               EGameKind kind)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry& entry = getOrCreateClub(clubId);
    clubIds(entry, kind) = clubGameIds;
    unionIds(entry, kind) = unionGameIds;
}

void CClubsStore::addClubGame(std::uint32_t clubId, std::uint32_t gameId, bool isUnionGame, EGameKind kind)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return;
    TIds& ids = isUnionGame ? unionIds(*entry, kind) : clubIds(*entry, kind);
    if (std::find(ids.begin(), ids.end(), gameId) == ids.end())
        ids.push_back(gameId);
}

std::uint32_t CClubsStore::removeClubGame(std::uint32_t gameId, EGameKind kind)
{
    CMutexLock lock(m_mutex.native());
    // Hidden clubs too; only the first list that holds the id loses it.
    for (auto& [clubId, entry] : m_clubs) {
        for (TIds* ids : {&clubIds(entry, kind), &unionIds(entry, kind)}) {
            const auto found = std::find(ids->begin(), ids->end(), gameId);
            if (found != ids->end()) {
                ids->erase(found);
                return clubId;
            }
        }
    }
    return 0;
}

std::vector<std::uint32_t> CClubsStore::getClubTables(std::uint32_t clubId, bool includeUnionTables) const
{
    return getClubGames(clubId, includeUnionTables, EGameKind::Tables);
}

void CClubsStore::setClubTables(std::uint32_t clubId, const std::vector<std::uint32_t>& clubTableIds,
                                const std::vector<std::uint32_t>& unionTableIds)
{
    setClubGames(clubId, clubTableIds, unionTableIds, EGameKind::Tables);
}

void CClubsStore::addClubTable(std::uint32_t clubId, std::uint32_t tableId, bool isUnionTable)
{
    addClubGame(clubId, tableId, isUnionTable, EGameKind::Tables);
}

std::uint32_t CClubsStore::removeClubTable(std::uint32_t tableId)
{
    return removeClubGame(tableId, EGameKind::Tables);
}

std::vector<std::uint32_t> CClubsStore::getClubTournaments(std::uint32_t clubId, bool includeUnionTournaments) const
{
    return getClubGames(clubId, includeUnionTournaments, EGameKind::Tournaments);
}

void CClubsStore::setClubTournaments(std::uint32_t clubId, const std::vector<std::uint32_t>& clubTournamentIds,
                                     const std::vector<std::uint32_t>& unionTournamentIds)
{
    setClubGames(clubId, clubTournamentIds, unionTournamentIds, EGameKind::Tournaments);
}

void CClubsStore::addClubTournament(std::uint32_t clubId, std::uint32_t tournamentId, bool isUnionTournament)
{
    addClubGame(clubId, tournamentId, isUnionTournament, EGameKind::Tournaments);
}

std::uint32_t CClubsStore::removeClubTournament(std::uint32_t tournamentId)
{
    return removeClubGame(tournamentId, EGameKind::Tournaments);
}

// The GUI thread fills and reads these two maps; the lock costs nothing and
// keeps a stray worker-thread reader safe.

void CClubsStore::setTableClub(std::uint32_t tableId, std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    m_tableClubs[tableId] = clubId;
}

std::uint32_t CClubsStore::getTableClub(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_tableClubs.find(tableId);
    return found == m_tableClubs.end() ? 0 : found->second;
}

void CClubsStore::setTournamentClub(std::uint32_t tournamentId, std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    m_tournamentClubs[tournamentId] = clubId;
}

std::uint32_t CClubsStore::getTournamentClub(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_tournamentClubs.find(tournamentId);
    return found == m_tournamentClubs.end() ? 0 : found->second;
}

} // namespace Vivor::cdm
