#include "cdm/core/TournamentsStoreServicesAdapter.h"

#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

std::uint32_t CModelTournamentsServices::loggedInPlayerId() const
{
    return m_player.getPlayerId();
}

} // namespace Vivor::cdm
