// The requests of the session: logging in and out, the client version, the
// server-sent configuration, currencies, countries, player levels, fast
// messages, the lobby state and chat, permissions and balances, and the two
// values pushed to the server (display money type, device position).

#include "cdm/core/ClientDataModel.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/requests/ClientVersionMessage.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/LobbyStore.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kLoginType = 4;
constexpr int kGetLobbyStateType = 42;
constexpr int kSubscribeToLobbyChatType = 99;
constexpr int kUnsubscribeFromLobbyChatType = 100;
constexpr int kGetPlayerBalanceWithTableStacksType = 282;
constexpr int kGetLobbyChatHistoryType = 290;
constexpr int kRulesConfigRequestType = 300;
constexpr int kGetCurrencyListType = 443;
constexpr int kGetCountriesType = 474;
constexpr int kSetDeviceGPSCoordinatesType = 555;
constexpr int kSetSessionDisplayMoneyTypeType = 680;
constexpr int kGetClientConfigType = 729;
constexpr int kGetAllowedPlayerPermissionsType = 742;
constexpr int kGetPlayerLevelsType = 814;
constexpr int kGetFastMessagesType = 815;

// The oldest server protocol that has the server-sent configuration.
constexpr int kClientConfigProtocolVersion = 256;
// From this protocol on the session also asks for player levels and fast messages.
constexpr int kLevelsProtocolVersion = 370;
// The interval of a throttled request whose option the mini config lacks.
constexpr std::int32_t kDefaultThrottleSecs = 30;

} // namespace

bool CClientDataModel::isRequestThrottled(int type, const char* intervalOption)
{
    double age = 0;
    if (!m_dispatcher->isRequestPending(type, age))
        return false;
    return age < static_cast<double>(m_miniConfig->getUIntValue(intervalOption, kDefaultThrottleSecs));
}

bool CClientDataModel::isRequestThrottledFor(int type, std::int32_t value, const char* fieldName,
                                             const char* intervalOption)
{
    double age = 0;
    if (!m_dispatcher->isRequestPendingFor(type, value, fieldName, age))
        return false;
    return age < static_cast<double>(m_miniConfig->getUIntValue(intervalOption, kDefaultThrottleSecs));
}

void CClientDataModel::requestLogin(const CStringUtf8& login, const CStringUtf8& password, const CStringUtf8& tfaAuth,
                                    std::int32_t tfaType, bool remember, void* requester)
{
    if (m_lobbyServer->isLoginInProgress())
        return;
    if (m_lobbyServer->isProtocolRefused()) {
        // The server speaks a protocol the client does not: nothing goes to
        // it but the session's opening. The asking form still hears the end
        // of its login, as for a request lost with its connection.
        std::shared_ptr<CMessage> message = createRequestMessage(kLoginType);
        writeText(*message, "login", login);
        m_dispatcher->registerRequest(m_lobbyServer, message, requester);
        m_dispatcher->failRequestsById({message->messageId()}, kConnectionLostTextKey);
        return;
    }
    m_lobbyStore->setLogin(login);
    m_lobbyStore->setPassword(password);
    m_lobbyStore->setRemember(remember ? 1 : 0);
    m_lobbyServer->sendLogin(*m_dispatcher, login, password, tfaAuth, tfaType, lastAuth(), requester, false,
                             remember);
    m_lobbyServer->setLoginInProgress(true);
    sendDeviceLocation();
}

void CClientDataModel::logout(void* requester)
{
    m_lobbyStore->setLogin(CStringUtf8());
    m_lobbyStore->setPassword(CStringUtf8());
    m_lobbyStore->setToken(CStringUtf8());
    m_lobbyStore->resetSession();
    if (m_lobbyServer->isAuthorised())
        m_lobbyServer->sendLogout(*m_dispatcher, requester);
}

