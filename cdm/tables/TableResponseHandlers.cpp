// The replies to the table requests: the tables list, a table's state, opening
// a table, the wait list, a seat reservation and play now.

#include "cdm/tables/TablesHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfo.h"
#include "protocol/serialization/Serializer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

bool isSuccessResult(const CMessage& reply)
{
    return msg::is<msg::Result>(reply) && msg::get(reply, msg::Result::resultCode) == 0;
}

// "SelectTable" and "SubscribeTable" name the table and its password alike.
template <typename M>
std::pair<std::uint32_t, CStringUtf8> tableAndPassword(const CMessage& request)
{
    return {msg::get(request, M::tableId), msg::get(request, M::password)};
}

bool isStoredTable(CTablesStore& tables, std::uint32_t tableId)
{
    const std::vector<std::uint32_t> ids = tables.getTableIds();
    return std::find(ids.begin(), ids.end(), tableId) != ids.end();
}

} // namespace

// "GetTablesList": a "TablesList" replaces the lobby's list of that game type;
// a failure leaves the lists as they are.
void CTablesHandlers::onGetTablesList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                      const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != msg::TablesList::kType)
        return;
    const std::int32_t gameType = msg::get(*request, msg::GetTablesList::gameType);
    m_tables.applyTablesList(msg::get(*reply, msg::TablesList::tables), gameType, false);
    auto updated = std::make_unique<CNotification>(ntTablesListUpdated, 0);
    updated->setIntParamValue(gameType);
    m_poster.postNotification(std::move(updated));
}

// "GetTableState": the "TableState" answer has its own handler. A failure the
// client made up itself (the request timed out, or went out on a connection
// that was lost) says nothing about the table, which stays as it is. Any other
// answer means the server no longer serves the table.
void CTablesHandlers::onGetTableState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                      const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() == msg::TableState::kType || isClientMadeReply(*reply))
        return;
    const std::uint32_t tableId = msg::get(*request, msg::GetTableState::tableId);
    m_tournaments.removeTableFromTournaments(tableId);
    if (!isStoredTable(m_tables, tableId))
        return;
    m_tables.markTableRemoved(tableId);
    auto updated = std::make_unique<CNotification>(ntTablesListUpdated, 0);
    updated->setIntParamValue(m_tables.getTableInfoPermanent(tableId).GT);
    m_poster.postNotification(std::move(updated));
}

// "SelectTable" and "SubscribeTable": the password that opened the table is
// kept for it once the server let the player in.
void CTablesHandlers::onSelectTable(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    const bool subscribe = msg::is<msg::SubscribeTable>(*request);
    const auto [tableId, password] = subscribe ? tableAndPassword<msg::SubscribeTable>(*request)
                                               : tableAndPassword<msg::SelectTable>(*request);
    if (password.empty())
        return;
    const bool succeeded = (subscribe && isSuccessResult(*reply)) ||
                           (msg::is<msg::SelectTable>(*request) && msg::is<msg::GoToTable>(*reply));
    if (succeeded)
        m_tables.setTablePassword(tableId, password);
}

// "JoinWaitList": once accepted, the player joins or leaves the table's wait list.
void CTablesHandlers::onJoinWaitList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                     const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (!isSuccessResult(*reply))
        return;
    const std::uint32_t tableId = msg::get(*request, msg::JoinWaitList::tableId);
    const CStringUtf8& password = msg::get(*request, msg::JoinWaitList::password);
    if (!password.empty())
        m_tables.setTablePassword(tableId, password);
    if (msg::get(*request, msg::JoinWaitList::join))
        m_tables.addMyPlayerToWaitList(tableId);
    else
        m_tables.removeMyPlayerFromWaitList(tableId);
    m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, tableId, requester));
}

// "ReserveSeat": the asking window learns that its reservation was accepted.
void CTablesHandlers::onReserveSeat(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (!isSuccessResult(*reply))
        return;
    auto accepted = std::make_unique<CNotification>(ntReserveSeatSucceeded,
                                                    msg::get(*request, msg::ReserveSeat::tableId), requester);
    accepted->setIntParamValue(msg::get(*request, msg::ReserveSeat::seatIdx));
    m_poster.postNotification(std::move(accepted));
}

// "ClientPlayNowRequest": the tables found are stored; those found from a
// table template stay out of the lobby lists.
void CTablesHandlers::onClientPlayNowRequest(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                             const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != msg::ClientPlayNowResponse::kType)
        return;
    const bool fromTemplate =
        std::string(msg::get(*request, msg::ClientPlayNowRequest::strategy).c_str()).find("TemplateTableId") !=
        std::string::npos;
    for (const CTableInfo& info : msg::get(*reply, msg::ClientPlayNowResponse::tables))
        m_tables.applyPlayNowTable(info, fromTemplate);
}

} // namespace Vivor::cdm
