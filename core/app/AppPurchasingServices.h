#pragma once

// The purchasing services as the core app manager holds them: each owns its
// service (and the club shop its host over the data model).

#include "core/app/CoreAppServices.h"
#include "core/store/ClubPurchasingHost.h"
#include "core/store/ClubPurchasingService.h"
#include "core/store/InAppPurchasingService.h"

namespace Vivor::cc {

class CAppInAppPurchasingService : public IAppInAppPurchasingService
{
public:
    // The service listens to the process-wide in-app store.
    CAppInAppPurchasingService(bool clubsService, CWebServicesRequestor& requestor, IInAppPurchasingHost& host);

    bool isStarted() const override { return m_service.isLoaded(); }
    void start() override { m_service.requestProducts(); }
    CInAppPurchasingService* service() override { return &m_service; }

private:
    CInAppPurchasingService m_service;
};

class CAppClubPurchasingService : public IAppClubPurchasingService
{
public:
    CAppClubPurchasingService(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                              CWebServicesRequestor& requestor, CNetworkClient& networkClient);

    // No form waits for these lists: every listener hears the answer.
    void loadFastPurchaseProducts(ClubPurchasingServiceEntityType entity) override;
    bool getProductImage(char letter, std::uint32_t productId, QImage& image) const override;
    CClubPurchasingService* service() override { return &m_service; }

private:
    CDataModelClubPurchasingHost m_host;
    CClubPurchasingService m_service;
};

} // namespace Vivor::cc
