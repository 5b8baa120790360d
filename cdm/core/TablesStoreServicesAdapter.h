#pragma once

// What the tables store reads of the rest of the model: the logged-in player
// from the player store and the games store's marks of a game.

#include "cdm/stores/TablesStore.h"

namespace Vivor::cdm {

class CClientDataModel;

class CModelTablesServices : public ITablesStoreServices
{
public:
    explicit CModelTablesServices(CClientDataModel& model) : m_model(model) {}

    std::uint32_t loggedInPlayerId() const override;
    CMyWaitListPlayer myWaitListPlayer() const override;
    CTableGameMarks gameMarks(std::uint32_t gameId) const override;

private:
    CClientDataModel& m_model;
};

} // namespace Vivor::cdm
