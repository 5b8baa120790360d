// The steps of a session: the server configuration's arrival, login and
// logout, the first account update of a login, and the display currency.
#include "core/app/CoreAppManager.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/InfoDataText.h"
#include "core/app/LegacyBacklights.h"
#include "core/net/AvatarDownloader.h"
#include "core/net/WebServicesRequestor.h"
#include "core/settings/SettingsSession.h"
#include "core/store/ClubPurchasingRecords.h"
#include "scl/timers/Timer.h"

#include <algorithm>
#include <set>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// "Logout" at the dispatcher.
constexpr int kLogoutRequestType = 5;
constexpr std::int32_t kExchangeRateTimerId = -1;
constexpr std::int32_t kExchangeRateTimerIntervalMs = 10000;

// Flags of a currency record.
constexpr std::uint32_t kCurrencyActive = 0x1;
constexpr std::uint32_t kCurrencyTablesMayBeCreated = 0x2;
constexpr std::uint32_t kCurrencyTournamentsMayBeCreated = 0x4;
constexpr std::uint32_t kCurrencyDepositsAllowed = 0x8;
constexpr std::uint32_t kCurrencyRealMoney = 0x200;

CStringUtf8 legacySubRateKey(std::uint32_t playerId)
{
    return fromQString(QStringLiteral("%1_%2").arg(QStringLiteral("PlayerSubRate")).arg(playerId));
}

CStringUtf8 legacyBacklightsKey(std::uint32_t playerId)
{
    return fromQString(QStringLiteral("%1/%2/%3")
                           .arg(QStringLiteral("PlayerSpecificOptions"))
                           .arg(playerId)
                           .arg(QStringLiteral("AvatarsBacklight")));
}

CStringUtf8 backlightOptionName(std::uint32_t playerId)
{
    return fromQString(QStringLiteral("player_avatar_backlight_%1").arg(playerId));
}

bool limitsApply(const CCurrencyInfo& currency)
{
    const std::uint32_t flags = currency.flags;
    return currency.id != 0 && (flags & kCurrencyActive) != 0 && (flags & kCurrencyRealMoney) != 0
           && (flags & (kCurrencyTablesMayBeCreated | kCurrencyTournamentsMayBeCreated | kCurrencyDepositsAllowed))
                  != 0;
}

} // namespace

void CCoreAppManager::onNTReady(const cdm::CNotification* /*notification*/)
{
    if (!m_dataModel)
        return;
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();

    for (IAppWebServicesRequestor* requestor : {m_servicesRequestor.get(), m_webApiRequestor.get()}) {
        if (requestor != nullptr && requestor->webServices() != nullptr)
            requestor->webServices()->updateServiceUrl();
    }
    loadTableOptions();
    if (configuration.m_useGoogleAnalytics && !m_googleAnalytics)
        m_googleAnalytics = m_services.createAnalyticsSender(*m_dataModel, getNetworkClient(), strings());
    if (configuration.m_useWebengage)
        createWebEngage();

    const CMiniConfig& miniConfig = m_dataModel->miniConfig();
    m_maxTableDialogsNumber =
        static_cast<std::int32_t>(miniConfig.getUIntValue("MaxTableDialogsNumber", 2147483647));

    {
        CSettingsSession session = openSettings();
        storeInfoData(session, buildInfoDataText(miniConfig), fromQString(configuration.m_endpointsEncryptionHash),
                      fromQString(configuration.m_endpointsEncryptionSalt));
    }

    if (configuration.m_useGeoLocationReporting && !configuration.m_useGeoLocationStartAtLogin
        && !configuration.m_useGeoLocationStartAtTableOpen) {
        IAppGeoLocationProcessor* processor = getGeoLocationProcessor();
        if (processor != nullptr && !processor->isRunning())
            processor->startLocationDetection();
    }

    const bool loggedIn = isLoggedIn();
    if (configuration.m_useRemotePushNotifications && !m_deviceToken.empty()
        && (configuration.m_enableRemotePushNotificationsForAllUsers || loggedIn))
        sendApnsDeviceToken();
    if (configuration.m_enableRemotePushNotificationsForAllUsers || configuration.m_useRemotePushNotifications)
        sendPushNotificationIds();
    if (configuration.m_useContextBanners)
        requestBannerPlaces();

    if (m_avatarDownloader && m_avatarDownloader->downloader() != nullptr)
        m_avatarDownloader->downloader()->requestDefaultAvatarId();

    if (!m_clubPurchasing && loggedIn && m_dataModel->isConfigured())
        loadFastPurchaseProducts();
}

