#include "cdm/stores/TablesStore.h"

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "config/common/VivorConfiguration.h"

#include <algorithm>
#include <memory>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

// Two records describe the same player entry at a table.
bool isSameEntry(const CTablePlayerInfo& a, const CTablePlayerInfo& b)
{
    return a.playerId == b.playerId && a.playerEntryIdx == b.playerEntryIdx
           && a.isWithinEntryCount() == b.isWithinEntryCount();
}

// The display data of a player that a fast-fold seats list refreshes; the
// entry's cash, attributes and seat stay.
void takeDisplayData(CTablePlayerInfo& stored, const CTablePlayerInfo& given)
{
    stored.playerNick = given.playerNick;
    stored.displayName = given.displayName;
    stored.playerRate = given.playerRate;
    stored.playerAvatar = given.playerAvatar;
    stored.playerLevel = given.playerLevel;
    stored.pro = given.pro;
    stored.proColor = given.proColor;
    stored.playerCountryId = given.playerCountryId;
    stored.entryCnt = given.entryCnt;
    stored.extraEntryIdx = given.extraEntryIdx;
    stored.entryState = given.entryState;
}

} // namespace

CTablesStore::CTablesStore(ITablesStoreServices& services, CNotificationQueue& notifications,
                           const common::CVivorConfiguration& configuration)
    : m_services(services), m_notifications(notifications), m_configuration(configuration)
{
}

CTablesStore::~CTablesStore()
{
    CMutexLock lock(m_mutex.native());
    m_entries.clear();
}

CTablesStore::CTableEntry& CTablesStore::getOrCreateEntry(std::uint32_t tableId)
{
    auto found = m_entries.find(tableId);
    if (found == m_entries.end()) {
        found = m_entries.emplace(tableId, CTableEntry()).first;
        found->second.tableId = tableId;
    }
    return found->second;
}

CTablesStore::CTableEntry* CTablesStore::findEntry(std::uint32_t tableId)
{
    const auto found = m_entries.find(tableId);
    return found == m_entries.end() ? nullptr : &found->second;
}

const CTablesStore::CTableEntry* CTablesStore::findEntry(std::uint32_t tableId) const
{
    const auto found = m_entries.find(tableId);
    return found == m_entries.end() ? nullptr : &found->second;
}

CTableInfo CTablesStore::getTableInfo(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    CTableInfo info;
    if (const CTableEntry* entry = findEntry(tableId)) {
        static_cast<CTableInfoPermanent&>(info) = entry->permanent;
        static_cast<CTableInfoState&>(info) = entry->state;
        static_cast<CTableInfoGroupActivity&>(info) = entry->groupActivity;
        // The parts share one id: the record is the table's once its fixed
        // part is stored.
        info.tableId = entry->permanent.tableId;
    }
    return info;
}

CTableInfo CTablesStore::listRow(const CTableEntry& entry) const
{
    CTableInfo info;
    static_cast<CTableInfoPermanent&>(info) = entry.permanent;
    static_cast<CTableInfoState&>(info) = entry.state;
    static_cast<CTableInfoGroupActivity&>(info) = entry.groupActivity;
    static_cast<CAttributesMixin&>(info) = entry.attributes;
    info.tableId = entry.tableId;
    return info;
}

CTableInfoPermanent CTablesStore::getTableInfoPermanent(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    return entry ? entry->permanent : CTableInfoPermanent();
}

CTableInfoState CTablesStore::getTableInfoState(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    return entry ? entry->state : CTableInfoState();
}

CAttributesMixin CTablesStore::getTableAttributes(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    return entry ? entry->attributes : CAttributesMixin();
}

std::vector<CTableInfo> CTablesStore::listTables(std::uint32_t clubId, std::int32_t gameType, bool clubTables) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CTableInfo> list;
    for (const auto& [id, entry] : m_entries) {
        // An entry whose fixed part never came (only its players, games,
        // password or limits were written) is not a table to list.
        if (entry.removed || !entry.hasPermanent())
            continue;
        const CTableInfoPermanent& permanent = entry.permanent;
        if (permanent.tour != 0 || (gameType != 0 && permanent.GT != gameType))
            continue;
        if (clubTables && (!permanent.isClubTable || permanent.club != clubId))
            continue;
        list.push_back(listRow(entry));
    }
    return list;
}

std::vector<CTableInfo> CTablesStore::getTablesList(std::int32_t gameType) const
{
    return listTables(0, gameType, false);
}

std::vector<CTableInfo> CTablesStore::getClubTablesList(std::uint32_t clubId, std::int32_t gameType) const
{
    return listTables(clubId, gameType, true);
}

std::vector<CTablePlayerInfo> CTablesStore::getTablePlayers(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    return entry ? entry->seats : std::vector<CTablePlayerInfo>();
}

std::vector<CTablePlayerInfo> CTablesStore::getTableWaitList(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    return entry ? entry->waitList : std::vector<CTablePlayerInfo>();
}

