#pragma once

// The data model's cache of what the lobby server tells about tournaments:
// the tournament records, their level state, tables, related tournaments,
// prize tables and shootout rounds, the players of each tournament, the
// tournaments each player is registered in, the logged-in player's own entries
// and the tables awaiting a rebuy decision. Message handlers write it on the
// worker thread; any thread reads it. Every operation holds the store's one
// recursive mutex for its whole duration and hands out copies.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/TournamentRecords.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "protocol/records/TournamentFuturePrizeDistribution.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/records/TournamentPrizeDistribution.h"
#include "protocol/records/TournamentShootoutRoundInfo.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Vivor::common {
class CVivorConfiguration;
}

namespace Vivor::cdm {

class CNotificationQueue;
class IModelClock;

// What the tournaments store needs from the rest of the data model.
class ITournamentsStoreServices
{
public:
    virtual ~ITournamentsStoreServices() = default;

    // The logged-in player's id from the player store (0 when nobody is logged
    // in). Called while the tournaments store's mutex is held.
    virtual std::uint32_t loggedInPlayerId() const = 0;
};

// The places (0 is the winner) that the paying rows of a prize table pay.
std::set<std::uint32_t> getPrizePlaces(const std::vector<CTournamentPrizeDistribution>& rows);

class CTournamentsStore
{
public:
    CTournamentsStore(ITournamentsStoreServices& services, CNotificationQueue& notifications,
                      const IModelClock& clock, const common::CVivorConfiguration& configuration);
    ~CTournamentsStore();
    CTournamentsStore(const CTournamentsStore&) = delete;
    CTournamentsStore& operator=(const CTournamentsStore&) = delete;

    // Records and lists of tournaments.

    // The stored record, also when removed from the lists; a default record
    // (id 0) when absent.
    CTournamentInfoEx getTournamentInfoEx(std::uint32_t tournamentId) const;
    // Stored, listed and known from a full record.
    bool hasTournamentInfoEx(std::uint32_t tournamentId) const;
    std::vector<CTournamentInfo> getTournamentsList() const;
    std::vector<std::uint32_t> getTournamentIds() const;
    // Listed tournaments; unless includeAll, only those known from a full record.
    std::vector<CTournamentInfoEx> getTournamentsInfoEx(bool includeAll) const;
    // Listed spin-and-go tournaments of the money type ('_': every money type).
    std::vector<CTournamentInfo> getSpinAndGoTournaments(std::int32_t moneyType) const;
    // The listed tournaments that grant tickets to this one, in received order.
    std::vector<CTournamentInfo> getRelatedTournaments(std::uint32_t tournamentId) const;
    std::vector<CTournamentInfoEx> getRelatedTournamentsEx(std::uint32_t tournamentId) const;
    // The listed phase tournaments of a multi-phase final.
    std::vector<CTournamentInfo> getPhaseTournaments(std::uint32_t finalTournamentId) const;
    std::vector<CTournamentInfoEx> getPhaseTournamentsEx(std::uint32_t finalTournamentId) const;

    // Applies one row of a tournaments list (an unchanged row is ignored).
    void updateTournament(const CTournamentInfo& row);
    // Applies a full record (an unchanged record is ignored).
    void updateTournamentEx(const CTournamentInfoEx& record);
    void setTournamentState(std::uint32_t tournamentId, std::int32_t state);
    void setRebuyAddonReentryCounters(std::uint32_t tournamentId, std::uint32_t rebuysMade,
                                      std::uint32_t addonsMade, std::uint32_t reEntries);
    // Hides a tournament known from a full record; erases one known only from
    // list rows.
    void removeTournament(std::uint32_t tournamentId);
    // Lists a removed tournament again; false when absent.
    bool restoreTournament(std::uint32_t tournamentId);

    // Lists attached to a tournament.

    CTournamentLevelState getTournamentLevelState(std::uint32_t tournamentId) const;
    void setTournamentLevelState(std::uint32_t tournamentId, const CTournamentLevelState& state);
    std::vector<std::uint32_t> getTournamentTables(std::uint32_t tournamentId) const;
    void setTournamentTables(std::uint32_t tournamentId, const std::vector<std::uint32_t>& tableIds);
    void addTournamentTable(std::uint32_t tournamentId, std::uint32_t tableId);
    // Removes the table from the first tournament found holding it and
    // returns that tournament's id; 0 when none holds it.
    std::uint32_t removeTableFromTournaments(std::uint32_t tableId);
    void setRelatedTournaments(std::uint32_t tournamentId, const std::vector<std::uint32_t>& tournamentIds);
    std::vector<CTournamentPrizeDistribution> getPrizeDistribution(std::uint32_t tournamentId) const;
    std::vector<CTournamentFuturePrizeDistribution> getFuturePrizeDistribution(std::uint32_t tournamentId) const;
    void setPrizeDistribution(std::uint32_t tournamentId, const std::vector<CTournamentPrizeDistribution>& rows,
                              const std::vector<CTournamentFuturePrizeDistribution>& futureRows);
    std::vector<CTournamentShootoutRoundInfo> getShootoutRounds(std::uint32_t tournamentId) const;
    void mergeShootoutRounds(std::uint32_t tournamentId, const std::vector<CTournamentShootoutRoundInfo>& rounds);
    // Forgets the level state, tables, players, entries and awaiting-rebuy
    // tables of every tournament (the connection closed).
    void clearTournamentDetails();

