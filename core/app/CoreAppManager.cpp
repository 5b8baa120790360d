#include "core/app/CoreAppManager.h"

#include "base/config/LegacyInit.h"
#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/net/SSLInitializer.h"
#include "base/net/SocketInitializer.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "catalog/TypedFields.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/common/CommonHelpers.h"
#include "config/mini/EndpointUrl.h"
#include "config/mini/MiniConfig.h"
#include "core/app/CoreAppPaths.h"
#include "core/app/CoreAppValues.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/ICorePlatform.h"
#include "core/app/LastSessionAuth.h"
#include "core/app/LobbyServerSettings.h"
#include "core/app/UiIdiom.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/notifications/NotificationSinkBase.h"
#include "core/platform/QtAppStateWatcher.h"
#include "core/settings/CacheFolder.h"
#include "core/settings/InstallationSecret.h"
#include "core/settings/SavedLoginData.h"
#include "core/settings/SettingsSession.h"
#include "core/update/UpdateInstall.h"
#include "game/text/ConverterFills.h"
#include "game/text/ValueTextKeySource.h"
#include "protocol/text/ValueKeys.h"
#include "scl/timers/Timer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.CoreAppManager");

void warnStartFailure(const std::exception& error)
{
    // The "default" category of Qt's warning stream.
    qWarning().noquote() << QStringLiteral("CCoreAppManager::startApp(): error starting Vivor subsystem: ")
                                + QString::fromUtf8(error.what());
}

bool isInside(const QString& path, const CStringUtf8& folder)
{
    if (folder.empty())
        return false;
    const QString root = QDir::cleanPath(toQString(folder)) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(root);
}

} // namespace

CCoreAppManager::CCoreAppManager(ICorePlatform& platform, IDefaultStrings& strings,
                                 NetworkClientFactory makeNetworkClient, ICoreAppServiceFactory& services)
    : CCoreSimpleAppManager(platform, strings, std::move(makeNetworkClient)), m_services(services),
      m_openUrl(openExternalUrl)
{
    m_libraryInit.add(new qal::base::config::CSocketInitializer(), true);
    m_libraryInit.add(new qal::base::config::CSSLInitializer(), true);
    m_libraryInit.add(new qal::base::config::CLegacyInit(), true);
}

CCoreAppManager::~CCoreAppManager()
{
    // The timers call back into the manager: they go before its bases.
    m_delayedNotices.reset();
    m_exchangeRateTimer.reset();
    m_reloginTimer.reset();
    m_bannerPlacesTimer.reset();
    // The services hold the data model and the pump: they go first.
    m_geoLocationProcessor.reset();
    m_webEngage.reset();
    m_googleAnalytics.reset();
    m_avatarDownloader.reset();
    m_avatarsFolder.reset();
    m_clubPurchasing.reset();
    for (auto& service : m_inAppPurchasing)
        service.reset();
    m_webApiRequestor.reset();
    m_servicesRequestor.reset();
    m_appStateWatcher.reset();
    m_notificationSink.reset();
    m_notificationPump.reset();
    m_dataModel.reset();
}

bool CCoreAppManager::startApp(bool installContent, bool withLobbyAddress)
{
    try {
        m_libraryInit.initializeAll();
    } catch (const std::exception& error) {
        warnStartFailure(error);
        throw;
    }
    if (!CCoreSimpleAppManager::startApp(installContent, withLobbyAddress))
        return false;
    try {
        createDataModel(withLobbyAddress);
        loadTableOptions();
        prepareLocalData();
        applyHandsHistorySettings();
        QAL_LOG_INFO(s_logger, "The app manager has been started.");
    } catch (const std::exception& error) {
        warnStartFailure(error);
        throw;
    }
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (configuration.m_useGeoLocationCheckForLogin || configuration.m_useGeoLocationReporting) {
        if (IAppGeoLocationProcessor* processor = getGeoLocationProcessor())
            processor->addListener(*this);
        if (configuration.m_useGeoLocationReporting && configuration.m_geoLocationReportingIntervalSeconds != 0)
            m_lastGeoLocationSent = QDateTime();
    }
    return true;
}

