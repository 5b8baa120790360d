// The core manager's own notifications: the result tests its sink asks of it,
// the phone-number re-login, the routing of each notification to a handler,
// and the handlers of request results and server messages.

#include "core/app/CoreAppManager.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/BuildSettings.h"
#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "core/app/CoreAppValues.h"
#include "core/app/IDefaultStrings.h"
#include "core/app/PhoneRelogin.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"
#include "core/notifications/NotificationMask.h"
#include "core/notifications/NotificationSinkBase.h"
#include "core/settings/SavedLoginData.h"
#include "core/settings/SettingsSession.h"
#include "scl/timers/Timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.CoreAppManager");

// The certificate-violation message is shown once per run.
bool s_certificateViolationShown = false;

constexpr const char* kLobbyTag = "lobby";
constexpr const char* kLoginTokenKey = "UserLoginToken";
constexpr const char* kServerCaptionKey = "common-string.server";
// Beyond this many seconds between the server's clock and the client's the
// player is told to set the clock.
constexpr std::int64_t kMaxClockDifferenceSecs = 900;

// The "resultCode" of a response whose reply is a "Result" or a "LoginResult";
// nothing for anything else.
bool resultCodeOf(const cdm::CNotification* notification, std::int32_t& code)
{
    if (notification == nullptr || notification->type() != cdm::ntResponse || !notification->reply())
        return false;
    const CMessage& reply = *notification->reply();
    if (msg::is<msg::Result>(reply)) {
        code = msg::get(reply, msg::Result::resultCode);
        return true;
    }
    if (msg::is<msg::LoginResult>(reply)) {
        code = msg::get(reply, msg::LoginResult::resultCode);
        return true;
    }
    return false;
}

bool isLobbyResult(const cdm::CNotification* notification, std::int32_t wanted)
{
    std::int32_t code = 0;
    return resultCodeOf(notification, code) && code == wanted && notification->getTag() == kLobbyTag;
}

int requestTypeOf(const cdm::CNotification* notification)
{
    return notification->request() ? notification->request()->typeId() : 0;
}

void removeSavedLoginToken()
{
    CSettingsSession session = openSettings();
    settingsRemove(session, kLoginTokenKey);
}

} // namespace

// ---- The result tests of the manager's own requests

std::uint32_t CCoreAppManager::getNotificationMask()
{
    return ntfmask::kCoreManager;
}

bool CCoreAppManager::isLoginFailed(const cdm::CNotification* notification)
{
    std::int32_t code = 0;
    if (!resultCodeOf(notification, code))
        return false;
    if (code == 26)
        return true;
    return (code == 3 || code == 11) && !common::CVivorConfiguration::instance().m_phoneNumberLogonPrefix.isEmpty();
}

bool CCoreAppManager::isLoginFailedActivationRequired(const cdm::CNotification* notification)
{
    return isLobbyResult(notification, 7);
}

bool CCoreAppManager::isLoginFailedTfaRequired(const cdm::CNotification* notification)
{
    return isLobbyResult(notification, 10);
}

bool CCoreAppManager::isLoginFailedPasswordResetRequired(const cdm::CNotification* notification)
{
    return isLobbyResult(notification, 14);
}

bool CCoreAppManager::isLoginFailedPasswordValidityExpired(const cdm::CNotification* notification)
{
    return isLobbyResult(notification, 15);
}

bool CCoreAppManager::isLoginFailedRegistrationRequired(const cdm::CNotification* notification)
{
    return isLobbyResult(notification, 16);
}

void CCoreAppManager::onLoginFailed(const cdm::CNotification* notification)
{
    std::int32_t code = 0;
    if (!resultCodeOf(notification, code))
        return;
    if (code == 26)
        removeSavedLoginToken();

    if (!m_dataModel || !CNotificationSinkBase::isSinkAlive(notification->requester()))
        return;
    if (!m_dataModel->miniConfig().option(&CMiniConfigOptions::m_UsePhoneAsLoginAtAuthentication))
        return;
    const CStringUtf8 prefix = fromQString(common::CVivorConfiguration::instance().m_phoneNumberLogonPrefix);
    const CStringUtf8 loginName = m_dataModel->loginName();
    if (!qualifiesForPhoneRelogin(prefix, loginName))
        return;

    const CStringUtf8 loginText = qal::base::concat(prefix, loginName);
    m_reloginTimer = std::make_unique<scl::CTimer>(static_cast<scl::ITimerEvents*>(this), -1);
    m_reloginTimer->setName(makePhoneReloginTag(loginText, notification->requester()));
    m_reloginTimer->start(0, false);
}

