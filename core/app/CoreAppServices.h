#pragma once

// The services the core app manager creates, owns and deletes, as far as the
// manager itself uses them. The program supplies a factory that makes the
// real ones (the web services requestors, the avatar downloader, the
// purchasing services, the geolocation processor); the manager holds them
// through these interfaces, so that the order of their creation and deletion
// is the manager's alone.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <memory>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class CCacheFolder;
class CCoreAppManager;
class CAvatarDownloader;
class CNotificationPumpBase;
class CNetworkClient;
class CWebServicesRequestor;
class IWebServicesHost;

// A requestor of the web API at one endpoint option ("ServicesURL",
// "webApiUrl"); the manager listens to its replies.
class IAppWebServicesRequestor
{
public:
    virtual ~IAppWebServicesRequestor() = default;
    virtual void addListener(CCoreAppManager& manager) = 0;
    // The requestor the forms send their calls on; null when there is none.
    virtual CWebServicesRequestor* webServices() = 0;
};

class IAppAvatarDownloader
{
public:
    virtual ~IAppAvatarDownloader() = default;
    // The downloader the forms ask for avatars; null when there is none.
    virtual CAvatarDownloader* downloader() = 0;
};

// The in-app store and the club store.
class IAppPurchasingService
{
public:
    virtual ~IAppPurchasingService() = default;
};

// Reports the device position to its listeners.
class IAppGeoLocationProcessor
{
public:
    virtual ~IAppGeoLocationProcessor() = default;
    virtual void addListener(CCoreAppManager& manager) = 0;
};

// The analytics sender: a session-end hit, and sending what it holds.
class IAppAnalyticsSender
{
public:
    virtual ~IAppAnalyticsSender() = default;
    virtual void sendSessionEnd(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendHits() = 0;
};

// The event-tracking sender: the "Exit Application" event, and sending what
// it holds.
class IAppEventTrackingSender
{
public:
    virtual ~IAppEventTrackingSender() = default;
    virtual void sendExitApplicationEvent(std::uint32_t playerId) = 0;
    virtual void sendEvents() = 0;
};

class ICoreAppServiceFactory
{
public:
    virtual ~ICoreAppServiceFactory() = default;

    // endpointOption names the mini configuration's URL option of the
    // endpoint. The host (the manager) outlives what is made here.
    virtual std::unique_ptr<IAppWebServicesRequestor>
    createWebServicesRequestor(IWebServicesHost& host, cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump,
                               CNetworkClient* networkClient, const char* endpointOption) = 0;
    virtual std::unique_ptr<IAppAvatarDownloader>
    createAvatarDownloader(IWebServicesHost& host, cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump,
                           CNetworkClient* networkClient, CCacheFolder& avatarsFolder) = 0;
    // The next three may give null: the manager then goes without them.
    virtual std::unique_ptr<IAppPurchasingService> createInAppPurchasingService(bool flag) = 0;
    virtual std::unique_ptr<IAppPurchasingService> createClubPurchasingService(cdm::CClientDataModel& dataModel) = 0;
    virtual std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() = 0;
};

} // namespace Vivor::cc
