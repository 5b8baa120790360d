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
// It handles its own notifications (the outcome of its requests, server
// notices and faults) and the web API replies it asked for. The class is
// abstract: the message boxes come from the derived managers. Everything runs
// on the GUI thread.

#include "base/config/InitializationManager.h"
#include "base/strings/StringUtf8.h"
#include "cdm/connection/ServerEndpoint.h"
#include "core/app/AppInAppPurchasingHost.h"
#include "core/app/CoreAppServices.h"
#include "core/app/CoreSimpleAppManager.h"
#include "core/app/WebPageUrl.h"
#include "core/net/IGeoLocationProcessorEvents.h"
#include "core/net/IWebServicesHost.h"
#include "core/net/IWebServicesRequestorEvents.h"
#include "core/net/NetworkClientEvents.h"
#include "core/notifications/QueuedNotificationSink.h"
#include "core/settings/FavoriteSeats.h"
#include "core/settings/FavoriteTables.h"
#include "core/settings/PlayerNotesStore.h"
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
class CMessage;
class CPlayerInTournamentInfo;
class CTableInfo;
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
struct WebServiceSendResult;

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
    // The table options of the user settings, with the server's defaults for
    // the keys that are absent.
    virtual void loadTableOptions();
    // Hands the hand-history saving options to the data model.
    virtual void applyHandsHistorySettings();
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
    // The player's in-app store (false) or the clubs' (true).
    IAppInAppPurchasingService* getInAppPurchasingService(bool clubsService);
    IAppClubPurchasingService* getClubPurchasingService();
    // The picture of the player's sticker from the club shop; false when none is kept.
    bool getStickerImage(std::uint32_t stickerId, QImage& image);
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
    // Whether the context banner of each kind has been shown in this run.
    bool isContextBannerShown() const noexcept { return m_hideContextBanner; }
    bool isNewAccountContextBannerShown() const noexcept { return m_hideNewAccountContextBanner; }
    bool isUnauthorizedUsersContextBannerShown() const noexcept { return m_hideUnauthorizedUsersContextBanner; }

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
    // Makes the event-tracking sender once, when the configuration asks for it.
    void createWebEngage();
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
    // The two halves of the option replies: a "CustomOptionsList" to a read,
    // and the "Result" of a store or remove with the request that was sent.
    void applyPlayerOptionsList(const CMessage& reply);
    void applyPlayerOptionsResult(const CMessage& request, const CMessage& result);

    // The options that follow the player. The per-player settings keys are
    // "PlayerSpecificOptions/<player id>/<key>".
    void setQuickSeatingEnabledOption(bool on) override;
    // Kept in the settings as its low 32 bits.
    void setQuickSeatingAmountInBbOption(std::int64_t amount) override;
    // Queues ntAutoRebuyOptionsChanged on every call while logged in.
    void setAutoRebuyOption(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb) override;
    void setFastTournamentRegistration(bool on);
    bool getFastTournamentRegistration() const noexcept { return m_fastTournamentRegistration; }
    void setConsiderReRegisterInSpin(bool on);
    bool getConsiderReRegisterInSpin() const noexcept { return m_considerReRegisterInSpin; }
    void setDailyResetStatistics(bool on);
    bool getDailyResetStatistics() const noexcept { return m_dailyResetStatistics; }
    // -1 unless the configuration uses custom player sub-rates, else at least 0.
    std::int32_t getVipStatusLevel() const;
    bool isLoginMessageShown() const noexcept { return m_showLoginMessage; }
    void setLoginMessageShown(bool shown);

    // Favourite seats by table size (the seat 255 removes the size's entry)
    // and favourite tables; each change is stored on the server.
    void setFavoriteSeat(std::int32_t tableSize, std::uint64_t seat);
    std::uint64_t getFavoriteSeat(std::int32_t tableSize) const { return m_favoriteSeats.getSeat(tableSize); }
    void addFavoriteTable(std::int32_t tableId);
    void removeFavoriteTable(std::int32_t tableId);
    bool isFavoriteTable(std::int32_t tableId) const
    {
        return m_favoriteTables.contains(static_cast<std::uint32_t>(tableId));
    }

    // The games the player has opened at least once.
    bool isPlayerGameSometimeOpened(std::int32_t gameType) const;
    void setPlayerGameSometimeOpened(std::int32_t gameType, bool opened);

    // The player's notes on other players, stored on the server.
    CPlayerNote* findPlayerNote(std::uint32_t playerId) const { return m_playerNotes.find(playerId); }
    // False when the text is the note's already.
    bool setPlayerNote(std::uint32_t playerId, const qal::base::CStringUtf8& nick, const qal::base::CStringUtf8& text);
    void deletePlayerNote(std::uint32_t playerId);
    // Asks the server for the notes and avatar backlights of the players,
    // each at most once in five minutes.
    void requestPlayersOptions(const std::vector<std::uint32_t>& playerIds);
    const CPlayerNotesStore& playerNotes() const noexcept { return m_playerNotes; }

    // The responsible-gaming limits by money type.
    CPlayerLimitsInfo getPlayerLimits(std::int32_t moneyType) const;
    // Sends a change of the limit of a kind (1 the self-restriction period,
    // with the value a duration in seconds; 3 to 6 an amount) when it
    // changes anything; the requester may be null. True when sent.
    bool setPlayerLimit(std::int32_t kind, bool active, std::int32_t moneyType, std::int64_t value, void* requester);

    // ---- The table and display options, stored where each belongs.
    void setRunItTwiceOption(bool on) override;
    void setActivateWheelEventForRatesSliderOption(bool on) override;
    void setRatesSliderWheelStepEqualBBOption(bool on) override;
    void setShowRatesSliderButtonsOption(bool on) override;
    void setChangeCashKeys(const gui::CChangeCashButtonsSettings& keys) override;
    void setPlayerAvatarHidden(std::uint32_t playerId, bool hidden) override;
    void setPlayerAvatarBacklight(std::uint32_t playerId, std::uint32_t color) override;
    void removePlayerAvatarBacklight(std::uint32_t playerId) override;
    void setPlayerPopupChatHidden(std::uint32_t playerId, bool hidden) override;
    void setPlayerChatBlocked(std::uint32_t playerId, bool blocked) override;
    void setConvertTableFundsToBBOption(bool on) override;
    void setConvertTournamentTableFundsToBBOption(bool on) override;
    void setTableHotKeysOption(const gui::CTableHotKeysSettings& keys) override;
    void setChineseLeavedCardsDisplayOption(int option) override;
    void setChinesePocketCardsSortOrderOption(int order) override;
    void setAutoStraddleOption(bool on) override;
    void setNoStraddleOption(bool on) override;
    void setPlayerChatColorOption(std::uint32_t color) override;
    void setDisplayFlagOnAvatarOption(bool on) override;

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

    // Lookups of what the web API and the server sent.
    // The id of the banner place with the code; 0 when there is none.
    std::int32_t getBannerPlaceId(const qal::base::CStringUtf8& code) const;
    // The possible prize pools of a spin tournament; empty when none came.
    std::vector<std::int64_t> getTournamentPrizePools(std::uint32_t tournamentId) const;

    const std::vector<CBannerPlace>& bannerPlaces() const noexcept { return m_bannerPlaces; }
    const std::vector<std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>>& casinoGameCategories() const noexcept
    {
        return m_casinoGameCategories;
    }
    virtual void setJustRegistered(bool on) { m_justRegistered = on; }
    bool isJustRegistered() const noexcept { return m_justRegistered; }
    const qal::base::CStringUtf8& tfaInfoText() const noexcept { return m_tfaInfoText; }
    std::int32_t tfaType() const noexcept { return m_tfaType; }

    // ---- Small services of the forms.
    // The analytics sender's events; each only when the sender exists, the
    // configuration asks for analytics and the player is logged in (an
    // exception instead needs a known user identity).
    void sendAnalyticsScreenView(const qal::base::CStringUtf8& screenName);
    void sendAnalyticsChatSent();
    void sendAnalyticsCashierClick();
    void sendAnalyticsOpenAccountClick();
    void sendAnalyticsSitToTableClick();
    void sendAnalyticsException(const qal::base::CStringUtf8& description, bool fatal);
    // The event-tracking sender's events; each only when the sender exists,
    // the configuration asks for it and (but for the first two) the player
    // is logged in.
    void sendEventTrackingAppStart();
    void sendEventTrackingInstallUpdate();
    void sendEventTrackingApplicationFailure(const qal::base::CStringUtf8& description);
    void sendEventTrackingHomeScreenButton(const qal::base::CStringUtf8& button);
    void sendEventTrackingCashGameNetworkHandling(std::int32_t tableId);
    void sendEventTrackingDrop(std::int32_t dropKind, std::int32_t tableId, std::int32_t gameId);
    void sendEventTrackingDeclare(std::int32_t tableId, std::int32_t gameId);
    void sendEventTrackingTableAction(std::int32_t tableId, std::int32_t gameId,
                                      const qal::base::CStringUtf8& eventName);

    // The push device token; a new one is reported to the server when it may be.
    void setPushDeviceToken(const qal::base::CStringUtf8& token);
    const qal::base::CStringUtf8& pushDeviceToken() const noexcept { return m_deviceToken; }
    // Sets a pair of the extra query parameters of web pages (all pages, or
    // the operator's own only); a pair of that name keeps its place.
    void setWebPageParam(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);
    void setWebPageAuthParam(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);
    const TUrlParams& webPageParams() const noexcept { return m_webPageParams; }
    const TUrlParams& webPageAuthParams() const noexcept { return m_webPageAuthParams; }
    // A club table the tables lists open: the club's members are asked for
    // and the table is noted as opened for the club.
    void noteClubTableOpened(const CTableInfo& table, std::int32_t clubId);
    // Asks the clubs main lobby to show the results of the id; nothing for 0.
    void requestResultsView(std::int32_t id);
    // The translated label of an account feature; empty for unknown codes.
    qal::base::CStringUtf8 getAccountFeatureLabel(char code) const;
    // The answer handler of message boxes whose answer nobody needs.
    static const AnswerCallback& noAnswerHandler();

