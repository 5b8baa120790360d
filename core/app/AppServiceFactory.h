#pragma once

// The services of the core app manager as the program runs them: real web
// services requestors, the real avatar downloader and the real geolocation
// processor. The purchasing services are not made here yet (null), and the
// manager goes without them.

#include "core/app/CoreAppServices.h"

namespace Vivor::cc {

class CAppServiceFactory : public ICoreAppServiceFactory
{
public:
    std::unique_ptr<IAppWebServicesRequestor> createWebServicesRequestor(IWebServicesHost& host,
                                                                         cdm::CClientDataModel& dataModel,
                                                                         CNotificationPumpBase& pump,
                                                                         CNetworkClient* networkClient,
                                                                         const char* endpointOption) override;
    // Null without an HTTP client.
    std::unique_ptr<IAppAvatarDownloader> createAvatarDownloader(IWebServicesHost& host,
                                                                 cdm::CClientDataModel& dataModel,
                                                                 CNotificationPumpBase& pump,
                                                                 CNetworkClient* networkClient,
                                                                 CCacheFolder& avatarsFolder) override;
    std::unique_ptr<IAppPurchasingService> createInAppPurchasingService(bool flag) override;
    std::unique_ptr<IAppPurchasingService> createClubPurchasingService(cdm::CClientDataModel& dataModel) override;
    std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() override;
};

} // namespace Vivor::cc
