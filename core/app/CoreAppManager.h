#pragma once

// The middle of the three manager levels. Over the simple manager's start it
// builds the client data model, the notification pump that runs as the data
// model's external worker, the manager's own notification sink and the
// application-state watcher, prepares the local data, and creates the web
// services, the purchasing services, the avatar downloader and the
// geolocation processor; the stop takes them down in a fixed order. It also
// offers the forms the everyday operations: the login with the saved login
// data, the saved session "auth" text, the web page URLs with the client's
// standard parameters, the message boxes and the busy cursor.
//
// The class is abstract: the message boxes and the notification handling
// come from the derived managers. Everything runs on the GUI thread.

#include "base/config/InitializationManager.h"
#include "base/strings/StringUtf8.h"
#include "cdm/connection/ServerEndpoint.h"
#include "core/app/CoreAppServices.h"
#include "core/app/CoreSimpleAppManager.h"
#include "core/app/WebPageUrl.h"
#include "core/net/IGeoLocationProcessorEvents.h"
#include "core/net/IWebServicesHost.h"
#include "core/net/IWebServicesRequestorEvents.h"
#include "core/net/NetworkClientEvents.h"
#include "core/notifications/QueuedNotificationSink.h"
#include "gui/options/GameOptionsHolder.h"
#include "protocol/records/PlayerLimitsInfo.h"
#include "scl/timers/TimerEvents.h"

#include <QDateTime>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QObject;

namespace Vivor {
class CPlayerInTournamentInfo;
}

namespace Vivor::cdm {
class CClientDataModel;
class CNotification;
}

namespace Vivor::scl {
class CTimer;
}

