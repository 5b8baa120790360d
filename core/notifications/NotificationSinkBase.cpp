#include "core/notifications/NotificationSinkBase.h"

#include "base/errors/ExceptionReport.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/notifications/FatalCheck.h"
#include "core/notifications/NotificationMask.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/notifications/NotificationTypeNames.h"
#include "core/notifications/SinkServices.h"
#include "protocol/messages/Message.h"

#include <QTimer>

#include <exception>
#include <unordered_set>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.NotificationSinkBase");

constexpr const char* kServerCaptionKey = "common-string.server";
constexpr const char* kRequestTimeoutKey = "error-message.request-timeout-expired";
constexpr const char* kLobbyTag = "lobby";

// Every constructed sink and every attached owner, by interface address.
std::unordered_set<const void*>& liveSinks()
{
    static std::unordered_set<const void*> s_liveSinks;
    return s_liveSinks;
}

// The server's text of a "Result" or "LoginResult" reply; empty for others.
CStringUtf8 replyText(const cdm::CNotification* notification)
{
    const std::shared_ptr<CMessage>& reply = notification->reply();
    if (!reply)
        return CStringUtf8();
    if (reply->typeId() == msg::Result::kType)
        return msg::get(*reply, msg::Result::text);
    if (reply->typeId() == msg::LoginResult::kType)
        return msg::get(*reply, msg::LoginResult::text);
    return CStringUtf8();
}

// Requests whose failures the sink logs without a message box: the table
// windows and the club lists show them their own way.
bool isSilentRequest(int type)
{
    return type == msg::SitDown::kType || type == msg::GetTableState::kType || type == msg::PlayerCommand::kType ||
           type == msg::getClubTablesList::kType || type == msg::GetClubTournamentsList::kType;
}

bool isAuthorised(const cdm::CClientDataModel* dataModel)
{
    return dataModel != nullptr && dataModel->lobbyServer() && dataModel->lobbyServer()->isAuthorised();
}

// The start of the record of an exception thrown while a notification was handled.
CStringUtf8 deliveryContext(const cdm::CNotification& notification)
{
    return qal::base::formatText("handleCdmNotification(%1):", notificationTypeName(notification.type()));
}

} // namespace

CNotificationSinkBase::CNotificationSinkBase(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                             bool trackRequests)
    : m_dataModel(dataModel),
      m_ntfPump(pump),
      m_trackRequests(trackRequests)
{
    liveSinks().insert(interfaceAddress());
}

CNotificationSinkBase::~CNotificationSinkBase()
{
    detachNotifications();
    liveSinks().erase(interfaceAddress());
}

bool CNotificationSinkBase::isSinkAlive(const void* address)
{
    return address != nullptr && liveSinks().count(address) != 0;
}

void CNotificationSinkBase::attachNotifications(IQueuedNotificationSink* ownerObj)
{
    if (!isSinkAlive(interfaceAddress()))
        return;
    VIVOR_CC_CHECK("NotificationSinkBase.cpp", ownerObj != nullptr && dataModelPtr() != nullptr && m_ntfPump != nullptr);
    detachNotifications();
    m_owner = ownerObj;
    m_attached = true;
    liveSinks().insert(ownerObj);
    m_ntfPump->addSink(this);
}

void CNotificationSinkBase::detachNotifications()
{
    if (!isSinkAlive(interfaceAddress()) || !m_attached)
        return;
    m_attached = false;
    liveSinks().erase(m_owner);
    if (m_ntfPump != nullptr)
        m_ntfPump->removeSink(this);
    m_owner = nullptr;
}

bool CNotificationSinkBase::isOwnerLive() const
{
    return m_owner != nullptr && isSinkAlive(m_owner);
}

IQueuedNotificationSink* CNotificationSinkBase::ownerWithBit(std::uint32_t bit)
{
    return isOwnerLive() && (m_owner->getNotificationMask() & bit) != 0 ? m_owner : nullptr;
}

void CNotificationSinkBase::handleCdmNotification()
{
    if (!isSinkAlive(interfaceAddress()))
        return;
    if (!m_attached) {
        QAL_LOG_WARN(s_logger, "CNotificationSinkBase::handleCdmNotification() called with detached sink, ignored.");
        return;
    }
    const std::shared_ptr<cdm::CNotification> notification = m_ntfPump->takeSinkNotification(this);
    if (!notification)
        return;
    // This is the end of a queued call on the GUI thread: nothing a handler
    // throws may leave the event loop, and the next notification must still
    // be handled.
    try {
        handleOne(*notification);
    } catch (const std::exception& e) {
        QAL_LOG_ERROR(s_logger, qal::base::exceptionReport(deliveryContext(*notification), e));
    } catch (...) {
        QAL_LOG_ERROR(s_logger, qal::base::unknownExceptionReport(deliveryContext(*notification)));
    }
}

