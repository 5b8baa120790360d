#include "cdm/stores/ClubsStore.h"

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/BalanceAmounts.h"

#include <memory>
#include <unordered_set>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CClubsStore::CClubsStore(IClubsStoreServices& services, CNotificationQueue& notifications, const IModelClock& clock)
    : m_services(services), m_notifications(notifications), m_clock(clock)
{
}

CClubsStore::~CClubsStore()
{
    CMutexLock lock(m_mutex.native());
    m_clubs.clear();
}

bool CClubsStore::CClubEntry::holdsNothing() const
{
    return clubTableIds.empty() && unionTableIds.empty() && clubTournamentIds.empty()
           && unionTournamentIds.empty() && members.empty() && membershipRequests.empty()
           && participationRequests.empty() && registrationRequests.empty();
}

void CClubsStore::CClubEntry::emptyContents()
{
    clubTableIds.clear();
    unionTableIds.clear();
    clubTournamentIds.clear();
    unionTournamentIds.clear();
    members.clear();
    membershipRequests.clear();
    participationRequests.clear();
    registrationRequests.clear();
}

CClubsStore::CClubEntry& CClubsStore::getOrCreateClub(std::uint32_t clubId)
{
    auto found = m_clubs.find(clubId);
    if (found == m_clubs.end()) {
        found = m_clubs.emplace(clubId, CClubEntry()).first;
        found->second.info.id = clubId;
    }
    return found->second;
}

CClubsStore::CClubEntry* CClubsStore::findClub(std::uint32_t clubId)
{
    const auto found = m_clubs.find(clubId);
    return found == m_clubs.end() ? nullptr : &found->second;
}

const CClubsStore::CClubEntry* CClubsStore::findClub(std::uint32_t clubId) const
{
    const auto found = m_clubs.find(clubId);
    return found == m_clubs.end() ? nullptr : &found->second;
}

void CClubsStore::postLocked(int type, std::uint32_t objectId, bool withObjectId)
{
    m_notifications.post(withObjectId ? std::make_unique<CNotification>(type, objectId)
                                      : std::make_unique<CNotification>(type));
}

// ---- Clubs.

std::vector<CClubInfo> CClubsStore::getClubsList(bool includeUnionParticipantClubs) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CClubInfo> clubs;
    clubs.reserve(m_clubs.size());
    for (const auto& [clubId, entry] : m_clubs) {
        if (entry.removed)
            continue;
        if (entry.info.playerRole == clubrole::kUnionParticipant && !includeUnionParticipantClubs)
            continue;
        clubs.push_back(entry.info);
    }
    return clubs;
}

CClubInfo CClubsStore::getClubInfo(std::uint32_t clubId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    return entry ? entry->info : CClubInfo();
}

void CClubsStore::storeClubInfo(const CClubInfo& info)
{
    CClubEntry& entry = getOrCreateClub(info.id);
    entry.info = info;
    entry.removed = false;
}

void CClubsStore::updateClubInfo(const CClubInfo& info)
{
    CMutexLock lock(m_mutex.native());
    storeClubInfo(info);
}

void CClubsStore::applyClubsList(const std::vector<CClubInfo>& clubs, EClubsListKind kind)
{
    // Asked before the lock: the player store is never entered from inside it.
    const std::uint32_t myPlayerId = kind == EClubsListKind::Additions ? 0 : m_services.loggedInPlayerId();

    CMutexLock lock(m_mutex.native());
    std::unordered_set<std::uint32_t> received;
    for (const CClubInfo& info : clubs) {
        storeClubInfo(info);
        received.insert(info.id);
    }
    if (kind == EClubsListKind::Additions)
        return;

    // Only the shown clubs (union participation included) that the list
    // speaks for: the owner's list decides the player's own clubs, the
    // player's list the others.
    for (auto& [clubId, entry] : m_clubs) {
        if (entry.removed)
            continue;
        const bool owned = entry.info.ownerPlayerId == myPlayerId;
        if (owned != (kind == EClubsListKind::OwnedClubs))
            continue;
        if (received.count(clubId) == 0)
            entry.removed = true;
    }
}

void CClubsStore::markClubRemoved(std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(clubId))
        entry->removed = true;
}

bool CClubsStore::restoreClub(std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return false;
    entry->removed = false;
    return true;
}

void CClubsStore::clearClubsLocked()
{
    // The club forms are told of every collection that empties, then that
    // the list itself changed.
    static const int kEmptiedCollections[] = {
        ntClubGamesUpdated,           ntClubMembersUpdated,     ntClubMembershipRequestsUpdated,
        ntClubTablesUpdated,          ntClubTableParticipationRequestsUpdated,
        ntClubTournamentsUpdated,     ntClubTournamentRegistrationRequestsUpdated};

    for (auto& [clubId, entry] : m_clubs) {
        if (entry.holdsNothing())
            continue;
        entry.emptyContents();
        for (int type : kEmptiedCollections)
            postLocked(type, clubId, true);
    }
    m_clubs.clear();
    postLocked(ntClubsListUpdated, 0, false);
}

void CClubsStore::clearClubs()
{
    CMutexLock lock(m_mutex.native());
    clearClubsLocked();
}

void CClubsStore::reset()
{
    CMutexLock lock(m_mutex.native());
    clearClubsLocked();
    m_tableClubs.clear();
    m_tournamentClubs.clear();
}

// ---- Club money.

long long CClubsStore::getClubMoneyAmount(std::uint32_t clubId, std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    return entry ? balanceAmount(entry->info.balanceList, moneyType) : 0;
}

void CClubsStore::setClubMoneyAmount(std::uint32_t clubId, std::int32_t moneyType, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(clubId))
        replaceBalanceAmount(entry->info.balanceList, moneyType, amount);
}

