// The dispatcher's pending-request queries.

#include "catalog/TypedFields.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

bool CDispatcher::anyPendingOfType(int type, const std::function<bool(const CPendingRequest&)>& matches,
                                   double& age)
{
    CMutexLock lock(m_mutex.native());
    const auto ofType = m_pendingByType.find(type);
    if (ofType == m_pendingByType.end())
        return false;
    for (const std::uint32_t id : ofType->second) {
        const CPendingRequest& entry = m_pendingRequests.at(id);
        if (matches(entry)) {
            age = ageOf(entry);
            return true;
        }
    }
    return false;
}

bool CDispatcher::hasPendingRequests()
{
    CMutexLock lock(m_mutex.native());
    return !m_pendingRequests.empty();
}

bool CDispatcher::isRequestPending(int type, double& age)
{
    return anyPendingOfType(type, [](const CPendingRequest&) { return true; }, age);
}

bool CDispatcher::isRequestPendingMatching(int type, const std::function<bool(const CMessage&)>& matches, double& age)
{
    return anyPendingOfType(type, [&](const CPendingRequest& entry) { return matches(*entry.m_request); }, age);
}

bool CDispatcher::isPingPending(const CServerRef& server)
{
    if (!server)
        return false;
    double age = 0;
    return anyPendingOfType(
        msg::ClientPing::kType, [&server](const CPendingRequest& entry) { return entry.m_server == server; }, age);
}

} // namespace Vivor::cdm