void CNotificationSinkBase::handleOne(const cdm::CNotification& notification)
{
    QPointer<QObject> window;
    bool hadWindow = false;
    if (isOwnerLive())
        hadWindow = getOwnerQObject(window);

    const int type = notification.type();
    if (type == cdm::ntBeginRequest || type == cdm::ntEndRequest) {
        trackRequest(notification);
    } else if (!classify(notification)) {
        if (type == cdm::ntDisconnected) {
            if (notification.getTag() == kLobbyTag && isOwnerLive())
                m_owner->onBackRequested();
        } else if (type == cdm::ntAccountUpdated) {
            if (isAuthorised(m_dataModel) && notification.getIntParamValue() != 0)
                runOwnerPendingAction();
        } else if (type == cdm::ntAuthorizationStateUpdated) {
            if (isAuthorised(m_dataModel) && !m_dataModel->myPlayer().getPlayerInfo().firstName.empty())
                runOwnerPendingAction();
        }
    }

    if (isOwnerLive() && isSinkAlive(interfaceAddress()) && (!hadWindow || !window.isNull()))
        handleNotification(&notification);
}

void CNotificationSinkBase::trackRequest(const cdm::CNotification& notification)
{
    const bool pending = m_dataModel != nullptr && m_dataModel->hasPendingRequests();
    if (IQueuedNotificationSink* owner = ownerWithBit(ntfmask::kUpdateCaption))
        owner->updateCaption(pending);
    else
        updateCaption(pending);

    if (!m_trackRequests)
        return;
    const void* requester = notification.requester();
    if (requester == nullptr || (requester != interfaceAddress() && requester != m_owner))
        return;
    ISinkManagerServices* services = sinkManagerServices();
    if (notification.type() == cdm::ntBeginRequest) {
        if (m_pendingRequests++ == 0 && services != nullptr)
            services->setBusyCursor(m_owner, true);
    } else if (m_pendingRequests-- <= 1) {
        m_pendingRequests = 0;
        if (services != nullptr)
            services->setBusyCursor(m_owner, false);
    }
}

bool CNotificationSinkBase::classify(const cdm::CNotification& notification)
{
    using TTest = bool (IQueuedNotificationSink::*)(const cdm::CNotification*);
    using THandler = void (IQueuedNotificationSink::*)(const cdm::CNotification*);
    enum class EBefore { Nothing, ClearPendingAction, AuthorisationLatch };
    struct CStep
    {
        std::uint32_t testBit;
        TTest test;
        std::uint32_t handlerBit;
        THandler handler;
        EBefore before;
    };
    static const CStep kSteps[] = {
        {ntfmask::kIsRequestFailed, &IQueuedNotificationSink::isRequestFailed, ntfmask::kOnRequestFailed,
         &IQueuedNotificationSink::onRequestFailed, EBefore::Nothing},
        {ntfmask::kIsLoginFailedActivationRequired, &IQueuedNotificationSink::isLoginFailedActivationRequired,
         ntfmask::kOnLoginFailedActivationRequired, &IQueuedNotificationSink::onLoginFailedActivationRequired,
         EBefore::ClearPendingAction},
        {ntfmask::kIsLoginFailedLoginNotFound, &IQueuedNotificationSink::isLoginFailedLoginNotFound,
         ntfmask::kOnLoginFailedLoginNotFound, &IQueuedNotificationSink::onLoginFailedLoginNotFound,
         EBefore::ClearPendingAction},
        {ntfmask::kIsLoginFailedTfaRequired, &IQueuedNotificationSink::isLoginFailedTfaRequired,
         ntfmask::kOnLoginFailedTfaRequired, &IQueuedNotificationSink::onLoginFailedTfaRequired,
         EBefore::ClearPendingAction},
        {ntfmask::kIsLoginFailedPasswordResetRequired, &IQueuedNotificationSink::isLoginFailedPasswordResetRequired,
         ntfmask::kOnLoginFailedPasswordResetRequired, &IQueuedNotificationSink::onLoginFailedPasswordResetRequired,
         EBefore::ClearPendingAction},
        {ntfmask::kIsLoginFailedPasswordValidityExpired,
         &IQueuedNotificationSink::isLoginFailedPasswordValidityExpired, ntfmask::kOnLoginFailedPasswordValidityExpired,
         &IQueuedNotificationSink::onLoginFailedPasswordValidityExpired, EBefore::ClearPendingAction},
        {ntfmask::kIsLoginFailedRegistrationRequired, &IQueuedNotificationSink::isLoginFailedRegistrationRequired,
         ntfmask::kOnLoginFailedRegistrationRequired, &IQueuedNotificationSink::onLoginFailedRegistrationRequired,
         EBefore::ClearPendingAction},
        {ntfmask::kIsLoginFailed, &IQueuedNotificationSink::isLoginFailed, ntfmask::kOnLoginFailed,
         &IQueuedNotificationSink::onLoginFailed, EBefore::ClearPendingAction},
        {ntfmask::kIsAuthorizationRequired, &IQueuedNotificationSink::isAuthorizationRequired,
         ntfmask::kOnAuthorizationRequired, &IQueuedNotificationSink::onAuthorizationRequired,
         EBefore::AuthorisationLatch},
        {ntfmask::kIsRequestPending, &IQueuedNotificationSink::isRequestPending, ntfmask::kOnRequestPending,
         &IQueuedNotificationSink::onRequestPending, EBefore::Nothing},
    };

    IQueuedNotificationSink* self = this;
    for (const CStep& step : kSteps) {
        IQueuedNotificationSink* tester = ownerWithBit(step.testBit);
        if (!((tester != nullptr ? tester : self)->*step.test)(&notification))
            continue;
        if (step.before == EBefore::ClearPendingAction) {
            clearOwnerPendingAction();
        } else if (step.before == EBefore::AuthorisationLatch) {
            // Reported once per login.
            if (m_dataModel != nullptr && m_dataModel->markAuthorisationFailureReported())
                return true;
        }
        IQueuedNotificationSink* handler = ownerWithBit(step.handlerBit);
        ((handler != nullptr ? handler : self)->*step.handler)(&notification);
        return true;
    }
    return false;
}

