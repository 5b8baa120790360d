// The requests that wait for a club's decision: players asking to join a
// club, to play at a club table or to register in a club tournament. Each
// lives in the entry of the club that decides on it.

#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/DecisionRequestMaps.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using requestmaps::copyRequests;
using requestmaps::countRequests;
using requestmaps::markDecided;
using requestmaps::takeRequest;

namespace {

// The request under the key in the collection under the outer key; null when
// either is missing.
template <typename TNested>
typename TNested::mapped_type::mapped_type* findNested(TNested& nested, std::uint32_t outerKey,
                                                       std::uint32_t key)
{
    const auto collection = nested.find(outerKey);
    if (collection == nested.end())
        return nullptr;
    const auto found = collection->second.find(key);
    return found == collection->second.end() ? nullptr : &found->second;
}

} // namespace

// ---- Club membership requests.

std::size_t CClubsStore::countClubMembershipRequests(std::uint32_t clubId, bool includeReviewed) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    return entry ? countRequests(entry->membershipRequests, includeReviewed) : 0;
}

std::vector<CClubMembershipRequestInfo> CClubsStore::getClubMembershipRequests(std::uint32_t clubId,
                                                                               bool includeReviewed) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    return entry ? copyRequests(entry->membershipRequests, includeReviewed)
                 : std::vector<CClubMembershipRequestInfo>();
}

void CClubsStore::setClubMembershipRequests(std::uint32_t clubId,
                                            const std::vector<CClubMembershipRequestInfo>& requests)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry& entry = getOrCreateClub(clubId);
    entry.membershipRequests.clear();
    for (const CClubMembershipRequestInfo& request : requests)
        entry.membershipRequests[request.playerId] = request;
}

CClubMembershipRequestInfo CClubsStore::takeClubMembershipRequest(std::uint32_t clubId, std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    return entry ? takeRequest(entry->membershipRequests, playerId) : CClubMembershipRequestInfo();
}

void CClubsStore::updateClubMembershipRequest(const CClubMembershipRequestInfo& request)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(request.clubId))
        entry->membershipRequests[request.playerId] = request;
}

bool CClubsStore::recordClubMembershipDecision(std::uint32_t clubId, std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return false;
    const auto found = entry->membershipRequests.find(playerId);
    return markDecided(found == entry->membershipRequests.end() ? nullptr : &found->second, m_clock);
}

// ---- Table participation requests.

std::vector<CClubTableParticipationRequestInfo>
CClubsStore::getClubTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId,
                                               bool includeReviewed) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    if (!entry)
        return {};
    const auto table = entry->participationRequests.find(tableId);
    if (table == entry->participationRequests.end())
        return {};
    return copyRequests(table->second, includeReviewed);
}

bool CClubsStore::hasUnreviewedTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    if (!entry)
        return false;
    const auto table = entry->participationRequests.find(tableId);
    if (table == entry->participationRequests.end())
        return false;
    for (const auto& [playerId, request] : table->second) {
        if (!request.reviewed)
            return true;
    }
    return false;
}

void CClubsStore::setClubTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId,
                                                    const std::vector<CClubTableParticipationRequestInfo>& requests)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry& entry = getOrCreateClub(clubId);
    if (requests.empty()) {
        entry.participationRequests.erase(tableId);
        return;
    }
    // The table id does not travel with the records: they get the list's.
    auto& collection = entry.participationRequests[tableId];
    collection.clear();
    for (const CClubTableParticipationRequestInfo& request : requests) {
        CClubTableParticipationRequestInfo& stored = collection[request.playerId];
        stored = request;
        stored.tableId = tableId;
    }
}

CClubTableParticipationRequestInfo CClubsStore::takeClubTableParticipationRequest(std::uint32_t clubId,
                                                                                  std::uint32_t tableId,
                                                                                  std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return CClubTableParticipationRequestInfo();
    const auto table = entry->participationRequests.find(tableId);
    if (table == entry->participationRequests.end())
        return CClubTableParticipationRequestInfo();
    return takeRequest(table->second, playerId);
}

void CClubsStore::updateClubTableParticipationRequest(const CClubTableParticipationRequestInfo& request)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(request.clubId))
        entry->participationRequests[request.tableId][request.playerId] = request;
}

bool CClubsStore::recordTableParticipationDecision(std::uint32_t clubId, std::uint32_t tableId,
                                                   std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    return entry && markDecided(findNested(entry->participationRequests, tableId, playerId), m_clock);
}

// ---- Tournament registration requests.

std::vector<CClubTournamentRegistrationRequestInfo>
CClubsStore::getClubTournamentRegistrationRequests(std::uint32_t clubId, std::uint32_t tournamentId,
                                                   bool includeReviewed) const
{
    CMutexLock lock(m_mutex.native());
    const CClubEntry* entry = findClub(clubId);
    if (!entry)
        return {};
    const auto tournament = entry->registrationRequests.find(tournamentId);
    if (tournament == entry->registrationRequests.end())
        return {};
    return copyRequests(tournament->second, includeReviewed);
}

void CClubsStore::setClubTournamentRegistrationRequests(
    std::uint32_t clubId, std::uint32_t tournamentId, const std::vector<CClubTournamentRegistrationRequestInfo>& requests)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry& entry = getOrCreateClub(clubId);
    if (requests.empty()) {
        entry.registrationRequests.erase(tournamentId);
        return;
    }
    auto& collection = entry.registrationRequests[tournamentId];
    collection.clear();
    for (const CClubTournamentRegistrationRequestInfo& request : requests)
        collection[request.playerId] = request;
}

CClubTournamentRegistrationRequestInfo CClubsStore::takeClubTournamentRegistrationRequest(std::uint32_t clubId,
                                                                                          std::uint32_t tournamentId,
                                                                                          std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    if (!entry)
        return CClubTournamentRegistrationRequestInfo();
    const auto tournament = entry->registrationRequests.find(tournamentId);
    if (tournament == entry->registrationRequests.end())
        return CClubTournamentRegistrationRequestInfo();
    return takeRequest(tournament->second, playerId);
}

void CClubsStore::updateClubTournamentRegistrationRequest(const CClubTournamentRegistrationRequestInfo& request)
{
    CMutexLock lock(m_mutex.native());
    if (CClubEntry* entry = findClub(request.clubId))
        entry->registrationRequests[request.tournamentId][request.playerId] = request;
}

bool CClubsStore::recordTournamentRegistrationDecision(std::uint32_t clubId, std::uint32_t tournamentId,
                                                       std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    CClubEntry* entry = findClub(clubId);
    return entry && markDecided(findNested(entry->registrationRequests, tournamentId, playerId), m_clock);
}

} // namespace Vivor::cdm
