// Applying lobby records and lists to the tables store, and the records that
// wait for a table window or a replay.

#include "cdm/stores/TablesStore.h"

#include "base/logging/Logger.h"

#include <string>
#include <unordered_set>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM.Tables");

std::unordered_set<std::uint32_t> tableIdsOf(const std::vector<CTableInfo>& tables)
{
    std::unordered_set<std::uint32_t> ids;
    for (const CTableInfo& info : tables)
        ids.insert(info.tableId);
    return ids;
}

} // namespace

void CTablesStore::applyTableInfo(const CTableInfo& info)
{
    if (info.isUnchanged())
        return;

    // A mixed-game table's list record carries the stakes of the game that
    // opened the table; the stakes of the game now played come with
    // MixedGameTypeChanged and are kept.
    const CTableInfo* record = &info;
    CTableInfo mixedGameRecord;
    if (info.GT == '#') {
        const CTableInfoPermanent stored = getTableInfoPermanent(info.tableId);
        if (stored.tableId == info.tableId && info.tableId != 0
            && (stored.smallBlind != info.smallBlind || stored.bigBlind != info.bigBlind
                || stored.maxBetThreshold != info.maxBetThreshold)) {
            mixedGameRecord = info;
            mixedGameRecord.smallBlind = stored.smallBlind;
            mixedGameRecord.bigBlind = stored.bigBlind;
            mixedGameRecord.maxBetThreshold = stored.maxBetThreshold;
            record = &mixedGameRecord;
        }
    }

    setTablePermanent(*record);
    setTableState(*record);
    setTableAttributes(*record);
    setTableGroupActivity(*record, record->tableId);
    if (record->tour == 0 && record->club == 0)
        setTableLimits(record->tableId, record->cash[0], record->cash[1]);
}

void CTablesStore::applyTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType, bool isTournament)
{
    QAL_LOG_INFO(s_logger, CStringUtf8("Applying tables, size = " + std::to_string(tables.size())
                                       + ", game type = " + std::to_string(gameType)
                                       + ", is tournament = " + (isTournament ? "1" : "0")));
    CMutexLock lock(m_mutex.native());

    if (!isTournament) {
        // Cash tables that the list no longer holds are hidden, not erased.
        const std::vector<CTableInfo> listed = getTablesList(gameType);
        QAL_LOG_INFO(s_logger, CStringUtf8("Checking existing cash tables, size = " + std::to_string(listed.size())));
        const std::unordered_set<std::uint32_t> received = tableIdsOf(tables);
        for (const CTableInfo& info : listed) {
            if (received.count(info.tableId) != 0 || info.isClubTable)
                continue;
            const CTableEntry* entry = findEntry(info.tableId);
            if (!entry || entry->removed)
                continue;
            QAL_LOG_WARN(s_logger, CStringUtf8("Cash table with ID = " + std::to_string(info.tableId) + " removed"));
            markTableRemoved(info.tableId);
        }
    }

    for (const CTableInfo& info : tables) {
        applyTableInfo(info);
        // Listed again, also when the record came marked unchanged.
        if (CTableEntry* entry = findEntry(info.tableId))
            entry->removed = false;
    }
}

void CTablesStore::applyClubTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType,
                                       std::uint32_t clubId, bool partial)
{
    CMutexLock lock(m_mutex.native());

    if (!partial) {
        // A club's tables missing from its full list are gone for good.
        const std::unordered_set<std::uint32_t> received = tableIdsOf(tables);
        for (const CTableInfo& info : getClubTablesList(clubId, gameType)) {
            if (received.count(info.tableId) != 0 || !info.isClubTable)
                continue;
            const CTableEntry* entry = findEntry(info.tableId);
            if (entry && !entry->removed)
                eraseTable(info.tableId);
        }
    }

    for (const CTableInfo& info : tables) {
        applyTableInfo(info);
        if (CTableEntry* entry = findEntry(info.tableId))
            entry->removed = false;
    }
}

void CTablesStore::applyPlayNowTable(const CTableInfo& info, bool removed)
{
    CMutexLock lock(m_mutex.native());
    applyTableInfo(info);
    if (CTableEntry* entry = findEntry(info.tableId))
        entry->removed = removed;
}

void CTablesStore::storeReplayTable(std::uint32_t gameId, const CTableInfo& info)
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(info.tableId);
    const bool known = entry && entry->hasPermanent() && entry->permanent.GT != 0;
    if (!known) {
        // A replay's table never shows in the lobby lists.
        applyTableInfo(info);
        markTableRemoved(info.tableId);
    }
    addTableGame(info.tableId, 0, gameId);
}

} // namespace Vivor::cdm
