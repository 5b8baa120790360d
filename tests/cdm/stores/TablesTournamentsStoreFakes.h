#pragma once

// Stand-ins for the rest of the data model that the tournaments and tables
// stores ask: the logged-in player, the games store's marks of a game. Each
// answer is set by the test.

#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"

#include <map>
#include <mutex>

namespace storestest {

class CFakeTournamentsServices : public Vivor::cdm::ITournamentsStoreServices
{
public:
    std::uint32_t loggedInPlayerId() const override { return myPlayerId; }

    std::uint32_t myPlayerId = 0;
};

class CFakeTablesServices : public Vivor::cdm::ITablesStoreServices
{
public:
    std::uint32_t loggedInPlayerId() const override { return me.playerId; }
    Vivor::cdm::CMyWaitListPlayer myWaitListPlayer() const override { return me; }
    Vivor::cdm::CTableGameMarks gameMarks(std::uint32_t gameId) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++gameMarksCalls;
        const auto found = marks.find(gameId);
        return found == marks.end() ? Vivor::cdm::CTableGameMarks() : found->second;
    }

    Vivor::cdm::CMyWaitListPlayer me;
    std::map<std::uint32_t, Vivor::cdm::CTableGameMarks> marks;
    mutable int gameMarksCalls = 0;

private:
    mutable std::mutex m_mutex;
};

} // namespace storestest
