#include "cdm/stores/PlayerTablesLookups.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;

void CPlayerTablesLookups::addPending(std::int32_t requestId)
{
    Lookup pending;
    pending.m_requestId = requestId;
    CMutexLock lock(m_mutex.native());
    m_lookups.push_back(std::move(pending));
}

std::size_t CPlayerTablesLookups::remove(std::int32_t requestId)
{
    CMutexLock lock(m_mutex.native());
    const auto kept = std::remove_if(m_lookups.begin(), m_lookups.end(),
                                     [requestId](const Lookup& item) { return item.m_requestId == requestId; });
    const auto dropped = static_cast<std::size_t>(m_lookups.end() - kept);
    m_lookups.erase(kept, m_lookups.end());
    return dropped;
}

void CPlayerTablesLookups::setResult(std::int32_t requestId, std::int32_t playerId,
                                     const std::vector<std::int32_t>& tableIds,
                                     const std::vector<std::uint64_t>& entryIndexes,
                                     const std::vector<std::int32_t>& payingClubIds)
{
    if (tableIds.size() != entryIndexes.size())
        return;
    if (!payingClubIds.empty() && payingClubIds.size() != tableIds.size())
        return;

    CMutexLock lock(m_mutex.native());
    const auto found = std::find_if(m_lookups.begin(), m_lookups.end(),
                                    [requestId](const Lookup& item) { return item.m_requestId == requestId; });
    if (found == m_lookups.end())
        return;
    found->m_playerId = playerId;
    for (std::size_t i = 0; i < tableIds.size(); ++i) {
        Entry entry;
        entry.m_entryIndex = entryIndexes[i];
        entry.m_paymentClubId = payingClubIds.empty() ? 0 : payingClubIds[i];
        addEntry(found->m_tables, tableIds[i], entry);
    }
}

CPlayerTablesLookups::Lookup CPlayerTablesLookups::lookup(std::int32_t requestId) const
{
    CMutexLock lock(m_mutex.native());
    for (const Lookup& item : m_lookups) {
        if (item.m_requestId == requestId)
            return item;
    }
    Lookup pending;
    pending.m_requestId = requestId;
    return pending;
}

CPlayerTablesLookups::Lookup CPlayerTablesLookups::collect(std::int32_t requestId)
{
    Lookup result;
    result.m_requestId = requestId;
    CMutexLock lock(m_mutex.native());
    for (const Lookup& item : m_lookups) {
        if (item.m_requestId != requestId)
            continue;
        for (const Table& table : item.m_tables) {
            for (const Entry& entry : table.m_tableEntries)
                addEntry(result.m_tables, table.m_tableId, entry);
        }
    }
    return result;
}

void CPlayerTablesLookups::removeCompleted()
{
    CMutexLock lock(m_mutex.native());
    m_lookups.erase(std::remove_if(m_lookups.begin(), m_lookups.end(),
                                   [](const Lookup& item) { return item.m_playerId != 0; }),
                    m_lookups.end());
}

void CPlayerTablesLookups::clear()
{
    CMutexLock lock(m_mutex.native());
    m_lookups.clear();
}

void CPlayerTablesLookups::addEntry(std::vector<Table>& tables, std::int32_t tableId, const Entry& entry)
{
    const auto group = std::find_if(tables.begin(), tables.end(),
                                    [tableId](const Table& item) { return item.m_tableId == tableId; });
    if (group == tables.end()) {
        Table table;
        table.m_tableId = tableId;
        table.m_tableEntries.push_back(entry);
        tables.push_back(std::move(table));
        return;
    }
    const bool held = std::any_of(group->m_tableEntries.begin(), group->m_tableEntries.end(),
                                  [&entry](const Entry& item) { return item.m_entryIndex == entry.m_entryIndex; });
    if (!held)
        group->m_tableEntries.push_back(entry);
}

} // namespace Vivor::cdm
