// Requests about players: at which tables a player sits, nick and id
// look-ups, nick completion, statistics, a player's tournaments, referral
// links and a game's report.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerTablesLookups.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kGetGameReportType = 43;
constexpr int kGetPlayerTablesByNickType = 157;
constexpr int kGetPlayerTablesByPlayerIdType = 170;
constexpr int kGetPlayerIdByNickType = 210;
constexpr int kGetPlayerTournamentsType = 246;
constexpr int kGetPlayersByPartOfNickType = 288;
constexpr int kPlayerStatisticRequestType = 572;
constexpr int kReferalControlType = 626;
constexpr int kGetReferalsListType = 627;
constexpr int kGetPlayerNickByIdType = 629;

// The actions of ReferalControl.
constexpr std::uint32_t kAddReferal = 0;
constexpr std::uint32_t kRemoveReferal = 1;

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

void sendReferalControl(CClientDataModel& model, std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                        std::uint32_t action, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kReferalControlType);
    writeU32(*message, "refererPlayerId", refererPlayerId);
    writeU32(*message, "referalPlayerId", referalPlayerId);
    writeU32(*message, "initiatorPlayerId", model.myPlayer().getPlayerId());
    writeU32(*message, "action", action);
    model.sendRequest(message, requester);
}

} // namespace

std::uint32_t CClientDataModel::requestPlayerTablesByPlayerId(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerTablesByPlayerIdType);
    writeU32(*message, "playerId", playerId);
    writeBool(*message, "synchronous", true);
    return sendPlayerTablesLookup(*this, message, requester);
}

std::uint32_t CClientDataModel::requestPlayerTablesByNick(const CStringUtf8& nick, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerTablesByNickType);
    writeText(*message, "nick", nick);
    writeBool(*message, "synchronous", false);
    return sendPlayerTablesLookup(*this, message, requester);
}

void CClientDataModel::requestGameReport(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetGameReportType);
    writeU32(*message, "gameId", gameId);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayersByPartOfNick(const CStringUtf8& pattern, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayersByPartOfNickType);
    writeText(*message, "pattern", pattern);
    sendRequest(message, requester);
}

// Only the lobby statistics of the logged-in player are registered (its
// answer updates the player store); any other goes out unregistered.
void CClientDataModel::requestPlayerStatistic(std::uint32_t playerId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kPlayerStatisticRequestType);
    writeU32(*message, "playerId", playerId);
    writeU32(*message, "tableId", tableId);
    if (tableId == 0 && playerId == m_myPlayer->getPlayerId())
        sendRequest(message, requester);
    else
        m_lobbyServer->send(message);
}

void CClientDataModel::requestPlayerTournaments(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerTournamentsType);
    writeU32(*message, "playerId", playerId);
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerNickById(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerNickByIdType);
    writeU32(*message, "playerId", playerId);
    writeText(*message, "skinKey", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestPlayerIdByNick(const CStringUtf8& nick, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetPlayerIdByNickType);
    writeText(*message, "playerNick", nick);
    writeText(*message, "skinKey", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestAddReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId, void* requester)
{
    sendReferalControl(*this, refererPlayerId, referalPlayerId, kAddReferal, requester);
}

void CClientDataModel::requestRemoveReferal(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                                            void* requester)
{
    sendReferalControl(*this, refererPlayerId, referalPlayerId, kRemoveReferal, requester);
}

void CClientDataModel::requestReferalsList(std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetReferalsListType);
    writeU32(*message, "playerId", playerId);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
