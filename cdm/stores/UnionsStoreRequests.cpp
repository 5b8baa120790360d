// The requests that wait for a union's decision: clubs asking to join it.
// Each lives in the entry of the union that decides on it, under the club.

#include "cdm/stores/DecisionRequestMaps.h"
#include "cdm/stores/UnionsStore.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using requestmaps::copyRequests;
using requestmaps::countRequests;
using requestmaps::markDecided;
using requestmaps::takeRequest;

std::size_t CUnionsStore::countUnionMembershipRequests(std::uint32_t unionId, bool includeReviewed) const
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? countRequests(entry->membershipRequests, includeReviewed) : 0;
}

std::vector<CClubUnionMembershipRequestInfo> CUnionsStore::getUnionMembershipRequests(std::uint32_t unionId,
                                                                                      bool includeReviewed) const
{
    CMutexLock lock(m_mutex.native());
    const CClubUnionEntry* entry = findUnion(unionId);
    return entry ? copyRequests(entry->membershipRequests, includeReviewed)
                 : std::vector<CClubUnionMembershipRequestInfo>();
}

void CUnionsStore::setUnionMembershipRequests(std::uint32_t unionId,
                                              const std::vector<CClubUnionMembershipRequestInfo>& requests)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry& entry = getOrCreateUnion(unionId);
    entry.membershipRequests.clear();
    for (const CClubUnionMembershipRequestInfo& request : requests)
        entry.membershipRequests[request.clubId] = request;
}

CClubUnionMembershipRequestInfo CUnionsStore::takeUnionMembershipRequest(std::uint32_t unionId, std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry* entry = findUnion(unionId);
    return entry ? takeRequest(entry->membershipRequests, clubId) : CClubUnionMembershipRequestInfo();
}

void CUnionsStore::updateUnionMembershipRequest(std::uint32_t unionId,
                                                const CClubUnionMembershipRequestInfo& request)
{
    CMutexLock lock(m_mutex.native());
    if (CClubUnionEntry* entry = findUnion(unionId))
        entry->membershipRequests[request.clubId] = request;
}

bool CUnionsStore::recordUnionMembershipDecision(std::uint32_t unionId, std::uint32_t clubId)
{
    CMutexLock lock(m_mutex.native());
    CClubUnionEntry* entry = findUnion(unionId);
    if (!entry)
        return false;
    const auto found = entry->membershipRequests.find(clubId);
    return markDecided(found == entry->membershipRequests.end() ? nullptr : &found->second, m_clock);
}

} // namespace Vivor::cdm
