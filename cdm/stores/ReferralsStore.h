#pragma once

// The data model's cache of referral links between players: for a player,
// the players he referred (keyed by the referred player, rlplr) and those who
// referred him (keyed by the referrer, rrplr), as the server's referral lists
// give them.
//
// The referral handler writes it on the worker thread; forms read it on the
// GUI thread, always by copy, and also change it when the user acts. One
// recursive mutex guards everything, and every operation holds it for its
// whole run. A player without links reads as an empty collection.
//
// The store never talks to the server and never logs; it posts notifications
// only when a reset empties it (the store's mutex, then the queue's).

#include "base/system/Mutex.h"
#include "protocol/records/ReferalInfo.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vivor::cdm {

class CNotificationQueue;

class CReferralsStore
{
public:
    using TReferrals = std::unordered_map<std::uint32_t, CReferalInfo>;

    explicit CReferralsStore(CNotificationQueue& notifications);
    CReferralsStore(const CReferralsStore&) = delete;
    CReferralsStore& operator=(const CReferralsStore&) = delete;

    void addReferral(std::uint32_t playerId, const CReferalInfo& referral);
    void removeReferral(std::uint32_t playerId, const CReferalInfo& referral);
    void clearReferrals(std::uint32_t playerId);
    TReferrals getReferrals(std::uint32_t playerId) const;
    void addReferrer(std::uint32_t playerId, const CReferalInfo& referrer);
    void removeReferrer(std::uint32_t playerId, const CReferalInfo& referrer);
    void clearReferrers(std::uint32_t playerId);
    TReferrals getReferrers(std::uint32_t playerId) const;
    // A received referral list: both of the player's collections replaced at once.
    void applyReferralsList(std::uint32_t playerId, const std::vector<CReferalInfo>& referrals,
                            const std::vector<CReferalInfo>& referrers);
    // The end of a session: every link goes; each player that had some is
    // told once (104), in ascending order.
    void reset();

private:
    using TLinks = std::unordered_map<std::uint32_t, TReferrals>;

    mutable qal::base::CRecursiveMutex m_mutex;
    CNotificationQueue& m_notifications;
    TLinks m_referrals;
    TLinks m_referrers;
};

} // namespace Vivor::cdm