void CCoreAppManager::stopApp()
{
    QAL_LOG_INFO(s_logger, "The app manager is being stopped");
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    m_appStateWatcher.reset();

    const bool loggedIn = isLoggedIn();
    if (configuration.m_useGoogleAnalytics && m_googleAnalytics) {
        if (loggedIn)
            m_googleAnalytics->sendSessionEnd(m_analyticsUserId);
        m_googleAnalytics->sendHits();
    }
    if (configuration.m_useWebengage && m_webEngage) {
        if (loggedIn)
            m_webEngage->sendExitApplicationEvent(m_dataModel->myPlayer().getPlayerId());
        m_webEngage->sendEvents();
    }
    if (configuration.m_mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes != 0)
        m_exchangeRateTimer.reset();
    if (configuration.m_useGeoLocationCheckForLogin || configuration.m_useGeoLocationReporting)
        m_geoLocationProcessor.reset();

    for (auto& service : m_inAppPurchasing)
        service.reset();
    m_clubPurchasing.reset();
    m_avatarDownloader.reset();
    m_avatarsFolder.reset();
    m_servicesRequestor.reset();
    m_webApiRequestor.reset();

    if (!configuration.m_phoneNumberLogonPrefix.isEmpty())
        m_reloginTimer.reset();
    m_bannerPlacesTimer.reset();
    dropDelayedNotices();

    m_notificationSink.reset();
    if (m_dataModel)
        m_dataModel->requestAppWillBeClosed(nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    CCoreSimpleAppManager::stopApp();
    m_playerNotes.clear();

    m_notificationPump.reset();
    m_dataModel.reset();
    m_libraryInit.shutdownAll();
}

void CCoreAppManager::applyLanguage()
{
    CCoreSimpleAppManager::applyLanguage();
    if (!m_dataModel)
        return;
    auto notification = std::make_unique<cdm::CNotification>(cdm::ntLocaleChanged);
    notification->setParam("tag", strings().languageCode());
    m_dataModel->postNotification(std::move(notification));
    m_dataModel->resendClientVersion();
}

void CCoreAppManager::changeLanguage(const CStringUtf8& code)
{
    strings().setLanguageCode(code);
    applyLanguage();
}

void CCoreAppManager::setContentInstallKind(std::int32_t kind)
{
    m_contentInstallKind = kind;
}

void CCoreAppManager::checkInstallation()
{
    CCoreSimpleAppManager::checkInstallation();
    finishPendingInstall();
}

void CCoreAppManager::loadStrings()
{
    CCoreSimpleAppManager::loadStrings();
    registerValueConverters();
}

void CCoreAppManager::registerValueConverters()
{
    fillAllConverters();
    setValueKeySource(&valueTextKeySource());
}

std::unique_ptr<CNotificationPumpBase> CCoreAppManager::createNotificationPump()
{
    return std::make_unique<CNotificationPumpBase>(m_dataModel.get(), false);
}

CStringUtf8 CCoreAppManager::contentFolder() const
{
    return qal::base::concat(platform().cacheFolderPath(), kContentFolderName);
}

cdm::CServerEndpoint CCoreAppManager::getLobbyServerDescription() const
{
    return readLobbyServerDescription(qal::base::concat(contentFolder(), "Client.ini"));
}

CStringUtf8 CCoreAppManager::readResourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CStringUtf8();
    return fromQString(QString::fromUtf8(file.readAll()));
}

void CCoreAppManager::createDataModel(bool withLobbyAddress)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    const CStringUtf8 language = strings().languageCode();
    const CStringUtf8 clientCertificate = readResourceText(QStringLiteral(":/certs/client.crt"));
    const CStringUtf8 caCertificate = readResourceText(QStringLiteral(":/certs/ca.crt"));

    std::unique_ptr<cdm::CClientDataModel> dataModel =
        withLobbyAddress ? std::make_unique<cdm::CClientDataModel>(getLobbyServerDescription(), language,
                                                                   clientCertificate, caCertificate)
                         : std::make_unique<cdm::CClientDataModel>(language, clientCertificate, caCertificate);
    // What hangs on the old model goes before it.
    m_notificationSink.reset();
    m_notificationPump.reset();
    m_dataModel = std::move(dataModel);

    if (configuration.m_serversPingIntervalSecs != 0)
        m_dataModel->setPingInterval(static_cast<int>(configuration.m_serversPingIntervalSecs));

    m_notificationPump = createNotificationPump();
    m_notificationSink = std::make_unique<CNotificationSinkBase>(m_dataModel.get(), m_notificationPump.get(), false);
    m_notificationSink->attachNotifications(this);

    m_dataModel->setLastAuth(getLastSessionAuth());

    CSavedLoginData saved;
    saved.load();
    m_dataModel->setLoginToken(saved.m_loginToken,
                               saved.m_savePassword && configuration.m_useRememberMeInsteadRememberPassword ? 1 : 0);

    m_appStateWatcher = std::make_unique<QtAppStateWatcher>();
}

