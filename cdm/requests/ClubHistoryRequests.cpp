// The histories and statistics of the club forms: the player's own club
// games, the club owner's game results (in total and table or tournament
// details), one club table's history, the club's financial history, a
// member's statistics, and the time-based table results.
//
// Dates are date-time texts sent as the forms build them. Each request
// registers its message for the asking window and hands it to the lobby
// server. None of them catches anything.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInfoForTableHistory.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kGetClubPlayerHistoryType = 536;
constexpr int kGetClubOwnerHistoryType = 538;
constexpr int kGetClubFinancialHistoryType = 540;
constexpr int kGetClubOwnerTableHistoryType = 574;
constexpr int kGetTablesHistoryType = 620;
constexpr int kGetClubMemberInfoStatisticsType = 657;
constexpr int kGetClubOwnerHistoryStep1TotalType = 681;
constexpr int kGetClubOwnerHistoryStep2TableDetailsType = 683;
constexpr int kGetClubOwnerHistoryStep2TournamentDetailsType = 685;

std::shared_ptr<CMessage> makeDatedMessage(int type, const CStringUtf8& dateFrom, const CStringUtf8& dateTo)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeText(*message, "dateFrom", dateFrom);
    writeText(*message, "dateTo", dateTo);
    return message;
}

// The owner history steps: dates, the club, the user asked about, and the
// owner as 0.
std::shared_ptr<CMessage> makeOwnerHistoryStep(int type, std::uint32_t clubId, std::uint32_t userId,
                                               const CStringUtf8& dateFrom, const CStringUtf8& dateTo)
{
    std::shared_ptr<CMessage> message = makeDatedMessage(type, dateFrom, dateTo);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "userId", userId);
    writeU32(*message, "ownerPlayerId", 0);
    return message;
}

} // namespace

void CClientDataModel::requestClubPlayerHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage(kGetClubPlayerHistoryType, dateFrom, dateTo);
    writeU32(*message, "playerId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                               const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage(kGetClubOwnerHistoryType, dateFrom, dateTo);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "ownerPlayerId", 0);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerHistoryTotal(std::uint32_t clubId, std::uint32_t userId,
                                                    const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                    void* requester)
{
    sendRequest(makeOwnerHistoryStep(kGetClubOwnerHistoryStep1TotalType, clubId, userId, dateFrom, dateTo),
                requester);
}

void CClientDataModel::requestClubOwnerHistoryTableDetails(std::uint32_t clubId, std::uint32_t userId,
                                                           std::uint32_t tableId, const CStringUtf8& dateFrom,
                                                           const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeOwnerHistoryStep(kGetClubOwnerHistoryStep2TableDetailsType, clubId, userId, dateFrom, dateTo);
    writeU32(*message, "tableId", tableId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerHistoryTournamentDetails(std::uint32_t clubId, std::uint32_t userId,
                                                                std::uint32_t tournamentId,
                                                                const CStringUtf8& dateFrom,
                                                                const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeOwnerHistoryStep(kGetClubOwnerHistoryStep2TournamentDetailsType, clubId, userId, dateFrom, dateTo);
    writeU32(*message, "tournamentId", tournamentId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubOwnerTableHistory(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetClubOwnerTableHistoryType);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "tableId", tableId);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubFinancialHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                                   const CStringUtf8& dateTo, bool onlyAgentsCredits,
                                                   void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage(kGetClubFinancialHistoryType, dateFrom, dateTo);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "ownerPlayerId", 0);
    writeBool(*message, "onlyAgentsCredits", onlyAgentsCredits);
    sendRequest(message, requester);
}

void CClientDataModel::requestClubMemberInfoStatistics(std::uint32_t clubId, std::uint32_t playerId,
                                                       const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                       bool withReferals, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage(kGetClubMemberInfoStatisticsType, dateFrom, dateTo);
    writeU32(*message, "clubId", clubId);
    writeU32(*message, "playerId", playerId);
    writeBool(*message, "withReferals", withReferals);
    sendRequest(message, requester);
}

void CClientDataModel::requestTablesHistory(std::uint32_t tableId, const CStringUtf8& dateFrom,
                                            const CStringUtf8& dateTo, bool onlySessionPlayerHistory,
                                            bool onlyClosedTableHistory, bool onlyActivePlayersAndExactList,
                                            const std::vector<CPlayerInfoForTableHistory>& rows, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage(kGetTablesHistoryType, dateFrom, dateTo);
    writeU32(*message, "tableId", tableId);
    writeBool(*message, "onlySessionPlayerHistory", onlySessionPlayerHistory);
    writeBool(*message, "onlyClosedTableHistory", onlyClosedTableHistory);
    writeBool(*message, "onlyActivePlayersAndExactList", onlyActivePlayersAndExactList);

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
    appendList<CU32ListHolder>(*message, "exactPlayerIdsList", playerIds);
    appendList<CU32ListHolder>(*message, "exactPlayerOnTableIdsList", playerOnTableIds);
    sendRequest(message, requester);
}

} // namespace Vivor::cdm
