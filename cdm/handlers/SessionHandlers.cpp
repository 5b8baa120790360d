// The handlers that carry the session on the lobby connection: the handshake
// when the connection opens, the check of the server's protocol with the
// session requests that follow it, the server-sent configuration, and the
// reset when the connection closes.

#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/Connection.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/device/DeviceDescription.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/requests/ClientVersionMessage.h"
#include "cdm/stores/LobbyStore.h"
#include "config/mini/MiniConfig.h"
#include "game/text/StringBundle.h"

#include <tinyxml.h>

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

} // namespace

// "ConnectionOpened": the session starts with "ClientVersion". What the
// server reference kept while the connection was down waits for the
// server's answer ("ServerVersion").
void CClientDataModel::onConnectionOpened(const CServerRef& server, const std::shared_ptr<CMessage>& /*message*/)
{
    if (!server)
        return;
    server->sendNow(makeClientVersionMessage());
    server->setHandshakeSent(true);
}

void CClientDataModel::onConnectionClosed(const CServerRef& server, const std::shared_ptr<CMessage>& /*message*/)
{
    connectionIndicator().markLost();
    // A refused protocol belongs to the connection that announced it.
    if (server)
        server->setProtocolRefused(false);
    resetAfterDisconnect();
}

void CClientDataModel::onServerVersion(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server))
        return;
    const int version = static_cast<int>(msg::get(*message, msg::ServerVersion::protocolVersion));
    setServerProtocolVersion(version);
    if (version < kMinServerProtocolVersion) {
        refuseServerProtocol(server, version);
        return;
    }

    sendSessionRequests(server, version);
    sendDeviceGPSCoordinates(server);
    if (stores().lobby().isLoggedIn() && !server->isLoginInProgress())
        loginAgain(server, true);
    server->setHandshakeSent(true);
    if (!server->isLoginInProgress())
        server->flushQueue();
}

// A server older than the client can speak to is reported and gets nothing
// more: no session request, no login, and what waited to be sent ends at
// once as lost. The mark lasts until the connection closes.
void CClientDataModel::refuseServerProtocol(const CServerRef& server, int version)
{
    QAL_LOG_WARN(s_logger, qal::base::formatText("Server protocol inconsistence: protocol=%1, min=%2, max=%3", version,
                                                 kMinServerProtocolVersion, kClientProtocolVersion));
    server->setProtocolRefused(true);
    auto notification = std::make_unique<CNotification>(ntServerErrorText);
    notification->setTag(qal::base::formatText(defaultStringBundle().getText("error.server-protocol-inconsistence"),
                                               version, server->name(), kMinServerProtocolVersion,
                                               kClientProtocolVersion));
    postNotification(std::move(notification));
    server->dropQueue();
}

// The requests every session starts with, in this order; none has a requester.
void CClientDataModel::sendSessionRequests(const CServerRef& server, int version)
{
    requestLobbyState(nullptr);
    requestClientConfig(server);
    requestCurrencies(nullptr);
    lobbyServer()->sendNow(msg::create<msg::GetCurrencyExchangeRateList>());
    std::shared_ptr<CMessage> label = msg::create<msg::SetDeviceLabel>();
    msg::set(*label, msg::SetDeviceLabel::deviceLabel, deviceDescription());
    server->sendNow(label);
    sendSessionDisplayMoneyType(server);
    requestCountries();
    if (version >= kLevelsProtocolVersion) {
        requestPlayerLevels(nullptr);
        requestFastMessages(nullptr);
        requestSubscribeToLobbyChat(nullptr);
        requestPlayerPermissions(0, 0, nullptr);
        requestLobbyChatHistory(nullptr);
    }
}

void CClientDataModel::loginAgain(const CServerRef& server, bool immediate)
{
    server->sendLogin(*dispatcher(), storedLoginName(), storedLoginSecret(), CStringUtf8(), kNoTfaType,
                      stores().miniConfig().authText(), nullptr, immediate, stores().lobby().rememberFlag());
    server->setLoginInProgress(true);
}

// A kept token stands in for the login and password: the login goes empty
// and the token travels as the password.
CStringUtf8 CClientDataModel::storedLoginName()
{
    return stores().lobby().token().empty() ? stores().lobby().loginName() : CStringUtf8();
}

CStringUtf8 CClientDataModel::storedLoginSecret()
{
    const CStringUtf8 token = stores().lobby().token();
    return token.empty() ? stores().lobby().loginPassword() : token;
}

void CClientDataModel::onConfigureClient(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server)) {
        QAL_LOG_INFO(s_logger, "ConfigureClient is not from Lobby - skip");
        return;
    }
    try {
        const CStringUtf8& converters = msg::get(*message, msg::ConfigureClient::convertersXML);
        if (!converters.empty()) {
            // The document is checked and its version kept; the value-to-text
            // converters do not read a server document yet.
            TiXmlDocument document;
            parseServerXml(converters, document);
            setConvertersVersion(msg::get(*message, msg::ConfigureClient::convertersVersion));
        }
        const CStringUtf8& miniConfig = msg::get(*message, msg::ConfigureClient::miniConfigXML);
        if (!miniConfig.empty()) {
            TiXmlDocument document;
            parseServerXml(miniConfig, document);
            stores().miniConfig().load(qal::base::xml::CXmlElem(document.RootElement()),
                               msg::get(*message, msg::ConfigureClient::miniConfigVersion));
        }
        stores().miniConfig().setServerTimeOffset(
            qal::base::timeDiff(clock().utcNow(), msg::get(*message, msg::ConfigureClient::serverUTCTime)));

        stores().lobby().setOnline(true);
        setConfigured();
        postNotification(std::make_unique<CNotification>(ntReady));

        // Logs in again by itself when it holds a password or a token, but
        // never to a server whose protocol was refused.
        if (!server->isAuthorised() && !server->isLoginInProgress() && !server->isProtocolRefused() &&
            !storedLoginSecret().empty())
            loginAgain(server, false);
    } catch (...) {
        if (!isConfigured()) {
            QAL_LOG_INFO(s_logger, concat(CStringUtf8("Before server->disconnect() due to exception. gs server="),
                                          server->description()));
            server->disconnect();
        }
        throw;
    }
}

void CClientDataModel::onRulesConfig(const CServerRef& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server)) {
        QAL_LOG_INFO(s_logger, "RulesConfig is not from Lobby - skip");
        return;
    }
    stores().miniConfig().setPrizeConfig(msg::holder(*message, msg::RulesConfig::prizeConfig),
                                 msg::get(*message, msg::RulesConfig::prizeConfigVersion));
    stores().miniConfig().setLevelsConfig(msg::holder(*message, msg::RulesConfig::levelsConfig),
                                  msg::get(*message, msg::RulesConfig::levelsConfigVersion));
    postNotification(std::make_unique<CNotification>(ntConfigUpdated));
}

} // namespace Vivor::cdm