void CCoreAppManager::loadFastPurchaseProducts()
{
    IAppClubPurchasingService* service = getClubPurchasingService();
    if (service == nullptr)
        return;
    service->loadFastPurchaseProducts(cpetPlayerProducts);
    if (common::CVivorConfiguration::instance().m_useClubsParadigm)
        service->loadFastPurchaseProducts(cpetClubsProducts);
}

void CCoreAppManager::startInAppPurchasing(bool clubsService)
{
    IAppInAppPurchasingService* service = getInAppPurchasingService(clubsService);
    if (service != nullptr && !service->isStarted())
        service->start();
}

void CCoreAppManager::createWebEngage()
{
    if (!common::CVivorConfiguration::instance().m_useWebengage || m_webEngage || !m_dataModel)
        return;
    m_webEngage = m_services.createEventTrackingSender(*m_dataModel, getNetworkClient());
    if (!m_webEngage)
        return;
    m_webEngage->sendAppStartEvent();
    m_webEngage->sendInstallUpdateEvent(m_contentInstallKind);
}

void CCoreAppManager::onNTAuthorizationStateUpdated(const cdm::CNotification* notification)
{
    // The start-up routine's own notification, queued before any login.
    if (notification != nullptr && notification->getTag() == "fake")
        return;
    m_bannerPlacesRequested = false;
    requestBannerPlaces();
    if (!m_dataModel)
        return;
    if (isLoggedIn())
        runLoginSessionSteps();
    else
        resetLoginSession();
}

void CCoreAppManager::runLoginSessionSteps()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    void* const requester = static_cast<IQueuedNotificationSink*>(this);
    const std::uint32_t playerId = m_dataModel->myPlayer().getPlayerId();

    setLastSessionAuth(m_dataModel->miniConfig().authText());
    m_dataModel->requestLobbyState(requester);
    uploadPlayerNotes(playerId);
    loadPlayerSpecificOptions();
    moveLegacyPlayerOptions(playerId);
    requestPlayerOptions();

    m_dataModel->requestBalance(requester);
    m_playerTablesRequestId = m_dataModel->requestPlayerTablesByPlayerId(playerId, requester);
    m_dataModel->requestPlayerTournaments(playerId, requester);

    if (configuration.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes != 0) {
        if (!m_lastExchangeRateUpdate.isValid())
            m_lastExchangeRateUpdate = QDateTime::currentDateTimeUtc();
        if (!m_exchangeRateTimer) {
            m_exchangeRateTimer = std::make_unique<scl::CTimer>(this, kExchangeRateTimerId);
            m_exchangeRateTimer->start(kExchangeRateTimerIntervalMs, true);
        }
    }

    if (configuration.enableInAppPurchasing()) {
        startInAppPurchasing(false);
        if (configuration.m_useClubsParadigm)
            startInAppPurchasing(true);
    }
    if (m_dataModel->isConfigured())
        loadFastPurchaseProducts();

    if (configuration.m_useRemotePushNotifications && !m_deviceToken.empty())
        sendApnsDeviceToken();

    if (configuration.m_useGeoLocationCheckForLogin) {
        if (IAppGeoLocationProcessor* processor = getGeoLocationProcessor()) {
            if (processor->isRunning())
                processor->notifyListener(*this);
            else
                processor->startLocationDetection();
        }
    } else if (configuration.m_useGeoLocationStartAtLogin) {
        IAppGeoLocationProcessor* processor = getGeoLocationProcessor();
        if (processor != nullptr && !processor->isRunning())
            processor->startLocationDetection();
    }

    if (configuration.enableAppsFlyer())
        sendAppsFlyerId();
}

void CCoreAppManager::uploadPlayerNotes(std::uint32_t playerId)
{
    m_playerNotes.setOwner(playerId);
    if (m_playerNotes.hasFile() && m_playerNotes.isEmpty()) {
        m_playerNotes.deleteFile();
        return;
    }
    // Notes read from the older file all go to the server; otherwise only
    // those changed since they were last stored.
    const bool fromFile = m_playerNotes.hasFile();
    void* const requester = static_cast<IQueuedNotificationSink*>(this);
    for (CPlayerNote* note : m_playerNotes.listNotes()) {
        if (!fromFile && !note->isChanged())
            continue;
        m_dataModel->requestSetPlayerOption(note->noteKey(), note->toXml(), requester);
        note->addPendingSave();
    }
}

