// Requests to the lobby: play now, exchange rates, game replays, the owner's
// table and tournament templates, the confirmation of a lobby text, the
// server's table controls, the end of the application, and the generic
// senders of a message built by the caller.

#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

constexpr int kStopTableType = 90;
constexpr int kBreakTableType = 105;
constexpr int kResumeTableType = 106;
constexpr int kClientPlayNowRequestType = 267;
constexpr int kAppWillBeClosedType = 369;
constexpr int kGetCurrencyExchangeRateListType = 446;
constexpr int kGetGameReplayType = 457;
constexpr int kGetManualTableTemplatesListType = 661;
constexpr int kConfirmLobbyCustomTextType = 781;
constexpr int kGetManualTournamentTemplatesListType = 802;

void sendTableControl(CClientDataModel& model, int type, std::uint32_t serverId, std::uint32_t tableId,
                      void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(type);
    writeU32(*message, "serverId", serverId);
    writeU32(*message, "tableId", tableId);
    model.sendRequest(message, requester);
}

} // namespace

void CClientDataModel::sendRequest(const std::shared_ptr<CMessage>& request, std::uint32_t /*unused*/,
                                   void* requester)
{
    sendRequest(request, requester);
}

void CClientDataModel::sendRawGameMessage(const std::shared_ptr<CMessage>& request, std::uint32_t /*unused*/,
                                          void* requester)
{
    guardRequest("CClientDataModel::sendRawGameMessage()", [&] { sendRequest(request, requester); });
}

void CClientDataModel::requestAppWillBeClosed(void* requester)
{
    sendRequest(createRequestMessage(kAppWillBeClosedType), requester);
}

void CClientDataModel::requestCurrencyExchangeRates(void* requester)
{
    sendRequest(createRequestMessage(kGetCurrencyExchangeRateListType), requester);
}

void CClientDataModel::requestGameReplay(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kGetGameReplayType);
    writeU32(*message, "gameId", gameId);
    writeU32(*message, "flags", common::CVivorConfiguration::instance().m_replayRequestFlags);
    sendRequest(message, requester);
}

// The strategy text is the caller's (makePlayNowStrategy or
// makeTemplatePlayNowStrategy); the game, money type and cash fields of
// older protocols stay unset.
void CClientDataModel::requestPlayNow(const CStringUtf8& strategy, bool withSitdown, void* requester)
{
    std::shared_ptr<CMessage> message = createRequestMessage(kClientPlayNowRequestType);
    writeText(*message, "strategy", strategy);
    writeBool(*message, "withSitdown", withSitdown);
    writeText(*message, "externalParams", CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestBreakTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl(*this, kBreakTableType, serverId, tableId, requester);
}

void CClientDataModel::requestResumeTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl(*this, kResumeTableType, serverId, tableId, requester);
}

void CClientDataModel::requestStopTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl(*this, kStopTableType, serverId, tableId, requester);
}

void CClientDataModel::requestManualTableTemplatesList(void* requester)
{
    sendRequest(createRequestMessage(kGetManualTableTemplatesListType), requester);
}

void CClientDataModel::requestManualTournamentTemplatesList(void* requester)
{
    sendRequest(createRequestMessage(kGetManualTournamentTemplatesListType), requester);
}

void CClientDataModel::requestConfirmLobbyCustomMessage(std::uint32_t confirmationId, void* requester)
{
    guardRequest("CClientDataModel::requestConfirmLobbyCustomMessage", {confirmationId}, [&] {
        std::shared_ptr<CMessage> message = createRequestMessage(kConfirmLobbyCustomTextType);
        writeU32(*message, "confirmationId", confirmationId);
        sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