namespace Vivor::cc {

class CCacheFolder;
class CInstallationSecret;
class CNotificationPumpBase;
class CNotificationSinkBase;
class IVivorDialog;
class QtAppStateWatcher;

// A banner place of the web API.
struct CBannerPlace
{
    std::int32_t id = 0;
    qal::base::CStringUtf8 code;
    bool hasActiveBanners = false;
};

class CCoreAppManager : public CCoreSimpleAppManager,
                        public IQueuedNotificationSink,
                        public gui::CGameOptionsHolder,
                        public INetworkClientEvents,
                        public IWebServicesRequestorEvents,
                        public IGeoLocationProcessorEvents,
                        public IWebServicesHost,
                        public scl::ITimerEvents
{
public:
    using AnswerCallback = std::function<void(bool)>;
    using UrlOpener = std::function<void(const qal::base::CStringUtf8&)>;

    // Registers the socket, TLS and legacy library initialisers.
    CCoreAppManager(ICorePlatform& platform, IDefaultStrings& strings, NetworkClientFactory makeNetworkClient,
                    ICoreAppServiceFactory& services);
    ~CCoreAppManager() override;

    // The library layers, the simple manager's start, then the data model and
    // what depends on it. False when the simple manager's start fails; the
    // steps' exceptions pass on.
    bool startApp(bool installContent, bool withLobbyAddress) override;
    void stopApp() override;
    void applyLanguage() override;
    void setContentInstallKind(std::int32_t kind) override;
    // The simple check, then what an earlier update left pending is put in
    // place.
    void checkInstallation() override;
    // The strings, then the client's value-to-text converters.
    void loadStrings() override;
    // Fills the client's value-to-text converters with their built-in items
    // and makes them the key source of the records' log texts.
    virtual void registerValueConverters();
    std::int32_t contentInstallKind() const noexcept { return m_contentInstallKind; }

    void changeLanguage(const qal::base::CStringUtf8& code);

    // ---- The data model and its companions.
    virtual std::unique_ptr<CNotificationPumpBase> createNotificationPump();
    virtual void createDataModel(bool withLobbyAddress);
    virtual void prepareLocalData();
    // Steps of the table options' store; nothing to do at this level.
    virtual void loadTableOptions() {}
    virtual void applyHandsHistorySettings() {}
    cdm::CClientDataModel* dataModel() const noexcept { return m_dataModel.get(); }
    CNotificationPumpBase* notificationPump() const noexcept { return m_notificationPump.get(); }
    CNotificationSinkBase* notificationSink() const noexcept { return m_notificationSink.get(); }
    QtAppStateWatcher* appStateWatcher() const noexcept { return m_appStateWatcher.get(); }
    CCacheFolder* avatarsFolder() const noexcept { return m_avatarsFolder.get(); }
    IAppAvatarDownloader* avatarDownloader() const noexcept { return m_avatarDownloader.get(); }

    // The lobby server of "Client.ini" in the content folder.
    cdm::CServerEndpoint getLobbyServerDescription() const;
    // The whole text of a Qt resource; empty when it cannot be read.
    static qal::base::CStringUtf8 readResourceText(const QString& path);

    // ---- Services created on first use; null without a data model and pump.
    IAppWebServicesRequestor* getServicesRequestor();
    IAppWebServicesRequestor* getWebServicesRequestor();
    IAppPurchasingService* getInAppPurchasingService(bool flag);
    IAppPurchasingService* getClubPurchasingService();
    // Null unless the configuration asks for geolocation.
    IAppGeoLocationProcessor* getGeoLocationProcessor();

    // ---- Small state the forms keep through the manager.
    std::int32_t getMaxTableDialogsNumber() const;
    void setMaxTableDialogsNumber(std::int32_t number) { m_maxTableDialogsNumber = number; }
    void addClubWithPendingRules(std::uint32_t clubId);
    void removeClubWithPendingRules(std::uint32_t clubId);
    bool hasPendingClubRules(std::uint32_t clubId) const;
    void setTableAwaitingAction(std::uint32_t tableId, std::int32_t timeLeftMs);
    void setActiveTable(std::uint32_t tableId, bool on);
    const std::vector<std::pair<std::uint32_t, std::int32_t>>& tablesAwaitingAction() const noexcept
    {
        return m_tablesAwaitingAction;
    }
    std::uint32_t activeTableId() const noexcept { return m_activeTableId; }
    // Repaints the table windows' frames; the application manager's.
    virtual void updateTableFrames() {}
    virtual void setHideNewAccountContextBanner(bool hide) { m_hideNewAccountContextBanner = hide; }
    virtual void setHideContextBanner(bool hide) { m_hideContextBanner = hide; }
    virtual void setHideUnauthorizedUsersContextBanner(bool hide) { m_hideUnauthorizedUsersContextBanner = hide; }

    // ---- Login and the saved session.
    // Nothing while the player is authorised.
    void login(const qal::base::CStringUtf8& loginName, const qal::base::CStringUtf8& password,
               const qal::base::CStringUtf8& tfaCode, std::int32_t tfaType, IVivorDialog* requester);
    void saveLoginData(const qal::base::CStringUtf8& nick, const qal::base::CStringUtf8& password,
                       bool savePassword, bool saveNick, const qal::base::CStringUtf8& guestNick,
                       const qal::base::CStringUtf8& guestPassword, const qal::base::CStringUtf8& alphaCode,
                       const qal::base::CStringUtf8& numericCode, bool saveAlphaCode, bool saveNumericCode);
    qal::base::CStringUtf8 getLastSessionAuth() const;
    void setLastSessionAuth(const qal::base::CStringUtf8& auth);

    // ---- Tournament information.
    // The lobby information, then the players and the tables when asked.
    // While a lobby information request for the tournament is pending, or the
    // lobby configuration has not arrived, only when the mini configuration's
    // "TournamentTablesUpdateInterval" is 0.
    void requestTournamentInfo(std::uint32_t tournamentId, IVivorDialog* requester, bool withTables,
                               bool withPlayers, std::int32_t playersCount);
    void requestTournamentPrizeDistribution(std::uint32_t tournamentId, IVivorDialog* requester);
    // The player's record of the tournament; the record is left as it was
    // when the tournament or the player is unknown.
    void getTournamentPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                             CPlayerInTournamentInfo& player) const;

    // ---- Web pages.
    qal::base::CStringUtf8 buildWebPageUrl(const qal::base::CStringUtf8& url, const TUrlParams& params) const;
    qal::base::CStringUtf8 getWebPageUrl(const qal::base::CStringUtf8& url) const;