CStringUtf8 CTablesStore::getTablePassword(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    if (!entry)
        return CStringUtf8();
    if (entry->password.empty() && entry->permanent.templateTableId != 0) {
        if (const CTableEntry* templateEntry = findEntry(entry->permanent.templateTableId))
            return templateEntry->password;
    }
    return entry->password;
}

std::pair<long long, long long> CTablesStore::getTableLimits(std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    if (!entry)
        return {0, 0};
    if (entry->permanent.club != 0)
        return {entry->permanent.minBuyinAmount, entry->permanent.maxBuyinAmount};
    return {entry->lowLimit, entry->highLimit};
}

bool CTablesStore::isPlayerSeated(std::uint32_t tableId, std::uint32_t playerId) const
{
    std::size_t position = 0;
    return findSeatedPlayer(tableId, playerId, position);
}

bool CTablesStore::isPlayerAtTable(std::uint32_t tableId, std::uint32_t playerId) const
{
    return isPlayerSeated(tableId, playerId);
}

bool CTablesStore::findSeatedPlayer(std::uint32_t tableId, std::uint32_t playerId, std::size_t& position) const
{
    CMutexLock lock(m_mutex.native());
    position = 0;
    const CTableEntry* entry = findEntry(tableId);
    if (!entry)
        return false;
    for (position = 0; position < entry->seats.size(); ++position) {
        if (entry->seats[position].playerId == playerId)
            return true;
    }
    return false;
}

std::vector<std::uint32_t> CTablesStore::getTableIds() const
{
    CMutexLock lock(m_mutex.native());
    std::vector<std::uint32_t> ids;
    ids.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries)
        ids.push_back(id);
    return ids;
}

void CTablesStore::getSitDownConversion(std::uint32_t tableId, bool& useCurrencyConversion,
                                        std::uint32_t& srcCurrencyId, std::uint64_t& acceptedExchangeRate,
                                        std::uint32_t& acceptedPrecision) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_sitDownConversions.find(tableId);
    if (found == m_sitDownConversions.end())
        return;
    useCurrencyConversion = found->second.useCurrencyConversion;
    srcCurrencyId = found->second.srcCurrencyId;
    acceptedExchangeRate = found->second.acceptedExchangeRate;
    acceptedPrecision = found->second.acceptedPrecision;
}

void CTablesStore::setTablePermanent(const CTableInfoPermanent& permanent)
{
    CMutexLock lock(m_mutex.native());
    CTableEntry& entry = getOrCreateEntry(permanent.tableId);
    entry.permanent = permanent;
    entry.removed = false;
    if (m_configuration.m_anonymizeTablesAndTournamentsName)
        entry.permanent.name.clear();
}

void CTablesStore::setTableState(const CTableInfoState& state)
{
    CMutexLock lock(m_mutex.native());
    CTableEntry& entry = getOrCreateEntry(state.tableId);
    // The stack figures are the client's own, computed from the seats.
    const auto cash = entry.state.cash;
    entry.state = state;
    entry.state.cash = cash;
    entry.removed = false;
}

void CTablesStore::setTableAttributes(const CTableInfo& info)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(info.tableId).attributes = static_cast<const CAttributesMixin&>(info);
}

void CTablesStore::setTableGroupActivity(const CTableInfoGroupActivity& groupActivity, std::uint32_t tableId)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tableId).groupActivity = groupActivity;
}

void CTablesStore::setTableCash(std::uint32_t tableId, long long lowest, long long highest, long long average)
{
    CMutexLock lock(m_mutex.native());
    if (CTableEntry* entry = findEntry(tableId))
        entry->state.cash = {lowest, highest, average};
}

void CTablesStore::setTableLimits(std::uint32_t tableId, long long low, long long high)
{
    CMutexLock lock(m_mutex.native());
    CTableEntry& entry = getOrCreateEntry(tableId);
    entry.lowLimit = low;
    entry.highLimit = high;
    if (entry.permanent.club != 0) {
        entry.permanent.minBuyinAmount = low;
        entry.permanent.maxBuyinAmount = high;
    }
}

void CTablesStore::setTableStakes(std::uint32_t tableId, long long smallBlind, long long bigBlind,
                                  long long maxBetThreshold)
{
    CMutexLock lock(m_mutex.native());
    const CTableEntry* entry = findEntry(tableId);
    if (!entry || !entry->hasPermanent())
        return;
    CTableInfoPermanent permanent = entry->permanent;
    permanent.smallBlind = smallBlind;
    permanent.bigBlind = bigBlind;
    permanent.maxBetThreshold = maxBetThreshold;
    setTablePermanent(permanent);
}

void CTablesStore::setTablePlayers(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tableId).seats = players;
}

