// The dispatcher's pending-request queries.

#include "catalog/TypedFields.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

bool CDispatcher::anyPending(const std::function<bool(const CPendingRequest&)>& matches, double& age)
{
    CMutexLock lock(m_mutex.native());
    for (const auto& [id, entry] : m_pendingRequests) {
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
    return anyPending([type](const CPendingRequest& entry) { return entry.m_request->typeId() == type; }, age);
}

bool CDispatcher::isRequestPendingMatching(int type, const std::function<bool(const CMessage&)>& matches, double& age)
{
    return anyPending(
        [&](const CPendingRequest& entry) { return entry.m_request->typeId() == type && matches(*entry.m_request); },
        age);
}

bool CDispatcher::isPingPending(const CServerRef& server)
{
    if (!server)
        return false;
    double age = 0;
    return anyPending(
        [&server](const CPendingRequest& entry) {
            return entry.m_request->typeId() == msg::ClientPing::kType && entry.m_server == server;
        },
        age);
}

} // namespace Vivor::cdm