void CCoreAppManager::prepareLocalData()
{
    const CStringUtf8 path = qal::base::concat(platform().cacheFolderPath(), "avatars");
    if (!QDir().mkpath(toQString(path)))
        throw qal::base::EOSError(qal::base::concat("Cannot create ", path));
    m_avatarsFolder = std::make_unique<CCacheFolder>(path);
    std::unique_ptr<IAppAvatarDownloader> downloader;
    if (m_dataModel && m_notificationPump)
        downloader = m_services.createAvatarDownloader(*this, *m_dataModel, *m_notificationPump, getNetworkClient(),
                                                       *m_avatarsFolder);
    m_avatarDownloader = std::move(downloader);

    // The notes an older client kept locally; they go to the server after login.
    try {
        m_playerNotes.loadFromFile(qal::base::concat(platform().appDataFolderPath(), "PlayerNotes.xml"));
    } catch (const qal::base::EException& error) {
        QAL_LOG_WARN(s_logger, qal::base::concatenate("Unable to load player notes: ", error.message()));
    }
}

IAppWebServicesRequestor* CCoreAppManager::getServicesRequestor()
{
    if (!m_servicesRequestor && m_dataModel && m_notificationPump) {
        m_servicesRequestor = m_services.createWebServicesRequestor(*this, *m_dataModel, *m_notificationPump,
                                                                    getNetworkClient(), "ServicesURL");
        if (m_servicesRequestor)
            m_servicesRequestor->addListener(*this);
    }
    return m_servicesRequestor.get();
}

IAppWebServicesRequestor* CCoreAppManager::getWebServicesRequestor()
{
    if (!m_webApiRequestor && m_dataModel && m_notificationPump) {
        m_webApiRequestor =
            m_services.createWebServicesRequestor(*this, *m_dataModel, *m_notificationPump, getNetworkClient(),
                                                  "webApiUrl");
        if (m_webApiRequestor)
            m_webApiRequestor->addListener(*this);
    }
    return m_webApiRequestor.get();
}

IAppInAppPurchasingService* CCoreAppManager::getInAppPurchasingService(bool clubsService)
{
    auto& service = m_inAppPurchasing[clubsService ? 1 : 0];
    if (!service && m_dataModel) {
        IAppWebServicesRequestor* requestor = getWebServicesRequestor();
        service = m_services.createInAppPurchasingService(
            clubsService, requestor != nullptr ? requestor->webServices() : nullptr, m_inAppPurchasingHost);
    }
    return service.get();
}

IAppClubPurchasingService* CCoreAppManager::getClubPurchasingService()
{
    if (!m_clubPurchasing && m_dataModel) {
        IAppWebServicesRequestor* requestor = getWebServicesRequestor();
        m_clubPurchasing =
            m_services.createClubPurchasingService(*m_dataModel, *this, requestor != nullptr ? requestor->webServices()
                                                                                            : nullptr,
                                                   getNetworkClient());
    }
    return m_clubPurchasing.get();
}

bool CCoreAppManager::getStickerImage(std::uint32_t stickerId, QImage& image)
{
    IAppClubPurchasingService* service = getClubPurchasingService();
    return service != nullptr && service->getProductImage('P', stickerId, image);
}

IAppGeoLocationProcessor* CCoreAppManager::getGeoLocationProcessor()
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if ((configuration.m_useGeoLocationCheckForLogin || configuration.m_useGeoLocationReporting)
        && !m_geoLocationProcessor)
        m_geoLocationProcessor = m_services.createGeoLocationProcessor();
    return m_geoLocationProcessor.get();
}

std::int32_t CCoreAppManager::getMaxTableDialogsNumber() const
{
    return std::min(m_maxTableDialogsNumber, common::CVivorConfiguration::instance().m_maxTableDialogsNumber);
}

void CCoreAppManager::addClubWithPendingRules(std::uint32_t clubId)
{
    if (!hasPendingClubRules(clubId))
        m_clubsWithPendingRules.push_back(clubId);
}

