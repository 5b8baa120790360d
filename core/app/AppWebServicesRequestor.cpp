#include "core/app/AppWebServicesRequestor.h"

#include "core/app/CoreAppManager.h"

namespace Vivor::cc {

CAppWebServicesRequestor::CAppWebServicesRequestor(IWebServicesHost& host, cdm::CClientDataModel& dataModel,
                                                   CNotificationPumpBase& pump, CNetworkClient* networkClient,
                                                   const char* endpointOption)
    : m_requestor(&dataModel, &pump, networkClient, endpointOption, host)
{
}

void CAppWebServicesRequestor::addListener(CCoreAppManager& manager)
{
    if (auto* listener = dynamic_cast<IWebServicesRequestorEvents*>(&manager))
        m_requestor.addEventsListener(listener);
}

} // namespace Vivor::cc
