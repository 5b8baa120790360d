// The dispatcher's pending-request queries.

#include "cdm/dispatch/Dispatcher.h"
#include "cdm/dispatch/FieldValues.h"
#include "protocol/messages/Message.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;

namespace {

constexpr int kClientPingType = 277;

// A named field equals the value; a field the type lacks is no match.
bool optionalFieldEquals(const CMessage& request, const char* name, std::int32_t value)
{
    return request.hasField(name) && fieldAsInt32(request, name) == value;
}

} // namespace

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

bool CDispatcher::isRequestPendingFor(int type, std::int32_t value, const char* name, double& age)
{
    return anyPending(
        [&](const CPendingRequest& entry) {
            return entry.m_request->typeId() == type && fieldAsInt32(*entry.m_request, name) == value;
        },
        age);
}

bool CDispatcher::isRequestPendingForField(int type, std::int32_t value, const char* name, double& age)
{
    return anyPending(
        [&](const CPendingRequest& entry) {
            return entry.m_request->typeId() == type && optionalFieldEquals(*entry.m_request, name, value);
        },
        age);
}

bool CDispatcher::isRequestPendingFor(int type, std::int32_t value1, const char* name1, std::int32_t value2,
                                      const char* name2, double& age)
{
    return anyPending(
        [&](const CPendingRequest& entry) {
            const CMessage& request = *entry.m_request;
            return request.typeId() == type && fieldAsInt32(request, name1) == value1 &&
                   optionalFieldEquals(request, name2, value2);
        },
        age);
}

bool CDispatcher::isRequestPendingFor(int type, std::int32_t value1, const char* name1, std::int32_t value2,
                                      const char* name2, std::int32_t value3, const char* name3, double& age)
{
    return anyPending(
        [&](const CPendingRequest& entry) {
            const CMessage& request = *entry.m_request;
            return request.typeId() == type && fieldAsInt32(request, name1) == value1 &&
                   optionalFieldEquals(request, name2, value2) && optionalFieldEquals(request, name3, value3);
        },
        age);
}

bool CDispatcher::isPingPending(const CServerRef& server)
{
    if (!server)
        return false;
    double age = 0;
    return anyPending(
        [&server](const CPendingRequest& entry) {
            return entry.m_request->typeId() == kClientPingType && entry.m_server == server;
        },
        age);
}

} // namespace Vivor::cdm
