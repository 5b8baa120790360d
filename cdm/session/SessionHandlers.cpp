// The handlers that carry the session on the lobby connection: the handshake
// when the connection opens, the check of the server's protocol with the
// session requests that follow it, the server-sent configuration, and the
// reset when the connection closes.

#include "cdm/session/SessionHandlers.h"

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/Connection.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/chat/ChatRequests.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/device/DeviceDescription.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/lobby/LobbyRequests.h"
#include "cdm/quality/ConnectionIndicator.h"
#include "cdm/session/ClientVersionMessage.h"
#include "cdm/session/SessionControl.h"
#include "cdm/session/SessionRequests.h"
#include "cdm/stores/LobbyStore.h"
#include "config/mini/MiniConfig.h"
#include "game/text/ConverterFills.h"
#include "game/text/StringBundle.h"

#include <tinyxml.h>

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM.Handlers");

// The oldest protocol the client speaks; the newest is the one it announces.
constexpr int kMinServerProtocolVersion = 185;
// From this protocol on a session also asks for player levels, fast
// messages, the lobby chat and the player's permissions.
constexpr int kLevelsProtocolVersion = 370;

// The tfa type of a login that carries no second factor: "_".
constexpr std::int32_t kNoTfaType = 95;

const char* const kLobbyTag = "lobby";

bool isLobby(const CServerRef& server)
{
    return server && server->name() == kLobbyTag;
}

// Parses a document the server sent inside a text field; a malformed text
// throws qal::base::EXmlException.
void parseServerXml(const CStringUtf8& text, TiXmlDocument& document)
{
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    qal::base::xml::checkXmlDocument(document);
}

// The texts the player reads in notification 46, by key, with the English
// text that stands in when no strings table supplies one.
const char* const kProtocolRefusedKey = "error.server-protocol-inconsistence";
const char* const kProtocolRefusedText = "The server %2 speaks protocol %1, outside the range %3..%4 of this client.";
const char* const kConfigurationRefusedKey = "error.server-configuration-invalid";
const char* const kConfigurationRefusedText =
    "The configuration sent by the server could not be read; the client goes on with its own.";

CStringUtf8 textOfKey(const char* key, const char* standIn)
{
    // A key the table lacks would come back as the key itself: the stand-in
    // is shown instead, as it is for an empty text.
    const Vivor::CStringBundle& bundle = defaultStringBundle();
    const CStringUtf8 text = bundle.hasText(key) ? bundle.getText(key) : CStringUtf8();
    return text.empty() ? CStringUtf8(standIn) : text;
}

} // namespace

CSessionHandlers::CSessionHandlers(const CRequestChannel& channel, INotificationPoster& poster, IModelClock& clock,
                                   CConnectionIndicator& connectionIndicator, ISessionControl& control,
                                   CMiniConfig& miniConfig, CLobbyStore& lobby, CMyPlayerStore& myPlayer,
                                   CSessionRequests& session, CLobbyRequests& lobbyRequests,
                                   CCashierRequests& cashier, CChatRequests& chat,
                                   CTablesRequests& tables)
    : m_channel(channel),
      m_poster(poster),
      m_clock(clock),
      m_connectionIndicator(connectionIndicator),
      m_control(control),
      m_miniConfig(miniConfig),
      m_lobby(lobby),
      m_myPlayer(myPlayer),
      m_session(session),
      m_lobbyRequests(lobbyRequests),
      m_cashier(cashier),
      m_chat(chat),
      m_tables(tables)
{
}

// "ConnectionOpened": the session starts with "ClientVersion". What the
// server reference kept while the connection was down waits for the
// server's answer ("ServerVersion").
void CSessionHandlers::onConnectionOpened(const CServerRef& server, const std::shared_ptr<CMessage>& /*message*/)
{
    if (!server)
        return;
    server->sendNow(makeClientVersionMessage());
    server->setHandshakeSent(true);
}

void CSessionHandlers::onConnectionClosed(const CServerRef& server, const std::shared_ptr<CMessage>& /*message*/)
{
    m_connectionIndicator.markLost();
    // A refused protocol belongs to the connection that announced it.
    if (server)
        server->setProtocolRefused(false);
    m_control.resetAfterDisconnect();
}

void CSessionHandlers::onServerVersion(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server))
        return;
    // The session speaks the older of the server's protocol and the client's own.
    const int version = static_cast<int>(
        std::min<std::uint32_t>(msg::get(*message, msg::ServerVersion::protocolVersion), kClientProtocolVersion));
    m_control.setServerProtocolVersion(version);
    if (version < kMinServerProtocolVersion) {
        refuseServerProtocol(server, version);
        return;
    }

    sendSessionRequests(server, version);
    m_session.sendDeviceGPSCoordinates(server);
    if (m_lobby.isLoggedIn() && !server->isLoginInProgress())
        loginAgain(server, true);
    server->setHandshakeSent(true);
    if (!server->isLoginInProgress())
        server->flushQueue();
}

// A server older than the client can speak to is reported and gets nothing
// more: no session request, no login, and what waited to be sent ends at
// once as lost. The mark lasts until the connection closes.
void CSessionHandlers::refuseServerProtocol(const CServerRef& server, int version)
{
    QAL_LOG_WARN(s_logger, qal::base::formatText("Server protocol inconsistence: protocol=%1, min=%2, max=%3", version,
                                                 kMinServerProtocolVersion, kClientProtocolVersion));
    server->setProtocolRefused(true);
    auto notification = std::make_unique<CNotification>(ntServerErrorText);
    notification->setTag(qal::base::formatText(textOfKey(kProtocolRefusedKey, kProtocolRefusedText), version,
                                               server->name(), kMinServerProtocolVersion, kClientProtocolVersion));
    m_poster.postNotification(std::move(notification));
    server->dropQueue();
}

