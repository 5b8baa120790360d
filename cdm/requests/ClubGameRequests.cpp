// The club requests about a club's games: its tables (the list, a change of
// a table, closing, resuming and extending one, seat requests and removing a
// seated player) and its tournaments (the list and registration requests).
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfo.h"

namespace Vivor::cdm {

namespace {

template <typename M>
std::shared_ptr<CMessage> makeClubTableMessage(std::uint32_t clubId, std::uint32_t tableId)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::clubId, clubId);
    msg::set(*message, M::tableId, tableId);
    return message;
}

template <typename M>
std::shared_ptr<CMessage> makeClubTournamentMessage(std::uint32_t clubId, std::uint32_t tournamentId)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::clubId, clubId);
    msg::set(*message, M::tournamentId, tournamentId);
    return message;
}

} // namespace

// ---- Club tables.

void CClientDataModel::requestClubTablesList(std::uint32_t clubId, bool force, void* requester)
{
    // The club lobby refreshes its tables on a timer: one list per club is
    // enough until the configured interval has passed.
    if (!force && isRequestThrottledFor(msg::getClubTablesList::clubId, static_cast<std::int32_t>(clubId),
                                        CMiniConfig::kTablesListUpdateInterval))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::getClubTablesList>();
    msg::set(*message, msg::getClubTablesList::clubId, clubId);
    msg::set(*message, msg::getClubTablesList::playerId, 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestUpdateClubTable(const CTableInfo& table, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage<msg::updateTableForClub>(table.club, table.tableId);
    msg::set(*message, msg::updateTableForClub::info, table);
    sendRequest(message, requester);
}

void CClientDataModel::requestDestroyClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    sendRequest(makeClubTableMessage<msg::destroyTableForClub>(clubId, tableId), requester);
}

void CClientDataModel::requestResumeClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    sendRequest(makeClubTableMessage<msg::resumeClubTableByOwner>(clubId, tableId), requester);
}

void CClientDataModel::requestExtendClubTableDuration(std::uint32_t clubId, std::uint32_t tableId,
                                                      std::uint32_t extraTimeValue, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage<msg::extendClubTableDuration>(clubId, tableId);
    msg::set(*message, msg::extendClubTableDuration::extraTimeValue, extraTimeValue);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubTableParticipationRequestList(std::uint32_t clubId, std::uint32_t tableId,
                                                                void* requester)
{
    sendRequest(makeClubTableMessage<msg::getClubTableParticipationRequestList>(clubId, tableId), requester);
}

void CClientDataModel::requestClubTableParticipationDecision(std::uint32_t clubId, std::uint32_t tableId,
                                                             std::uint32_t playerId, bool decision, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeClubTableMessage<msg::decisionForClubTableParticipationRequest>(clubId, tableId);
    msg::set(*message, msg::decisionForClubTableParticipationRequest::playerId, playerId);
    msg::set(*message, msg::decisionForClubTableParticipationRequest::decision, decision);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubKickOutPlayerFromTable(std::uint32_t clubId, std::uint32_t tableId,
                                                         std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage<msg::ClubKickOutPlayerFromTable>(clubId, tableId);
    msg::set(*message, msg::ClubKickOutPlayerFromTable::playerId, playerId);
    msg::set(*message, msg::ClubKickOutPlayerFromTable::kickoutPlayerId, 0);
    sendRequest(message, requester);
}

// ---- Club tournaments.

void CClientDataModel::requestClubTournamentsList(std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetClubTournamentsList>();
    msg::set(*message, msg::GetClubTournamentsList::clubId, clubId);

    if (isRequestThrottledFor(msg::GetClubTournamentsList::clubId, static_cast<std::int32_t>(clubId),
                              CMiniConfig::kTournamentsListUpdateInterval))
        return;
    // A list asked while offline would be stale by the time it could go out.
    if (!lobbyServer()->isConnected())
        return;
    sendRequest(message, requester);
}

void CClientDataModel::requestClubTournamentRegistrationRequestList(std::uint32_t clubId, std::uint32_t tournamentId,
                                                                    void* requester)
{
    sendRequest(makeClubTournamentMessage<msg::ClubTournamentRegistrationRequestList_568>(clubId, tournamentId),
                requester);
}

void CClientDataModel::requestClubTournamentRegistrationDecision(std::uint32_t clubId, std::uint32_t tournamentId,
                                                                 std::uint32_t playerId, bool decision,
                                                                 void* requester)
{
    std::shared_ptr<CMessage> message =
        makeClubTournamentMessage<msg::DecisionForClubTournamentRegistrationRequest>(clubId, tournamentId);
    msg::set(*message, msg::DecisionForClubTournamentRegistrationRequest::playerId, playerId);
    msg::set(*message, msg::DecisionForClubTournamentRegistrationRequest::decision, decision);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
