#include "cdm/core/ClubsStoreServicesAdapter.h"

#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

std::uint32_t CModelClubsServices::loggedInPlayerId() const
{
    return m_player.getPlayerId();
}

} // namespace Vivor::cdm
