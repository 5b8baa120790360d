// The club requests about a club's games: its tables (the list, a change of
// a table, closing, resuming and extending one, seat requests and removing a
// seated player) and its tournaments (the list and registration requests).
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything.

#include "cdm/clubs/ClubsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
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

void CClubsRequests::requestClubTablesList(std::uint32_t clubId, bool force, void* requester)
{
    // The club lobby refreshes its tables on a timer: one list per club is
    // enough until the configured interval has passed.
    if (!force && m_channel.isRequestThrottledFor(msg::getClubTablesList::clubId, static_cast<std::int32_t>(clubId),
                                        CMiniConfig::kTablesListUpdateInterval))
        return;
    std::shared_ptr<CMessage> message = msg::create<msg::getClubTablesList>();
    msg::set(*message, msg::getClubTablesList::clubId, clubId);
    msg::set(*message, msg::getClubTablesList::playerId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestUpdateClubTable(const CTableInfo& table, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage<msg::updateTableForClub>(table.club, table.tableId);
    msg::set(*message, msg::updateTableForClub::info, table);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestDestroyClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    m_channel.sendRequest(makeClubTableMessage<msg::destroyTableForClub>(clubId, tableId), requester);
}

void CClubsRequests::requestResumeClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    m_channel.sendRequest(makeClubTableMessage<msg::resumeClubTableByOwner>(clubId, tableId), requester);
}

void CClubsRequests::requestExtendClubTableDuration(std::uint32_t clubId, std::uint32_t tableId,
                                                    std::uint32_t extraTimeValue, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage<msg::extendClubTableDuration>(clubId, tableId);
    msg::set(*message, msg::extendClubTableDuration::extraTimeValue, extraTimeValue);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubTableParticipationRequestList(std::uint32_t clubId, std::uint32_t tableId,
                                                              void* requester)
{
    m_channel.sendRequest(makeClubTableMessage<msg::getClubTableParticipationRequestList>(clubId, tableId), requester);
}

void CClubsRequests::requestClubTableParticipationDecision(std::uint32_t clubId, std::uint32_t tableId,
                                                           std::uint32_t playerId, bool decision, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeClubTableMessage<msg::decisionForClubTableParticipationRequest>(clubId, tableId);
    msg::set(*message, msg::decisionForClubTableParticipationRequest::playerId, playerId);
    msg::set(*message, msg::decisionForClubTableParticipationRequest::decision, decision);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubKickOutPlayerFromTable(std::uint32_t clubId, std::uint32_t tableId,
                                                       std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage<msg::ClubKickOutPlayerFromTable>(clubId, tableId);
    msg::set(*message, msg::ClubKickOutPlayerFromTable::playerId, playerId);
    msg::set(*message, msg::ClubKickOutPlayerFromTable::kickoutPlayerId, 0);
    m_channel.sendRequest(message, requester);
}

// ---- Club tournaments.

void CClubsRequests::requestClubTournamentsList(std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetClubTournamentsList>();
    msg::set(*message, msg::GetClubTournamentsList::clubId, clubId);

    if (m_channel.isRequestThrottledFor(msg::GetClubTournamentsList::clubId, static_cast<std::int32_t>(clubId),
                              CMiniConfig::kTournamentsListUpdateInterval))
        return;
    // A list asked while offline would be stale by the time it could go out.
    if (!m_channel.lobbyServer()->isConnected())
        return;
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubTournamentRegistrationRequestList(std::uint32_t clubId, std::uint32_t tournamentId,
                                                                  void* requester)
{
    m_channel.sendRequest(
        makeClubTournamentMessage<msg::ClubTournamentRegistrationRequestList_568>(clubId, tournamentId), requester);
}

void CClubsRequests::requestClubTournamentRegistrationDecision(std::uint32_t clubId, std::uint32_t tournamentId,
                                                               std::uint32_t playerId, bool decision,
                                                               void* requester)
{
    std::shared_ptr<CMessage> message =
        makeClubTournamentMessage<msg::DecisionForClubTournamentRegistrationRequest>(clubId, tournamentId);
    msg::set(*message, msg::DecisionForClubTournamentRegistrationRequest::playerId, playerId);
    msg::set(*message, msg::DecisionForClubTournamentRegistrationRequest::decision, decision);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
