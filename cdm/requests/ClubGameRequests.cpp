// The club requests about a club's games: its tables (the list, a change of
// a table, closing, resuming and extending one, seat requests and removing a
// seated player) and its tournaments (the list and registration requests).
//
// Each builds one message, registers it with the dispatcher for the asking
// window and hands it to the lobby server. None of them catches anything.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfo.h"

namespace Vivor::cdm {

namespace {

constexpr int kDestroyTableForClubType = 506;
constexpr int kUpdateTableForClubType = 507;
constexpr int kGetClubTablesListType = 508;
constexpr int kDecisionForClubTableParticipationRequestType = 519;
constexpr int kGetClubTableParticipationRequestListType = 520;
constexpr int kResumeClubTableByOwnerType = 534;
constexpr int kExtendClubTableDurationType = 535;
constexpr int kGetClubTournamentsListType = 560;
constexpr int kClubKickOutPlayerFromTableType = 566;
constexpr int kClubTournamentRegistrationRequestListType = 568;
constexpr int kDecisionForClubTournamentRegistrationRequestType = 570;

std::shared_ptr<CMessage> makeClubTableMessage(int type, std::uint32_t clubId, std::uint32_t tableId)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "tableId", tableId);
    return message;
}

std::shared_ptr<CMessage> makeClubTournamentMessage(int type, std::uint32_t clubId, std::uint32_t tournamentId)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "tournamentId", tournamentId);
    return message;
}

} // namespace

// ---- Club tables.

void CClientDataModel::requestClubTablesList(std::uint32_t clubId, bool force, void* requester)
{
    // The club lobby refreshes its tables on a timer: one list per club is
    // enough until the configured interval has passed.
    if (!force && isRequestThrottledFor(kGetClubTablesListType, static_cast<std::int32_t>(clubId), "clubId",
                                        CMiniConfig::kTablesListUpdateInterval))
        return;
    std::shared_ptr<CMessage> message = createRequestMessage(kGetClubTablesListType);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "playerId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestUpdateClubTable(const CTableInfo& table, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage(kUpdateTableForClubType, table.club, table.tableId);
    writeRecord(*message, "info", table);
    sendRequest(message, requester);
}

void CClientDataModel::requestDestroyClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    sendRequest(makeClubTableMessage(kDestroyTableForClubType, clubId, tableId), requester);
}

void CClientDataModel::requestResumeClubTable(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    sendRequest(makeClubTableMessage(kResumeClubTableByOwnerType, clubId, tableId), requester);
}

void CClientDataModel::requestExtendClubTableDuration(std::uint32_t clubId, std::uint32_t tableId,
                                                      std::uint32_t extraTimeValue, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage(kExtendClubTableDurationType, clubId, tableId);
    writeU32(*message, "extraTimeValue", extraTimeValue);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubTableParticipationRequestList(std::uint32_t clubId, std::uint32_t tableId,
                                                                void* requester)
{
    sendRequest(makeClubTableMessage(kGetClubTableParticipationRequestListType, clubId, tableId), requester);
}

void CClientDataModel::requestClubTableParticipationDecision(std::uint32_t clubId, std::uint32_t tableId,
                                                             std::uint32_t playerId, bool decision, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeClubTableMessage(kDecisionForClubTableParticipationRequestType, clubId, tableId);
    writeU32(*message, "playerId", playerId);
    writeBool(*message, "decision", decision);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubKickOutPlayerFromTable(std::uint32_t clubId, std::uint32_t tableId,
                                                         std::uint32_t playerId, void* requester)
{
    std::shared_ptr<CMessage> message = makeClubTableMessage(kClubKickOutPlayerFromTableType, clubId, tableId);
    writeU32(*message, "playerId", playerId);
    writeU32(*message, "kickoutPlayerId", 0);
    sendRequest(message, requester);
}

// ---- Club tournaments.

void CClientDataModel::requestClubTournamentsList(std::uint32_t clubId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetClubTournamentsListType);
    writeU32(*message, "clubId", clubId);

    if (isRequestThrottledFor(kGetClubTournamentsListType, static_cast<std::int32_t>(clubId), "clubId",
                              CMiniConfig::kTournamentsListUpdateInterval))
        return;
    // A list asked while offline would be stale by the time it could go out.
    if (!m_lobbyServer->isConnected())
        return;
    sendRequest(message, requester);
}

void CClientDataModel::requestClubTournamentRegistrationRequestList(std::uint32_t clubId, std::uint32_t tournamentId,
                                                                    void* requester)
{
    sendRequest(makeClubTournamentMessage(kClubTournamentRegistrationRequestListType, clubId, tournamentId),
                requester);
}

void CClientDataModel::requestClubTournamentRegistrationDecision(std::uint32_t clubId, std::uint32_t tournamentId,
                                                                 std::uint32_t playerId, bool decision,
                                                                 void* requester)
{
    std::shared_ptr<CMessage> message =
        makeClubTournamentMessage(kDecisionForClubTournamentRegistrationRequestType, clubId, tournamentId);
    writeU32(*message, "playerId", playerId);
    writeBool(*message, "decision", decision);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