void CCoreAppManager::removeClubWithPendingRules(std::uint32_t clubId)
{
    const auto found = std::find(m_clubsWithPendingRules.begin(), m_clubsWithPendingRules.end(), clubId);
    if (found != m_clubsWithPendingRules.end())
        m_clubsWithPendingRules.erase(found);
}

bool CCoreAppManager::hasPendingClubRules(std::uint32_t clubId) const
{
    return std::find(m_clubsWithPendingRules.begin(), m_clubsWithPendingRules.end(), clubId)
           != m_clubsWithPendingRules.end();
}

void CCoreAppManager::setTableAwaitingAction(std::uint32_t tableId, std::int32_t timeLeftMs)
{
    if (tableId == 0)
        return;
    const auto found = std::find_if(m_tablesAwaitingAction.begin(), m_tablesAwaitingAction.end(),
                                    [tableId](const auto& entry) { return entry.first == tableId; });
    if (found != m_tablesAwaitingAction.end()) {
        if (timeLeftMs < 1)
            m_tablesAwaitingAction.erase(found);
        else
            found->second = timeLeftMs;
    } else if (timeLeftMs >= 1) {
        m_tablesAwaitingAction.emplace_back(tableId, timeLeftMs);
    }
    updateTableFrames();
}

void CCoreAppManager::setActiveTable(std::uint32_t tableId, bool on)
{
    if (m_activeTableId == tableId) {
        if (on)
            return;
        m_activeTableId = 0;
    } else {
        if (!on)
            return;
        m_activeTableId = tableId;
    }
    updateTableFrames();
}

bool CCoreAppManager::isLoggedIn() const
{
    return m_dataModel && m_dataModel->lobbyStore().isLoggedIn();
}

void CCoreAppManager::login(const CStringUtf8& loginName, const CStringUtf8& password, const CStringUtf8& tfaCode,
                            std::int32_t tfaType, IVivorDialog* requester)
{
    if (!m_dataModel || isLoggedIn())
        return;
    CSavedLoginData saved;
    saved.load();
    const bool remember =
        saved.m_savePassword && common::CVivorConfiguration::instance().m_useRememberMeInsteadRememberPassword;
    m_dataModel->requestLogin(loginName, password, tfaCode, tfaType, remember, requester);
}

void CCoreAppManager::saveLoginData(const CStringUtf8& nick, const CStringUtf8& password, bool savePassword,
                                    bool saveNick, const CStringUtf8& guestNick, const CStringUtf8& guestPassword,
                                    const CStringUtf8& alphaCode, const CStringUtf8& numericCode,
                                    bool saveAlphaCode, bool saveNumericCode)
{
    CSavedLoginData data;
    data.m_userNick = nick;
    data.m_password = password;
    data.m_savePassword = savePassword;
    data.m_saveUser = saveNick;
    data.m_guestNick = guestNick;
    data.m_guestPassword = guestPassword;
    data.m_alphaCode = alphaCode;
    data.m_numericCode = numericCode;
    data.m_saveAlphaCode = saveAlphaCode;
    data.m_saveNumericCode = saveNumericCode;
    data.save();
}

void CCoreAppManager::requestTournamentInfo(std::uint32_t tournamentId, IVivorDialog* requester, bool withTables,
                                            bool withPlayers, std::int32_t playersCount)
{
    sendTournamentInfoRequests(tournamentId, requester, withTables, withPlayers, playersCount);
}

void CCoreAppManager::sendTournamentInfoRequests(std::uint32_t tournamentId, void* requester, bool withTables,
                                                 bool withPlayers, std::int32_t playersCount)
{
    if (!m_dataModel)
        return;
    const bool pending = m_dataModel->isRequestPendingFor(msg::GetLobbyTournamentInfo::tournamentId,
                                                          static_cast<std::int32_t>(tournamentId));
    if ((pending || !m_dataModel->isConfigured())
        && m_dataModel->miniConfig().getUIntValue(CMiniConfig::kTournamentTablesUpdateInterval, 30) > 0)
        return;
    m_dataModel->requestLobbyTournamentInfo(tournamentId, requester);
    if (withPlayers)
        m_dataModel->requestTournamentPlayers(tournamentId, 0, playersCount,
                                              playersCount > 0 ? CStringUtf8("rank") : CStringUtf8(), false,
                                              requester);
    if (withTables)
        m_dataModel->requestTournamentTables(tournamentId, requester);
}

