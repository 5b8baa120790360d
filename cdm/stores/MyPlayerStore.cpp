#include "cdm/stores/MyPlayerStore.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"
#include "game/permissions/DefaultPermissions.h"

#include <algorithm>

namespace Vivor::cdm {

CMyPlayerStore::CMyPlayerStore()
{
    m_permissions.max_load_factor(1.0f);
    setPermissions(defaultPermissionIds(0));
}

std::int64_t CMyPlayerStore::getBalanceByMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CBalanceEntry* entry = findBalance(moneyType);
    return entry ? entry->m_balance : 0;
}

void CMyPlayerStore::setBalance(std::int32_t moneyType, std::int64_t amount)
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (CBalanceEntry* entry = findBalance(moneyType))
        entry->m_balance = amount;
    else
        m_balances.push_back({moneyType, amount, 0, qal::base::zeroDateTimeString()});
}

std::int64_t CMyPlayerStore::getTableStacksByMoneyType(std::int32_t moneyType) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CBalanceEntry* entry = findBalance(moneyType);
    return entry ? entry->m_tableStacks : 0;
}

void CMyPlayerStore::setTableStacks(std::int32_t moneyType, std::int64_t amount)
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (CBalanceEntry* entry = findBalance(moneyType)) {
        entry->m_tableStacks = amount;
        entry->m_tableStacksTime = qal::base::currentDateTime();
    } else {
        m_balances.push_back({moneyType, 0, amount, qal::base::currentDateTime()});
    }
}

bool CMyPlayerStore::getBalanceEntry(std::int32_t moneyType, CBalanceEntry& out) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CBalanceEntry* entry = findBalance(moneyType);
    if (!entry)
        return false;
    out = *entry;
    return true;
}

bool CMyPlayerStore::getPlayerStatistic(std::int32_t gameType, char statisticType, CPlayerStatisticInfo& out) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const auto byGame = m_statistics.find(gameType);
    if (byGame == m_statistics.end())
        return false;
    const auto byType = byGame->second.find(static_cast<unsigned char>(statisticType));
    if (byType == byGame->second.end())
        return false;
    out = byType->second;
    return true;
}

void CMyPlayerStore::setPlayerStatistic(const CPlayerStatisticInfo& info)
{
    qal::base::CMutexLock lock(m_mutex.native());
    TStatisticsByType& byType = m_statistics[info.GT];
    const auto key = static_cast<unsigned char>(info.statisticType);
    const auto existing = byType.find(key);
    if (existing != byType.end())
        existing->second = info;
    else
        byType.emplace(key, info);
}

bool CMyPlayerStore::getPlayerFeatureInfo(char featureType, CPlayerFeatureInfo& out) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const auto it = std::find_if(m_features.begin(), m_features.end(),
                                 [&](const CPlayerFeatureInfo& feature) { return feature.featureType == featureType; });
    if (it == m_features.end())
        return false;
    out = *it;
    return true;
}

void CMyPlayerStore::setPlayerFeature(const CPlayerFeatureInfo& info)
{
    qal::base::CMutexLock lock(m_mutex.native());
    const auto it = std::find_if(m_features.begin(), m_features.end(), [&](const CPlayerFeatureInfo& feature) {
        return feature.featureType == info.featureType;
    });
    if (it != m_features.end())
        *it = info;
    else
        m_features.push_back(info);
}

void CMyPlayerStore::setPermissions(const std::vector<std::uint32_t>& ids)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_permissions.clear();
    m_permissions.insert(ids.begin(), ids.end());
}

bool CMyPlayerStore::hasAccountPermission(std::uint32_t id) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_permissions.count(id) != 0;
}

std::uint32_t CMyPlayerStore::getPlayerId() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_playerId;
}

void CMyPlayerStore::setPlayerId(std::uint32_t playerId)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_playerId = playerId;
}

CMyPlayerInfo CMyPlayerStore::getPlayerInfo() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_playerInfo;
}

void CMyPlayerStore::setPlayerInfo(const CMyPlayerInfo& info)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_playerInfo = info;
}

std::int32_t CMyPlayerStore::getLevel() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_playerRate;
}

void CMyPlayerStore::setPlayerRate(std::int32_t rate)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_playerRate = rate;
}

bool CMyPlayerStore::isLobbyShopActionBlocked() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_lobbyShopActionBlocked;
}

void CMyPlayerStore::setLobbyShopActionBlocked(bool blocked)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_lobbyShopActionBlocked = blocked;
}

bool CMyPlayerStore::isGroupActivityAssigned() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return m_isGroupActivityAssigned;
}

void CMyPlayerStore::setGroupActivityAssigned(bool assigned)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_isGroupActivityAssigned = assigned;
}

std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8> CMyPlayerStore::getOAuthCredentials() const
{
    qal::base::CMutexLock lock(m_mutex.native());
    return {m_oauthAccessToken, m_oauthIdentityProvider};
}

void CMyPlayerStore::setOAuthCredentials(const qal::base::CStringUtf8& accessToken,
                                         const qal::base::CStringUtf8& identityProvider)
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_oauthAccessToken = accessToken;
    m_oauthIdentityProvider = identityProvider;
}

void CMyPlayerStore::resetLoggedInState()
{
    qal::base::CMutexLock lock(m_mutex.native());
    m_balances.clear();
    m_statistics.clear();
    m_features.clear();
    m_playerId = 0;
    m_playerInfo = CMyPlayerInfo();
    m_oauthAccessToken = qal::base::CStringUtf8();
    m_oauthIdentityProvider = qal::base::CStringUtf8();
    m_playerRate = 0;
    m_lobbyShopActionBlocked = false;
    m_isGroupActivityAssigned = false;
}

CBalanceEntry* CMyPlayerStore::findBalance(std::int32_t moneyType)
{
    const auto it = std::find_if(m_balances.begin(), m_balances.end(),
                                 [&](const CBalanceEntry& entry) { return entry.m_moneyType == moneyType; });
    return it != m_balances.end() ? &*it : nullptr;
}

const CBalanceEntry* CMyPlayerStore::findBalance(std::int32_t moneyType) const
{
    return const_cast<CMyPlayerStore*>(this)->findBalance(moneyType);
}

} // namespace Vivor::cdm
