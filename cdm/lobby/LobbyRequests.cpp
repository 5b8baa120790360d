// Requests to the lobby: the lobby statistics, the reference lists of the
// session and the player's permissions, play now, the owner's table and
// tournament templates, the confirmation of a lobby text, the server's table
// controls, the end of the application, and the generic senders of a message
// built by the caller.

#include "cdm/lobby/LobbyRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/Countries.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

template <typename M>
void sendTableControl(CRequestChannel& channel, std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::serverId, serverId);
    msg::set(*message, M::tableId, tableId);
    channel.sendRequest(message, requester);
}

} // namespace

CLobbyRequests::CLobbyRequests(CRequestChannel& channel, CCountries& countries,
                               const CPlayerLevelsStore& playerLevels, const CMyPlayerStore& myPlayer,
                               const CPlayNowParameters& playNow)
    : m_channel(channel),
      m_countries(countries),
      m_playerLevels(playerLevels),
      m_myPlayer(myPlayer),
      m_playNow(playNow)
{
}

void CLobbyRequests::requestLobbyState(void* requester)
{
    m_channel.sendRequest(msg::create<msg::GetLobbyState>(), requester);
}

void CLobbyRequests::requestCountries()
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetCountries>();
    msg::set(*message, msg::GetCountries::skin, CStringUtf8());
    msg::set(*message, msg::GetCountries::locale, CStringUtf8());
    msg::set(*message, msg::GetCountries::version, static_cast<std::int64_t>(m_countries.getVersion()));
    m_channel.lobbyServer()->send(message);
}

void CLobbyRequests::requestPlayerLevels(void* requester)
{
    guardRequest("CClientDataModel::requestPlayerLevels",
                 [&] { m_channel.sendRequest(msg::create<msg::GetPlayerLevels>(), requester); });
}

void CLobbyRequests::requestFastMessages(void* requester)
{
    guardRequest("CClientDataModel::requestFastMessages",
                 [&] { m_channel.sendRequest(msg::create<msg::GetFastMessages>(), requester); });
}

void CLobbyRequests::requestPlayerPermissions(std::uint32_t itemType, std::uint32_t itemId, void* requester)
{
    guardRequest("CClientDataModel::requestPlayerPermissions", {itemType, itemId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetAllowedPlayerPermissions>();
        msg::set(*message, msg::GetAllowedPlayerPermissions::playerId, 0);
        msg::set(*message, msg::GetAllowedPlayerPermissions::itemType, itemType);
        msg::set(*message, msg::GetAllowedPlayerPermissions::itemId, itemId);
        m_channel.sendRequest(message, requester);
    });
}

void CLobbyRequests::sendRequest(const std::shared_ptr<CMessage>& request, std::uint32_t /*unused*/,
                                 void* requester)
{
    m_channel.sendRequest(request, requester);
}

void CLobbyRequests::sendRawGameMessage(const std::shared_ptr<CMessage>& request, std::uint32_t /*unused*/,
                                        void* requester)
{
    guardRequest("CClientDataModel::sendRawGameMessage()", [&] { m_channel.sendRequest(request, requester); });
}

void CLobbyRequests::requestAppWillBeClosed(void* requester)
{
    m_channel.sendRequest(msg::create<msg::AppWillBeClosed>(), requester);
}

// The strategy text is the caller's (makePlayNowStrategy or
// makeTemplatePlayNowStrategy); the game, money type and cash fields of
// older protocols stay unset.
void CLobbyRequests::requestPlayNow(const CStringUtf8& strategy, bool withSitdown, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClientPlayNowRequest>();
    msg::set(*message, msg::ClientPlayNowRequest::strategy, strategy);
    msg::set(*message, msg::ClientPlayNowRequest::withSitdown, withSitdown);
    msg::set(*message, msg::ClientPlayNowRequest::externalParams, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CLobbyRequests::requestBreakTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl<msg::BreakTable>(m_channel, serverId, tableId, requester);
}

void CLobbyRequests::requestResumeTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl<msg::ResumeTable>(m_channel, serverId, tableId, requester);
}

void CLobbyRequests::requestStopTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl<msg::StopTable>(m_channel, serverId, tableId, requester);
}

void CLobbyRequests::requestManualTableTemplatesList(void* requester)
{
    m_channel.sendRequest(msg::create<msg::GetManualTableTemplatesList>(), requester);
}

void CLobbyRequests::requestManualTournamentTemplatesList(void* requester)
{
    m_channel.sendRequest(msg::create<msg::GetManualTournamentTemplatesList>(), requester);
}

void CLobbyRequests::requestConfirmLobbyCustomMessage(std::uint32_t confirmationId, void* requester)
{
    guardRequest("CClientDataModel::requestConfirmLobbyCustomMessage", {confirmationId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ConfirmLobbyCustomText>();
        msg::set(*message, msg::ConfirmLobbyCustomText::confirmationId, confirmationId);
        m_channel.sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
