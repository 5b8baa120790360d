// The histories and statistics of the club forms: the player's own club
// games, the club owner's game results (in total and table or tournament
// details), one club table's history, the club's financial history and a
// member's statistics.
//
// Dates are date-time texts sent as the forms build them. Each request
// registers its message for the asking window and hands it to the lobby
// server. None of them catches anything.

#include "cdm/clubs/ClubsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "protocol/messages/Message.h"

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

void CClubsRequests::requestClubPlayerHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                              void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubPlayerHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubPlayerHistory::playerId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubOwnerHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                             const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubOwnerHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubOwnerHistory::clubId, clubId);
    msg::set(*message, msg::GetClubOwnerHistory::ownerPlayerId, 0);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubOwnerHistoryTotal(std::uint32_t clubId, std::uint32_t userId,
                                                  const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  void* requester)
{
    m_channel.sendRequest(
        makeOwnerHistoryStep<msg::GetClubOwnerHistoryStep1Total>(clubId, userId, dateFrom, dateTo), requester);
}

void CClubsRequests::requestClubOwnerHistoryTableDetails(std::uint32_t clubId, std::uint32_t userId,
                                                         std::uint32_t tableId, const CStringUtf8& dateFrom,
                                                         const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeOwnerHistoryStep<msg::GetClubOwnerHistoryStep2TableDetails>(clubId, userId, dateFrom, dateTo);
    msg::set(*message, msg::GetClubOwnerHistoryStep2TableDetails::tableId, tableId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubOwnerHistoryTournamentDetails(std::uint32_t clubId, std::uint32_t userId,
                                                              std::uint32_t tournamentId,
                                                              const CStringUtf8& dateFrom,
                                                              const CStringUtf8& dateTo, void* requester)
{
    std::shared_ptr<CMessage> message =
        makeOwnerHistoryStep<msg::GetClubOwnerHistoryStep2TournamentDetails>(clubId, userId, dateFrom, dateTo);
    msg::set(*message, msg::GetClubOwnerHistoryStep2TournamentDetails::tournamentId, tournamentId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubOwnerTableHistory(std::uint32_t clubId, std::uint32_t tableId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetClubOwnerTableHistory>();
    msg::set(*message, msg::GetClubOwnerTableHistory::clubId, clubId);
    msg::set(*message, msg::GetClubOwnerTableHistory::tableId, tableId);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubFinancialHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                                 const CStringUtf8& dateTo, bool onlyAgentsCredits,
                                                 void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubFinancialHistory>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubFinancialHistory::clubId, clubId);
    msg::set(*message, msg::GetClubFinancialHistory::ownerPlayerId, 0);
    msg::set(*message, msg::GetClubFinancialHistory::onlyAgentsCredits, onlyAgentsCredits);
    m_channel.sendRequest(message, requester);
}

void CClubsRequests::requestClubMemberInfoStatistics(std::uint32_t clubId, std::uint32_t playerId,
                                                     const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                     bool withReferals, void* requester)
{
    std::shared_ptr<CMessage> message = makeDatedMessage<msg::GetClubMemberInfoStatistics>(dateFrom, dateTo);
    msg::set(*message, msg::GetClubMemberInfoStatistics::clubId, clubId);
    msg::set(*message, msg::GetClubMemberInfoStatistics::playerId, playerId);
    msg::set(*message, msg::GetClubMemberInfoStatistics::withReferals, withReferals);
    m_channel.sendRequest(message, requester);
}

} // namespace Vivor::cdm
