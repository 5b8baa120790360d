// The histories of a date range: the player's hands (of a table, a tournament
// or every one), the player's tournaments, and the time-based table results.
// Dates are date-time texts sent as the forms build them.

#include "cdm/results/ResultsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInfoForTableHistory.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

void CResultsRequests::requestHandsHistory(std::uint32_t tournamentId, std::uint32_t tableId,
                                           const CStringUtf8& dateFrom, const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetHandsHistory>();
    msg::set(*message, msg::GetHandsHistory::tableId, tableId);
    msg::set(*message, msg::GetHandsHistory::tournamentId, tournamentId);
    msg::set(*message, msg::GetHandsHistory::dateFrom, dateFrom);
    msg::set(*message, msg::GetHandsHistory::dateTo, dateTo);
    m_channel.sendRequest(message, requester);
}

void CResultsRequests::requestTableHandsHistory(std::uint32_t tableId, void* requester)
{
    requestHandsHistory(0, tableId, CStringUtf8(), CStringUtf8(), requester);
}

void CResultsRequests::requestTournamentsHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                 void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::HistoryPlayerInTournamentReqest>();
    msg::set(*message, msg::HistoryPlayerInTournamentReqest::dateFrom, dateFrom);
    msg::set(*message, msg::HistoryPlayerInTournamentReqest::dateTo, dateTo);
    m_channel.sendRequest(message, requester);
}

void CResultsRequests::requestTablesHistory(std::uint32_t tableId, const CStringUtf8& dateFrom,
                                            const CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                                            bool onlyClosedTableHistory, bool onlyActivePlayersAndExactList,
                                            const std::vector<CPlayerInfoForTableHistory>& rows, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetTablesHistory>();
    msg::set(*message, msg::GetTablesHistory::dateFrom, dateFrom);
    msg::set(*message, msg::GetTablesHistory::dateTo, dateTo);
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
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
