// Requests about players: at which tables a player sits, nick and id
// look-ups, nick completion, statistics, a player's tournaments and a game's
// report.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerTablesLookups.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// Opens the lookup that the request's "PlayerTables" answer fills, then sends
// the request. The lookup comes first: the answer is handled on the worker
// thread and may arrive before the send returns, and an answer without its
// lookup is lost. A request that cannot be registered or sent takes its
// lookup with it.
std::uint32_t sendPlayerTablesLookup(CClientDataModel& model, const std::shared_ptr<CMessage>& request,
                                     void* requester)
{
    const std::uint32_t id = request->messageId();
    model.playerTables().addPending(static_cast<std::int32_t>(id));
    try {
        model.sendRequest(request, requester);
    } catch (...) {
        model.playerTables().remove(static_cast<std::int32_t>(id));
        throw;
    }
    return id;
}

} // namespace

std::uint32_t CClientDataModel::requestPlayerTablesByPlayerId(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerTablesByPlayerId>();
    msg::set(*message, msg::GetPlayerTablesByPlayerId::playerId, playerId);
    msg::set(*message, msg::GetPlayerTablesByPlayerId::synchronous, true);
    return sendPlayerTablesLookup(*this, message, requester);
}

std::uint32_t CClientDataModel::requestPlayerTablesByNick(const CStringUtf8& nick, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerTablesByNick>();
    msg::set(*message, msg::GetPlayerTablesByNick::nick, nick);
    msg::set(*message, msg::GetPlayerTablesByNick::synchronous, false);
    return sendPlayerTablesLookup(*this, message, requester);
}

void CClientDataModel::requestGameReport(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetGameReport>();
    msg::set(*message, msg::GetGameReport::gameId, gameId);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayersByPartOfNick(const CStringUtf8& pattern, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayersByPartOfNick>();
    msg::set(*message, msg::GetPlayersByPartOfNick::pattern, pattern);
    sendRequest(message, requester);
}

// Only the lobby statistics of the logged-in player are registered (its
// answer updates the player store); any other goes out unregistered.
void CClientDataModel::requestPlayerStatistic(std::uint32_t playerId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::PlayerStatisticRequest>();
    msg::set(*message, msg::PlayerStatisticRequest::playerId, playerId);
    msg::set(*message, msg::PlayerStatisticRequest::tableId, tableId);
    if (tableId == 0 && playerId == stores().myPlayer().getPlayerId())
        sendRequest(message, requester);
    else
        lobbyServer()->send(message);
}

void CClientDataModel::requestPlayerTournaments(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerTournaments>();
    msg::set(*message, msg::GetPlayerTournaments::playerId, playerId);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerNickById(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerNickById>();
    msg::set(*message, msg::GetPlayerNickById::playerId, playerId);
    msg::set(*message, msg::GetPlayerNickById::skinKey, CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerIdByNick(const CStringUtf8& nick, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerIdByNick_210>();
    msg::set(*message, msg::GetPlayerIdByNick_210::playerNick, nick);
    msg::set(*message, msg::GetPlayerIdByNick_210::skinKey, CStringUtf8());
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
