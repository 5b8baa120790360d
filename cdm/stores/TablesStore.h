#pragma once

// The data model's cache of tables: each table's lobby record (fixed part,
// state, group activity, attributes), its seated players and wait list, the
// games the logged-in player's entries played at it, the password that opened
// it, its buy-in limits, table records waiting for a tournament seat, and the
// currency-conversion choice of the last sit-down at it. Handlers write it on
// the worker thread; forms read it from the GUI thread, always by copy. A
// table that leaves a lobby list is not erased but hidden by a removed mark:
// still readable by id, and shown again by its next update.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/core/NotificationTypes.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TableInfoGroupActivity.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TableInfoState.h"
#include "protocol/records/TablePlayerInfo.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vivor::common {
class CVivorConfiguration;
}

namespace Vivor::cdm {

class CNotificationQueue;

// The logged-in player as the wait list shows them, taken from the player store.
struct CMyWaitListPlayer
{
    std::uint32_t playerId = 0;
    qal::base::CStringUtf8 nickName;
    // The level number the lobby shows (the player store's player rate).
    std::int32_t levelNumber = 0;
    std::int32_t avatar = 0;
    std::int32_t playerLevel = 0;
    bool pro = false;
    std::int32_t proColor = 0;
    qal::base::CStringUtf8 displayName;
    std::int32_t countryId = 0;
    qal::base::CStringUtf8 firstName;
    qal::base::CStringUtf8 familyName;
};

// What the games store knows of a game that the table's game lookups need.
struct CTableGameMarks
{
    // A hand-history record of the game has been stored.
    bool historyStored = false;
    // That record's replayReady.
    bool replayReady = false;
    // The real table of a fast-fold game.
    std::uint32_t fastFoldRealTableId = 0;
};

// What the tables store needs from the rest of the data model. None of these
// is called while the tables store's mutex is held.
class ITablesStoreServices
{
public:
    virtual ~ITablesStoreServices() = default;

    // The logged-in player's id (0 when nobody is logged in).
    virtual std::uint32_t loggedInPlayerId() const = 0;
    // The logged-in player's id and details from the player store.
    virtual CMyWaitListPlayer myWaitListPlayer() const = 0;
    // The games store's marks of a game; all clear when the game is not stored.
    virtual CTableGameMarks gameMarks(std::uint32_t gameId) const = 0;
};

// The currency-conversion choice of a sit-down, sent again when the seat reconnects.
struct CSitDownConversion
{
    bool useCurrencyConversion = false;
    std::uint32_t srcCurrencyId = 0;
    std::uint64_t acceptedExchangeRate = 0;
    std::uint32_t acceptedPrecision = 0;
};

class CTablesStore
{
public:
    // A game played at a table: game id and player entry index.
    using TTableGame = std::pair<std::uint32_t, std::uint32_t>;

    CTablesStore(ITablesStoreServices& services, CNotificationQueue& notifications,
                 const common::CVivorConfiguration& configuration);
    ~CTablesStore();
    CTablesStore(const CTablesStore&) = delete;
    CTablesStore& operator=(const CTablesStore&) = delete;

    // Reads; an unknown table gives a default record, an empty list, 0 or false.

    // Fixed part, state and group activity (no attributes).
    CTableInfo getTableInfo(std::uint32_t tableId) const;
    CTableInfoPermanent getTableInfoPermanent(std::uint32_t tableId) const;
    CTableInfoState getTableInfoState(std::uint32_t tableId) const;
    CAttributesMixin getTableAttributes(std::uint32_t tableId) const;
    // Listed cash tables (with attributes) of the game type (0: any).
    std::vector<CTableInfo> getTablesList(std::int32_t gameType) const;
    // Listed tables of the club and game type (0: any).
    std::vector<CTableInfo> getClubTablesList(std::uint32_t clubId, std::int32_t gameType) const;
    std::vector<CTablePlayerInfo> getTablePlayers(std::uint32_t tableId) const;
    std::vector<CTablePlayerInfo> getTableWaitList(std::uint32_t tableId) const;
    std::vector<TTableGame> getTableGames(std::uint32_t tableId) const;
    std::vector<std::uint32_t> getTableGameIds(std::uint32_t tableId, std::uint32_t entryIndex) const;
    // A table made from a template shares the template's password.
    qal::base::CStringUtf8 getTablePassword(std::uint32_t tableId) const;
    // (low, high): a club table's buy-in range, else the stored limits.
    std::pair<long long, long long> getTableLimits(std::uint32_t tableId) const;
    // The last, first, next and previous game of an entry at the table; with
    // the history flag only games whose hand history is stored and replay-ready.
    std::uint32_t getLastTableGameId(std::uint32_t tableId, std::uint32_t entryIndex, bool withHistory) const;
    std::uint32_t getFirstTableGameId(std::uint32_t tableId, std::uint32_t entryIndex, bool withHistory) const;
    std::uint32_t getNextTableGameId(std::uint32_t tableId, std::uint32_t entryIndex, std::uint32_t gameId,
                                     bool withHistory) const;
    std::uint32_t getPreviousTableGameId(std::uint32_t tableId, std::uint32_t entryIndex, std::uint32_t gameId,
                                         bool withHistory) const;
    bool isPlayerSeated(std::uint32_t tableId, std::uint32_t playerId) const;
    bool isPlayerAtTable(std::uint32_t tableId, std::uint32_t playerId) const;
    // As isPlayerAtTable; position: index of the match, else the number of
    // seats entries (0 for an unknown table).
    bool findSeatedPlayer(std::uint32_t tableId, std::uint32_t playerId, std::size_t& position) const;
    // Every stored table, removed ones included.
    std::vector<std::uint32_t> getTableIds() const;
    // Leaves the out values untouched when no choice is stored.
    void getSitDownConversion(std::uint32_t tableId, bool& useCurrencyConversion, std::uint32_t& srcCurrencyId,
                              std::uint64_t& acceptedExchangeRate, std::uint32_t& acceptedPrecision) const;

