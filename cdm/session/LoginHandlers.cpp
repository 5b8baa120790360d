// The login outcome and the losses of authorisation: "Result" and
// "LoginResult" by their result code, "NotifyFromServer" ending a session,
// and the session's "auth" text.

#include "cdm/session/SessionHandlers.h"

#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/lobby/LobbyRequests.h"
#include "cdm/session/LoginResultCodes.h"
#include "cdm/session/SessionControl.h"
#include "cdm/session/SessionRequests.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/tables/TablesRequests.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "game/text/StringBundle.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM.Handlers");

constexpr int kLevelsProtocolVersion = 370;

// The text shown when the server accepted a login with a reply the client
// cannot read.
const char* const kUnreadableLoginReplyTextKey = "error-message.operation-failed";

// The refusals that end the session but keep the credentials for the next login.
bool endsSessionKeepingCredentials(std::int32_t resultCode)
{
    switch (resultCode) {
    case 3:
    case 7:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
    case 24:
        return true;
    default:
        return false;
    }
}

bool endsSessionForgettingCredentials(std::int32_t notifyCode)
{
    switch (notifyCode) {
    case 4:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 27:
    case 28:
        return true;
    default:
        return false;
    }
}

void postServerErrorText(INotificationPoster& poster, const CStringUtf8& text)
{
    auto notification = std::make_unique<CNotification>(ntServerErrorText);
    notification->setTag(text);
    poster.postNotification(std::move(notification));
}

// "Result" and "LoginResult" carry a request's outcome in fields of the same
// names: the code, the answered message id and the text.
struct CResultFields
{
    std::int32_t code;
    std::uint32_t srcMsgId;
    const CStringUtf8& text;
};

template <typename M>
CResultFields resultFieldsAs(const CMessage& message)
{
    return {msg::get(message, M::resultCode), msg::get(message, M::srcMsgId), msg::get(message, M::text)};
}

CResultFields resultFields(const CMessage& message)
{
    if (msg::is<msg::LoginResult>(message))
        return resultFieldsAs<msg::LoginResult>(message);
    return resultFieldsAs<msg::Result>(message);
}

} // namespace

void CSessionHandlers::onResult(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    const std::int32_t code = resultFields(*message).code;
    if (endsSessionKeepingCredentials(code)) {
        m_control.resetSession(false);
        return;
    }
    switch (code) {
    case kLoginAccepted:
        acceptLogin(server, *message);
        break;
    case kLoginRefusedForgetCredentials:
        m_control.resetSession(true);
        break;
    case kLoginRefusedNoPermissions:
        m_control.resetSession(true);
        if (m_channel.serverProtocolVersion() >= kLevelsProtocolVersion)
            m_lobbyRequests.requestPlayerPermissions(0, 0, nullptr);
        break;
    case kProtocolInconsistence:
        try {
            if (server)
                server->disconnect();
        } catch (...) {
            QAL_LOG_WARN(s_logger, qal::base::currentExceptionReport("Protocol inconsistence:"));
        }
        postServerErrorText(m_poster, resultFields(*message).text);
        break;
    case kLoginTokenRefused:
        m_lobby.setToken(CStringUtf8());
        if (server)
            server->setLoginInProgress(false);
        break;
    default:
        break;
    }
}

// A login is accepted only by the answer to the Login this client sent last
// on that server, and only with a player id it can read; nothing of the
// session changes before both are known good.
void CSessionHandlers::acceptLogin(const CServerRef& server, const CMessage& result)
{
    if (!server)
        return;
    const std::uint32_t answered = resultFields(result).srcMsgId;
    const std::uint32_t login = server->loginMsgId();
    if (answered == 0 || answered != login) {
        QAL_LOG_WARN(s_logger, qal::base::formatText("Login accepted for srcMsgId=%1, not the login sent (id=%2): ignored",
                                                     answered, login));
        return;
    }
    std::uint32_t playerId = 0;
    try {
        playerId = resultFields(result).text.toUInt32(10);
    } catch (const qal::base::EConversionException& error) {
        QAL_LOG_WARN(s_logger, concat(CStringUtf8("Login accepted without a readable player id: "), error.message()));
        m_control.resetSession(false);
        postServerErrorText(m_poster, defaultStringBundle().getText(kUnreadableLoginReplyTextKey));
        return;
    }

    server->setLoginInProgress(false);
    server->setAuthorised(true);
    server->flushQueue();
    m_lobby.markLoggedIn();
    m_myPlayer.setPlayerId(playerId);
    m_poster.postNotification(std::make_unique<CNotification>(ntAuthorizationStateUpdated));
    if (common::CVivorConfiguration::instance().m_postIpResolverRequest)
        announceAddressResolver(true, m_miniConfig.authText());
    if (m_channel.serverProtocolVersion() >= kLevelsProtocolVersion)
        m_lobbyRequests.requestPlayerPermissions(0, 0, nullptr);
    m_cashier.requestCurrencies(nullptr);

    if (m_tables.saveHandHistory())
        m_tables.removeOldHandHistory();
}

void CSessionHandlers::announceAddressResolver(bool flag, const CStringUtf8& authText)
{
    if (m_miniConfig.getUrlValue("AddressResolverURL", false).empty())
        return;
    auto notification = std::make_unique<CNotification>(ntAddressResolverRequest);
    notification->setIntParamValue(flag ? 1 : 0);
    notification->setTag(authText);
    m_poster.postNotification(std::move(notification));
}

void CSessionHandlers::onNotifyFromServer(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    if (endsSessionForgettingCredentials(msg::get(*message, msg::NotifyFromServer::resultCode)))
        m_control.resetSession(true);
}

void CSessionHandlers::onAuthState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    m_miniConfig.setAuthText(msg::get(*message, msg::AuthState::auth));
}

} // namespace Vivor::cdm
