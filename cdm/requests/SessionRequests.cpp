// The requests of the session: logging in and out, the client version, the
// server-sent configuration, and the device position pushed to the server.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/requests/ClientVersionMessage.h"
#include "cdm/requests/RequestLog.h"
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

void CClientDataModel::requestLogin(const CStringUtf8& login, const CStringUtf8& password, const CStringUtf8& tfaAuth,
                                    std::int32_t tfaType, bool remember, void* requester)
{
    if (lobbyServer()->isLoginInProgress())
        return;
    if (lobbyServer()->isProtocolRefused()) {
        // The server speaks a protocol the client does not: nothing goes to
        // it but the session's opening. The asking form still hears the end
        // of its login, as for a request lost with its connection.
        std::shared_ptr<CMessage> message = msg::create<msg::Login>();
        msg::set(*message, msg::Login::login, login);
        dispatcher()->registerRequest(lobbyServer(), message, requester);
        dispatcher()->failRequestsById({message->messageId()}, kConnectionLostTextKey);
        return;
    }
    stores().lobby().setLogin(login);
    stores().lobby().setPassword(password);
    stores().lobby().setRemember(remember ? 1 : 0);
    lobbyServer()->sendLogin(*dispatcher(), login, password, tfaAuth, tfaType, lastAuth(), requester, false,
                             remember);
    lobbyServer()->setLoginInProgress(true);
    sendDeviceLocation();
}

void CClientDataModel::logout(void* requester)
{
    stores().lobby().setLogin(CStringUtf8());
    stores().lobby().setPassword(CStringUtf8());
    stores().lobby().setToken(CStringUtf8());
    stores().lobby().resetSession();
    if (lobbyServer()->isAuthorised())
        lobbyServer()->sendLogout(*dispatcher(), requester);
}

void CClientDataModel::resendClientVersion()
{
    if (lobbyServer()->isConnected()) {
        lobbyServer()->sendNow(makeClientVersionMessage());
        // The language or the skin changed: every translated list comes again whole.
        setConvertersVersion(0);
        stores().currencies().setVersion(0);
        stores().countries().setVersion(0);
        requestClientConfig(lobbyServer());
        requestCountries();
        requestCurrencies(nullptr);
        if (serverProtocolVersion() >= kLevelsProtocolVersion) {
            requestPlayerLevels(nullptr);
            requestFastMessages(nullptr);
        }
    }
    sendDisplayMoneyType();
}

void CClientDataModel::requestClientConfig(const CServerRef& server)
{
    if (!server || serverProtocolVersion() < kClientConfigProtocolVersion)
        return;
    std::shared_ptr<CMessage> config = msg::create<msg::GetClientConfig>();
    msg::set(*config, msg::GetClientConfig::convertersVersion, convertersVersion());
    msg::set(*config, msg::GetClientConfig::miniConfigVersion, stores().miniConfig().version());
    std::shared_ptr<CMessage> rules = msg::create<msg::RulesConfigRequest>();
    msg::set(*rules, msg::RulesConfigRequest::prizeConfigVersion, stores().miniConfig().prizeConfigVersion());
    msg::set(*rules, msg::RulesConfigRequest::levelsConfigVersion, stores().miniConfig().levelsConfigVersion());
    server->sendNow(config);
    server->sendNow(rules);
}

void CClientDataModel::sendDeviceGPSCoordinates(const CServerRef& server)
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

void CClientDataModel::sendDeviceLocation()
{
    sendDeviceGPSCoordinates(lobbyServer());
}

} // namespace Vivor::cdm
