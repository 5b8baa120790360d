// The histories and statistics of the club forms: the player's own club
// games, the club owner's game results (in total and table or tournament
// details), one club table's history, the club's financial history, a
// member's statistics, and the time-based table results.
//
// Dates are date-time texts sent as the forms build them. Each request
// registers its message for the asking window and hands it to the lobby
// server. None of them catches anything.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInfoForTableHistory.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

template <typename M>
std::shared_ptr<CMessage> makeDatedMessage(const CStringUtf8& dateFrom, const CStringUtf8& dateTo)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::dateFrom, dateFrom);
    msg::set(*message, M::dateTo, dateTo);
    return message;
}

// The owner history steps: dates, the club, the user asked about, and the
// owner as 0.
template <typename M>
std::shared_ptr<CMessage> makeOwnerHistoryStep(std::uint32_t clubId, std::uint32_t userId,
                                               const CStringUtf8& dateFrom, const CStringUtf8& dateTo)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<M>(dateFrom, dateTo);
    msg::set(*message, M::clubId, clubId);
    msg::set(*message, M::userId, userId);
    msg::set(*message, M::ownerPlayerId, 0);
    return message;
}

} // namespace

void CClientDataModel::requestClubPlayerHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubPlayerHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubPlayerHistory::playerId, 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                               const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubOwnerHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubOwnerHistory::clubId, clubId);
    msg::set(*message, msg::GetClubOwnerHistory::ownerPlayerId, 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerHistoryTotal(std::uint32_t clubId, std::uint32_t userId,
                                                    const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                    void* requester)
{
    sendRequest(makeOwnerHistoryStep<msg::GetClubOwnerHistoryStep1Total>(clubId, userId, dateFrom, dateTo),
                requester);
}

void CClientDataModel::requestClubOwnerHistoryTableDetails(std::uint32_t clubId, std::uint32_t userId,
                                                           std::uint32_t tableId, const CStringUtf8& dateFrom,
                                                           const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeOwnerHistoryStep<msg::GetClubOwnerHistoryStep2TableDetails>(clubId, userId, dateFrom, dateTo);
    msg::set(*message, msg::GetClubOwnerHistoryStep2TableDetails::tableId, tableId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerHistoryTournamentDetails(std::uint32_t clubId, std::uint32_t userId,
                                                                std::uint32_t tournamentId,
                                                                const CStringUtf8& dateFrom,
                                                                const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeOwnerHistoryStep<msg::GetClubOwnerHistoryStep2TournamentDetails>(clubId, userId, dateFrom, dateTo);
    msg::set(*message, msg::GetClubOwnerHistoryStep2TournamentDetails::tournamentId, tournamentId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerTableHistory(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetClubOwnerTableHistory>();
    msg::set(*message, msg::GetClubOwnerTableHistory::clubId, clubId);
    msg::set(*message, msg::GetClubOwnerTableHistory::tableId, tableId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubFinancialHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                                   const CStringUtf8& dateTo, bool onlyAgentsCredits,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubFinancialHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubFinancialHistory::clubId, clubId);
    msg::set(*message, msg::GetClubFinancialHistory::ownerPlayerId, 0);
    msg::set(*message, msg::GetClubFinancialHistory::onlyAgentsCredits, onlyAgentsCredits);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubMemberInfoStatistics(std::uint32_t clubId, std::uint32_t playerId,
                                                       const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                       bool withReferals, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubMemberInfoStatistics>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubMemberInfoStatistics::clubId, clubId);
    msg::set(*message, msg::GetClubMemberInfoStatistics::playerId, playerId);
    msg::set(*message, msg::GetClubMemberInfoStatistics::withReferals, withReferals);
    sendRequest(message, requester);
}

void CClientDataModel::requestTablesHistory(std::uint32_t tableId, const CStringUtf8& dateFrom,
                                            const CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                                            bool onlyClosedTableHistory, bool onlyActivePlayersAndExactList,
                                            const std::vector<CPlayerInfoForTableHistory>& rows, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetTablesHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetTablesHistory::tableId, tableId);
    msg::set(*message, msg::GetTablesHistory::onlySessionPlayerHistory, onlySessionPlayerHistory);
    msg::set(*message, msg::GetTablesHistory::onlyClosedTableHistory, onlyClosedTableHistory);
    msg::set(*message, msg::GetTablesHistory::onlyActivePlayersAndExactList, onlyActivePlayersAndExactList);

    // The two lists come from the same rows, so they always match in length
    // and order.
    std::vector<unsigned int> playerIds;
    std::vector<unsigned int> playerOnTableIds;
    playerIds.reserve(rows.size());
    playerOnTableIds.reserve(rows.size());
    for (const CPlayerInfoForTableHistory& row : rows)
        playerIds.push_back(row.playerId);
    for (const CPlayerInfoForTableHistory& row : rows)
        playerOnTableIds.push_back(row.playerOnTableId);
    msg::append(*message, msg::GetTablesHistory::exactPlayerIdsList, playerIds);
    msg::append(*message, msg::GetTablesHistory::exactPlayerOnTableIdsList, playerOnTableIds);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