void CCoreAppManager::clearWebPageParams()
{
    m_webPageParams.clear();
    m_webPageAuthParams.clear();
}

// ---- Routing

void CCoreAppManager::handleNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    switch (notification->type()) {
    case cdm::ntDisconnected:
        onNTDisconnected(notification);
        return;
    case cdm::ntLocaleChanged:
        onNTLocaleChanged(notification);
        return;
    case cdm::ntReady:
        onNTReady(notification);
        return;
    case cdm::ntResponse: {
        const int requestType = requestTypeOf(notification);
        if (requestType == msg::CustomOptionsQuery::kType || requestType == msg::GetFullPlayerOptionsList::kType) {
            if (notification->requester() == sinkFace())
                onNTPlayerOptionsResponse(notification);
        } else if (requestType == msg::GetPlayerLimits::kType) {
            if (notification->requester() == sinkFace())
                onNTPlayerLimitsResponse(notification);
        } else {
            onNTResponse(notification);
        }
        return;
    }
    case cdm::ntMessage: {
        if (!notification->reply())
            return;
        switch (notification->reply()->typeId()) {
        case msg::NotifyFromServer::kType:
            onNTNotifyFromServer(notification);
            break;
        case msg::ServerDown::kType:
            onNTServerDown(notification);
            break;
        case msg::ConfigureClient::kType:
            onNTConfigureClient(notification);
            break;
        case msg::SpinTournamentExtendedInfo::kType:
            onNTSpinTournamentExtendedInfo(notification);
            break;
        case msg::TFALoginDetailsMD::kType:
            onNTTFALoginDetails(notification);
            break;
        case msg::UpdateLoginToken::kType:
            onNTUpdateLoginToken(notification);
            break;
        case msg::RegisterInTournamentsResponse::kType:
            onNTRegisterInTournamentsResponse(notification);
            break;
        default:
            break;
        }
        return;
    }
    case cdm::ntAuthorizationStateUpdated:
        onNTAuthorizationStateUpdated(notification);
        return;
    case cdm::ntAccountUpdated:
        onNTAccountUpdated(notification);
        return;
    case cdm::ntServerErrorText:
        onNTServerProtocolInconsistence(notification);
        return;
    case cdm::ntServerCertificateViolation:
        onNTServerCertificateViolation(notification);
        return;
    case cdm::ntAddressResolverRequest:
        onNTAddressResolverRequest(notification);
        return;
    default:
        return;
    }
}

// ---- Results of requests

IAppEventTrackingSender* CCoreAppManager::eventTrackingForPlayer() const
{
    if (m_webEngage && common::CVivorConfiguration::instance().m_useWebengage && isLoggedIn())
        return m_webEngage.get();
    return nullptr;
}

