// Lobby messages addressed to the player: the operator's announcements
// (custom text messages with links), the player's security permissions, and
// the stored password after the server accepted a password change.

#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/handlers/LobbyCustomText.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/messages/Message.h"

#include <vector>

namespace Vivor::cdm {

namespace {

qal::base::logging::CLogger s_logger("CDM.Handlers");

} // namespace

void CClientDataModel::onChangePassword(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                        const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    // The asking form hears the outcome through ntResponse; here only the
    // password kept for logging in again follows an accepted change.
    if (reply->typeId() != msg::Result::kType || msg::get(*reply, msg::Result::resultCode) != 0)
        return;
    stores().lobby().setPassword(msg::get(*request, msg::ChangePassword::newPassword));
}

void CClientDataModel::onLobbyCustomTextMessage(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    processLobbyCustomTextMessage(
        msg::get(*message, msg::LobbyCustomTextMessage::type), msg::get(*message, msg::LobbyCustomTextMessage::message),
        msg::get(*message, msg::LobbyCustomTextMessage::confirmationId), s_logger,
        [this](std::unique_ptr<CNotification> notification) { postNotification(std::move(notification)); });
}

void CClientDataModel::onPlayerSecurityPermissions(const CServerRef& /*server*/,
                                                   const std::shared_ptr<CMessage>& message)
{
    const std::vector<unsigned int>& received = msg::get(*message, msg::PlayerSecurityPermissions::permissions);
    stores().myPlayer().setPermissions(std::vector<std::uint32_t>(received.begin(), received.end()));
    postNotification(std::make_unique<CNotification>(ntPermissionsUpdated));
}

} // namespace Vivor::cdm
