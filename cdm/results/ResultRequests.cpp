// The queries of the game history screens (tournaments, cash results, cash
// hands, statistics and their details) and the list of hands offered for
// replay. Each returns true when its message was handed to the server; a
// query of the same type still pending (its age aside), or a failure, makes
// it return false. A qal::base::ELogicError is logged as a warning to
// "ClientDM.Requests" under the method's name.

#include "cdm/results/ResultsRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/results/AscendingCodes.h"
#include "cdm/stores/MyPlayerStore.h"

#include "base/logging/Logger.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("ClientDM.Requests");

using TCodes = std::set<std::int32_t>;

// Runs the body under the method's guard; true when it ran to its end.
template <typename Body>
bool sendGuarded(const char* name, Body&& body)
{
    bool sent = false;
    guardRequest(name, [&] {
        body();
        sent = true;
    });
    return sent;
}

template <typename M>
void writePaging(CMessage& message, std::int32_t recordsLimit, std::int32_t recordsOffset)
{
    msg::set(message, M::recordsLimit, recordsLimit);
    msg::set(message, M::recordsOffset, recordsOffset);
}

// GetMyGamesMyResults and GetMyGamesCashHands share their eleven fields.
template <typename M>
void writeCashQuery(CMessage& message, const CStringUtf8& dateFrom, const CStringUtf8& dateTo, std::uint32_t playerId,
                    const TCodes& gameTypes, const TCodes& numSeats, const TCodes& moneyTypes, const TCodes& potTypes,
                    std::int32_t resultType, const TCodes& stakesTypes, std::int32_t recordsLimit,
                    std::int32_t recordsOffset)
{
    msg::set(message, M::dateFrom, dateFrom);
    msg::set(message, M::dateTo, dateTo);
    msg::set(message, M::playerId, playerId);
    msg::append(message, M::gameTypes, ascending(gameTypes));
    msg::append(message, M::numSeats, ascending(numSeats));
    msg::append(message, M::moneyTypes, ascending(moneyTypes));
    msg::append(message, M::potTypes, ascending(potTypes));
    msg::set(message, M::resultType, resultType);
    msg::append(message, M::stakesTypes, ascending(stakesTypes));
    writePaging<M>(message, recordsLimit, recordsOffset);
}

} // namespace

CResultsRequests::CResultsRequests(CRequestChannel& channel, const CMyPlayerStore& myPlayer,
                                   CPlayerTablesLookups& playerTables)
    : m_channel(channel), m_myPlayer(myPlayer), m_playerTables(playerTables)
{
}

bool CResultsRequests::requestGetMyGamesTournaments(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                    std::uint32_t playerId,
                                                    const std::set<std::int32_t>& scheduledTypes,
                                                    const std::set<std::int32_t>& gameTypes,
                                                    const std::set<std::int32_t>& moneyTypes, std::int32_t resultType,
                                                    const std::set<std::int32_t>& entryFeeTypes,
                                                    std::int32_t recordsLimit, std::int32_t recordsOffset,
                                                    void* requester)
{
    return sendGuarded("CClientDataModel::requestGetMyGamesTournaments ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetMyGamesTournaments>();
        msg::set(*message, msg::GetMyGamesTournaments::dateFrom, dateFrom);
        msg::set(*message, msg::GetMyGamesTournaments::dateTo, dateTo);
        msg::set(*message, msg::GetMyGamesTournaments::playerId, playerId);
        msg::append(*message, msg::GetMyGamesTournaments::scheduledTypes, ascending(scheduledTypes));
        msg::append(*message, msg::GetMyGamesTournaments::gameTypes, ascending(gameTypes));
        msg::append(*message, msg::GetMyGamesTournaments::moneyTypes, ascending(moneyTypes));
        msg::set(*message, msg::GetMyGamesTournaments::resultType, resultType);
        msg::append(*message, msg::GetMyGamesTournaments::entryFeeTypes, ascending(entryFeeTypes));
        writePaging<msg::GetMyGamesTournaments>(*message, recordsLimit, recordsOffset);
        m_channel.sendRequest(message, requester);
    });
}

