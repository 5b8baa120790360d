// The login outcome and the losses of authorisation: "Result" and
// "LoginResult" by their result code, "NotifyFromServer" ending a session,
// and the session's "auth" text.

#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/handlers/ReceivedFields.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "game/text/StringBundle.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM.Handlers");

constexpr int kAuthorizationStateUpdated = 15;
constexpr int kServerErrorText = 46;
constexpr int kAddressResolverRequest = 78;

constexpr int kLevelsProtocolVersion = 370;

// The text shown when the server accepted a login with a reply the client
// cannot read.
const char* const kUnreadableLoginReplyTextKey = "error-message.operation-failed";

// Result codes of a login with an action of their own.
constexpr std::int32_t kLoginAccepted = 2;
constexpr std::int32_t kLoginRefusedForgetCredentials = 4;
constexpr std::int32_t kLoginRefusedNoPermissions = 5;
constexpr std::int32_t kProtocolInconsistence = 9;
constexpr std::int32_t kLoginTokenRefused = 26;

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

void postServerErrorText(CClientDataModel& model, const CStringUtf8& text)
{
    auto notification = std::make_unique<CNotification>(kServerErrorText);
    notification->setTag(text);
    model.postNotification(std::move(notification));
}

} // namespace

void CClientDataModel::onResult(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    const std::int32_t code = readI32(*message, "resultCode");
    if (endsSessionKeepingCredentials(code)) {
        resetSession(false);
        return;
    }
    switch (code) {
    case kLoginAccepted:
        acceptLogin(server, *message);
        break;
    case kLoginRefusedForgetCredentials:
        resetSession(true);
        break;
    case kLoginRefusedNoPermissions:
        resetSession(true);
        if (serverProtocolVersion() >= kLevelsProtocolVersion)
            requestPlayerPermissions(0, 0, nullptr);
        break;
    case kProtocolInconsistence:
        try {
            if (server)
                server->disconnect();
        } catch (...) {
            QAL_LOG_WARN(s_logger, qal::base::currentExceptionReport("Protocol inconsistence:"));
        }
        postServerErrorText(*this, readText(*message, "text"));
        break;
    case kLoginTokenRefused:
        m_lobbyStore->setToken(CStringUtf8());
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
void CClientDataModel::acceptLogin(const CServerRef& server, const CMessage& result)
{
    if (!server)
        return;
    const std::uint32_t answered = readU32(result, "srcMsgId");
    const std::uint32_t login = server->loginMsgId();
    if (answered == 0 || answered != login) {
        QAL_LOG_WARN(s_logger, qal::base::formatText("Login accepted for srcMsgId=%1, not the login sent (id=%2): ignored",
                                                     answered, login));
        return;
    }
    std::uint32_t playerId = 0;
    try {
        playerId = readText(result, "text").toUInt32(10);
    } catch (const qal::base::EConversionException& error) {
        QAL_LOG_WARN(s_logger, concat(CStringUtf8("Login accepted without a readable player id: "), error.message()));
        resetSession(false);
        postServerErrorText(*this, defaultStringBundle().getText(kUnreadableLoginReplyTextKey));
        return;
    }

    server->setLoginInProgress(false);
    server->setAuthorised(true);
    server->flushQueue();
    m_lobbyStore->markLoggedIn();
    m_myPlayer->setPlayerId(playerId);
    postNotification(std::make_unique<CNotification>(kAuthorizationStateUpdated));
    if (common::CVivorConfiguration::instance().m_postIpResolverRequest)
        announceAddressResolver(true, m_miniConfig->authText());
    if (serverProtocolVersion() >= kLevelsProtocolVersion)
        requestPlayerPermissions(0, 0, nullptr);
    requestCurrencies(nullptr);

    if (saveHandHistory()) {
        const CStringUtf8 folder = playerHandHistoryFolder();
        if (!folder.empty()) {
            THandHistoryCleanup cleanup;
            int days = 0;
            {
                qal::base::CMutexLock lock(m_mutex.native());
                cleanup = m_handHistoryCleanup;
                days = m_handHistoryDays;
            }
            if (cleanup)
                cleanup(folder, days);
        }
    }
}

void CClientDataModel::announceAddressResolver(bool flag, const CStringUtf8& authText)
{
    if (m_miniConfig->getUrlValue("AddressResolverURL", false).empty())
        return;
    auto notification = std::make_unique<CNotification>(kAddressResolverRequest);
    notification->setIntParamValue(flag ? 1 : 0);
    notification->setTag(authText);
    postNotification(std::move(notification));
}

void CClientDataModel::onNotifyFromServer(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    if (endsSessionForgettingCredentials(readI32(*message, "resultCode")))
        resetSession(true);
}

void CClientDataModel::onAuthState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    m_miniConfig->setAuthText(readText(*message, "auth"));
}

} // namespace Vivor::cdm
