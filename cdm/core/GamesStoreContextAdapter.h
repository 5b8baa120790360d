#pragma once

// What the games store reads of the model: the notification queue, the
// clocks, the masking of names, one mini configuration option, the
// logged-in player and the tables and tournaments stores.

#include "cdm/games/GamesStoreContext.h"

namespace Vivor::cdm {

class CModelStores;
class INotificationPoster;

class CModelGamesContext : public IGamesStoreContext
{
public:
    CModelGamesContext(const CModelStores& stores, INotificationPoster& poster, IModelClock& clock)
        : m_stores(stores), m_poster(poster), m_clock(clock)
    {
    }

    void postNotification(std::unique_ptr<CNotification> notification) override;
    IModelClock& clock() const override;
    qal::base::CStringUtf8 maskedPlayerName(std::uint32_t playerId,
                                            const qal::base::CStringUtf8& text) const override;
    bool useDisplayNameInsteadOfNick() const override;
    std::uint32_t myPlayerId() const override;
    CTableInfoPermanent getTableInfoPermanent(std::uint32_t tableId) const override;
    std::uint32_t getActiveTableGameId(std::uint32_t tableId, std::uint64_t playerEntryIdx, std::uint32_t gameId,
                                       bool liveOnly) const override;
    CTournamentLevelState getTournamentLevelState(std::uint32_t tournamentId) const override;

private:
    const CModelStores& m_stores;
    INotificationPoster& m_poster;
    IModelClock& m_clock;
};

} // namespace Vivor::cdm