    // Players, registrations and the logged-in player's entries.

    std::vector<CPlayerInTournamentInfo> getTournamentPlayersList(std::uint32_t tournamentId) const;
    void mergeTournamentPlayers(std::uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& rows,
                                bool appendOnly);
    // Replaces the out list with the player's rows; leaves it untouched when
    // the tournament or the player is not there.
    void getPlayerEntries(std::uint32_t tournamentId, std::uint32_t playerId,
                          std::vector<CPlayerInTournamentInfo>& entries) const;
    CPlayerInTournamentInfo findTournamentPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                                                 std::uint64_t entryIndex) const;
    void updateTournamentPlayer(std::uint32_t tournamentId, const CPlayerInTournamentInfo& row);
    std::uint32_t getEntriesCount(std::uint32_t tournamentId, std::uint32_t playerId) const;
    bool isPlayerRegistered(std::uint32_t tournamentId, std::uint32_t playerId) const;
    std::vector<std::uint32_t> getPlayerTournamentIds(std::uint32_t playerId) const;
    std::vector<CTournamentInfo> getPlayerTournaments(std::uint32_t playerId) const;
    qal::base::CStringUtf8 getRegisteredStamp(std::uint32_t tournamentId, std::uint32_t playerId) const;
    void setPlayerTournaments(std::uint32_t playerId, const std::vector<std::uint32_t>& tournamentIds,
                              const std::vector<qal::base::CStringUtf8>& stamps);
    void addPlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId, const qal::base::CStringUtf8& stamp);
    void removePlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId);
    void setMyTournamentEntry(std::uint32_t tournamentId, std::uint32_t entryIndex, const CPlayerEntryStatus& status);
    CPlayerEntryStatus getMyTournamentEntry(std::uint32_t tournamentId, std::uint32_t entryIndex) const;
    void setEntrySeated(std::uint32_t tournamentId, std::uint32_t entryIndex, bool seated);
    // The pause type 'A' stops the rebuy, add-on and re-entry countdowns of
    // every entry; any other letter lets them run.
    void setEntryCountdownsRunning(std::uint32_t tournamentId, std::int32_t pauseType);
    bool isEntryPlaying(std::uint32_t tournamentId, std::uint32_t entryIndex) const;
    bool isPlayingTournament(std::uint32_t tournamentId) const;
    CAwaitingRebuyTable getAwaitingRebuyTable(std::uint32_t tournamentId, std::uint32_t tableId) const;
    void setAwaitingRebuyTable(std::uint32_t tournamentId, const CAwaitingRebuyTable& table);

private:
    struct CMyEntry
    {
        bool seated = false;
        CPlayerEntryStatus status;
    };

    struct CTournamentEntry
    {
        CTournamentInfoEx record;
        // A full record has been stored; list rows alone never set it.
        bool hasInfoEx = false;
        // Dropped from a list but kept for its full record; lists skip it.
        bool removed = false;
        CTournamentLevelState levelState;
        std::vector<std::uint32_t> tableIds;
        std::map<std::uint32_t, CMyEntry> myEntries;
        std::vector<CPlayerInTournamentInfo> players;
        std::unordered_map<std::uint32_t, std::vector<CPlayerInTournamentInfo>> playersById;
        std::vector<CAwaitingRebuyTable> awaitingRebuyTables;
        std::vector<std::uint32_t> relatedTournamentIds;
        std::vector<CTournamentPrizeDistribution> prizeRows;
        std::vector<CTournamentFuturePrizeDistribution> futurePrizeRows;
        std::vector<CTournamentShootoutRoundInfo> shootoutRounds;
    };

    // Both take the mutex held by the caller.
    CTournamentEntry& getOrCreateEntry(std::uint32_t tournamentId);
    CTournamentEntry* findEntry(std::uint32_t tournamentId);
    const CTournamentEntry* findEntry(std::uint32_t tournamentId) const;

    // The name rule applied to every stored record.
    void applyNameRule(CTournamentInfoEx& record) const;
    bool isPlayingEntry(const CTournamentEntry& entry, const std::uint64_t* entryIndex) const;
    template <typename TRecord>
    std::vector<TRecord> relatedTournaments(std::uint32_t tournamentId) const;
    template <typename TRecord>
    std::vector<TRecord> phaseTournaments(std::uint32_t finalTournamentId) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    ITournamentsStoreServices& m_services;
    CNotificationQueue& m_notifications;
    const IModelClock& m_clock;
    const common::CVivorConfiguration& m_configuration;
    // Ordered by id, so walks over the tournaments are repeatable.
    std::map<std::uint32_t, CTournamentEntry> m_entries;
    std::unordered_map<std::uint32_t, CPlayerTournaments> m_playerTournaments;
};

} // namespace Vivor::cdm
