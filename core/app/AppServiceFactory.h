#pragma once

// The services of the core app manager as the program runs them: real web
// services requestors, the real avatar downloader, the real geolocation
// processor, the analytics and event-tracking senders and the purchasing
// services over the web API's requestor.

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
    // Null without a requestor; the club shop also without an HTTP client.
    std::unique_ptr<IAppInAppPurchasingService>
    createInAppPurchasingService(bool clubsService, CWebServicesRequestor* requestor,
                                 IInAppPurchasingHost& host) override;
    std::unique_ptr<IAppClubPurchasingService>
    createClubPurchasingService(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                                CWebServicesRequestor* requestor, CNetworkClient* networkClient) override;
    std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() override;
    // Null without an HTTP client, as the event-tracking sender.
    std::unique_ptr<IAppAnalyticsSender> createAnalyticsSender(cdm::CClientDataModel& dataModel,
                                                               CNetworkClient* networkClient,
                                                               const IDefaultStrings& strings) override;
    std::unique_ptr<IAppEventTrackingSender> createEventTrackingSender(cdm::CClientDataModel& dataModel,
                                                                       CNetworkClient* networkClient) override;
};

} // namespace Vivor::cc
