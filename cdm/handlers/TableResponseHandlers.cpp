// The replies to the table requests: the tables list, a table's state, opening
// a table, the wait list, a seat reservation and play now.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/FieldValues.h"
#include "cdm/handlers/TableNotificationNumbers.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/records/TableInfo.h"
#include "protocol/serialization/Serializer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kResultType = 1;
constexpr int kSelectTableType = 9;
constexpr int kSubscribeTableType = 668;
constexpr int kTableStateType = 23;
constexpr int kTablesListType = 24;
constexpr int kGoToTableType = 34;
constexpr int kPlayNowResponseType = 268;

using TTablesHolder = CVecHolder<CTableInfo, CSerializer<ISerializable>>;

std::uint32_t tableIdOf(const CMessage& request)
{
    return static_cast<std::uint32_t>(fieldAsInt32(request, "tableId"));
}

const CStringUtf8& textField(const CMessage& message, const char* name)
{
    return message.getHolder<CVHolder<CStringUtf8>>(name)->value();
}

bool isSuccessResult(const CMessage& reply)
{
    return reply.typeId() == kResultType && fieldAsInt32(reply, "resultCode") == 0;
}

bool isStoredTable(CTablesStore& tables, std::uint32_t tableId)
{
    const std::vector<std::uint32_t> ids = tables.getTableIds();
    return std::find(ids.begin(), ids.end(), tableId) != ids.end();
}

} // namespace

// "GetTablesList": a "TablesList" replaces the lobby's list of that game type;
// a failure leaves the lists as they are.
void CClientDataModel::onGetTablesList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                       const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != kTablesListType)
        return;
    const std::int32_t gameType = fieldAsInt32(*request, "gameType");
    tables().applyTablesList(reply->getHolder<TTablesHolder>("tables")->values(), gameType, false);
    auto updated = std::make_unique<CNotification>(tablenotify::kTablesListUpdated, 0);
    updated->setIntParamValue(gameType);
    postNotification(std::move(updated));
}

// "GetTableState": the "TableState" answer has its own handler. A failure the
// client made up itself (the request timed out, or went out on a connection
// that was lost) says nothing about the table, which stays as it is. Any other
// answer means the server no longer serves the table.
void CClientDataModel::onGetTableState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                       const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() == kTableStateType || isClientMadeReply(*reply))
        return;
    const std::uint32_t tableId = tableIdOf(*request);
    tournaments().removeTableFromTournaments(tableId);
    if (!isStoredTable(tables(), tableId))
        return;
    tables().markTableRemoved(tableId);
    auto updated = std::make_unique<CNotification>(tablenotify::kTablesListUpdated, 0);
    updated->setIntParamValue(tables().getTableInfoPermanent(tableId).GT);
    postNotification(std::move(updated));
}

// "SelectTable" and "SubscribeTable": the password that opened the table is
// kept for it once the server let the player in.
void CClientDataModel::onSelectTable(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                     const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    const CStringUtf8& password = textField(*request, "password");
    if (password.empty())
        return;
    const bool succeeded = (request->typeId() == kSubscribeTableType && isSuccessResult(*reply)) ||
                           (request->typeId() == kSelectTableType && reply->typeId() == kGoToTableType);
    if (succeeded)
        tables().setTablePassword(tableIdOf(*request), password);
}

// "JoinWaitList": once accepted, the player joins or leaves the table's wait list.
void CClientDataModel::onJoinWaitList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                      const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (!isSuccessResult(*reply))
        return;
    const std::uint32_t tableId = tableIdOf(*request);
    const CStringUtf8& password = textField(*request, "password");
    if (!password.empty())
        tables().setTablePassword(tableId, password);
    if (fieldAsInt32(*request, "join") != 0)
        tables().addMyPlayerToWaitList(tableId);
    else
        tables().removeMyPlayerFromWaitList(tableId);
    postNotification(std::make_unique<CNotification>(tablenotify::kTableUpdated, tableId, requester));
}

// "ReserveSeat": the asking window learns that its reservation was accepted.
void CClientDataModel::onReserveSeat(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                     const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (!reply->hasField("resultCode") || fieldAsInt32(*reply, "resultCode") != 0)
        return;
    auto accepted = std::make_unique<CNotification>(tablenotify::kSeatReservationAccepted, tableIdOf(*request),
                                                    requester);
    accepted->setIntParamValue(fieldAsInt32(*request, "seatIdx"));
    postNotification(std::move(accepted));
}

// "ClientPlayNowRequest": the tables found are stored; those found from a
// table template stay out of the lobby lists.
void CClientDataModel::onClientPlayNowRequest(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                              const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != kPlayNowResponseType)
        return;
    const bool fromTemplate = std::string(textField(*request, "strategy").c_str()).find("TemplateTableId") !=
                              std::string::npos;
    for (const CTableInfo& info : reply->getHolder<TTablesHolder>("tables")->values())
        tables().applyPlayNowTable(info, fromTemplate);
}

} // namespace Vivor::cdm