long long CClubsStore::getClubUnionMoneyAmount(std::uint32_t clubId, std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    return entry ? balanceAmount(entry->info.unionBalanceList, moneyType) : 0;
}

void CClubsStore::setClubUnionMoneyAmount(std::uint32_t clubId, std::int32_t moneyType, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(clubId))
        replaceBalanceAmount(entry->info.unionBalanceList, moneyType, amount);
}

long long CClubsStore::getClubPlayerMoney(std::uint32_t clubId, std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    return entry ? balanceAmount(entry->info.playerBalanceList, moneyType) : 0;
}

void CClubsStore::setClubPlayerMoney(std::uint32_t clubId, std::int32_t moneyType, long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(clubId))
        replaceBalanceAmount(entry->info.playerBalanceList, moneyType, amount);
}

long long CClubsStore::getClubMemberMoney(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? balanceAmount(member->balanceList, moneyType) : 0;
}

void CClubsStore::setClubMemberMoney(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType,
                                     long long amount)
{
    CMutexLock lock(m_mutex.native());
    if (CClubTablePlayerInfoEx* member = findMember(clubId, playerId))
        replaceBalanceAmount(member->balanceList, moneyType, amount);
}

// ---- Members.

CClubTablePlayerInfoEx* CClubsStore::findMember(std::uint32_t clubId, std::uint32_t playerId)
{
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return nullptr;
    const auto found = entry->members.find(playerId);
    return found == entry->members.end() ? nullptr : &found->second;
}

const CClubTablePlayerInfoEx* CClubsStore::findMember(std::uint32_t clubId, std::uint32_t playerId) const
{
    const CClubEntry* entry = findClub(clubId);
    if (!entry)
        return nullptr;
    const auto found = entry->members.find(playerId);
    return found == entry->members.end() ? nullptr : &found->second;
}

CClubTablePlayerInfoEx* CClubsStore::findOrAddMember(std::uint32_t clubId, std::uint32_t playerId)
{
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return nullptr;
    auto found = entry->members.find(playerId);
    if (found == entry->members.end()) {
        found = entry->members.emplace(playerId, CClubTablePlayerInfoEx()).first;
        found->second.playerId = playerId;
    }
    return &found->second;
}

std::vector<CClubTablePlayerInfoEx> CClubsStore::getClubMembers(std::uint32_t clubId) const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CClubTablePlayerInfoEx> members;
    if (const CClubEntry* entry = findClub(clubId)) {
        members.reserve(entry->members.size());
        for (const auto& [playerId, member] : entry->members)
            members.push_back(member);
    }
    return members;
}

void CClubsStore::setClubMembers(std::uint32_t clubId, const std::vector<CClubTablePlayerInfoEx>& members)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry& entry = getOrCreateClub(clubId);
    entry.members.clear();
    for (const CClubTablePlayerInfoEx& member : members)
        entry.members[member.playerId] = member;
}

void CClubsStore::updateClubMember(std::uint32_t clubId, const CClubTablePlayerInfoEx& member)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(clubId))
        entry->members[member.playerId] = member;
}

CClubTablePlayerInfoEx CClubsStore::takeClubMember(std::uint32_t clubId, std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return CClubTablePlayerInfoEx();
    const auto found = entry->members.find(playerId);
    if (found == entry->members.end())
        return CClubTablePlayerInfoEx();
    CClubTablePlayerInfoEx member = found->second;
    entry->members.erase(found);
    return member;
}

char CClubsStore::getClubMemberRole(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? static_cast<char>(member->clubPlayerRole) : clubrole::kNone;
}

char CClubsStore::getClubMemberAgentType(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? static_cast<char>(member->clubPlayerAgentType) : clubrole::kNone;
}

void CClubsStore::setClubMemberRole(std::uint32_t clubId, std::uint32_t playerId, char role, char agentType)
{
    CMutexLock lock(m_mutex.native());
    CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId);
    if (!member)
        return;
    // An agent who stops being one no longer has players of his own.
    if (role != clubrole::kAgent && member->clubPlayerRole == static_cast<std::uint8_t>(clubrole::kAgent)) {
        for (auto& [otherId, other] : findClub(clubId)->members) {
            if (other.clubAgentPlayerId == playerId) {
                other.clubAgentPlayerId = 0;
                other.clubAgentPlayerNick = CStringUtf8();
            }
        }
    }
    member->clubPlayerRole = static_cast<std::uint8_t>(role);
    member->clubPlayerAgentType = static_cast<std::uint8_t>(agentType);
}

long long CClubsStore::getClubMemberChipsInPlay(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? member->clubSumOnTable + member->clubSumInTournament : 0;
}

bool CClubsStore::getClubMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member && member->clubCanApproveMemberRequests;
}

void CClubsStore::setClubMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId, bool canApprove)
{
    CMutexLock lock(m_mutex.native());
    if (CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId))
        member->clubCanApproveMemberRequests = canApprove;
}

bool CClubsStore::getClubMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member && member->clubAccessToAllGames;
}

void CClubsStore::setClubMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId, bool accessToAll)
{
    CMutexLock lock(m_mutex.native());
    if (CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId))
        member->clubAccessToAllGames = accessToAll;
}

std::uint32_t CClubsStore::getClubMemberAgentId(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubTablePlayerInfoEx* member = findMember(clubId, playerId);
    return member ? member->clubAgentPlayerId : 0;
}

void CClubsStore::setClubMemberAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t agentPlayerId,
                                     const CStringUtf8& agentNick)
{
    CMutexLock lock(m_mutex.native());
    if (CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId)) {
        member->clubAgentPlayerId = agentPlayerId;
        member->clubAgentPlayerNick = agentNick;
    }
}

} // namespace Vivor::cdm
