// The queries of the game history screens (tournaments, cash results, cash
// hands, statistics and their details) and the list of hands offered for
// replay. Each returns true when its message was handed to the server; a
// query of the same type still pending (its age aside), or a failure, makes
// it return false. A qal::base::ELogicError is logged as a warning to
// "ClientDM.Requests" under the method's name.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/requests/ValueListHolders.h"
#include "cdm/stores/MyPlayerStore.h"

#include "base/logging/Logger.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("ClientDM.Requests");

constexpr int kGetMyGamesMyResultsType = 746;
constexpr int kGetMyGamesMyResultsDetailsType = 748;
constexpr int kGetMyGamesTournamentsType = 750;
constexpr int kGetMyGamesTournamentsDetailsType = 752;
constexpr int kGetMyGamesCashHandsType = 754;
constexpr int kGetMyGamesMyStatisticsType = 756;
constexpr int kGetHandsListForReplayType = 771;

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

void writePaging(CMessage& message, std::int32_t recordsLimit, std::int32_t recordsOffset)
{
    writeI32(message, "recordsLimit", recordsLimit);
    writeI32(message, "recordsOffset", recordsOffset);
}

// GetMyGamesMyResults and GetMyGamesCashHands share their eleven fields.
void writeCashQuery(CMessage& message, const CStringUtf8& dateFrom, const CStringUtf8& dateTo, std::uint32_t playerId,
                    const TCodes& gameTypes, const TCodes& numSeats, const TCodes& moneyTypes, const TCodes& potTypes,
                    std::int32_t resultType, const TCodes& stakesTypes, std::int32_t recordsLimit,
                    std::int32_t recordsOffset)
{
    writeText(message, "dateFrom", dateFrom);
    writeText(message, "dateTo", dateTo);
    writeU32(message, "playerId", playerId);
    appendList<TI32ListHolder>(message, "gameTypes", ascending(gameTypes));
    appendList<TI32ListHolder>(message, "numSeats", ascending(numSeats));
    appendList<TI32ListHolder>(message, "moneyTypes", ascending(moneyTypes));
    appendList<TI32ListHolder>(message, "potTypes", ascending(potTypes));
    writeI32(message, "resultType", resultType);
    appendList<TI32ListHolder>(message, "stakesTypes", ascending(stakesTypes));
    writePaging(message, recordsLimit, recordsOffset);
}

} // namespace

bool CClientDataModel::requestGetMyGamesTournaments(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                    std::uint32_t playerId,
                                                    const std::set<std::int32_t>& scheduledTypes,
                                                    const std::set<std::int32_t>& gameTypes,
                                                    const std::set<std::int32_t>& moneyTypes, std::int32_t resultType,
                                                    const std::set<std::int32_t>& entryFeeTypes,
                                                    std::int32_t recordsLimit, std::int32_t recordsOffset,
                                                    void* requester)
{
    return sendGuarded("CClientDataModel::requestGetMyGamesTournaments ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetMyGamesTournamentsType);
        writeText(*message, "dateFrom", dateFrom);
        writeText(*message, "dateTo", dateTo);
        writeU32(*message, "playerId", playerId);
        appendList<TI32ListHolder>(*message, "scheduledTypes", ascending(scheduledTypes));
        appendList<TI32ListHolder>(*message, "gameTypes", ascending(gameTypes));
        appendList<TI32ListHolder>(*message, "moneyTypes", ascending(moneyTypes));
        writeI32(*message, "resultType", resultType);
        appendList<TI32ListHolder>(*message, "entryFeeTypes", ascending(entryFeeTypes));
        writePaging(*message, recordsLimit, recordsOffset);
        sendRequest(message, requester);
    });
}

bool CClientDataModel::requestGetMyGamesTournamentsDetails(const std::set<std::uint32_t>& playerInTournamentsIds,
                                                           std::int32_t recordsLimit, std::int32_t recordsOffset,
                                                           void* requester)
{
    if (isRequestPending(kGetMyGamesTournamentsDetailsType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesTournamentsDetails ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetMyGamesTournamentsDetailsType);
        appendList<CU32ListHolder>(*message, "playerInTournamentsIds", ascending(playerInTournamentsIds));
        writePaging(*message, recordsLimit, recordsOffset);
        sendRequest(message, requester);
    });
}

bool CClientDataModel::requestGetMyGamesMyResults(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                                  const std::set<std::int32_t>& numSeats,
                                                  const std::set<std::int32_t>& moneyTypes,
                                                  const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                                  const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                                  std::int32_t recordsOffset, void* requester)
{
    if (isRequestPending(kGetMyGamesMyResultsType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesMyResults ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetMyGamesMyResultsType);
        writeCashQuery(*message, dateFrom, dateTo, playerId, gameTypes, numSeats, moneyTypes, potTypes, resultType,
                       stakesTypes, recordsLimit, recordsOffset);
        sendRequest(message, requester);
    });
}

bool CClientDataModel::requestGetMyGamesMyResultsDetails(const std::set<std::uint32_t>& playerOnTableIds,
                                                         std::int32_t recordsLimit, std::int32_t recordsOffset,
                                                         void* requester)
{
    if (isRequestPending(kGetMyGamesMyResultsDetailsType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesMyResultsDetails ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetMyGamesMyResultsDetailsType);
        appendList<CU32ListHolder>(*message, "playerOnTableIds", ascending(playerOnTableIds));
        writePaging(*message, recordsLimit, recordsOffset);
        sendRequest(message, requester);
    });
}

bool CClientDataModel::requestGetMyGamesCashHands(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                                  const std::set<std::int32_t>& numSeats,
                                                  const std::set<std::int32_t>& moneyTypes,
                                                  const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                                  const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                                                  std::int32_t recordsOffset, void* requester)
{
    if (isRequestPending(kGetMyGamesCashHandsType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesCashHands ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetMyGamesCashHandsType);
        writeCashQuery(*message, dateFrom, dateTo, playerId, gameTypes, numSeats, moneyTypes, potTypes, resultType,
                       stakesTypes, recordsLimit, recordsOffset);
        sendRequest(message, requester);
    });
}

bool CClientDataModel::requestGetMyGamesMyStatistics(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                     std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                                                     std::int32_t statisticsType, void* requester)
{
    if (isRequestPending(kGetMyGamesMyStatisticsType))
        return false;
    return sendGuarded("CClientDataModel::requestGetMyGamesMyStatistics ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetMyGamesMyStatisticsType);
        writeText(*message, "dateFrom", dateFrom);
        writeText(*message, "dateTo", dateTo);
        writeU32(*message, "playerId", playerId);
        writeI32(*message, "statisticsType", statisticsType);
        appendList<TI32ListHolder>(*message, "gameTypes", ascending(gameTypes));
        sendRequest(message, requester);
    });
}

bool CClientDataModel::requestHandsListForReplay(std::uint32_t tableId, std::int32_t recordsLimit,
                                                 std::int32_t recordsOffset, void* requester)
{
    QAL_LOG_INFO(s_logger, concat(CStringUtf8("CClientDataModel::requestHandsListForReplay : "),
                                  CStringUtf8::fromUInt32(tableId)));
    if (isRequestPending(kGetHandsListForReplayType))
        return false;
    return sendGuarded("CClientDataModel::requestHandsListForReplay ", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetHandsListForReplayType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerId", m_myPlayer->getPlayerId());
        writePaging(*message, recordsLimit, recordsOffset);
        sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