    // Writes; "creates" means a missing table gets an entry.

    // Creates; lists the table again.
    void setTablePermanent(const CTableInfoPermanent& permanent);
    // Creates; keeps the three cash amounts the client computed; lists the table again.
    void setTableState(const CTableInfoState& state);
    void setTableAttributes(const CTableInfo& info);
    void setTableGroupActivity(const CTableInfoGroupActivity& groupActivity, std::uint32_t tableId);
    // Lowest, highest and average stack; a stored table only.
    void setTableCash(std::uint32_t tableId, long long lowest, long long highest, long long average);
    void setTableLimits(std::uint32_t tableId, long long low, long long high);
    // Blinds and bet threshold of a stored table.
    void setTableStakes(std::uint32_t tableId, long long smallBlind, long long bigBlind, long long maxBetThreshold);
    void setTablePlayers(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& players);
    // Fast-fold tables accumulate their seats: known entries take the new
    // display data, new ones are appended.
    void mergeTablePlayers(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& players);
    void setTableWaitList(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& players);
    void setTablePassword(std::uint32_t tableId, const qal::base::CStringUtf8& password);
    void addMyPlayerToWaitList(std::uint32_t tableId);
    void removeMyPlayerFromWaitList(std::uint32_t tableId);
    void addTableGame(std::uint32_t tableId, std::uint32_t entryIndex, std::uint32_t gameId);
    // One lobby record (an unchanged record is ignored).
    void applyTableInfo(const CTableInfo& info);
    // A lobby list; a cash list hides the stored cash tables it no longer holds.
    void applyTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType, bool isTournament);
    // A club's list; unless partial, erases the club's tables it no longer holds.
    void applyClubTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType, std::uint32_t clubId,
                             bool partial);
    void applyPlayNowTable(const CTableInfo& info, bool removed);
    // The table of a replayed game, kept out of the lobby lists.
    void storeReplayTable(std::uint32_t gameId, const CTableInfo& info);
    void markTableRemoved(std::uint32_t tableId);
    void eraseTable(std::uint32_t tableId);
    void putPendingTableInfo(const CTableInfo& info);
    // The pending record, once; a default record when there is none.
    CTableInfo takePendingTableInfo(std::uint32_t tableId);
    void setSitDownConversion(std::uint32_t tableId, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                              std::uint64_t acceptedExchangeRate, std::uint32_t acceptedPrecision);
    // After a lost connection: every table loses its seats, wait list and state.
    void resetTablesDynamicState();
    // After a sign-out: every table goes (pending records and sit-down choices stay).
    void clearTables();

private:
    struct CTableEntry
    {
        std::uint32_t tableId = 0;
        // Hidden from the lists, readable otherwise.
        bool removed = false;
        CTableInfoPermanent permanent;
        CTableInfoState state;
        CTableInfoGroupActivity groupActivity;
        CAttributesMixin attributes;
        std::vector<CTablePlayerInfo> seats;
        std::vector<CTablePlayerInfo> waitList;
        // Ascending by game id, then entry index; no pair twice.
        std::vector<TTableGame> games;
        qal::base::CStringUtf8 password;
        long long lowLimit = 0;
        long long highLimit = 0;

        // The fixed part has been stored.
        bool hasPermanent() const { return tableId != 0 && permanent.tableId == tableId; }
    };

    // A copy of a table's games and whether it is a fast-fold table.
    struct CGamesSnapshot
    {
        std::vector<TTableGame> games;
        bool fastFold = false;
    };

    // The caller holds the mutex.
    CTableEntry& getOrCreateEntry(std::uint32_t tableId);
    CTableEntry* findEntry(std::uint32_t tableId);
    const CTableEntry* findEntry(std::uint32_t tableId) const;
    CTableInfo listRow(const CTableEntry& entry) const;
    std::vector<CTableInfo> listTables(std::uint32_t clubId, std::int32_t gameType, bool clubTables) const;

    CGamesSnapshot gamesSnapshot(std::uint32_t tableId) const;
    // Outside the lock: the games store's view of a game.
    bool passesHistoryTest(std::uint32_t gameId, bool withHistory) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    ITablesStoreServices& m_services;
    CNotificationQueue& m_notifications;
    const common::CVivorConfiguration& m_configuration;
    std::unordered_map<std::uint32_t, CTableEntry> m_entries;
    std::unordered_map<std::uint32_t, CTableInfo> m_pendingTableInfos;
    std::unordered_map<std::uint32_t, CSitDownConversion> m_sitDownConversions;
};

} // namespace Vivor::cdm