void CNotificationSinkBase::runOwnerPendingAction()
{
    if (isOwnerLive() && m_owner->hasPendingAction())
        m_owner->runPendingAction();
}

void CNotificationSinkBase::clearOwnerPendingAction()
{
    if (isOwnerLive() && m_owner->hasPendingAction())
        m_owner->clearPendingAction();
}

void CNotificationSinkBase::handleNotification(const cdm::CNotification* notification)
{
    if (isOwnerLive())
        m_owner->handleNotification(notification);
}

std::uint32_t CNotificationSinkBase::getNotificationMask()
{
    return ntfmask::kSinkBase;
}

bool CNotificationSinkBase::getOwnerQObject(QPointer<QObject>&)
{
    return false;
}

bool CNotificationSinkBase::showFormMessageBoxWithError(bool)
{
    return false;
}

// ---- Showing errors

void CNotificationSinkBase::showError(const cdm::CNotification* notification)
{
    if (IQueuedNotificationSink* owner = ownerWithBit(ntfmask::kShowNotificationError))
        owner->showNotificationError(notification);
    else
        showNotificationError(notification);
}

void CNotificationSinkBase::showNotificationError(const cdm::CNotification* notification)
{
    m_errorText = replyText(notification);
    QAL_LOG_ERROR(s_logger, qal::base::formatText("%1: %2", sinkText(kServerCaptionKey), m_errorText));
    const std::shared_ptr<CMessage>& request = notification->request();
    if (request && isSilentRequest(request->typeId()))
        return;
    QTimer::singleShot(0, this, &CNotificationSinkBase::showErrorMessage);
}

void CNotificationSinkBase::showErrorMessage()
{
    if (m_errorText.empty() || m_errorText == sinkText(kRequestTimeoutKey))
        return;
    if (showFormMessageBoxWithError(false))
        return;
    if (ISinkManagerServices* services = sinkManagerServices())
        services->showErrorAlertMessage(m_errorText, sinkText(kServerCaptionKey));
}

void CNotificationSinkBase::reportFailure(const cdm::CNotification* notification)
{
    ISinkManagerServices* services = sinkManagerServices();
    if (services == nullptr)
        return;
    const CStringUtf8 text = replyText(notification);
    const auto& configuration = common::CVivorConfiguration::instance();
    if (configuration.m_useGoogleAnalytics)
        services->sendAnalyticsException(text, false);
    if (configuration.m_useWebengage)
        services->sendEventTrackingApplicationFailure(text);
}

// ---- The sink's own outcome handlers

void CNotificationSinkBase::onRequestFailed(const cdm::CNotification* notification)
{
    showError(notification);
    reportFailure(notification);
}

