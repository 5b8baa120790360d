// Referral links: for a player, the players he referred (by the referred
// player's id) and the players who referred him (by the referrer's id).

#include "cdm/stores/ClubsStore.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

using TLinks = std::unordered_map<std::uint32_t, CClubsStore::TReferrals>;

CClubsStore::TReferrals copyLinks(const TLinks& links, std::uint32_t playerId)
{
    const auto found = links.find(playerId);
    return found == links.end() ? CClubsStore::TReferrals() : found->second;
}

void removeLink(TLinks& links, std::uint32_t playerId, std::uint32_t key)
{
    const auto found = links.find(playerId);
    if (found != links.end())
        found->second.erase(key);
}

void clearLinks(TLinks& links, std::uint32_t playerId)
{
    const auto found = links.find(playerId);
    if (found != links.end())
        found->second.clear();
}

} // namespace

void CClubsStore::addReferral(std::uint32_t playerId, const CReferalInfo& referral)
{
    CMutexLock lock(m_mutex.native());
    m_referrals[playerId][referral.rlplr] = referral;
}

void CClubsStore::removeReferral(std::uint32_t playerId, const CReferalInfo& referral)
{
    CMutexLock lock(m_mutex.native());
    removeLink(m_referrals, playerId, referral.rlplr);
}

void CClubsStore::clearReferrals(std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    clearLinks(m_referrals, playerId);
}

CClubsStore::TReferrals CClubsStore::getReferrals(std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    return copyLinks(m_referrals, playerId);
}

void CClubsStore::addReferrer(std::uint32_t playerId, const CReferalInfo& referrer)
{
    CMutexLock lock(m_mutex.native());
    m_referrers[playerId][referrer.rrplr] = referrer;
}

void CClubsStore::removeReferrer(std::uint32_t playerId, const CReferalInfo& referrer)
{
    CMutexLock lock(m_mutex.native());
    removeLink(m_referrers, playerId, referrer.rrplr);
}

void CClubsStore::clearReferrers(std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    clearLinks(m_referrers, playerId);
}

CClubsStore::TReferrals CClubsStore::getReferrers(std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    return copyLinks(m_referrers, playerId);
}

void CClubsStore::applyReferralsList(std::uint32_t playerId, const std::vector<CReferalInfo>& referrals,
                                     const std::vector<CReferalInfo>& referrers)
{
    CMutexLock lock(m_mutex.native());
    TReferrals& referred = m_referrals[playerId];
    referred.clear();
    for (const CReferalInfo& referral : referrals)
        referred[referral.rlplr] = referral;
    TReferrals& referring = m_referrers[playerId];
    referring.clear();
    for (const CReferalInfo& referrer : referrers)
        referring[referrer.rrplr] = referrer;
}

} // namespace Vivor::cdm
