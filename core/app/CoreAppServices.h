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

class QImage;

namespace Vivor {
class CTableInfoPermanent;
class CTournamentInfoEx;
}

namespace Vivor::cdm {
class CClientDataModel;
class CNotification;
}

namespace Vivor::cc {

class CCacheFolder;
class CClubPurchasingService;
class CCoreAppManager;
class CAvatarDownloader;
class CInAppPurchasingService;
class CNotificationPumpBase;
class CNetworkClient;
class CWebServicesRequestor;
class IDefaultStrings;
class IInAppPurchasingHost;
class IWebServicesHost;
enum ClubPurchasingServiceEntityType : std::int32_t;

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

// One of the two in-app stores: the player's or the clubs'.
class IAppInAppPurchasingService
{
public:
    virtual ~IAppInAppPurchasingService() = default;
    // The store has its product list.
    virtual bool isStarted() const = 0;
    // Asks the web API for the product list.
    virtual void start() = 0;
    // The service the store forms use; null when there is none.
    virtual CInAppPurchasingService* service() = 0;
};

// The club shop.
class IAppClubPurchasingService
{
public:
    virtual ~IAppClubPurchasingService() = default;
    // Loads the fast-purchase products of a shop list for every listener.
    virtual void loadFastPurchaseProducts(ClubPurchasingServiceEntityType entity) = 0;
    // The picture of the player's shop product with that type letter and id;
    // false when none is kept.
    virtual bool getProductImage(char letter, std::uint32_t productId, QImage& image) const = 0;
    // The service the shop forms use; null when there is none.
    virtual CClubPurchasingService* service() = 0;
};

// Reports the device position to its listeners.
class IAppGeoLocationProcessor
{
public:
    virtual ~IAppGeoLocationProcessor() = default;
    virtual void addListener(CCoreAppManager& manager) = 0;
    // Detection runs (a position source is in use).
    virtual bool isRunning() const = 0;
    virtual void startLocationDetection() = 0;
    // Tells the manager the current state while detection runs.
    virtual void notifyListener(CCoreAppManager& manager) = 0;
};

// The analytics sender: hits of the session, screens, clicks and failures,
// each for a user identity; it sends what it holds on its own timer.
class IAppAnalyticsSender
{
public:
    virtual ~IAppAnalyticsSender() = default;
    virtual void sendSessionEnd(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendHits() = 0;
    virtual void sendSignUpEvent(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendLoginEvent(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendScreenView(const qal::base::CStringUtf8& userId, const qal::base::CStringUtf8& screenName) = 0;
    virtual void sendChatSentEvent(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendCashierClickEvent(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendOpenAccountClickEvent(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendSitToTableClickEvent(const qal::base::CStringUtf8& userId) = 0;
    virtual void sendException(const qal::base::CStringUtf8& userId, const qal::base::CStringUtf8& description,
                               bool fatal) = 0;
};

// The event-tracking sender: the player's events, sent on its own timer.
class IAppEventTrackingSender
{
public:
    virtual ~IAppEventTrackingSender() = default;
    virtual void sendExitApplicationEvent(std::uint32_t playerId) = 0;
    virtual void sendEvents() = 0;
    virtual void sendAppStartEvent() = 0;
    // 1: the content was updated, 2: first installation; nothing otherwise.
    virtual void sendInstallUpdateEvent(std::int32_t installKind) = 0;
    virtual void sendRegisteredEvent(std::uint32_t playerId) = 0;
    virtual void sendLoginSuccessEvent(std::uint32_t playerId) = 0;
    virtual void sendLoginFailureEvent(const qal::base::CStringUtf8& login) = 0;
    // The notification is the server's answer to the profile change request.
    virtual void sendProfileEditEvent(std::uint32_t playerId, bool succeeded, const cdm::CNotification* notification,
                                      std::uint32_t requestType) = 0;
    virtual void sendCashGameRegisterEvent(std::uint32_t playerId, const CTableInfoPermanent& table, std::int64_t cash,
                                           std::int32_t playersCount) = 0;
    virtual void sendTournamentRegisterEvent(std::uint32_t playerId, const CTournamentInfoEx& tournament) = 0;
    virtual void sendTournamentRegisterCancelEvent(std::uint32_t playerId, const CTournamentInfoEx& tournament) = 0;
    virtual void sendApplicationFailureEvent(std::uint32_t playerId, const qal::base::CStringUtf8& description) = 0;
    virtual void sendHomeScreenButtonEvent(std::uint32_t playerId, const qal::base::CStringUtf8& button) = 0;
    virtual void sendCashGameNetworkHandlingEvent(std::uint32_t playerId, std::int32_t tableId) = 0;
    // "Mid Drop" for a kind above 1, else "Drop".
    virtual void sendDropEvent(std::uint32_t playerId, std::int32_t dropKind, std::int32_t tableId,
                               std::int32_t gameId) = 0;
    virtual void sendDeclareEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId) = 0;
    virtual void sendTableActionEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId,
                                      const qal::base::CStringUtf8& eventName) = 0;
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
    // The next three may give null: the manager then goes without them. The
    // purchasing services send on the requestor of the web API (null when
    // there is none); what is passed outlives the service.
    virtual std::unique_ptr<IAppInAppPurchasingService>
    createInAppPurchasingService(bool clubsService, CWebServicesRequestor* requestor, IInAppPurchasingHost& host) = 0;
    virtual std::unique_ptr<IAppClubPurchasingService>
    createClubPurchasingService(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                                CWebServicesRequestor* requestor, CNetworkClient* networkClient) = 0;
    virtual std::unique_ptr<IAppGeoLocationProcessor> createGeoLocationProcessor() = 0;
    // The analytics and event-tracking senders, made once the server's
    // configuration asks for them. Null (the default here): the manager goes
    // without, and its forwarders send nothing.
    virtual std::unique_ptr<IAppAnalyticsSender> createAnalyticsSender(cdm::CClientDataModel& /*dataModel*/,
                                                                       CNetworkClient* /*networkClient*/,
                                                                       const IDefaultStrings& /*strings*/)
    {
        return nullptr;
    }
    virtual std::unique_ptr<IAppEventTrackingSender> createEventTrackingSender(cdm::CClientDataModel& /*dataModel*/,
                                                                               CNetworkClient* /*networkClient*/)
    {
        return nullptr;
    }
};

} // namespace Vivor::cc