void CCoreAppManager::requestTournamentPrizeDistribution(std::uint32_t tournamentId, IVivorDialog* requester)
{
    if (m_dataModel)
        m_dataModel->requestTournamentPrizeDistribution(tournamentId, requester);
}

void CCoreAppManager::getTournamentPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                                          CPlayerInTournamentInfo& player) const
{
    if (!m_dataModel)
        return;
    std::vector<CPlayerInTournamentInfo> entries;
    m_dataModel->tournaments().getPlayerEntries(tournamentId, playerId, entries);
    if (!entries.empty())
        player = entries.front();
}

CStringUtf8 CCoreAppManager::getLastSessionAuth() const
{
    CSettingsSession session = openSettings();
    return readLastSessionAuth(session, CInstallationSecret::installed().get());
}

void CCoreAppManager::setLastSessionAuth(const CStringUtf8& auth)
{
    CSettingsSession session = openSettings();
    writeLastSessionAuth(session, CInstallationSecret::installed().get(), auth);
}

CWebPageContext CCoreAppManager::webPageContext() const
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    CWebPageContext context;
    if (m_dataModel) {
        const CMiniConfig& miniConfig = m_dataModel->miniConfig();
        context.ownHosts = miniConfig.option(&CMiniConfigOptions::m_ClientTrustedHosts);
        context.auth = miniConfig.authText();
        context.webApiUrl = miniConfig.getUrlValue("webApiUrl", false);
        context.servicesUrl = miniConfig.getUrlValue("ServicesURL", false);
        if (isLoggedIn())
            context.playerId = m_dataModel->myPlayer().getPlayerId();
    }
    context.utcOffsetMinutes = getUtcOffsetMinutes();
    context.skin = fromQString(configuration.m_clientSkinKey);
    context.locale = strings().languageCode();
    context.platformWord = kPlatformWord;
    context.idiom = isPhoneIdiom() ? kIdiomPhone : isTabletIdiom() ? kIdiomTablet : kIdiomDesktop;
    context.authParams = m_webPageAuthParams;
    context.params = m_webPageParams;
    return context;
}

CStringUtf8 CCoreAppManager::buildWebPageUrl(const CStringUtf8& url, const TUrlParams& params) const
{
    return cc::buildWebPageUrl(url, params, webPageContext());
}

CStringUtf8 CCoreAppManager::getWebPageUrl(const CStringUtf8& url) const
{
    return buildWebPageUrl(url, TUrlParams());
}

QUrl CCoreAppManager::getWebPageUrl(const QUrl& url)
{
    const CStringUtf8 built = getWebPageUrl(fromQString(url.toString(QUrl::FullyEncoded)));
    return QUrl::fromEncoded(toQString(built).toUtf8(), QUrl::TolerantMode);
}

CStringUtf8 CCoreAppManager::webApiClientId()
{
    return fromQString(common::CVivorConfiguration::instance().m_webApiClientId);
}

CStringUtf8 CCoreAppManager::getText(const CStringUtf8& key)
{
    return strings().getText(key);
}

bool CCoreAppManager::mayOpenInBrowser(const CStringUtf8& url) const
{
    const QUrl parsed(toQString(url), QUrl::TolerantMode);
    if (isBrowserLink(parsed))
        return true;
    const QString scheme = parsed.scheme();
    if (scheme == QLatin1String("qrc"))
        return true;
    // The client's own pages lie in its content folder or its bundle.
    if (scheme == QLatin1String("file")) {
        const QString path = parsed.toLocalFile();
        return isInside(path, contentFolder()) || isInside(path, platform().bundleContentPath());
    }
    return false;
}

void CCoreAppManager::openWebPage(const CStringUtf8& url)
{
    openWebPageWithParams(url, TUrlParams());
}

void CCoreAppManager::openWebPageWithParam(const CStringUtf8& url, const CStringUtf8& name, const CStringUtf8& value)
{
    openWebPageWithParams(url, TUrlParams{{name, value}});
}

void CCoreAppManager::openWebPageWithParams(const CStringUtf8& url, const TUrlParams& params)
{
    const CStringUtf8 built = buildWebPageUrl(url, params);
    if (!mayOpenInBrowser(built)) {
        QAL_LOG_WARN(s_logger, qal::base::concat("A link of this kind is not opened: ",
                                                 fromQString(QUrl(toQString(built)).scheme())));
        return;
    }
    if (m_openUrl)
        m_openUrl(built);
}

