#pragma once

// What the clubs store reads of the rest of the model: the logged-in
// player's id from the player store.

#include "cdm/stores/ClubsStore.h"

namespace Vivor::cdm {

class CMyPlayerStore;

class CModelClubsServices : public IClubsStoreServices
{
public:
    explicit CModelClubsServices(const CMyPlayerStore& player) : m_player(player) {}

    std::uint32_t loggedInPlayerId() const override;

private:
    const CMyPlayerStore& m_player;
};

} // namespace Vivor::cdm
