// The requests of the session: logging in and out, the client version, the
// server-sent configuration, and the device position pushed to the server.

#include "cdm/session/SessionRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/cashier/CashierRequests.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/lobby/LobbyRequests.h"
#include "cdm/session/ClientVersionMessage.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/LobbyStore.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The oldest server protocol that has the server-sent configuration.
constexpr int kClientConfigProtocolVersion = 256;
// From this protocol on the session also asks for player levels and fast messages.
constexpr int kLevelsProtocolVersion = 370;

} // namespace

CSessionRequests::CSessionRequests(CRequestChannel& channel, CLobbyStore& lobby, const CMyPlayerStore& myPlayer,
                                   const CMiniConfig& miniConfig, CCurrencies& currencies, CCountries& countries,
                                   CLobbyRequests& lobbyRequests, CCashierRequests& cashier)
    : m_channel(channel),
      m_lobby(lobby),
      m_myPlayer(myPlayer),
      m_miniConfig(miniConfig),
      m_currencies(currencies),
      m_countries(countries),
      m_lobbyRequests(lobbyRequests),
      m_cashier(cashier)
{
}

void CSessionRequests::requestLogin(const CStringUtf8& login, const CStringUtf8& password, const CStringUtf8& tfaAuth,
                                    std::int32_t tfaType, bool remember, void* requester)
{
    if (m_channel.lobbyServer()->isLoginInProgress())
        return;
    if (m_channel.lobbyServer()->isProtocolRefused()) {
        // The server speaks a protocol the client does not: nothing goes to
        // it but the session's opening. The asking form still hears the end
        // of its login, as for a request lost with its connection.
        std::shared_ptr<CMessage> message = msg::create<msg::Login>();
        msg::set(*message, msg::Login::login, login);
        m_channel.dispatcher()->registerRequest(m_channel.lobbyServer(), message, requester);
        m_channel.dispatcher()->failRequestsById({message->messageId()}, kConnectionLostTextKey);
        return;
    }
    m_channel.clearAuthorisationFailureReported();
    m_lobby.setLogin(login);
    m_lobby.setPassword(password);
    m_lobby.setRemember(remember ? 1 : 0);
    m_channel.lobbyServer()->sendLogin(*m_channel.dispatcher(), login, password, tfaAuth, tfaType, lastAuth(),
                                       requester, false, remember);
    m_channel.lobbyServer()->setLoginInProgress(true);
    sendDeviceLocation();
}

void CSessionRequests::logout(void* requester)
{
    m_lobby.setLogin(CStringUtf8());
    m_lobby.setPassword(CStringUtf8());
    m_lobby.setToken(CStringUtf8());
    m_lobby.resetSession();
    if (m_channel.lobbyServer()->isAuthorised())
        m_channel.lobbyServer()->sendLogout(*m_channel.dispatcher(), requester);
}

void CSessionRequests::resendClientVersion()
{
    if (m_channel.lobbyServer()->isConnected()) {
        m_channel.lobbyServer()->sendNow(makeClientVersionMessage());
        // The language or the skin changed: every translated list comes again whole.
        setConvertersVersion(0);
        m_currencies.setVersion(0);
        m_countries.setVersion(0);
        requestClientConfig(m_channel.lobbyServer());
        m_lobbyRequests.requestCountries();
        m_cashier.requestCurrencies(nullptr);
        if (m_channel.serverProtocolVersion() >= kLevelsProtocolVersion) {
            m_lobbyRequests.requestPlayerLevels(nullptr);
            m_lobbyRequests.requestFastMessages(nullptr);
        }
    }
    m_cashier.sendDisplayMoneyType();
}

void CSessionRequests::requestClientConfig(const CServerRef& server)
{
    if (!server || m_channel.serverProtocolVersion() < kClientConfigProtocolVersion)
        return;
    std::shared_ptr<CMessage> config = msg::create<msg::GetClientConfig>();
    msg::set(*config, msg::GetClientConfig::convertersVersion, convertersVersion());
    msg::set(*config, msg::GetClientConfig::miniConfigVersion, m_miniConfig.version());
    std::shared_ptr<CMessage> rules = msg::create<msg::RulesConfigRequest>();
    msg::set(*rules, msg::RulesConfigRequest::prizeConfigVersion, m_miniConfig.prizeConfigVersion());
    msg::set(*rules, msg::RulesConfigRequest::levelsConfigVersion, m_miniConfig.levelsConfigVersion());
    server->sendNow(config);
    server->sendNow(rules);
}

void CSessionRequests::sendDeviceGPSCoordinates(const CServerRef& server)
{
    double latitude = 0;
    double longitude = 0;
    if (!server || !getGeoPosition(latitude, longitude) || !server->isConnected())
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::SetDeviceGPSCoordinates>();
    msg::set(*message, msg::SetDeviceGPSCoordinates::latitude, latitude);
    msg::set(*message, msg::SetDeviceGPSCoordinates::longitude, longitude);
    server->sendNow(message);
}

void CSessionRequests::sendDeviceLocation()
{
    sendDeviceGPSCoordinates(m_channel.lobbyServer());
}

} // namespace Vivor::cdm