void CCoreAppManager::moveLegacyPlayerOptions(std::uint32_t playerId)
{
    CSettingsSession session = openSettings();

    // The VIP level; the local copy goes once the server confirms it.
    const CStringUtf8 subRateKey = legacySubRateKey(playerId);
    if (settingsHasValue(session, subRateKey))
        setVipStatusLevel(settingsGetInt(session, subRateKey, 0));

    const CStringUtf8 backlightsKey = legacyBacklightsKey(playerId);
    if (!settingsHasValue(session, backlightsKey))
        return;
    try {
        void* const requester = static_cast<IQueuedNotificationSink*>(this);
        for (const CLegacyBacklight& backlight : readLegacyBacklights(settingsGetString(session, backlightsKey)))
            m_dataModel->requestSetPlayerOption(backlightOptionName(backlight.playerId),
                                                colorToHexText(backlight.colour, true), requester);
    } catch (const std::exception&) {
        // An older list that cannot be moved is left where it is.
    }
}

void CCoreAppManager::resetLoginSession()
{
    m_accountUpdateHandled = false;
    m_playerTablesRequestId = 0;
    m_considerReRegisterInSpin = true;
    m_dailyResetStatistics = false;
    m_playerCustomSubRate = -1;
    m_showLoginMessage = true;
    m_justRegistered = false;
    m_favoriteTables.clear();
    m_noteQueryTimes.clear();
    m_backlightQueryTimes.clear();
    m_sometimeOpenedGames.clear();
}

void CCoreAppManager::requestPlayerOptions()
{
    if (m_dataModel)
        m_dataModel->requestPlayerOptions(getPlayerSpecificOptionNames(), static_cast<IQueuedNotificationSink*>(this));
}

void CCoreAppManager::onNTAccountUpdated(const cdm::CNotification* /*notification*/)
{
    if (m_dataModel && isLoggedIn()) {
        const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
        const cdm::CCurrencies& currencies = m_dataModel->currencies();
        if (configuration.m_usePreferredMoneyTypeAsDisplay) {
            const std::uint32_t currencyId = m_dataModel->getPreferredMoneyType();
            if (currencyId != 0 && (m_justRegistered || !m_accountUpdateHandled)
                && (currencies.getCurrencyInfo(currencyId).flags & kCurrencyActive) != 0)
                setDisplayMoneyType(currencies.getMoneyTypeByCurrencyId(currencyId));
        }
        if (!m_accountUpdateHandled)
            runFirstAccountUpdateSteps();
    }
    m_accountUpdateHandled = true;
}

void CCoreAppManager::runFirstAccountUpdateSteps()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    const cdm::CMyPlayerInfo player = m_dataModel->myPlayer().getPlayerInfo();
    const std::uint32_t playerId = m_dataModel->myPlayer().getPlayerId();
    const bool useDisplayName =
        m_dataModel->miniConfig().option(&CMiniConfigOptions::m_UseDisplayNameInsteadOfNickInClient);
    const CStringUtf8 shownName = useDisplayName && !player.displayName.empty() ? player.displayName : player.nickName;

    if (configuration.m_useGoogleAnalytics) {
        m_analyticsUserId = configuration.m_gaUseNickname ? shownName : CStringUtf8::fromUInt32(playerId);
        if (m_googleAnalytics) {
            if (m_justRegistered)
                m_googleAnalytics->sendSignUpEvent(m_analyticsUserId);
            m_googleAnalytics->sendLoginEvent(m_analyticsUserId);
        }
    }
    if (configuration.m_useWebengage && m_webEngage) {
        if (m_justRegistered)
            m_webEngage->sendRegisteredEvent(playerId);
        m_webEngage->sendLoginSuccessEvent(playerId);
    }
    if (configuration.enableAppsFlyer())
        setAppsFlyerUserId(shownName);

    if (configuration.m_useResponsibleGaming && !m_dataModel->isRequestPending(kLogoutRequestType)) {
        const cdm::CCurrencies& currencies = m_dataModel->currencies();
        const std::vector<std::int32_t> known = currencies.getMoneyTypes();
        const std::set<std::int32_t> moneyTypes(known.begin(), known.end());
        void* const requester = static_cast<IQueuedNotificationSink*>(this);
        for (const std::int32_t moneyType : moneyTypes) {
            const CCurrencyInfo currency = currencies.getCurrencyInfoByMoneyType(moneyType);
            if (limitsApply(currency))
                m_dataModel->requestPlayerLimits(currency.mt, requester);
        }
    }
}

void CCoreAppManager::setDisplayMoneyType(std::int32_t moneyType)
{
    if (!m_dataModel)
        return;
    m_dataModel->setDisplayMoneyType(moneyType);
    {
        CSettingsSession session = openSettings();
        settingsSetInt(session, "Lobby/DisplayMoneyType", m_dataModel->getDisplayMoneyType());
    }
    auto notification = std::make_unique<cdm::CNotification>(cdm::ntLocaleChanged);
    notification->setParam("tag", strings().languageCode());
    m_dataModel->postNotification(std::move(notification));
}

} // namespace Vivor::cc