    // ---- What the web services requestors ask of the manager.
    // The web page decoration above, on a parsed URL.
    QUrl getWebPageUrl(const QUrl& url) override;
    qal::base::CStringUtf8 webApiClientId() override;
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) override;
    void setBannerPlacesJson(const qal::base::CStringUtf8& text) override { m_bannerPlacesJson = text; }
    // The escaped text of the last banner places answer; empty before one came.
    const qal::base::CStringUtf8& bannerPlacesJson() const noexcept { return m_bannerPlacesJson; }
    // Opens the built URL in the system browser: http, https and mailto
    // links, and the client's own pages in its content folder or resources.
    // Anything else is refused with a warning in the log.
    void openWebPage(const qal::base::CStringUtf8& url);
    void openWebPageWithParam(const qal::base::CStringUtf8& url, const qal::base::CStringUtf8& name,
                              const qal::base::CStringUtf8& value);
    void openWebPageWithParams(const qal::base::CStringUtf8& url, const TUrlParams& params);
    static qal::base::CStringUtf8 appendUrlQueryParam(const qal::base::CStringUtf8& url,
                                                      const qal::base::CStringUtf8& name,
                                                      const qal::base::CStringUtf8& value);
    qal::base::CStringUtf8 getBannerUrl(const qal::base::CStringUtf8& pathOrUrl, const qal::base::CStringUtf8& baseUrl,
                                        const qal::base::CStringUtf8& urlOptionName, const TUrlParams& params) const;
    void addWebPageParam(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);
    void addWebPageAuthParam(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);

    // ---- Dialogs and the busy cursor.
    void showInformationMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                bool overCurrentDialog);
    void showWarningMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                            bool overCurrentDialog);
    void showMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                     bool overCurrentDialog);
    // Waits for the answer, handling Qt's events meanwhile; true for yes.
    bool showYesNoQuestionDialog(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                 const qal::base::CStringUtf8& yesText, const qal::base::CStringUtf8& noText,
                                 bool overCurrentDialog);
    virtual void showInfoAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                      AnswerCallback answer, bool overCurrentDialog) = 0;
    virtual void showWarningAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                         AnswerCallback answer, bool overCurrentDialog) = 0;
    virtual void showErrorAlertMessage(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                       AnswerCallback answer, bool overCurrentDialog) = 0;
    virtual void showYesNoQuestionDialog(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& caption,
                                         AnswerCallback answer, const qal::base::CStringUtf8& yesText,
                                         const qal::base::CStringUtf8& noText, bool overCurrentDialog) = 0;
    // With a live sink object that is a Qt Quick window or item, its cursor;
    // otherwise the application's override cursor.
    virtual void setBusyCursor(QObject* object, bool on);

    // Replaces the opener of the system browser.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }


    // ---- The session: notification handling and what the server decides.
    // The routing of the manager's own notifications.
    void handleNotification(const cdm::CNotification* notification) override;
    std::uint32_t getNotificationMask() override;
    bool isLoginFailed(const cdm::CNotification* notification) override;
    bool isLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordValidityExpired(const cdm::CNotification* notification) override;
    bool isLoginFailedRegistrationRequired(const cdm::CNotification* notification) override;
    void onLoginFailed(const cdm::CNotification* notification) override;
    void clearWebPageParams();

    // The steps of a session: a new server configuration, login and logout,
    // the first account update of a login.
    void onNTReady(const cdm::CNotification* notification);
    void onNTAuthorizationStateUpdated(const cdm::CNotification* notification);
    void onNTAccountUpdated(const cdm::CNotification* notification);
    void setDisplayMoneyType(std::int32_t moneyType);
    void requestPlayerOptions();
    void sendApnsDeviceToken();
    void sendPushNotificationIds();
    void sendAppsFlyerId();

    // The player's options kept on the server and in the user settings.
    void onNTPlayerOptionsResponse(const cdm::CNotification* notification);
    virtual void loadPlayerSpecificOptions();
    virtual std::vector<qal::base::CStringUtf8> getPlayerSpecificOptionNames();
    void setVipStatusLevel(std::int32_t level);
    // A confirmed "ClientChangePlayerLimits" request.
    void applyPlayerLimitChange(const cdm::CNotification* notification);

    // The web API's replies to the manager's own calls.
    void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                    unsigned int requestId, bool succeeded, CWebServicesDataItem& reply) override;
    void requestBannerPlaces();
    void requestCasinoGameCategories();
    // The manager's re-login, exchange-rate and banner places timers.
    void onTimerFired(scl::CTimer& timer) override;
    // Posts to the address resolver need no answer.
    void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                const qal::base::CStringUtf8& text) override;
    // Stores a new position in the data model and reports it to the server.
    void geoLocationUpdated(CGeoLocationProcessor* processor, double latitude, double longitude) override;

    const std::vector<CBannerPlace>& bannerPlaces() const noexcept { return m_bannerPlaces; }
    const std::vector<std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>>& casinoGameCategories() const noexcept
    {
        return m_casinoGameCategories;
    }
    virtual void setJustRegistered(bool on) { m_justRegistered = on; }
    bool isJustRegistered() const noexcept { return m_justRegistered; }

