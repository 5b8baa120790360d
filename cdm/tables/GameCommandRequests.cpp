// What a seated player does at a table besides betting: reserving a seat,
// the game commands of the table's options and panels, standing up, insurance,
// stickers, spectators, stored cards, and returning table money. Every method
// but the money return catches qal::base::ELogicError and logs it as a
// warning to "ClientDM.Requests" with its identifying arguments.

#include "cdm/tables/TablesRequests.h"

#include "catalog/TypedFields.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/requests/RequestLog.h"

namespace Vivor::cdm {

namespace {

// The automatic top-up commands, the only ones the model itself chooses.
constexpr std::int32_t kAutoTopUpOn = 39;
constexpr std::int32_t kAutoTopUpOff = 40;

// PlayerCommand: the command, the chosen cards in order (none: an empty
// list) and the two amounts (0 unless the command carries amounts).
void sendPlayerCommand(CRequestChannel& channel, std::uint32_t tableId, std::uint32_t playerEntryIdx,
                       std::int32_t command, const std::vector<std::int32_t>& cardIndexes, std::int64_t amount1,
                       std::int64_t amount2, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::PlayerCommand>();
    msg::set(*message, msg::PlayerCommand::tableId, tableId);
    msg::set(*message, msg::PlayerCommand::command, command);
    msg::set(*message, msg::PlayerCommand::playerEntryIdx, playerEntryIdx);
    msg::append(*message, msg::PlayerCommand::cardIndexes, cardIndexes);
    msg::set(*message, msg::PlayerCommand::amount1, amount1);
    msg::set(*message, msg::PlayerCommand::amount2, amount2);
    channel.sendRequest(message, requester);
}

} // namespace

void CTablesRequests::requestReserveSeat(std::uint32_t tableId, std::int32_t seatIdx, void* requester)
{
    guardRequest("CClientDataModel::requestReserveSeat", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ReserveSeat>();
        msg::set(*message, msg::ReserveSeat::tableId, tableId);
        msg::set(*message, msg::ReserveSeat::seatIdx, seatIdx);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestUnreserve(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestUnreserve", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::UnreserveSeat>();
        msg::set(*message, msg::UnreserveSeat::tableId, tableId);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestTableSitDownBuyInRange(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                    void* requester)
{
    guardRequest("CClientDataModel::requestTableSitDownBuyInRange", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::TableSitDownBuyInRangeRequest>();
        msg::set(*message, msg::TableSitDownBuyInRangeRequest::tableId, tableId);
        msg::set(*message, msg::TableSitDownBuyInRangeRequest::playerEntryIdx, playerEntryIdx);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::int32_t command, void* requester)
{
    requestPlayerGameCommand(tableId, playerEntryIdx, command, {}, requester);
}

void CTablesRequests::requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::int32_t command, const std::vector<std::int32_t>& cardIndexes,
                                               void* requester)
{
    guardRequest("CClientDataModel::requestPlayerGameCommand", {tableId}, [&] {
        sendPlayerCommand(m_channel, tableId, playerEntryIdx, command, cardIndexes, 0, 0, requester);
    });
}

void CTablesRequests::requestTableAutoTopUpEnable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                  std::int64_t amount1, std::int64_t amount2, void* requester)
{
    guardRequest("CClientDataModel::requestTableAutoTopUpEnable", {tableId}, [&] {
        sendPlayerCommand(m_channel, tableId, playerEntryIdx, kAutoTopUpOn, {}, amount1, amount2, requester);
    });
}

void CTablesRequests::requestTableAutoTopUpDisable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                   void* requester)
{
    guardRequest("CClientDataModel::requestTableAutoTopUpDisable", {tableId}, [&] {
        sendPlayerCommand(m_channel, tableId, playerEntryIdx, kAutoTopUpOff, {}, 0, 0, requester);
    });
}

void CTablesRequests::requestStandUpFromTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                              std::uint8_t leaveMethod, void* requester)
{
    guardRequest("CClientDataModel::requestStandUpFromTable", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::LeaveTableWithoutUnsubsribe>();
        msg::set(*message, msg::LeaveTableWithoutUnsubsribe::tableId, tableId);
        msg::set(*message, msg::LeaveTableWithoutUnsubsribe::playerEntryIdx, playerEntryIdx);
        msg::set(*message, msg::LeaveTableWithoutUnsubsribe::tbtLeaveMethod, leaveMethod);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestInsuranceDecision(std::uint32_t tableId, std::uint32_t potIdx,
                                               std::int64_t insuranceAmount, std::int64_t subAmount,
                                               const std::vector<std::uint32_t>& outs, void* requester)
{
    guardRequest("CClientDataModel::requestInsuranceDecision", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::InsuranceDecision>();
        msg::set(*message, msg::InsuranceDecision::tableId, tableId);
        msg::set(*message, msg::InsuranceDecision::potIdx, potIdx);
        msg::set(*message, msg::InsuranceDecision::insuranceAmount, insuranceAmount);
        msg::set(*message, msg::InsuranceDecision::subAmount, subAmount);
        msg::append(*message, msg::InsuranceDecision::outs, outs);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestTableSpectators(std::uint32_t tableId, void* requester)
{
    guardRequest("CClientDataModel::requestTableSpectators", {tableId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetTableSpectators>();
        msg::set(*message, msg::GetTableSpectators::tableId, tableId);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestSticker(std::uint32_t tableId, std::uint32_t playerId, std::uint32_t stickerProductId,
                                     std::int32_t showTimeSeconds, void* requester)
{
    guardRequest("CClientDataModel::requestSticker", {tableId, playerId, stickerProductId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::sticker>();
        msg::set(*message, msg::sticker::tableId, tableId);
        msg::set(*message, msg::sticker::playerId, playerId);
        msg::set(*message, msg::sticker::stickerProductId, stickerProductId);
        msg::set(*message, msg::sticker::showTimeSeconds, showTimeSeconds);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestGetStoredOnTablePlayerCards(std::uint32_t tournamentId, std::uint32_t tableId,
                                                         std::uint32_t playerEntryIdx, void* requester)
{
    guardRequest("CClientDataModel::requestGetStoredOnTablePlayerCards", {tableId, playerEntryIdx}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::GetStoredOnTablePlayerCards>();
        msg::set(*message, msg::GetStoredOnTablePlayerCards::tournamentId, tournamentId);
        msg::set(*message, msg::GetStoredOnTablePlayerCards::tableId, tableId);
        msg::set(*message, msg::GetStoredOnTablePlayerCards::playerEntryIdx, playerEntryIdx);
        m_channel.sendRequest(message, requester);
    });
}

void CTablesRequests::requestActivePlayerCommands(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                  void* requester)
{
    guardRequest("CClientDataModel::requestActivePlayerCommands", {tableId, playerEntryIdx}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ActivePlayerCommandsRequest>();
        msg::set(*message, msg::ActivePlayerCommandsRequest::tableId, tableId);
        msg::set(*message, msg::ActivePlayerCommandsRequest::playerEntryIdx, playerEntryIdx);
        m_channel.sendRequest(message, requester);
    });
}

// No answer is awaited: the message is not registered and no window hears of it.
void CTablesRequests::requestTableMoneyReturn(std::uint32_t playerId, std::uint32_t tableId, std::int64_t amount,
                                              void* /*requester*/)
{
    std::shared_ptr<CMessage> message = msg::create<msg::TableMoneyReturn>();
    msg::set(*message, msg::TableMoneyReturn::tableId, tableId);
    msg::set(*message, msg::TableMoneyReturn::playerId, playerId);
    msg::set(*message, msg::TableMoneyReturn::amount, amount);
    m_channel.lobbyServer()->send(message);
}

} // namespace Vivor::cdm