void CTablesStore::mergeTablePlayers(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CMutexLock lock(m_mutex.native());
    std::vector<CTablePlayerInfo>& seats = getOrCreateEntry(tableId).seats;
    if (seats.empty()) {
        seats = players;
        return;
    }
    for (const CTablePlayerInfo& given : players) {
        const auto found = std::find_if(seats.begin(), seats.end(), [&given](const CTablePlayerInfo& stored) {
            return isSameEntry(stored, given);
        });
        if (found != seats.end())
            takeDisplayData(*found, given);
        else
            seats.push_back(given);
    }
}

void CTablesStore::setTableWaitList(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateEntry(tableId).waitList = players;
}

void CTablesStore::setTablePassword(std::uint32_t tableId, const CStringUtf8& password)
{
    CMutexLock lock(m_mutex.native());
    CTableEntry& entry = getOrCreateEntry(tableId);
    entry.password = password;
    const std::uint32_t templateId = entry.permanent.templateTableId;
    if (templateId == 0)
        return;
    CTableEntry* templateEntry = findEntry(templateId);
    if (templateEntry && templateEntry->password.empty())
        templateEntry->password = password;
}

void CTablesStore::addMyPlayerToWaitList(std::uint32_t tableId)
{
    // The player store is read before this store's lock is taken.
    const CMyWaitListPlayer me = m_services.myWaitListPlayer();

    CMutexLock lock(m_mutex.native());
    std::vector<CTablePlayerInfo>& waitList = getOrCreateEntry(tableId).waitList;
    const bool listed = std::any_of(waitList.begin(), waitList.end(), [&me](const CTablePlayerInfo& player) {
        return player.playerId == me.playerId;
    });
    if (listed)
        return;
    CTablePlayerInfo player;
    player.playerId = me.playerId;
    player.playerNick = me.nickName;
    player.playerRate = static_cast<std::uint32_t>(me.levelNumber);
    player.playerAvatar = static_cast<std::uint32_t>(me.avatar);
    player.playerLevel = static_cast<std::uint32_t>(me.playerLevel);
    player.pro = me.pro;
    player.proColor = me.proColor;
    player.displayName = me.displayName;
    player.playerCountryId = static_cast<std::uint32_t>(me.countryId);
    player.playerName = me.firstName;
    player.playerFamilyName = me.familyName;
    waitList.push_back(std::move(player));
}

void CTablesStore::removeMyPlayerFromWaitList(std::uint32_t tableId)
{
    const std::uint32_t myId = m_services.loggedInPlayerId();

    CMutexLock lock(m_mutex.native());
    std::vector<CTablePlayerInfo>& waitList = getOrCreateEntry(tableId).waitList;
    const auto found = std::find_if(waitList.begin(), waitList.end(), [myId](const CTablePlayerInfo& player) {
        return player.playerId == myId;
    });
    if (found != waitList.end())
        waitList.erase(found);
}

void CTablesStore::markTableRemoved(std::uint32_t tableId)
{
    CMutexLock lock(m_mutex.native());
    if (CTableEntry* entry = findEntry(tableId))
        entry->removed = true;
}

void CTablesStore::eraseTable(std::uint32_t tableId)
{
    CMutexLock lock(m_mutex.native());
    m_entries.erase(tableId);
    m_sitDownConversions.erase(tableId);
}

void CTablesStore::putPendingTableInfo(const CTableInfo& info)
{
    CMutexLock lock(m_mutex.native());
    m_pendingTableInfos[info.tableId] = info;
}

CTableInfo CTablesStore::takePendingTableInfo(std::uint32_t tableId)
{
    if (tableId == 0)
        return CTableInfo();
    CMutexLock lock(m_mutex.native());
    const auto found = m_pendingTableInfos.find(tableId);
    if (found == m_pendingTableInfos.end())
        return CTableInfo();
    CTableInfo info = std::move(found->second);
    m_pendingTableInfos.erase(found);
    const CTableEntry* entry = findEntry(tableId);
    if (!entry || !entry->hasPermanent())
        applyTableInfo(info);
    return info;
}

void CTablesStore::setSitDownConversion(std::uint32_t tableId, bool useCurrencyConversion,
                                        std::uint32_t srcCurrencyId, std::uint64_t acceptedExchangeRate,
                                        std::uint32_t acceptedPrecision)
{
    CMutexLock lock(m_mutex.native());
    m_sitDownConversions[tableId] = {useCurrencyConversion, srcCurrencyId, acceptedExchangeRate, acceptedPrecision};
}

void CTablesStore::resetTablesDynamicState()
{
    CMutexLock lock(m_mutex.native());
    for (auto& [id, entry] : m_entries) {
        entry.seats.clear();
        entry.waitList.clear();
        CTableInfoState state;
        state.tableId = entry.state.tableId;
        state.gameServerId = entry.state.gameServerId;
        entry.state = state;
    }
    if (!m_entries.empty())
        m_notifications.post(std::make_unique<CNotification>(ntTablesListUpdated));
}

void CTablesStore::clearTables()
{
    CMutexLock lock(m_mutex.native());
    m_entries.clear();
}

} // namespace Vivor::cdm
