#include "cdm/core/RequestChannel.h"

namespace Vivor::cdm {

void CRequestChannel::sendRequest(const std::shared_ptr<CMessage>& request, void* requester)
{
    dispatcher()->registerRequest(lobbyServer(), request, requester);
    lobbyServer()->send(request);
}

bool CRequestChannel::hasPendingRequests()
{
    return dispatcher()->hasPendingRequests();
}

bool CRequestChannel::isRequestPending(int type)
{
    double age = 0;
    return dispatcher()->isRequestPending(type, age);
}

void CRequestChannel::getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& list)
{
    dispatcher()->getPendingRequests(type, list);
}

bool CRequestChannel::isRequestThrottled(int type, const char* intervalOption)
{
    double age = 0;
    return dispatcher()->isRequestPending(type, age) && isYoungerThanInterval(age, intervalOption);
}

bool CRequestChannel::isYoungerThanInterval(double age, const char* intervalOption) const
{
    return age < static_cast<double>(throttleIntervalSecs(intervalOption));
}

} // namespace Vivor::cdm
