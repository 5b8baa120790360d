#include "core/app/AppServiceFactory.h"

#include "core/app/AppAvatarDownloader.h"
#include "core/app/AppGeoLocationProcessor.h"
#include "core/app/AppPurchasingServices.h"
#include "core/app/AppWebServicesRequestor.h"
#include "core/app/CoreAppValues.h"
#include "core/settings/CacheFolder.h"
#include "core/tracking/GoogleAnalytics.h"
#include "core/tracking/WebEngage.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

std::unique_ptr<IAppWebServicesRequestor>
CAppServiceFactory::createWebServicesRequestor(IWebServicesHost& host, cdm::CClientDataModel& dataModel,
                                               CNotificationPumpBase& pump, CNetworkClient* networkClient,
                                               const char* endpointOption)
{
    return std::make_unique<CAppWebServicesRequestor>(host, dataModel, pump, networkClient, endpointOption);
}

std::unique_ptr<IAppAvatarDownloader> CAppServiceFactory::createAvatarDownloader(IWebServicesHost& host,
                                                                                 cdm::CClientDataModel& dataModel,
                                                                                 CNotificationPumpBase& pump,
                                                                                 CNetworkClient* networkClient,
                                                                                 CCacheFolder& avatarsFolder)
{
    if (networkClient == nullptr)
        return nullptr;
    return std::make_unique<CAppAvatarDownloader>(host, dataModel, pump, *networkClient, avatarsFolder.path());
}

std::unique_ptr<IAppInAppPurchasingService>
CAppServiceFactory::createInAppPurchasingService(bool clubsService, CWebServicesRequestor* requestor,
                                                 IInAppPurchasingHost& host)
{
    if (requestor == nullptr)
        return nullptr;
    return std::make_unique<CAppInAppPurchasingService>(clubsService, *requestor, host);
}

std::unique_ptr<IAppClubPurchasingService>
CAppServiceFactory::createClubPurchasingService(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                                                CWebServicesRequestor* requestor, CNetworkClient* networkClient)
{
    if (requestor == nullptr || networkClient == nullptr)
        return nullptr;
    return std::make_unique<CAppClubPurchasingService>(dataModel, host, *requestor, *networkClient);
}

std::unique_ptr<IAppGeoLocationProcessor> CAppServiceFactory::createGeoLocationProcessor()
{
    return std::make_unique<CAppGeoLocationProcessor>();
}

// The analytics and event-tracking senders come with their own subsystem;
// until then the manager runs without them.
std::unique_ptr<IAppAnalyticsSender> CAppServiceFactory::createAnalyticsSender(cdm::CClientDataModel& dataModel,
                                                                               CNetworkClient* networkClient,
                                                                               const IDefaultStrings& strings)
{
    if (!networkClient)
        return nullptr;
    return std::make_unique<CGoogleAnalytics>(*networkClient, dataModel, strings, CStringUtf8(kAnalyticsHost));
}

std::unique_ptr<IAppEventTrackingSender> CAppServiceFactory::createEventTrackingSender(cdm::CClientDataModel& dataModel,
                                                                                       CNetworkClient* networkClient)
{
    if (!networkClient)
        return nullptr;
    return std::make_unique<CWebEngage>(*networkClient, dataModel);
}

} // namespace Vivor::cc
