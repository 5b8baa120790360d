#include "core/app/AppServiceFactory.h"

#include "core/app/AppAvatarDownloader.h"
#include "core/app/AppGeoLocationProcessor.h"
#include "core/app/AppWebServicesRequestor.h"
#include "core/settings/CacheFolder.h"

namespace Vivor::cc {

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

std::unique_ptr<IAppPurchasingService> CAppServiceFactory::createInAppPurchasingService(bool /*flag*/)
{
    return nullptr;
}

std::unique_ptr<IAppPurchasingService> CAppServiceFactory::createClubPurchasingService(cdm::CClientDataModel&)
{
    return nullptr;
}

std::unique_ptr<IAppGeoLocationProcessor> CAppServiceFactory::createGeoLocationProcessor()
{
    return std::make_unique<CAppGeoLocationProcessor>();
}

} // namespace Vivor::cc
