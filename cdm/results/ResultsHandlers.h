#pragma once

// The worker side of the look-ups: a player search's "PlayerTables" answer
// fills its player-tables lookup, and the tables it names go into the tables
// store.

#include "cdm/connection/ServerRef.h"

#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CPlayerTablesLookups;
class CTablesStore;
class INotificationPoster;

class CResultsHandlers
{
public:
    CResultsHandlers(INotificationPoster& poster, CTablesStore& tables, CPlayerTablesLookups& playerTables)
        : m_poster(poster), m_tables(tables), m_playerTables(playerTables)
    {
    }

    CResultsHandlers(const CResultsHandlers&) = delete;
    CResultsHandlers& operator=(const CResultsHandlers&) = delete;

    void onPlayerTables(const CServerRef& server, const std::shared_ptr<CMessage>& message);

private:
    INotificationPoster& m_poster;
    CTablesStore& m_tables;
    CPlayerTablesLookups& m_playerTables;
};

} // namespace Vivor::cdm
