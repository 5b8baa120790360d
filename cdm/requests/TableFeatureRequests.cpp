// The paid table features (insurance time bank, rabbit hunting, table time
// bank) and emoji thrown at a table. Each catches qal::base::ELogicError and
// logs it as a warning to "ClientDM.Requests"; nothing further is sent then.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kActivateInsuranceTimeBankType = 636;
constexpr int kActivateRabbitHuntingType = 637;
constexpr int kThrowEmojiType = 805;
constexpr int kActivateTableTimeBankType = 821;

} // namespace

void CClientDataModel::requestActivateInsuranceTimeBank(std::uint32_t tableId, std::uint32_t productId,
                                                        std::int32_t time, void* requester)
{
    guardRequest("CClientDataModel::requestActivateInsuranceTimeBank", {tableId, productId, time}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kActivateInsuranceTimeBankType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "productId", productId);
        writeI32(*message, "time", time);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestActivateRabbitHunting(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                    std::uint32_t productId, void* requester)
{
    guardRequest("CClientDataModel::requestActivateRabbitHunting", {tableId, productId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kActivateRabbitHuntingType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        writeU32(*message, "productId", productId);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestActivateTableTimeBank(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                    std::uint32_t fastPurchaseProductId, bool usePackage,
                                                    std::uint32_t additionalTimeBankInSeconds, void* requester)
{
    guardRequest("CClientDataModel::requestActivateTableTimeBank",
                 {tableId, fastPurchaseProductId, usePackage ? 1 : 0}, [&] {
                     std::shared_ptr<CMessage> message = createRequestMessage(kActivateTableTimeBankType);
                     writeU32(*message, "tableId", tableId);
                     writeU32(*message, "playerEntryIdx", playerEntryIdx);
                     writeU32(*message, "fastPurchaseProductId", fastPurchaseProductId);
                     writeBool(*message, "usePackage", usePackage);
                     writeU32(*message, "additionalTimeBankInSeconds", additionalTimeBankInSeconds);
                     sendRequest(message, requester);
                 });
}

void CClientDataModel::requestThrowEmoji(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t productId,
                                         const CStringUtf8& emojiCode, void* requester)
{
    guardRequest("CClientDataModel::requestThrowEmoji", [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kThrowEmojiType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerId", playerId);
        writeU32(*message, "productId", productId);
        writeText(*message, "emojiCode", emojiCode);
        sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
