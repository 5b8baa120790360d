// Look-ups about players: at which tables a player sits, nick and id
// look-ups, nick completion, statistics, a player's tournaments and a game's
// report.

#include "cdm/results/ResultsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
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
std::uint32_t sendPlayerTablesLookup(CRequestChannel& channel, CPlayerTablesLookups& lookups,
                                     const std::shared_ptr<CMessage>& request, void* requester)
{
    const std::uint32_t id = request->messageId();
    lookups.addPending(static_cast<std::int32_t>(id));
    try {
        channel.sendRequest(request, requester);
    } catch (...) {
        lookups.remove(static_cast<std::int32_t>(id));
        throw;
    }
    return id;
}

} // namespace

std::uint32_t CResultsRequests::requestPlayerTablesByPlayerId(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerTablesByPlayerId>();
    msg::set(*message, msg::GetPlayerTablesByPlayerId::playerId, playerId);
    msg::set(*message, msg::GetPlayerTablesByPlayerId::synchronous, true);
    return sendPlayerTablesLookup(m_channel, m_playerTables, message, requester);
}

std::uint32_t CResultsRequests::requestPlayerTablesByNick(const CStringUtf8& nick, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerTablesByNick>();
    msg::set(*message, msg::GetPlayerTablesByNick::nick, nick);
    msg::set(*message, msg::GetPlayerTablesByNick::synchronous, false);
    return sendPlayerTablesLookup(m_channel, m_playerTables, message, requester);
}

void CResultsRequests::requestGameReport(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetGameReport>();
    msg::set(*message, msg::GetGameReport::gameId, gameId);
    m_channel.sendRequest(message, requester);
}

void CResultsRequests::requestPlayersByPartOfNick(const CStringUtf8& pattern, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayersByPartOfNick>();
    msg::set(*message, msg::GetPlayersByPartOfNick::pattern, pattern);
    m_channel.sendRequest(message, requester);
}

// Only the lobby statistics of the logged-in player are registered (its
// answer updates the player store); any other goes out unregistered.
void CResultsRequests::requestPlayerStatistic(std::uint32_t playerId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::PlayerStatisticRequest>();
    msg::set(*message, msg::PlayerStatisticRequest::playerId, playerId);
    msg::set(*message, msg::PlayerStatisticRequest::tableId, tableId);
    if (tableId == 0 && playerId == m_myPlayer.getPlayerId())
        m_channel.sendRequest(message, requester);
    else
        m_channel.lobbyServer()->send(message);
}

void CResultsRequests::requestPlayerTournaments(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerTournaments>();
    msg::set(*message, msg::GetPlayerTournaments::playerId, playerId);
    m_channel.sendRequest(message, requester);
}

void CResultsRequests::requestPlayerNickById(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerNickById>();
    msg::set(*message, msg::GetPlayerNickById::playerId, playerId);
    msg::set(*message, msg::GetPlayerNickById::skinKey, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

void CResultsRequests::requestPlayerIdByNick(const CStringUtf8& nick, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetPlayerIdByNick_210>();
    msg::set(*message, msg::GetPlayerIdByNick_210::playerNick, nick);
    msg::set(*message, msg::GetPlayerIdByNick_210::skinKey, CStringUtf8());
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
