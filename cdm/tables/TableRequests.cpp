// The requests with which table windows and table lists act on a table:
// open, watch and leave it, fetch the tables list, join and leave its wait
// list, play, go away and come back. Taking a seat is in SeatRequests.cpp.

#include "cdm/tables/TablesRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/TablesStore.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kFastFoldTableFlag = 0x100;

} // namespace

CTablesRequests::CTablesRequests(CRequestChannel& channel, IDevicePosition& devicePosition, CTablesStore& tables,
                                 CTournamentsStore& tournaments, CGames& games, const CLobbyStore& lobby,
                                 const CMyPlayerStore& myPlayer)
    : m_channel(channel),
      m_devicePosition(devicePosition),
      m_tables(tables),
      m_tournaments(tournaments),
      m_games(games),
      m_lobby(lobby),
      m_myPlayer(myPlayer)
{
}

void CTablesRequests::requestSelectTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                         const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestSelectTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::SelectTable>();
        msg::set(*message, msg::SelectTable::tableId, tableId);
        msg::set(*message, msg::SelectTable::playerEntryIdx, playerEntryIdx);
        msg::set(*message, msg::SelectTable::password, password);
        m_channel.sendRequest(message, requester);
        requestTableState(tableId, requester);
    });
}

void CTablesRequests::requestTableState(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestTableState", {tableId}, [&] {
        if (m_channel.isTableRequestPending<msg::GetTableState>(tableId))
            return;
        // Fast-fold tables the client knows are asked for as such; every other
        // table, known or not, as a real table.
        const CTableInfoPermanent permanent = m_tables.getTableInfoPermanent(tableId);
        const bool fastFold = permanent.tableId == tableId && permanent.hasTableFlags(kFastFoldTableFlag);
        std::shared_ptr<CMessage> message = msg::create<msg::GetTableState>();
        msg::set(*message, msg::GetTableState::tableId, tableId);
        msg::set(*message, msg::GetTableState::playerEntryIdx, 0);
        msg::set(*message, msg::GetTableState::isRealTable, !fastFold);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestSubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestSubscribeTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::SubscribeTable>();
        msg::set(*message, msg::SubscribeTable::tableId, tableId);
        msg::set(*message, msg::SubscribeTable::password, password);
        msg::set(*message, msg::SubscribeTable::playerEntryIdx, playerEntryIdx);
        m_channel.sendRequest(message, requester);
        requestTableState(tableId, requester);
    });
}

void CTablesRequests::requestUnsubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                              std::int32_t leaveMethod, void* requester)
{
    // Leaving makes no sense to a server the client is not connected to, and
    // must not wait for a later connection.
    if (!m_channel.lobbyServer()->isConnected())
        return;
    guardRequest("CClientDataModel::requestUnsubscribeTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::LeaveTable>();
        msg::set(*message, msg::LeaveTable::tableId, tableId);
        msg::set(*message, msg::LeaveTable::playerEntryIdx, playerEntryIdx);
        msg::set(*message, msg::LeaveTable::tbtLeaveMethod, leaveMethod & 0xFF);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestTablesList(std::int32_t gameType, bool force, void* requester)
{
    guardRequest("CClientDataModel::requestTablesList", {gameType}, [&] {
        if (!force && m_channel.isRequestThrottledFor(msg::GetTablesList::gameType, gameType,
                                                      CMiniConfig::kTablesListUpdateInterval))
            return;
        std::shared_ptr<CMessage> message = msg::create<msg::GetTablesList>();
        msg::set(*message, msg::GetTablesList::gameType, gameType);
        msg::set(*message, msg::GetTablesList::showPlayNowChildTables, false);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestJoinWaitList(std::uint32_t tableId, const CStringUtf8& password, void* requester)
{
    guardRequest("CClientDataModel::requestJoinWaitList", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::JoinWaitList>();
        msg::set(*message, msg::JoinWaitList::tableId, tableId);
        msg::set(*message, msg::JoinWaitList::join, true);
        msg::set(*message, msg::JoinWaitList::password, password);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestLeaveWaitList(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestLeaveWaitList", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::JoinWaitList>();
        msg::set(*message, msg::JoinWaitList::tableId, tableId);
        msg::set(*message, msg::JoinWaitList::join, false);
        msg::set(*message, msg::JoinWaitList::password, CStringUtf8());
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestPlayAction(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t action,
                                        std::int64_t funds, const std::vector<std::int64_t>& cardIndexes,
                                        void* requester)
{
    guardRequest("CClientDataModel::requestPlayAction", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::PlayEx>();
        msg::set(*message, msg::PlayEx::tableId, tableId);
        msg::set(*message, msg::PlayEx::playerEntryIdx, playerEntryIdx);
        msg::set(*message, msg::PlayEx::action, action);
        msg::set(*message, msg::PlayEx::funds, funds);
        // The field holds 32-bit indexes: each goes out as its low 32 bits.
        std::vector<int> indexes;
        indexes.reserve(cardIndexes.size());
        for (const std::int64_t index : cardIndexes)
            indexes.push_back(static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(index))));
        msg::append(*message, msg::PlayEx::cardIndexes, indexes);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestGotoAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester)
{
    guardRequest("CClientDataModel::requestGotoAway", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GoToAway>();
        msg::set(*message, msg::GoToAway::tableId, tableId);
        msg::set(*message, msg::GoToAway::playerEntryIdx, playerEntryIdx);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestReturnFromAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, void* requester)
{
    guardRequest("CClientDataModel::requestReturnFromAway", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ReturnFromAway>();
        msg::set(*message, msg::ReturnFromAway::tableId, tableId);
        msg::set(*message, msg::ReturnFromAway::playerEntryIdx, playerEntryIdx);
        m_channel.sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