// The requests every session starts with, in this order; none has a requester.
void CSessionHandlers::sendSessionRequests(const CServerRef& server, int version)
{
    m_lobbyRequests.requestLobbyState(nullptr);
    m_session.requestClientConfig(server);
    m_cashier.requestCurrencies(nullptr);
    m_channel.lobbyServer()->sendNow(msg::create<msg::GetCurrencyExchangeRateList>());
    std::shared_ptr<CMessage> label = msg::create<msg::SetDeviceLabel>();
    msg::set(*label, msg::SetDeviceLabel::deviceLabel, deviceDescription());
    server->sendNow(label);
    m_cashier.sendSessionDisplayMoneyType(server);
    m_lobbyRequests.requestCountries();
    if (version >= kLevelsProtocolVersion) {
        m_lobbyRequests.requestPlayerLevels(nullptr);
        m_lobbyRequests.requestFastMessages(nullptr);
        m_chat.requestSubscribeToLobbyChat(nullptr);
        m_lobbyRequests.requestPlayerPermissions(0, 0, nullptr);
        m_chat.requestLobbyChatHistory(nullptr);
    }
}

void CSessionHandlers::loginAgain(const CServerRef& server, bool immediate)
{
    server->sendLogin(*m_channel.dispatcher(), storedLoginName(), storedLoginSecret(), CStringUtf8(), kNoTfaType,
                      m_miniConfig.authText(), nullptr, immediate, m_lobby.rememberFlag());
    server->setLoginInProgress(true);
}

// A kept token stands in for the login and password: the login goes empty
// and the token travels as the password.
CStringUtf8 CSessionHandlers::storedLoginName()
{
    return m_lobby.token().empty() ? m_lobby.loginName() : CStringUtf8();
}

CStringUtf8 CSessionHandlers::storedLoginSecret()
{
    const CStringUtf8 token = m_lobby.token();
    return token.empty() ? m_lobby.loginPassword() : token;
}

void CSessionHandlers::onConfigureClient(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server)) {
        QAL_LOG_INFO(s_logger, "ConfigureClient is not from Lobby - skip");
        return;
    }
    // Everything is read before anything is applied: a document or a time
    // that cannot be read leaves the configuration in force as it was.
    const CStringUtf8& converters = msg::get(*message, msg::ConfigureClient::convertersXML);
    const CStringUtf8& miniConfig = msg::get(*message, msg::ConfigureClient::miniConfigXML);
    TiXmlDocument convertersDocument;
    TiXmlDocument miniConfigDocument;
    std::int32_t serverTimeOffset = 0;
    try {
        if (!converters.empty())
            parseServerXml(converters, convertersDocument);
        if (!miniConfig.empty())
            parseServerXml(miniConfig, miniConfigDocument);
        serverTimeOffset =
            qal::base::timeDiff(m_clock.utcNow(), msg::get(*message, msg::ConfigureClient::serverUTCTime));
    } catch (const std::exception& error) {
        refuseConfiguration(server, error.what());
        return;
    }

    // The converters take the document first. A document that fails part-way
    // (a converter element or a text missing, a bad value) leaves the
    // converters it reached changed and the rest as they were; its version is
    // not kept, so the server is asked for it again, and nothing after it is
    // applied.
    if (!converters.empty()) {
        try {
            configureAllConverters(qal::base::xml::CXmlElem(convertersDocument.RootElement()));
        } catch (const std::exception& error) {
            refuseConfiguration(server, error.what());
            return;
        }
        m_session.setConvertersVersion(msg::get(*message, msg::ConfigureClient::convertersVersion));
    }
    if (!miniConfig.empty())
        m_miniConfig.load(qal::base::xml::CXmlElem(miniConfigDocument.RootElement()),
                          msg::get(*message, msg::ConfigureClient::miniConfigVersion));
    m_miniConfig.setServerTimeOffset(serverTimeOffset);

    m_lobby.setOnline(true);
    m_session.setConfigured();
    m_poster.postNotification(std::make_unique<CNotification>(ntReady));

    // Logs in again by itself when it holds a password or a token, but
    // never to a server whose protocol was refused.
    if (!server->isAuthorised() && !server->isLoginInProgress() && !server->isProtocolRefused() &&
        !storedLoginSecret().empty())
        loginAgain(server, false);
}

// A configuration the client cannot read is reported to the player; the
// connection, the server's address and the configuration in force stay.
void CSessionHandlers::refuseConfiguration(const CServerRef& server, const char* reason)
{
    QAL_LOG_WARN(s_logger, concat(concat(CStringUtf8("ConfigureClient refused from "), server->description()),
                                  concat(CStringUtf8(": "), CStringUtf8(reason))));
    auto notification = std::make_unique<CNotification>(ntServerErrorText);
    notification->setTag(textOfKey(kConfigurationRefusedKey, kConfigurationRefusedText));
    m_poster.postNotification(std::move(notification));
}

void CSessionHandlers::onRulesConfig(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server)) {
        QAL_LOG_INFO(s_logger, "RulesConfig is not from Lobby - skip");
        return;
    }
    m_miniConfig.setPrizeConfig(msg::holder(*message, msg::RulesConfig::prizeConfig),
                                msg::get(*message, msg::RulesConfig::prizeConfigVersion));
    m_miniConfig.setLevelsConfig(msg::holder(*message, msg::RulesConfig::levelsConfig),
                                 msg::get(*message, msg::RulesConfig::levelsConfigVersion));
    m_poster.postNotification(std::make_unique<CNotification>(ntConfigUpdated));
}

} // namespace Vivor::cdm