bool CResultsRequests::requestGetMyGamesTournamentsDetails(const std::set<std::uint32_t>& playerInTournamentsIds,
                                                           std::int32_t recordsLimit, std::int32_t recordsOffset,
                                                           void* requester)
{
    if (m_channel.isRequestPending(msg::GetMyGamesTournamentsDetails::kType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesTournamentsDetails ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetMyGamesTournamentsDetails>();
        msg::append(*message, msg::GetMyGamesTournamentsDetails::playerInTournamentsIds,
                    ascending(playerInTournamentsIds));
        writePaging<msg::GetMyGamesTournamentsDetails>(*message, recordsLimit, recordsOffset);
        m_channel.sendRequest(message, requester);
    });
}

bool CResultsRequests::requestGetMyGamesMyResults(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                                  const std::set<std::int32_t>& numSeats,
                                                  const std::set<std::int32_t>& moneyTypes,
                                                  const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                                  const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                                  std::int32_t recordsOffset, void* requester)
{
    if (m_channel.isRequestPending(msg::GetMyGamesMyResults::kType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesMyResults ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetMyGamesMyResults>();
        writeCashQuery<msg::GetMyGamesMyResults>(*message, dateFrom, dateTo, playerId, gameTypes, numSeats, moneyTypes,
                                                 potTypes, resultType, stakesTypes, recordsLimit, recordsOffset);
        m_channel.sendRequest(message, requester);
    });
}

bool CResultsRequests::requestGetMyGamesMyResultsDetails(const std::set<std::uint32_t>& playerOnTableIds,
                                                         std::int32_t recordsLimit, std::int32_t recordsOffset,
                                                         void* requester)
{
    if (m_channel.isRequestPending(msg::GetMyGamesMyResultsDetails::kType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesMyResultsDetails ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetMyGamesMyResultsDetails>();
        msg::append(*message, msg::GetMyGamesMyResultsDetails::playerOnTableIds, ascending(playerOnTableIds));
        writePaging<msg::GetMyGamesMyResultsDetails>(*message, recordsLimit, recordsOffset);
        m_channel.sendRequest(message, requester);
    });
}

bool CResultsRequests::requestGetMyGamesCashHands(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                                  const std::set<std::int32_t>& numSeats,
                                                  const std::set<std::int32_t>& moneyTypes,
                                                  const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                                  const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                                  std::int32_t recordsOffset, void* requester)
{
    if (m_channel.isRequestPending(msg::GetMyGamesCashHands::kType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesCashHands ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetMyGamesCashHands>();
        writeCashQuery<msg::GetMyGamesCashHands>(*message, dateFrom, dateTo, playerId, gameTypes, numSeats, moneyTypes,
                                                 potTypes, resultType, stakesTypes, recordsLimit, recordsOffset);
        m_channel.sendRequest(message, requester);
    });
}

bool CResultsRequests::requestGetMyGamesMyStatistics(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                     std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                                     std::int32_t statisticsType, void* requester)
{
    if (m_channel.isRequestPending(msg::GetMyGamesMyStatistics::kType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesMyStatistics ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetMyGamesMyStatistics>();
        msg::set(*message, msg::GetMyGamesMyStatistics::dateFrom, dateFrom);
        msg::set(*message, msg::GetMyGamesMyStatistics::dateTo, dateTo);
        msg::set(*message, msg::GetMyGamesMyStatistics::playerId, playerId);
        msg::set(*message, msg::GetMyGamesMyStatistics::statisticsType, statisticsType);
        msg::append(*message, msg::GetMyGamesMyStatistics::gameTypes, ascending(gameTypes));
        m_channel.sendRequest(message, requester);
    });
}

bool CResultsRequests::requestHandsListForReplay(std::uint32_t tableId, std::int32_t recordsLimit,
                                                 std::int32_t recordsOffset, void* requester)
{
    QAL_LOG_INFO(s_logger, concat(CStringUtf8("CClientDataModel::requestHandsListForReplay : "),
                                  CStringUtf8::fromUInt32(tableId)));
    if (m_channel.isRequestPending(msg::GetHandsListForReplay::kType))
        return false;
    return sendGuarded("CClientDataModel::requestHandsListForReplay ", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetHandsListForReplay>();
        msg::set(*message, msg::GetHandsListForReplay::tableId, tableId);
        msg::set(*message, msg::GetHandsListForReplay::playerId, m_myPlayer.getPlayerId());
        writePaging<msg::GetHandsListForReplay>(*message, recordsLimit, recordsOffset);
        m_channel.sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
