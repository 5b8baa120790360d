// Club unions: their records, balances and jackpot bank, member clubs, and
// the roles the logged-in player holds through them.

#include "cdm/stores/UnionsStore.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/BalanceAmounts.h"
#include "cdm/stores/ClubsStore.h"

#include <memory>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CUnionsStore::CUnionsStore(const CClubsStore& clubs, CNotificationQueue& notifications, const IModelClock& clock)
    : m_clubs(clubs), m_notifications(notifications), m_clock(clock)
{
}

CUnionsStore::~CUnionsStore()
{
    CMutexLock lock(m_mutex.native());
    m_unions.clear();
}

CUnionsStore::CClubUnionEntry& CUnionsStore::getOrCreateUnion(std::uint32_t unionId)
{
    auto found = m_unions.find(unionId);
    if (found == m_unions.end()) {
        found = m_unions.emplace(unionId, CClubUnionEntry()).first;
        found->second.info.id = unionId;
        found->second.localNow = qal::base::zeroDateTimeString();
    }
    return found->second;
}

CUnionsStore::CClubUnionEntry* CUnionsStore::findUnion(std::uint32_t unionId)
{
    const auto found = m_unions.find(unionId);
    return found == m_unions.end() ? nullptr : &found->second;
}

const CUnionsStore::CClubUnionEntry* CUnionsStore::findUnion(std::uint32_t unionId) const
{
    const auto found = m_unions.find(unionId);
    return found == m_unions.end() ? nullptr : &found->second;
}

std::vector<CClubUnionInfo> CUnionsStore::getClubUnionsList() const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CClubUnionInfo> unions;
    unions.reserve(m_unions.size());
    for (const auto& [unionId, entry] : m_unions) {
        if (!entry.removed)
            unions.push_back(entry.info);
    }
    return unions;
}

CClubUnionInfo CUnionsStore::getClubUnionInfo(std::uint32_t unionId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? entry->info : CClubUnionInfo();
}

void CUnionsStore::updateClubUnionInfo(const CClubUnionInfo& info)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateUnion(info.id).info = info;
}

void CUnionsStore::applyClubUnionsList(const std::vector<CClubUnionInfo>& unions)
{
    CMutexLock lock(m_mutex.native());
    for (const CClubUnionInfo& info : unions) {
        // A record without an id names no union; the ones after it still count.
        if (info.id != 0)
            getOrCreateUnion(info.id).info = info;
    }
}

void CUnionsStore::markClubUnionRemoved(std::uint32_t unionId)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->removed = true;
}

bool CUnionsStore::restoreClubUnion(std::uint32_t unionId)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry* entry = findUnion(unionId);
    if (!entry)
        return false;
    entry->removed = false;
    return true;
}

void CUnionsStore::reset()
{
    CMutexLock lock(m_mutex.native());
    if (m_unions.empty())
        return;
    m_unions.clear();
    m_notifications.post(std::make_unique<CNotification>(ntUnionsListUpdated));
}

long long CUnionsStore::getUnionMoneyAmount(std::uint32_t unionId, std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? balanceAmount(entry->info.balanceList, moneyType) : 0;
}

void CUnionsStore::setUnionMoneyAmount(std::uint32_t unionId, std::int32_t moneyType, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        replaceBalanceAmount(entry->info.balanceList, moneyType, amount);
}

long long CUnionsStore::getUnionJackpotAmount(std::uint32_t unionId, std::int32_t /*moneyType*/) const
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? entry->info.badBeatMonteCarloBoardJackpot : 0;
}

void CUnionsStore::setUnionJackpotAmount(std::uint32_t unionId, std::int32_t /*moneyType*/, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->info.badBeatMonteCarloBoardJackpot = amount;
}

std::vector<CClubInfo> CUnionsStore::getUnionMemberClubs(std::uint32_t unionId, CStringUtf8& localNow) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CClubInfo> clubs;
    const CClubUnionEntry* entry = findUnion(unionId);
    if (!entry)
        return clubs;
    clubs.reserve(entry->memberClubs.size());
    for (const auto& [clubId, club] : entry->memberClubs)
        clubs.push_back(club);
    localNow = entry->localNow;
    return clubs;
}

std::vector<CClubInfo> CUnionsStore::getUnionMemberClubs(std::uint32_t unionId) const
{
    CStringUtf8 localNow;
    return getUnionMemberClubs(unionId, localNow);
}

void CUnionsStore::setUnionMemberClubs(const CStringUtf8& localNow, std::uint32_t unionId,
                                      const std::vector<CClubInfo>& clubs)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry& entry = getOrCreateUnion(unionId);
    entry.localNow = localNow;
    entry.memberClubs.clear();
    for (const CClubInfo& club : clubs)
        entry.memberClubs[club.id] = club;
}

CClubInfo CUnionsStore::takeUnionMemberClub(std::uint32_t unionId, std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry* entry = findUnion(unionId);
    if (!entry)
        return CClubInfo();
    const auto found = entry->memberClubs.find(clubId);
    if (found == entry->memberClubs.end())
        return CClubInfo();
    CClubInfo club = found->second;
    entry->memberClubs.erase(found);
    return club;
}

void CUnionsStore::updateUnionMemberClub(std::uint32_t unionId, const CClubInfo& club)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->memberClubs[club.id] = club;
}

void CUnionsStore::getUnionRoles(std::uint32_t unionId, char& ownerClubRole, char& maxRole) const
{
    CMutexLock lock(m_mutex.native());
    ownerClubRole = clubrole::kNone;
    maxRole = clubrole::kNone;
    const CClubUnionEntry* entry = findUnion(unionId);
    if (!entry)
        return;
    maxRole = entry->info.maxRoleForUnionMembers;
    // Records without an id (0) stand for nothing.
    if (entry->info.id == 0)
        return;
    const CClubInfo ownerClub = m_clubs.getClubInfo(entry->info.unionOwnerClubId);
    if (ownerClub.id != 0)
        ownerClubRole = ownerClub.playerRole;
}

void CUnionsStore::getClubUnionRoles(std::uint32_t clubId, char& ownerClubRole, char& maxRole) const
{
    ownerClubRole = clubrole::kNone;
    maxRole = clubrole::kNone;
    const std::uint32_t unionId = m_clubs.getClubInfo(clubId).unionId;
    if (unionId != 0)
        getUnionRoles(unionId, ownerClubRole, maxRole);
}

} // namespace Vivor::cdm
