#pragma once

// Which windows follow which tournament, so that a tournament is subscribed
// at the server once however many windows show it. The subscribe and
// unsubscribe requests use it on the GUI thread and the SubscribeTournament
// reply on the worker thread, so every operation holds the registry's
// recursive mutex.

#include "base/system/Mutex.h"

#include <cstdint>
#include <map>
#include <set>

namespace Vivor::cdm {

class CTournamentSubscriptions
{
public:
    CTournamentSubscriptions() = default;
    CTournamentSubscriptions(const CTournamentSubscriptions&) = delete;
    CTournamentSubscriptions& operator=(const CTournamentSubscriptions&) = delete;

    // Adds the window to the tournament's followers (once).
    void addSubscriber(std::uint32_t tournamentId, void* requester);
    // Removes the window; the tournament is forgotten with its last follower.
    // True when this call removed the last follower, so that the caller can
    // unsubscribe at the server without a second look that another thread
    // could overtake.
    bool removeSubscriber(std::uint32_t tournamentId, void* requester);
    bool hasSubscribers(std::uint32_t tournamentId) const;
    bool isSubscriber(std::uint32_t tournamentId, void* requester) const;

private:
    mutable qal::base::CRecursiveMutex m_mutex;
    std::map<std::uint32_t, std::set<void*>> m_subscribers;
};

} // namespace Vivor::cdm
