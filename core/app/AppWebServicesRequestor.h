#pragma once

// The manager's hold on a real web services requestor for one endpoint option.

#include "core/app/CoreAppServices.h"
#include "core/net/WebServicesRequestor.h"

namespace Vivor::cc {

class CAppWebServicesRequestor : public IAppWebServicesRequestor
{
public:
    // The host must outlive the requestor.
    CAppWebServicesRequestor(IWebServicesHost& host, cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump,
                             CNetworkClient* networkClient, const char* endpointOption);

    // The manager hears the replies when it is a listener of requestors;
    // a manager without that base is not listed.
    void addListener(CCoreAppManager& manager) override;
    CWebServicesRequestor* webServices() override { return &m_requestor; }

private:
    CWebServicesRequestor m_requestor;
};

} // namespace Vivor::cc