protected:
    // The senders are made by the session's handling after login.
    void setAnalyticsSender(std::unique_ptr<IAppAnalyticsSender> sender, qal::base::CStringUtf8 userId);
    void setEventTrackingSender(std::unique_ptr<IAppEventTrackingSender> sender);
    // Whether the player is logged in on the lobby server.
    bool isLoggedIn() const;
    CWebPageContext webPageContext() const;

private:
    bool mayOpenInBrowser(const qal::base::CStringUtf8& url) const;
    qal::base::CStringUtf8 contentFolder() const;

    ICoreAppServiceFactory& m_services;
    UrlOpener m_openUrl;
    qal::base::config::CInitializationManager m_libraryInit;

    std::unique_ptr<cdm::CClientDataModel> m_dataModel;
    std::unique_ptr<CNotificationPumpBase> m_notificationPump;
    std::unique_ptr<CNotificationSinkBase> m_notificationSink;
    std::unique_ptr<QtAppStateWatcher> m_appStateWatcher;
    std::unique_ptr<IAppWebServicesRequestor> m_servicesRequestor;
    std::unique_ptr<IAppWebServicesRequestor> m_webApiRequestor;
    std::array<std::unique_ptr<IAppPurchasingService>, 2> m_inAppPurchasing;
    std::unique_ptr<IAppPurchasingService> m_clubPurchasing;
    std::vector<std::uint32_t> m_clubsWithPendingRules;
    std::int32_t m_maxTableDialogsNumber = 2147483647;
    std::unique_ptr<CCacheFolder> m_avatarsFolder;
    std::unique_ptr<IAppAvatarDownloader> m_avatarDownloader;
    std::vector<std::pair<std::uint32_t, std::int32_t>> m_tablesAwaitingAction;
    std::uint32_t m_activeTableId = 0;
    std::unique_ptr<IAppAnalyticsSender> m_googleAnalytics;
    qal::base::CStringUtf8 m_analyticsUserId;
    std::unique_ptr<IAppEventTrackingSender> m_webEngage;
    std::int32_t m_contentInstallKind = -1;
    bool m_hideNewAccountContextBanner = false;
    bool m_hideContextBanner = false;
    bool m_hideUnauthorizedUsersContextBanner = false;
    std::unique_ptr<IAppGeoLocationProcessor> m_geoLocationProcessor;
    QDateTime m_lastGeoLocationSent;
    TUrlParams m_webPageParams;
    TUrlParams m_webPageAuthParams;
    qal::base::CStringUtf8 m_bannerPlacesJson;

protected:
    // The session's state, shared by the notification handlers, the session
    // steps and the player's options.
    std::unique_ptr<scl::CTimer> m_reloginTimer;
    std::unique_ptr<scl::CTimer> m_exchangeRateTimer;
    std::unique_ptr<scl::CTimer> m_bannerPlacesTimer;
    QDateTime m_lastExchangeRateUpdate;
    bool m_justRegistered = false;
    bool m_accountUpdateHandled = false;
    std::uint32_t m_playerTablesRequestId = 0;
    std::int32_t m_tfaType = '_';
    qal::base::CStringUtf8 m_tfaInfoText;
    // By money type.
    std::unordered_map<std::int32_t, CPlayerLimitsInfo> m_playerLimits;
    std::map<std::uint32_t, std::vector<std::int64_t>> m_tournamentPrizePools;
    std::vector<std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>> m_casinoGameCategories;
    std::vector<CBannerPlace> m_bannerPlaces;
    bool m_bannerPlacesRequested = false;
    qal::base::CStringUtf8 m_deviceToken;
    bool m_appsFlyerIdSent = false;
    bool m_fastTournamentRegistration = false;
    bool m_considerReRegisterInSpin = true;
    bool m_dailyResetStatistics = false;
    std::int32_t m_playerCustomSubRate = -1;
    bool m_showLoginMessage = true;
    // When the note or the backlight of a player was last asked of the
    // server, in microseconds.
    std::unordered_map<std::uint32_t, std::int64_t> m_noteQueryTimes;
    std::unordered_map<std::uint32_t, std::int64_t> m_backlightQueryTimes;
    std::unordered_set<std::int32_t> m_sometimeOpenedGames;
};

} // namespace Vivor::cc
