// The paid table features (insurance time bank, rabbit hunting, table time
// bank) and emoji thrown at a table. Each catches qal::base::ELogicError and
// logs it as a warning to "ClientDM.Requests"; nothing further is sent then.

#include "cdm/tables/TablesRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

void CTablesRequests::requestActivateInsuranceTimeBank(std::uint32_t tableId, std::uint32_t productId,
                                                       std::int32_t time, void* requester)
{
    guardRequest("CClientDataModel::requestActivateInsuranceTimeBank", {tableId, productId, time}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ActivateInsuranceTimeBank>();
        msg::set(*message, msg::ActivateInsuranceTimeBank::tableId, tableId);
        msg::set(*message, msg::ActivateInsuranceTimeBank::productId, productId);
        msg::set(*message, msg::ActivateInsuranceTimeBank::time, time);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestActivateRabbitHunting(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                   std::uint32_t productId, void* requester)
{
    guardRequest("CClientDataModel::requestActivateRabbitHunting", {tableId, productId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ActivateRabbitHunting>();
        msg::set(*message, msg::ActivateRabbitHunting::tableId, tableId);
        msg::set(*message, msg::ActivateRabbitHunting::playerEntryIdx, playerEntryIdx);
        msg::set(*message, msg::ActivateRabbitHunting::productId, productId);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestActivateTableTimeBank(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                   std::uint32_t fastPurchaseProductId, bool usePackage,
                                                   std::uint32_t additionalTimeBankInSeconds, void* requester)
{
    guardRequest("CClientDataModel::requestActivateTableTimeBank",
                 {tableId, fastPurchaseProductId, usePackage ? 1 : 0}, [&] {
                     std::shared_ptr<CMessage> message = msg::create<msg::ActivateTableTimeBank>();
                     msg::set(*message, msg::ActivateTableTimeBank::tableId, tableId);
                     msg::set(*message, msg::ActivateTableTimeBank::playerEntryIdx, playerEntryIdx);
                     msg::set(*message, msg::ActivateTableTimeBank::fastPurchaseProductId, fastPurchaseProductId);
                     msg::set(*message, msg::ActivateTableTimeBank::usePackage, usePackage);
                     msg::set(*message, msg::ActivateTableTimeBank::additionalTimeBankInSeconds,
                              additionalTimeBankInSeconds);
                     m_channel.sendRequest(message, requester);
                 });
}

void CTablesRequests::requestThrowEmoji(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t productId,
                                        const CStringUtf8& emojiCode, void* requester)
{
    guardRequest("CClientDataModel::requestThrowEmoji", [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ThrowEmoji>();
        msg::set(*message, msg::ThrowEmoji::tableId, tableId);
        msg::set(*message, msg::ThrowEmoji::playerId, playerId);
        msg::set(*message, msg::ThrowEmoji::productId, productId);
        msg::set(*message, msg::ThrowEmoji::emojiCode, emojiCode);
        m_channel.sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
