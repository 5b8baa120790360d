#include "cdm/core/ChatAccountAdapter.h"

#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

std::uint32_t CModelChatAccount::loggedInPlayerId() const
{
    return m_player.getPlayerId();
}

bool CModelChatAccount::hasAccountPermission(int permissionId) const
{
    return permissionId >= 0 && m_player.hasAccountPermission(static_cast<std::uint32_t>(permissionId));
}

} // namespace Vivor::cdm