void CCoreAppManager::onNTResponse(const cdm::CNotification* notification)
{
    std::int32_t code = 0;
    if (!resultCodeOf(notification, code))
        return;
    const std::shared_ptr<CMessage>& request = notification->request();
    const int requestType = requestTypeOf(notification);
    const std::uint32_t playerId = m_dataModel ? m_dataModel->myPlayer().getPlayerId() : 0;
    const bool isProfileEdit = requestType == msg::ChangePassword::kType
                               || requestType == msg::ChangeMailingAddress::kType
                               || requestType == msg::ChangeEMail::kType;

    if (code != 0) {
        if (code == 3 && m_webEngage && common::CVivorConfiguration::instance().m_useWebengage && request
            && msg::is<msg::Login>(*request))
            m_webEngage->sendLoginFailureEvent(msg::get(*request, msg::Login::login));
        if (code == 5) {
            clearWebPageParams();
            removeSavedLoginToken();
        }
        if (isProfileEdit) {
            if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
                sender->sendProfileEditEvent(playerId, false, notification, static_cast<std::uint32_t>(requestType));
        }
        return;
    }

    const auto profileEdited = [&](const char* textKey) {
        if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
            sender->sendProfileEditEvent(playerId, true, notification, static_cast<std::uint32_t>(requestType));
        showInfoAlertMessage(strings().getText(textKey), strings().getText(kServerCaptionKey), noAnswerHandler(),
                             true);
    };

    switch (requestType) {
    case msg::SitDown::kType: {
        if (!m_dataModel)
            return;
        const std::uint32_t tableId = msg::get(*request, msg::SitDown::tableId);
        const CTableInfoPermanent permanent = m_dataModel->tables().getTableInfoPermanent(tableId);
        const CTableInfoState state = m_dataModel->tables().getTableInfoState(tableId);
        const std::int64_t cash = msg::get(*request, msg::SitDown::cash);
        if (cash != 0) {
            if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
                sender->sendCashGameRegisterEvent(playerId, permanent, cash, static_cast<std::int32_t>(state.plrs));
        }
        return;
    }
    case msg::Register::kType:
        m_justRegistered = true;
        return;
    case msg::ChangePassword::kType: {
        CSavedLoginData saved;
        saved.load();
        if (saved.m_savePassword) {
            saved.m_password = msg::get(*request, msg::ChangePassword::newPassword);
            saved.save();
        }
        profileEdited("info-message.pwd-changed");
        return;
    }
    case msg::ChangeMailingAddress::kType:
        profileEdited("info-message.mailing-address-changed");
        return;
    case msg::ChangeEMail::kType:
        profileEdited("info-message.email-address-changed");
        return;
    case msg::RegisterInTournament::kType:
    case msg::UnregisterInTournament::kType: {
        const std::uint32_t tournamentId = requestType == msg::RegisterInTournament::kType
                                               ? msg::get(*request, msg::RegisterInTournament::tournamentId)
                                               : msg::get(*request, msg::UnregisterInTournament::tournamentId);
        sendTournamentInfoRequests(tournamentId, sinkFace(), true, true,
                                   common::CVivorConfiguration::instance().m_shortTournamentPlayersRequestSize);
        if (IAppEventTrackingSender* sender = eventTrackingForPlayer()) {
            const CTournamentInfoEx tournament = m_dataModel->tournaments().getTournamentInfoEx(tournamentId);
            if (requestType == msg::RegisterInTournament::kType)
                sender->sendTournamentRegisterEvent(playerId, tournament);
            else
                sender->sendTournamentRegisterCancelEvent(playerId, tournament);
        }
        return;
    }
    case msg::ClientChangePlayerLimits::kType:
        applyPlayerLimitChange(notification);
        return;
    default:
        return;
    }
}

void CCoreAppManager::onNTPlayerLimitsResponse(const cdm::CNotification* notification)
{
    if (!common::CVivorConfiguration::instance().m_useResponsibleGaming || !notification->reply()
        || !msg::is<msg::PlayerLimits>(*notification->reply()))
        return;
    const CPlayerLimitsInfo& limits = msg::get(*notification->reply(), msg::PlayerLimits::playerLimits);
    m_playerLimits[limits.moneyType] = limits;
}

// ---- Server messages

void CCoreAppManager::dropDelayedNotices()
{
    m_delayedNotices.reset();
}

void CCoreAppManager::onNTNotifyFromServer(const cdm::CNotification* notification)
{
    const CMessage& message = *notification->reply();
    const CStringUtf8 text = msg::get(message, msg::NotifyFromServer::message);
    if (text.empty())
        return;
    const CStringUtf8 caption = strings().getText(kServerCaptionKey);
    const std::int32_t code = msg::get(message, msg::NotifyFromServer::resultCode);
    if (code == 4 || code == 27 || code == 28) {
        // The session ends: the sinks must not report the failed
        // authorisation over the server's own words.
        if (m_dataModel)
            m_dataModel->markAuthorisationFailureReported();
        if (!m_delayedNotices)
            m_delayedNotices = std::make_unique<QObject>();
        QTimer::singleShot(1000, m_delayedNotices.get(), [this, text, caption] {
            showInfoAlertMessage(text, caption, noAnswerHandler(), false);
        });
        return;
    }
    showInfoAlertMessage(text, caption, noAnswerHandler(), false);
}

void CCoreAppManager::onNTServerDown(const cdm::CNotification* notification)
{
    const bool lobby = notification->getTag() == kLobbyTag;
    showWarningAlertMessage(
        strings().getText(lobby ? "info-message.lobby-server.stopped" : "info-message.game-server.stopped"),
        strings().getText(lobby ? kServerCaptionKey : "common-string.gameserver"), noAnswerHandler(), true);
}

