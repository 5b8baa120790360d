#include "cdm/stores/TournamentSubscriptions.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

void CTournamentSubscriptions::addSubscriber(std::uint32_t tournamentId, void* requester)
{
    CMutexLock lock(m_mutex.native());
    m_subscribers[tournamentId].insert(requester);
}

bool CTournamentSubscriptions::removeSubscriber(std::uint32_t tournamentId, void* requester)
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_subscribers.find(tournamentId);
    if (found == m_subscribers.end() || found->second.erase(requester) == 0)
        return false;
    if (!found->second.empty())
        return false;
    m_subscribers.erase(found);
    return true;
}

bool CTournamentSubscriptions::hasSubscribers(std::uint32_t tournamentId) const
{
    CMutexLock lock(m_mutex.native());
    return m_subscribers.count(tournamentId) != 0;
}

bool CTournamentSubscriptions::isSubscriber(std::uint32_t tournamentId, void* requester) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_subscribers.find(tournamentId);
    return found != m_subscribers.end() && found->second.count(requester) != 0;
}

} // namespace Vivor::cdm