protected:
    // What the manager does with its own notifications, by kind.
    void onNTResponse(const cdm::CNotification* notification);
    void onNTPlayerLimitsResponse(const cdm::CNotification* notification);
    void onNTNotifyFromServer(const cdm::CNotification* notification);
    void onNTServerDown(const cdm::CNotification* notification);
    void onNTConfigureClient(const cdm::CNotification* notification);
    void onNTSpinTournamentExtendedInfo(const cdm::CNotification* notification);
    void onNTTFALoginDetails(const cdm::CNotification* notification);
    void onNTServerProtocolInconsistence(const cdm::CNotification* notification);
    void onNTServerCertificateViolation(const cdm::CNotification* notification);
    void onNTAddressResolverRequest(const cdm::CNotification* notification);
    void onNTDisconnected(const cdm::CNotification* notification);
    void onNTLocaleChanged(const cdm::CNotification* notification);
    void onNTUpdateLoginToken(const cdm::CNotification* notification);
    void onNTRegisterInTournamentsResponse(const cdm::CNotification* notification);

    // The requester the manager's own requests carry.
    void* sinkFace() noexcept { return static_cast<IQueuedNotificationSink*>(this); }
    // The tournament information requests for any requester.
    void sendTournamentInfoRequests(std::uint32_t tournamentId, void* requester, bool withTables, bool withPlayers,
                                    std::int32_t playersCount);
    // The event-tracking sender when it may send for the logged-in player.
    IAppEventTrackingSender* eventTrackingForPlayer() const;
    IAppAnalyticsSender* analyticsForPlayer() const;
    // Drops the server notices that wait to be shown.
    void dropDelayedNotices();
    // Where players get a new version; the deployment's page unless a
    // derived manager knows better. Opened only when it is a web link.
    virtual qal::base::CStringUtf8 productDownloadPage() const;

    // The senders are made by the session's handling after login.
    void setAnalyticsSender(std::unique_ptr<IAppAnalyticsSender> sender, qal::base::CStringUtf8 userId);
    void setEventTrackingSender(std::unique_ptr<IAppEventTrackingSender> sender);
    // Whether the player is logged in on the lobby server.
    bool isLoggedIn() const;
    CWebPageContext webPageContext() const;
    // Writes a flag option to the server when it changes or an older settings
    // key of its name is still there; stores a change through store.
    void storeServerFlag(const char* name, bool on, bool current, void (*store)(gui::CGameOptionsHolder&, bool));
    // The clock of the note and backlight query times, in microseconds.
    virtual std::int64_t currentMicroseconds() const;
    // The user's first documents folder; empty when there is none.
    virtual qal::base::CStringUtf8 documentsFolder() const;