void CClientDataModel::resendClientVersion()
{
    if (m_lobbyServer->isConnected()) {
        m_lobbyServer->sendNow(makeClientVersionMessage());
        // The language or the skin changed: every translated list comes again whole.
        setConvertersVersion(0);
        m_currencies->setVersion(0);
        m_countries->setVersion(0);
        requestClientConfig(m_lobbyServer);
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
    std::shared_ptr<CMessage> config = createRequestMessage(kGetClientConfigType);
    writeI64(*config, "convertersVersion", convertersVersion());
    writeI64(*config, "miniConfigVersion", m_miniConfig->version());
    std::shared_ptr<CMessage> rules = createRequestMessage(kRulesConfigRequestType);
    writeI64(*rules, "prizeConfigVersion", m_miniConfig->prizeConfigVersion());
    writeI64(*rules, "levelsConfigVersion", m_miniConfig->levelsConfigVersion());
    server->sendNow(config);
    server->sendNow(rules);
}

void CClientDataModel::requestCountries()
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetCountriesType);
    writeText(*message, "skin", CStringUtf8());
    writeText(*message, "locale", CStringUtf8());
    writeI64(*message, "version", static_cast<std::int64_t>(m_countries->getVersion()));
    m_lobbyServer->send(message);
}

void CClientDataModel::requestCurrencies(void* requester)
{
    if (isRequestPending(kGetCurrencyListType))
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kGetCurrencyListType);
    writeI64(*message, "version", static_cast<std::int64_t>(m_currencies->getVersion()));
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerLevels(void* requester)
{
    guardRequest("CClientDataModel::requestPlayerLevels",
                 [&] { sendRequest(createRequestMessage(kGetPlayerLevelsType), requester); });
}

void CClientDataModel::requestFastMessages(void* requester)
{
    guardRequest("CClientDataModel::requestFastMessages",
                 [&] { sendRequest(createRequestMessage(kGetFastMessagesType), requester); });
}

void CClientDataModel::requestLobbyState(void* requester)
{
    sendRequest(createRequestMessage(kGetLobbyStateType), requester);
}

void CClientDataModel::requestBalanceWithTableStacks(std::int32_t moneyType, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerBalanceWithTableStacksType);
    writeU32(*message, "playerId", 0);
    writeI32(*message, "moneyType", moneyType);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerPermissions(std::uint32_t itemType, std::uint32_t itemId, void* requester)
{
    guardRequest("CClientDataModel::requestPlayerPermissions", {itemType, itemId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetAllowedPlayerPermissionsType);
        writeU32(*message, "playerId", 0);
        writeU32(*message, "itemType", itemType);
        writeU32(*message, "itemId", itemId);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestSubscribeToLobbyChat(void* requester)
{
    guardRequest("CClientDataModel::requestSubscribeToLobbyChat",
                 [&] { sendRequest(createRequestMessage(kSubscribeToLobbyChatType), requester); });
}

void CClientDataModel::requestUnsubscribeFromLobbyChat(void* requester)
{
    guardRequest("CClientDataModel::requestUnsubscribeFromLobbyChat",
                 [&] { sendRequest(createRequestMessage(kUnsubscribeFromLobbyChatType), requester); });
}

void CClientDataModel::requestLobbyChatHistory(void* requester)
{
    guardRequest("CClientDataModel::requestLobbyChatHistory",
                 [&] { sendRequest(createRequestMessage(kGetLobbyChatHistoryType), requester); });
}

void CClientDataModel::sendSessionDisplayMoneyType(const CServerRef& server)
{
    if (!server || !server->isConnected())
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kSetSessionDisplayMoneyTypeType);
    writeByteCode(*message, "displayMoneyType", getDisplayMoneyType());
    server->sendNow(message);
}

void CClientDataModel::sendDeviceGPSCoordinates(const CServerRef& server)
{
    double latitude = 0;
    double longitude = 0;
    if (!server || !getGeoPosition(latitude, longitude) || !server->isConnected())
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kSetDeviceGPSCoordinatesType);
    writeDouble(*message, "latitude", latitude);
    writeDouble(*message, "longitude", longitude);
    server->sendNow(message);
}

void CClientDataModel::sendDisplayMoneyType()
{
    sendSessionDisplayMoneyType(m_lobbyServer);
}

void CClientDataModel::sendDeviceLocation()
{
    sendDeviceGPSCoordinates(m_lobbyServer);
}

} // namespace Vivor::cdm
