#pragma once

// A stand-in for the data model around a games store: a fake clock, the
// notifications the store queued, scripted answers of the tables and
// tournaments stores, the logged-in player's id and the data model's masking
// of other players' names. Also a guard that sets the build configuration's
// animation and masking switches for one test and puts them back afterwards,
// and builders of poker states.

#include "cdm/core/Notification.h"
#include "cdm/games/Games.h"
#include "cdm/games/GamesStoreContext.h"
#include "cdm/search/MaskedPlayerName.h"
#include "config/common/VivorConfiguration.h"
#include "game/state/ClientGameState.h"
#include "protocol/records/TableInfoPermanent.h"
#include "tests/support/GameStateBuilders.h"
#include "tests/support/ModelTestRuntime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Vivor::cdm {

// Reads a store's entries for the tests (a friend of CGames).
class CGamesTestAccess
{
public:
    static const CGameEntry* entry(const CGames& games, std::uint32_t gameId)
    {
        qal::base::CMutexLock lock(games.m_mutex.native());
        return games.findEntry(gameId);
    }
    static std::size_t entryCount(const CGames& games)
    {
        qal::base::CMutexLock lock(games.m_mutex.native());
        return games.m_entries.size();
    }
};

} // namespace Vivor::cdm

namespace gamestest {

class CFakeGamesContext : public Vivor::cdm::IGamesStoreContext
{
public:
    void postNotification(std::unique_ptr<Vivor::cdm::CNotification> notification) override
    {
        m_notifications.push_back(std::move(notification));
    }
    Vivor::cdm::IModelClock& clock() const override { return m_clock; }

    qal::base::CStringUtf8 maskedPlayerName(std::uint32_t playerId, const qal::base::CStringUtf8& text) const override
    {
        ++m_maskCalls;
        return Vivor::cdm::maskedPlayerName(
            playerId, text, m_myPlayerId,
            Vivor::common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars);
    }
    bool useDisplayNameInsteadOfNick() const override { return m_useDisplayName; }
    std::uint32_t myPlayerId() const override { return m_myPlayerId; }

    Vivor::CTableInfoPermanent getTableInfoPermanent(std::uint32_t tableId) const override
    {
        auto found = m_tables.find(tableId);
        if (found != m_tables.end())
            return found->second;
        Vivor::CTableInfoPermanent empty;
        empty.tableId = 0;
        return empty;
    }
    std::uint32_t getActiveTableGameId(std::uint32_t tableId, std::uint64_t playerEntryIdx, std::uint32_t gameId,
                                       bool liveOnly) const override
    {
        m_activeGameQueries.emplace_back(tableId, playerEntryIdx, gameId, liveOnly);
        auto found = m_previousGames.find(gameId);
        return found == m_previousGames.end() ? 0 : found->second;
    }
    Vivor::cdm::CTournamentLevelState getTournamentLevelState(std::uint32_t tournamentId) const override
    {
        ++m_levelQueries;
        auto found = m_levels.find(tournamentId);
        return found == m_levels.end() ? Vivor::cdm::CTournamentLevelState() : found->second;
    }

    // Everything queued so far, oldest first; the list is emptied.
    std::vector<std::unique_ptr<Vivor::cdm::CNotification>> takeNotifications()
    {
        return std::move(m_notifications);
    }

    mutable testsupport::CFakeModelClock m_clock;
    std::vector<std::unique_ptr<Vivor::cdm::CNotification>> m_notifications;
    bool m_useDisplayName = false;
    std::uint32_t m_myPlayerId = 0;
    std::map<std::uint32_t, Vivor::CTableInfoPermanent> m_tables;
    // The answer of getActiveTableGameId by the game asked about.
    std::map<std::uint32_t, std::uint32_t> m_previousGames;
    std::map<std::uint32_t, Vivor::cdm::CTournamentLevelState> m_levels;
    mutable std::vector<std::tuple<std::uint32_t, std::uint64_t, std::uint32_t, bool>> m_activeGameQueries;
    mutable int m_levelQueries = 0;
    mutable int m_maskCalls = 0;
};

// Sets the switches the games store reads from the build configuration for
// the life of the guard.
class CScopedGamesConfiguration
{
public:
    CScopedGamesConfiguration() : m_saved(config()) {}
    ~CScopedGamesConfiguration()
    {
        config().m_useParallelAnimations = m_saved.m_useParallelAnimations;
        config().m_useParallelAnimationsCardToPlayer = m_saved.m_useParallelAnimationsCardToPlayer;
        config().m_useParallelAnimationsCardToWidow = m_saved.m_useParallelAnimationsCardToWidow;
        config().m_useSequentialAnimationsPotToPlayer = m_saved.m_useSequentialAnimationsPotToPlayer;
        config().m_anonymizePlayerNameWithNumOfStartingChars = m_saved.m_anonymizePlayerNameWithNumOfStartingChars;
    }
    CScopedGamesConfiguration(const CScopedGamesConfiguration&) = delete;
    CScopedGamesConfiguration& operator=(const CScopedGamesConfiguration&) = delete;

    static Vivor::common::CVivorConfiguration& config() { return Vivor::common::CVivorConfiguration::instance(); }

private:
    struct SSaved
    {
        explicit SSaved(const Vivor::common::CVivorConfiguration& c)
            : m_useParallelAnimations(c.m_useParallelAnimations),
              m_useParallelAnimationsCardToPlayer(c.m_useParallelAnimationsCardToPlayer),
              m_useParallelAnimationsCardToWidow(c.m_useParallelAnimationsCardToWidow),
              m_useSequentialAnimationsPotToPlayer(c.m_useSequentialAnimationsPotToPlayer),
              m_anonymizePlayerNameWithNumOfStartingChars(c.m_anonymizePlayerNameWithNumOfStartingChars)
        {
        }
        bool m_useParallelAnimations;
        bool m_useParallelAnimationsCardToPlayer;
        bool m_useParallelAnimationsCardToWidow;
        bool m_useSequentialAnimationsPotToPlayer;
        unsigned m_anonymizePlayerNameWithNumOfStartingChars;
    } m_saved;
};

// A hold'em state of a table with seats for the players (0 an empty seat).
inline Vivor::CClientGameState pokerState(std::uint32_t gameId, std::uint32_t tableId, std::int32_t tableState,
                                          const std::vector<std::uint32_t>& players, long long stack = 1000)
{
    Vivor::CClientGameState state(players.size());
    state.gameType = 'H';
    state.gameId = gameId;
    state.tableId = tableId;
    state.tableState = tableState;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i] != 0)
            state.seats[i] = testsupport::takenSeat(players[i], stack);
    }
    return state;
}

// "type seat action funds [values]" per event, so a failing comparison shows the whole list.
inline std::vector<std::string> describe(const std::vector<Vivor::CAnimationEvent>& events)
{
    std::vector<std::string> lines;
    for (const Vivor::CAnimationEvent& event : events) {
        std::string line = std::to_string(event.type) + " s" + std::to_string(event.seatIdx) + " a" +
                           std::to_string(event.action) + " f" + std::to_string(event.funds) + " [";
        for (std::size_t i = 0; i < event.seatList.size(); ++i)
            line += (i ? "," : "") + std::to_string(static_cast<long long>(event.seatList[i]));
        lines.push_back(line + "]");
    }
    return lines;
}

} // namespace gamestest