void CCoreAppManager::onNTConfigureClient(const cdm::CNotification*)
{
    if (!m_dataModel)
        return;
    const std::int64_t difference = std::llabs(static_cast<long long>(m_dataModel->miniConfig().serverTimeOffset()));
    if (difference <= kMaxClockDifferenceSecs)
        return;
    showWarningAlertMessage(qal::base::formatText(strings().getText("error-message.wrong-system-time"), difference),
                            strings().getText(kServerCaptionKey), noAnswerHandler(), true);
}

void CCoreAppManager::onNTSpinTournamentExtendedInfo(const cdm::CNotification* notification)
{
    const CMessage& message = *notification->reply();
    std::vector<std::int64_t>& pools =
        m_tournamentPrizePools[msg::get(message, msg::SpinTournamentExtendedInfo::tournamentId)];
    pools.clear();
    for (const long long amount : msg::get(message, msg::SpinTournamentExtendedInfo::allPossiblePrizePools))
        pools.push_back(amount);
}

void CCoreAppManager::onNTTFALoginDetails(const cdm::CNotification* notification)
{
    const CMessage& message = *notification->reply();
    m_tfaType = msg::get(message, msg::TFALoginDetailsMD::tfaType);
    switch (m_tfaType) {
    case 'E':
        m_tfaInfoText = qal::base::formatText(strings().getText("info-message.tfa.email-sent"),
                                              msg::get(message, msg::TFALoginDetailsMD::email));
        break;
    case 'G':
        m_tfaInfoText = strings().getText("info-message.tfa.gauth-sent");
        break;
    case 'S':
        m_tfaInfoText = qal::base::formatText(strings().getText("info-message.tfa.sms-sent"),
                                              msg::get(message, msg::TFALoginDetailsMD::phone));
        break;
    default:
        m_tfaInfoText = CStringUtf8();
        break;
    }
}

// ---- Faults of the connection

void CCoreAppManager::onNTServerProtocolInconsistence(const cdm::CNotification* notification)
{
    const CStringUtf8 text = qal::base::concat(
        qal::base::concat(notification->getTag(), "\n"),
        qal::base::formatText(strings().getText("common-string.ask-install-new-version"), kApplicationTitle));
    showYesNoQuestionDialog(
        text, kApplicationTitle,
        [this](bool yes) {
            if (yes) {
                // Only a web link of the deployment leaves for the browser.
                const CStringUtf8 page = productDownloadPage();
                if (isWebLink(QUrl(toQString(page))))
                    m_openUrl(page);
                else
                    QAL_LOG_WARN(s_logger, "The product download page is not a web link; it is not opened");
            }
            QCoreApplication::quit();
        },
        CStringUtf8(), CStringUtf8(), true);
}

CStringUtf8 CCoreAppManager::productDownloadPage() const
{
    return CStringUtf8(kProductDownloadPage);
}

void CCoreAppManager::onNTServerCertificateViolation(const cdm::CNotification*)
{
    if (s_certificateViolationShown)
        return;
    s_certificateViolationShown = true;
    showErrorAlertMessage(strings().getText("common-string.connection-state.disconnected-on-bad-sert"),
                          kApplicationTitle, [](bool) { QCoreApplication::quit(); }, true);
}

void CCoreAppManager::onNTAddressResolverRequest(const cdm::CNotification* notification)
{
    if (!m_dataModel)
        return;
    const CStringUtf8 url = m_dataModel->miniConfig().getUrlValue("AddressResolverURL", false);
    if (url.empty())
        return;
    // The session's authorisation goes out only over an encrypted connection.
    if (QUrl(toQString(url)).scheme() != QLatin1String("https")) {
        QAL_LOG_WARN(s_logger, "The address resolver is not reached over https; nothing is posted");
        return;
    }
    CNetworkClient* client = getNetworkClient();
    if (client == nullptr)
        return;
    auto* request = new CNetworkRequest(CNetworkRequest::kPost, url);
    const CStringUtf8& auth = notification->getTag();
    request->addFormDataPart("auth", QByteArray(auth.data(), static_cast<int>(auth.size())));
    request->addFormDataPart("channel", QByteArrayLiteral("clients"));
    request->addFormDataPart("server", notification->getIntParamValue() != 0 ? QByteArrayLiteral("LS")
                                                                             : QByteArrayLiteral("GS"));
    client->executeRequest(request, static_cast<INetworkClientEvents*>(this), true, false, false);
}

void CCoreAppManager::networkRequestComplete(CNetworkClient*, CNetworkRequest*, bool, const CStringUtf8&) {}

} // namespace Vivor::cc