CStringUtf8 CCoreAppManager::appendUrlQueryParam(const CStringUtf8& url, const CStringUtf8& name,
                                                 const CStringUtf8& value)
{
    return cc::appendUrlQueryParam(url, name, value);
}

void CCoreAppManager::addWebPageParam(const CStringUtf8& name, const CStringUtf8& value)
{
    m_webPageParams.emplace_back(name, value);
}

void CCoreAppManager::addWebPageAuthParam(const CStringUtf8& name, const CStringUtf8& value)
{
    m_webPageAuthParams.emplace_back(name, value);
}

CStringUtf8 CCoreAppManager::getBannerUrl(const CStringUtf8& pathOrUrl, const CStringUtf8& baseUrl,
                                          const CStringUtf8& urlOptionName, const TUrlParams& params) const
{
    CStringUtf8 url;
    if (!common::urlScheme(pathOrUrl).empty()) {
        url = pathOrUrl;
    } else if (baseUrl.empty()) {
        if (pathOrUrl.empty() && urlOptionName.empty())
            return CStringUtf8();
        CStringUtf8 base;
        if (m_dataModel)
            base = m_dataModel->miniConfig().getUrlValue(urlOptionName.empty() ? CStringUtf8("BannerPlaceURL")
                                                                               : urlOptionName,
                                                         false);
        url = buildEndpointUrl(base, pathOrUrl);
    } else {
        url = buildEndpointUrl(baseUrl, pathOrUrl);
    }
    if (url.empty())
        return url;
    TUrlParams pairs = params;
    const QString bonusCode = common::CVivorConfiguration::instance().m_bonusCode;
    if (!bonusCode.isEmpty())
        pairs.emplace_back("bonusCode", fromQString(bonusCode));
    return buildWebPageUrl(url, pairs);
}

void CCoreAppManager::showInformationMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                             bool overCurrentDialog)
{
    showInfoAlertMessage(text, caption, [](bool) {}, overCurrentDialog);
}

void CCoreAppManager::showWarningMessage(const CStringUtf8& text, const CStringUtf8& caption, bool overCurrentDialog)
{
    showWarningAlertMessage(text, caption, [](bool) {}, overCurrentDialog);
}

void CCoreAppManager::showMessage(const CStringUtf8& text, const CStringUtf8& caption, bool overCurrentDialog)
{
    showErrorAlertMessage(text, caption, [](bool) {}, overCurrentDialog);
}

bool CCoreAppManager::showYesNoQuestionDialog(const CStringUtf8& text, const CStringUtf8& caption,
                                              const CStringUtf8& yesText, const CStringUtf8& noText,
                                              bool overCurrentDialog)
{
    auto answer = std::make_shared<std::pair<bool, bool>>(false, false); // given, yes
    showYesNoQuestionDialog(
        text, caption,
        [answer](bool yes) {
            answer->first = true;
            answer->second = yes;
        },
        yesText, noText, overCurrentDialog);
    while (!answer->first) {
        QCoreApplication::processEvents();
        if (!answer->first)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return answer->second;
}

void CCoreAppManager::setBusyCursor(QObject* object, bool on)
{
    if (object != nullptr) {
        if (!CNotificationSinkBase::isSinkAlive(object))
            return;
        if (auto* window = qobject_cast<QQuickWindow*>(object)) {
            if (on)
                window->setCursor(QCursor(Qt::BusyCursor));
            else
                window->unsetCursor();
            return;
        }
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            if (on)
                item->setCursor(QCursor(Qt::BusyCursor));
            else
                item->unsetCursor();
            return;
        }
    }
    if (on)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void CCoreAppManager::setAnalyticsSender(std::unique_ptr<IAppAnalyticsSender> sender, CStringUtf8 userId)
{
    m_googleAnalytics = std::move(sender);
    m_analyticsUserId = std::move(userId);
}

void CCoreAppManager::setEventTrackingSender(std::unique_ptr<IAppEventTrackingSender> sender)
{
    m_webEngage = std::move(sender);
}

namespace {
CCoreAppManager* s_coreAppManager = nullptr;
}

CCoreAppManager* coreAppManager() noexcept
{
    return s_coreAppManager;
}

void setCoreAppManager(CCoreAppManager* manager) noexcept
{
    s_coreAppManager = manager;
}

} // namespace Vivor::cc