void CNotificationSinkBase::onLoginFailed(const cdm::CNotification* notification)
{
    showError(notification);
}

void CNotificationSinkBase::onLoginFailedLoginNotFound(const cdm::CNotification* notification)
{
    showError(notification);
}

void CNotificationSinkBase::onAuthorizationRequired(const cdm::CNotification* notification)
{
    showError(notification);
}

void CNotificationSinkBase::onRequestPending(const cdm::CNotification* notification)
{
    if (IQueuedNotificationSink* owner = ownerWithBit(ntfmask::kShowNotificationError)) {
        owner->showNotificationError(notification);
    } else if (ISinkManagerServices* services = sinkManagerServices()) {
        services->showInformationMessage(replyText(notification), sinkText(kServerCaptionKey));
    }
    reportFailure(notification);
}

void CNotificationSinkBase::onLoginFailedActivationRequired(const cdm::CNotification*) {}
void CNotificationSinkBase::onLoginFailedTfaRequired(const cdm::CNotification*) {}
void CNotificationSinkBase::onLoginFailedPasswordResetRequired(const cdm::CNotification*) {}
void CNotificationSinkBase::onLoginFailedPasswordValidityExpired(const cdm::CNotification*) {}
void CNotificationSinkBase::onLoginFailedRegistrationRequired(const cdm::CNotification*) {}

// ---- The sink's own result tests

bool CNotificationSinkBase::isOwnResponse(const cdm::CNotification& notification) const
{
    if (notification.type() != cdm::ntResponse || !notification.reply())
        return false;
    const void* requester = notification.requester();
    if (requester == nullptr)
        return false;
    return (requester == interfaceAddress() && isSinkAlive(requester)) ||
           (requester == m_owner && isSinkAlive(requester));
}

int CNotificationSinkBase::ownResultCode(const cdm::CNotification& notification, bool loginReplies) const
{
    if (!isOwnResponse(notification))
        return -1;
    const CMessage& reply = *notification.reply();
    if (reply.typeId() == msg::Result::kType)
        return msg::get(reply, msg::Result::resultCode);
    if (loginReplies && reply.typeId() == msg::LoginResult::kType)
        return msg::get(reply, msg::LoginResult::resultCode);
    return -1;
}

bool CNotificationSinkBase::isLobbyLoginCode(const cdm::CNotification* notification, int code)
{
    return ownResultCode(*notification, true) == code && notification->getTag() == kLobbyTag;
}

bool CNotificationSinkBase::isRequestFailed(const cdm::CNotification* notification)
{
    const int code = ownResultCode(*notification, false);
    if (code != 1 && code != 6)
        return false;
    const std::shared_ptr<CMessage>& request = notification->request();
    if (!request)
        return true;
    const int type = request->typeId();
    return type != msg::UnreserveSeat::kType && type != msg::TableSitDownBuyInRangeRequest::kType;
}

bool CNotificationSinkBase::isLoginFailed(const cdm::CNotification* notification)
{
    const int code = ownResultCode(*notification, true);
    return (code == 3 || code == 11) && notification->getTag() == kLobbyTag &&
           common::CVivorConfiguration::instance().m_phoneNumberLogonPrefix.isEmpty();
}

bool CNotificationSinkBase::isLoginFailedActivationRequired(const cdm::CNotification* notification)
{
    return isLobbyLoginCode(notification, 7);
}

bool CNotificationSinkBase::isLoginFailedTfaRequired(const cdm::CNotification* notification)
{
    return isLobbyLoginCode(notification, 10);
}

bool CNotificationSinkBase::isLoginFailedPasswordResetRequired(const cdm::CNotification* notification)
{
    return isLobbyLoginCode(notification, 14);
}

bool CNotificationSinkBase::isLoginFailedPasswordValidityExpired(const cdm::CNotification* notification)
{
    return isLobbyLoginCode(notification, 15);
}

bool CNotificationSinkBase::isLoginFailedRegistrationRequired(const cdm::CNotification* notification)
{
    return isLobbyLoginCode(notification, 16);
}

bool CNotificationSinkBase::isLoginFailedLoginNotFound(const cdm::CNotification* notification)
{
    return isLobbyLoginCode(notification, 24);
}

bool CNotificationSinkBase::isAuthorizationRequired(const cdm::CNotification* notification)
{
    return ownResultCode(*notification, false) == 4 && notification->getTag() == kLobbyTag;
}

bool CNotificationSinkBase::isRequestPending(const cdm::CNotification* notification)
{
    return ownResultCode(*notification, false) == 8;
}

} // namespace Vivor::cc
