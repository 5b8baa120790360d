// The requests with which table windows and table lists act on a table:
// open, watch and leave it, fetch the tables list, join and leave its wait
// list, play, go away and come back. Taking a seat is in SeatRequests.cpp.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/TablesStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/serialization/ListElementSerializer.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kSelectTableType = 9;
constexpr int kLeaveTableType = 10;
constexpr int kJoinWaitListType = 12;
constexpr int kGetTableStateType = 14;
constexpr int kGetTablesListType = 15;
constexpr int kGoToAwayType = 16;
constexpr int kReturnFromAwayType = 17;
constexpr int kPlayExType = 307;
constexpr int kSubscribeTableType = 668;

constexpr std::uint32_t kFastFoldTableFlag = 0x100;

using TCardIndexesHolder = CVecHolder<int, CListSpecificSerializer<int>>;

} // namespace

void CClientDataModel::requestSelectTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                          const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestSelectTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kSelectTableType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        writeText(*message, "password", password);
        sendRequest(message, requester);
        requestTableState(tableId, requester);
    });
}

void CClientDataModel::requestTableState(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestTableState", {tableId}, [&] {
        if (isTableRequestPending(kGetTableStateType, tableId))
            return;
        // Fast-fold tables the client knows are asked for as such; every other
        // table, known or not, as a real table.
        const CTableInfoPermanent permanent = tables().getTableInfoPermanent(tableId);
        const bool fastFold = permanent.tableId == tableId && permanent.hasTableFlags(kFastFoldTableFlag);
        std::shared_ptr<CMessage> message = createRequestMessage(kGetTableStateType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", 0);
        writeBool(*message, "isRealTable", !fastFold);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestSubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                             const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestSubscribeTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kSubscribeTableType);
        writeU32(*message, "tableId", tableId);
        writeText(*message, "password", password);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        sendRequest(message, requester);
        requestTableState(tableId, requester);
    });
}

void CClientDataModel::requestUnsubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::int32_t leaveMethod, void* requester)
{
    // Leaving makes no sense to a server the client is not connected to, and
    // must not wait for a later connection.
    if (!m_lobbyServer->isConnected())
        return;
    guardRequest("CClientDataModel::requestUnsubscribeTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kLeaveTableType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        writeByteCode(*message, "tbtLeaveMethod", leaveMethod & 0xFF);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestTablesList(std::int32_t gameType, bool force, void* requester)
{
    guardRequest("CClientDataModel::requestTablesList", {gameType}, [&] {
        if (!force && isRequestThrottledFor(kGetTablesListType, gameType, "gameType",
                                            CMiniConfig::kTablesListUpdateInterval))
            return;
        std::shared_ptr<CMessage> message = createRequestMessage(kGetTablesListType);
        writeByteCode(*message, "gameType", gameType);
        writeBool(*message, "showPlayNowChildTables", false);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestJoinWaitList(std::uint32_t tableId, const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestJoinWaitList", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kJoinWaitListType);
        writeU32(*message, "tableId", tableId);
        writeBool(*message, "join", true);
        writeText(*message, "password", password);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestLeaveWaitList(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestLeaveWaitList", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kJoinWaitListType);
        writeU32(*message, "tableId", tableId);
        writeBool(*message, "join", false);
        writeText(*message, "password", CStringUtf8());
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestPlayAction(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t action,
                                         std::int64_t funds, const std::vector<std::int64_t>& cardIndexes,
                                         void* requester)
{
    guardRequest("CClientDataModel::requestPlayAction", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kPlayExType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        writeByteCode(*message, "action", action);
        writeI64(*message, "funds", funds);
        // The field holds 32-bit indexes: each goes out as its low 32 bits.
        std::vector<int> indexes;
        indexes.reserve(cardIndexes.size());
        for (const std::int64_t index : cardIndexes)
            indexes.push_back(static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(index))));
        appendList<TCardIndexesHolder>(*message, "cardIndexes", indexes);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestGotoAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester)
{
    guardRequest("CClientDataModel::requestGotoAway", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGoToAwayType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestReturnFromAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester)
{
    guardRequest("CClientDataModel::requestReturnFromAway", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kReturnFromAwayType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
