// Referral links: for a player, the players he referred (by the referred
// player's id) and the players who referred him (by the referrer's id).

#include "cdm/stores/ReferralsStore.h"

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/NotificationTypes.h"

#include <memory>
#include <set>

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

using TLinks = std::unordered_map<std::uint32_t, CReferralsStore::TReferrals>;

CReferralsStore::TReferrals copyLinks(const TLinks& links, std::uint32_t playerId)
{
    const auto found = links.find(playerId);
    return found == links.end() ? CReferralsStore::TReferrals() : found->second;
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

CReferralsStore::CReferralsStore(CNotificationQueue& notifications) : m_notifications(notifications)
{
}

void CReferralsStore::addReferral(std::uint32_t playerId, const CReferalInfo& referral)
{
    CMutexLock lock(m_mutex.native());
    m_referrals[playerId][referral.rlplr] = referral;
}

void CReferralsStore::removeReferral(std::uint32_t playerId, const CReferalInfo& referral)
{
    CMutexLock lock(m_mutex.native());
    removeLink(m_referrals, playerId, referral.rlplr);
}

void CReferralsStore::clearReferrals(std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    clearLinks(m_referrals, playerId);
}

CReferralsStore::TReferrals CReferralsStore::getReferrals(std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    return copyLinks(m_referrals, playerId);
}

void CReferralsStore::addReferrer(std::uint32_t playerId, const CReferalInfo& referrer)
{
    CMutexLock lock(m_mutex.native());
    m_referrers[playerId][referrer.rrplr] = referrer;
}

void CReferralsStore::removeReferrer(std::uint32_t playerId, const CReferalInfo& referrer)
{
    CMutexLock lock(m_mutex.native());
    removeLink(m_referrers, playerId, referrer.rrplr);
}

void CReferralsStore::clearReferrers(std::uint32_t playerId)
{
    CMutexLock lock(m_mutex.native());
    clearLinks(m_referrers, playerId);
}

CReferralsStore::TReferrals CReferralsStore::getReferrers(std::uint32_t playerId) const
{
    CMutexLock lock(m_mutex.native());
    return copyLinks(m_referrers, playerId);
}

void CReferralsStore::applyReferralsList(std::uint32_t playerId, const std::vector<CReferalInfo>& referrals,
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

void CReferralsStore::reset()
{
    CMutexLock lock(m_mutex.native());
    // Each player whose links go is told once, in ascending order.
    std::set<std::uint32_t> players;
    for (const auto* links : {&m_referrals, &m_referrers})
        for (const auto& [playerId, byPlayer] : *links)
            if (!byPlayer.empty())
                players.insert(playerId);
    m_referrals.clear();
    m_referrers.clear();
    for (std::uint32_t playerId : players)
        m_notifications.post(std::make_unique<CNotification>(ntReferalsListUpdated, playerId));
}

} // namespace Vivor::cdm