private:
    // The parts of the session handling: the login steps, the older local
    // values moved to the server, the first account update of a login and
    // the per-session reset at logout.
    void runLoginSessionSteps();
    void uploadPlayerNotes(std::uint32_t playerId);
    void moveLegacyPlayerOptions(std::uint32_t playerId);
    void runFirstAccountUpdateSteps();
    void resetLoginSession();
    // The club shop's fast-purchase lists: the player's, and the clubs' in
    // the clubs paradigm.
    void loadFastPurchaseProducts();
    // Asks an in-app store for its products until it has them.
    void startInAppPurchasing(bool clubsService);
    // A call of the "webApiUrl" requestor with the login flag as its first
    // number; refused (id 0) without a requestor.
    WebServiceSendResult sendWebApiRequest(WebServiceRequestType type, const CWebServicesDataItem& params);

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
    CAppInAppPurchasingHost m_inAppPurchasingHost{*this};
    std::array<std::unique_ptr<IAppInAppPurchasingService>, 2> m_inAppPurchasing;
    std::unique_ptr<IAppClubPurchasingService> m_clubPurchasing;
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
    // The player's notes on other players, and the favourite seats and
    // tables; all kept on the server as player options.
    CPlayerNotesStore m_playerNotes;
    CFavoriteSeats m_favoriteSeats;
    CFavoriteTables m_favoriteTables;

private:
    // The context of the delayed server notices: they die with it.
    std::unique_ptr<QObject> m_delayedNotices;
};

// The program-wide pointer of the middle manager level, published by the
// start-up routine beside the other two; null before and after.
CCoreAppManager* coreAppManager() noexcept;
void setCoreAppManager(CCoreAppManager* manager) noexcept;

} // namespace Vivor::cc
