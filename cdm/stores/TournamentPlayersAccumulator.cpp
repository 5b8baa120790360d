#include "cdm/stores/TournamentPlayersAccumulator.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

// Room reserved up front for a load is bounded: the total is the server's
// word, and a wrong one must not make the client reserve gigabytes.
constexpr std::int32_t kMaxReservedRows = 100000;

} // namespace

bool CTournamentPlayersAccumulator::begin(std::uint32_t tournamentId, std::int32_t pageSize,
                                          const qal::base::CStringUtf8& sortBy, void* requester)
{
    CMutexLock lock(m_mutex.native());
    if (m_loads.count(tournamentId) != 0)
        return false;
    CLoad& load = m_loads[tournamentId];
    load.pageSize = pageSize;
    load.sortBy = sortBy;
    load.requester = requester;
    return true;
}

CTournamentPlayersAccumulator::CPageOutcome
CTournamentPlayersAccumulator::addPage(std::uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& rows,
                                       std::int32_t totalAmount, std::int32_t offset)
{
    CMutexLock lock(m_mutex.native());
    CPageOutcome outcome;
    const auto found = m_loads.find(tournamentId);
    if (found == m_loads.end() || static_cast<std::int64_t>(rows.size()) >= totalAmount)
        return outcome;

    CLoad& load = found->second;
    outcome.sortBy = load.sortBy;
    outcome.requester = load.requester;
    if (load.rows.empty())
        load.rows.reserve(static_cast<std::size_t>(std::min(totalAmount, kMaxReservedRows)));
    load.rows.insert(load.rows.end(), rows.begin(), rows.end());

    if (static_cast<std::int64_t>(load.rows.size()) < totalAmount) {
        const std::int64_t nextOffset = static_cast<std::int64_t>(offset) + load.pageSize;
        // Rows may be missing for good (players left while the pages came,
        // or the pages came back short): a page that brought nothing, or a
        // next page that would start at or past the total, ends the load with
        // the rows it has instead of asking on without end.
        if (!rows.empty() && nextOffset < totalAmount) {
            const std::int64_t nextAmount = std::min<std::int64_t>(totalAmount - nextOffset, load.pageSize);
            outcome.action = EPageAction::RequestNextPage;
            outcome.nextOffset = static_cast<std::int32_t>(nextOffset);
            outcome.nextAmount = static_cast<std::int32_t>(nextAmount);
            return outcome;
        }
    }
    outcome.action = EPageAction::ApplyGatheredRows;
    outcome.gatheredRows = load.rows;
    return outcome;
}

void CTournamentPlayersAccumulator::erase(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    m_loads.erase(tournamentId);
}

bool CTournamentPlayersAccumulator::contains(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    return m_loads.count(tournamentId) != 0;
}

std::size_t CTournamentPlayersAccumulator::gatheredCount(std::uint32_t tournamentId)
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_loads.find(tournamentId);
    return found == m_loads.end() ? 0 : found->second.rows.size();
}

} // namespace Vivor::cdm
