#pragma once

// What the tournaments store reads of the rest of the model: the logged-in
// player's id from the player store.

#include "cdm/stores/TournamentsStore.h"

namespace Vivor::cdm {

class CMyPlayerStore;

class CModelTournamentsServices : public ITournamentsStoreServices
{
public:
    explicit CModelTournamentsServices(const CMyPlayerStore& player) : m_player(player) {}

    std::uint32_t loggedInPlayerId() const override;

private:
    const CMyPlayerStore& m_player;
};

} // namespace Vivor::cdm
