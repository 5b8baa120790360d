// Club unions: their records, balances and jackpot bank, member clubs, and
// the roles the logged-in player holds through them.

#include "base/datetime/DateTimeText.h"
#include "cdm/stores/ClubsStore.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CClubsStore::CClubUnionEntry& CClubsStore::getOrCreateUnion(std::uint32_t unionId)
{
    auto found = m_unions.find(unionId);
    if (found == m_unions.end()) {
        found = m_unions.emplace(unionId, CClubUnionEntry()).first;
        found->second.info.id = unionId;
        found->second.localNow = qal::base::zeroDateTimeString();
    }
    return found->second;
}

CClubsStore::CClubUnionEntry* CClubsStore::findUnion(std::uint32_t unionId)
{
    const auto found = m_unions.find(unionId);
    return found == m_unions.end() ? nullptr : &found->second;
}

std::vector<CClubUnionInfo> CClubsStore::getClubUnionsList()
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

CClubUnionInfo CClubsStore::getClubUnionInfo(std::uint32_t unionId)
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? entry->info : CClubUnionInfo();
}

void CClubsStore::updateClubUnionInfo(const CClubUnionInfo& info)
{
    CMutexLock lock(m_mutex.native());
    getOrCreateUnion(info.id).info = info;
}

void CClubsStore::applyClubUnionsList(const std::vector<CClubUnionInfo>& unions)
{
    CMutexLock lock(m_mutex.native());
    for (const CClubUnionInfo& info : unions) {
        // A record without an id names no union; the ones after it still count.
        if (info.id != 0)
            getOrCreateUnion(info.id).info = info;
    }
}

void CClubsStore::markClubUnionRemoved(std::uint32_t unionId)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->removed = true;
}

bool CClubsStore::restoreClubUnion(std::uint32_t unionId)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry* entry = findUnion(unionId);
    if (!entry)
        return false;
    entry->removed = false;
    return true;
}

long long CClubsStore::getUnionMoneyAmount(std::uint32_t unionId, std::int32_t moneyType)
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? balanceOf(entry->info.balanceList, moneyType) : 0;
}

void CClubsStore::setUnionMoneyAmount(std::uint32_t unionId, std::int32_t moneyType, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        replaceBalance(entry->info.balanceList, moneyType, amount);
}

long long CClubsStore::getUnionJackpotAmount(std::uint32_t unionId, std::int32_t /*moneyType*/)
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? entry->info.badBeatMonteCarloBoardJackpot : 0;
}

void CClubsStore::setUnionJackpotAmount(std::uint32_t unionId, std::int32_t /*moneyType*/, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->info.badBeatMonteCarloBoardJackpot = amount;
}

std::vector<CClubInfo> CClubsStore::getUnionMemberClubs(std::uint32_t unionId, CStringUtf8& localNow)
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

std::vector<CClubInfo> CClubsStore::getUnionMemberClubs(std::uint32_t unionId)
{
    CStringUtf8 localNow;
    return getUnionMemberClubs(unionId, localNow);
}

void CClubsStore::setUnionMemberClubs(const CStringUtf8& localNow, std::uint32_t unionId,
                                      const std::vector<CClubInfo>& clubs)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry& entry = getOrCreateUnion(unionId);
    entry.localNow = localNow;
    entry.memberClubs.clear();
    for (const CClubInfo& club : clubs)
        entry.memberClubs[club.id] = club;
}

CClubInfo CClubsStore::takeUnionMemberClub(std::uint32_t unionId, std::uint32_t clubId)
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

void CClubsStore::updateUnionMemberClub(std::uint32_t unionId, const CClubInfo& club)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->memberClubs[club.id] = club;
}

void CClubsStore::getUnionRoles(std::uint32_t unionId, char& ownerClubRole, char& maxRole)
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
    const CClubEntry* ownerClub = findClub(entry->info.unionOwnerClubId);
    if (ownerClub && ownerClub->info.id != 0)
        ownerClubRole = ownerClub->info.playerRole;
}

void CClubsStore::getClubUnionRoles(std::uint32_t clubId, char& ownerClubRole, char& maxRole)
{
    CMutexLock lock(m_mutex.native());
    ownerClubRole = clubrole::kNone;
    maxRole = clubrole::kNone;
    const CClubEntry* club = findClub(clubId);
    if (club && club->info.unionId != 0)
        getUnionRoles(club->info.unionId, ownerClubRole, maxRole);
}

} // namespace Vivor::cdm
