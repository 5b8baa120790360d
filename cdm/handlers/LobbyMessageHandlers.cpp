// Lobby messages addressed to the player: the player's security permissions,
// and the stored password after the server accepted a password change.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "protocol/messages/Message.h"

#include <vector>

namespace Vivor::cdm {

void CClientDataModel::onChangePassword(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                        const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    // The asking form hears the outcome through ntResponse; here only the
    // password kept for logging in again follows an accepted change.
    if (reply->typeId() != msg::Result::kType || msg::get(*reply, msg::Result::resultCode) != 0)
        return;
    stores().lobby().setPassword(msg::get(*request, msg::ChangePassword::newPassword));
}

void CClientDataModel::onPlayerSecurityPermissions(const CServerRef& /*server*/,
                                                   const std::shared_ptr<CMessage>& message)
{
    const std::vector<unsigned int>& received = msg::get(*message, msg::PlayerSecurityPermissions::permissions);
    stores().myPlayer().setPermissions(std::vector<std::uint32_t>(received.begin(), received.end()));
    postNotification(std::make_unique<CNotification>(ntPermissionsUpdated));
}

} // namespace Vivor::cdm
