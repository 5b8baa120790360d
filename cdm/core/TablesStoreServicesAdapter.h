#pragma once

// What the tables store reads of the rest of the model: the logged-in player
// from the player store and the games store's marks of a game.

#include "cdm/stores/TablesStore.h"

namespace Vivor::cdm {

class CModelStores;

class CModelTablesServices : public ITablesStoreServices
{
public:
    explicit CModelTablesServices(const CModelStores& stores) : m_stores(stores) {}

    std::uint32_t loggedInPlayerId() const override;
    CMyWaitListPlayer myWaitListPlayer() const override;
    CTableGameMarks gameMarks(std::uint32_t gameId) const override;

private:
    const CModelStores& m_stores;
};

} // namespace Vivor::cdm
