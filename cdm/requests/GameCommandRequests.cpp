// What a seated player does at a table besides betting: reserving a seat,
// the game commands of the table's options and panels, standing up, insurance,
// stickers, spectators, stored cards, and returning table money. Every method
// but the money return catches qal::base::ELogicError and logs it as a
// warning to "ClientDM.Requests" with its identifying arguments.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/requests/ValueListHolders.h"

namespace Vivor::cdm {

namespace {

constexpr int kPlayerCommandType = 161;
constexpr int kReserveSeatType = 162;
constexpr int kUnreserveSeatType = 163;
constexpr int kTableSitDownBuyInRangeRequestType = 191;
constexpr int kLeaveTableWithoutUnsubscribeType = 227;
constexpr int kTableMoneyReturnType = 460;
constexpr int kActivePlayerCommandsRequestType = 562;
constexpr int kInsuranceDecisionType = 605;
constexpr int kGetTableSpectatorsType = 690;
constexpr int kStickerType = 710;
constexpr int kGetStoredOnTablePlayerCardsType = 716;

// The automatic top-up commands, the only ones the model itself chooses.
constexpr std::int32_t kAutoTopUpOn = 39;
constexpr std::int32_t kAutoTopUpOff = 40;

// PlayerCommand: the command, the chosen cards in order (none: an empty
// list) and the two amounts (0 unless the command carries amounts).
void sendPlayerCommand(CClientDataModel& model, std::uint32_t tableId, std::uint32_t playerEntryIdx,
                       std::int32_t command, const std::vector<std::int32_t>& cardIndexes, std::int64_t amount1,
                       std::int64_t amount2, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kPlayerCommandType);
    writeU32(*message, "tableId", tableId);
    writeByteCode(*message, "command", command);
    writeU32(*message, "playerEntryIdx", playerEntryIdx);
    appendList<TI32ListHolder>(*message, "cardIndexes", cardIndexes);
    writeI64(*message, "amount1", amount1);
    writeI64(*message, "amount2", amount2);
    model.sendRequest(message, requester);
}

} // namespace

void CClientDataModel::requestReserveSeat(std::uint32_t tableId, std::int32_t seatIdx, void* requester)
{
    guardRequest("CClientDataModel::requestReserveSeat", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kReserveSeatType);
        writeU32(*message, "tableId", tableId);
        writeI32(*message, "seatIdx", seatIdx);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestUnreserve(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestUnreserve", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kUnreserveSeatType);
        writeU32(*message, "tableId", tableId);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestTableSitDownBuyInRange(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                     void* requester)
{
    guardRequest("CClientDataModel::requestTableSitDownBuyInRange", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kTableSitDownBuyInRangeRequestType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                std::int32_t command, void* requester)
{
    requestPlayerGameCommand(tableId, playerEntryIdx, command, {}, requester);
}

void CClientDataModel::requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                std::int32_t command, const std::vector<std::int32_t>& cardIndexes,
                                                void* requester)
{
    guardRequest("CClientDataModel::requestPlayerGameCommand", {tableId}, [&] {
        sendPlayerCommand(*this, tableId, playerEntryIdx, command, cardIndexes, 0, 0, requester);
    });
}

void CClientDataModel::requestTableAutoTopUpEnable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                   std::int64_t amount1, std::int64_t amount2, void* requester)
{
    guardRequest("CClientDataModel::requestTableAutoTopUpEnable", {tableId}, [&] {
        sendPlayerCommand(*this, tableId, playerEntryIdx, kAutoTopUpOn, {}, amount1, amount2, requester);
    });
}

void CClientDataModel::requestTableAutoTopUpDisable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                    void* requester)
{
    guardRequest("CClientDataModel::requestTableAutoTopUpDisable", {tableId}, [&] {
        sendPlayerCommand(*this, tableId, playerEntryIdx, kAutoTopUpOff, {}, 0, 0, requester);
    });
}

void CClientDataModel::requestStandUpFromTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::uint8_t leaveMethod, void* requester)
{
    guardRequest("CClientDataModel::requestStandUpFromTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kLeaveTableWithoutUnsubscribeType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        writeByteCode(*message, "tbtLeaveMethod", leaveMethod);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestInsuranceDecision(std::uint32_t tableId, std::uint32_t potIdx,
                                                std::int64_t insuranceAmount, std::int64_t subAmount,
                                                const std::vector<std::uint32_t>& outs, void* requester)
{
    guardRequest("CClientDataModel::requestInsuranceDecision", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kInsuranceDecisionType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "potIdx", potIdx);
        writeI64(*message, "insuranceAmount", insuranceAmount);
        writeI64(*message, "subAmount", subAmount);
        appendList<CU32ListHolder>(*message, "outs", outs);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestTableSpectators(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestTableSpectators", {tableId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetTableSpectatorsType);
        writeU32(*message, "tableId", tableId);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestSticker(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t stickerProductId,
                                      std::int32_t showTimeSeconds, void* requester)
{
    guardRequest("CClientDataModel::requestSticker", {tableId, playerId, stickerProductId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kStickerType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerId", playerId);
        writeU32(*message, "stickerProductId", stickerProductId);
        writeI32(*message, "showTimeSeconds", showTimeSeconds);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestGetStoredOnTablePlayerCards(std::uint32_t tournamentId, std::uint32_t tableId,
                                                          std::uint32_t playerEntryIdx, void* requester)
{
    guardRequest("CClientDataModel::requestGetStoredOnTablePlayerCards", {tableId, playerEntryIdx}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kGetStoredOnTablePlayerCardsType);
        writeU32(*message, "tournamentId", tournamentId);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        sendRequest(message, requester);
    });
}

void CClientDataModel::requestActivePlayerCommands(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                   void* requester)
{
    guardRequest("CClientDataModel::requestActivePlayerCommands", {tableId, playerEntryIdx}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kActivePlayerCommandsRequestType);
        writeU32(*message, "tableId", tableId);
        writeU32(*message, "playerEntryIdx", playerEntryIdx);
        sendRequest(message, requester);
    });
}

// No answer is awaited: the message is not registered and no window hears of it.
void CClientDataModel::requestTableMoneyReturn(std::uint32_t playerId, std::uint32_t tableId, std::int64_t amount,
                                               void* /*requester*/)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kTableMoneyReturnType);
    writeU32(*message, "tableId", tableId);
    writeU32(*message, "playerId", playerId);
    writeI64(*message, "amount", amount);
    m_lobbyServer->send(message);
}

} // namespace Vivor::cdm
