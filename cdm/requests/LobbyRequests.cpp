// Requests to the lobby: play now, game replays, the owner's
// table and tournament templates, the confirmation of a lobby text, the
// server's table controls, the end of the application, and the generic
// senders of a message built by the caller.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/requests/RequestLog.h"
#include "config/common/VivorConfiguration.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

template <typename M>
void sendTableControl(CClientDataModel& model, std::uint32_t serverId, std::uint32_t tableId,
                      void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<M>();
    msg::set(*message, M::serverId, serverId);
    msg::set(*message, M::tableId, tableId);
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
    sendRequest(msg::create<msg::AppWillBeClosed>(), requester);
}

void CClientDataModel::requestGameReplay(std::uint32_t gameId, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::GetGameReplay>();
    msg::set(*message, msg::GetGameReplay::gameId, gameId);
    msg::set(*message, msg::GetGameReplay::flags, common::CVivorConfiguration::instance().m_replayRequestFlags);
    sendRequest(message, requester);
}

// The strategy text is the caller's (makePlayNowStrategy or
// makeTemplatePlayNowStrategy); the game, money type and cash fields of
// older protocols stay unset.
void CClientDataModel::requestPlayNow(const CStringUtf8& strategy, bool withSitdown, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::ClientPlayNowRequest>();
    msg::set(*message, msg::ClientPlayNowRequest::strategy, strategy);
    msg::set(*message, msg::ClientPlayNowRequest::withSitdown, withSitdown);
    msg::set(*message, msg::ClientPlayNowRequest::externalParams, CStringUtf8());
    sendRequest(message, requester);
}

void CClientDataModel::requestBreakTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl<msg::BreakTable>(*this, serverId, tableId, requester);
}

void CClientDataModel::requestResumeTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl<msg::ResumeTable>(*this, serverId, tableId, requester);
}

void CClientDataModel::requestStopTable(std::uint32_t serverId, std::uint32_t tableId, void* requester)
{
    sendTableControl<msg::StopTable>(*this, serverId, tableId, requester);
}

void CClientDataModel::requestManualTableTemplatesList(void* requester)
{
    sendRequest(msg::create<msg::GetManualTableTemplatesList>(), requester);
}

void CClientDataModel::requestManualTournamentTemplatesList(void* requester)
{
    sendRequest(msg::create<msg::GetManualTournamentTemplatesList>(), requester);
}

void CClientDataModel::requestConfirmLobbyCustomMessage(std::uint32_t confirmationId, void* requester)
{
    guardRequest("CClientDataModel::requestConfirmLobbyCustomMessage", {confirmationId}, [&] {
        std::shared_ptr<CMessage> message = msg::create<msg::ConfirmLobbyCustomText>();
        msg::set(*message, msg::ConfirmLobbyCustomText::confirmationId, confirmationId);
        sendRequest(message, requester);
    });
}

} // namespace Vivor::cdm
