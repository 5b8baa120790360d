// The games list of a table: its order, and the walks from game to game with
// and without the hand-history test, on plain and fast-fold tables.

#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/TablesStore.h"
#include "config/common/VivorConfiguration.h"

#include "TablesTournamentsStoreFakes.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using Games = std::vector<CTablesStore::TTableGame>;

class TableGamesTest : public ::testing::Test
{
protected:
    void addGames(std::uint32_t tableId, const Games& games)
    {
        for (const auto& [gameId, entry] : games)
            store.addTableGame(tableId, entry, gameId);
    }

    void markWithHistory(std::uint32_t gameId, std::uint32_t fastFoldRealTableId = 0)
    {
        services.marks[gameId] = {true, true, fastFoldRealTableId};
    }

    storestest::CFakeTablesServices services;
    CNotificationQueue notifications;
    common::CVivorConfiguration configuration;
    CTablesStore store{services, notifications, configuration};
};

TEST_F(TableGamesTest, GamesStayOrderedByGameThenEntryWithoutDuplicates)
{
    struct Row
    {
        const char* name;
        Games initial;
        CTablesStore::TTableGame added;
        Games expected;
    };
    const Row rows[] = {
        {"inserted between", {{5, 0}, {7, 0}, {9, 0}}, {7, 1}, {{5, 0}, {7, 0}, {7, 1}, {9, 0}}},
        {"lower entry of the same game first", {{7, 1}}, {7, 0}, {{7, 0}, {7, 1}}},
        {"appended", {{5, 0}}, {6, 3}, {{5, 0}, {6, 3}}},
        {"to the front", {{5, 0}}, {2, 9}, {{2, 9}, {5, 0}}},
        {"twice keeps one", {{5, 0}, {7, 0}}, {7, 0}, {{5, 0}, {7, 0}}},
        {"game 0 is not a game", {{5, 0}}, {0, 0}, {{5, 0}}},
    };
    std::uint32_t tableId = 0;
    for (const Row& r : rows) {
        ++tableId;
        addGames(tableId, r.initial);
        store.addTableGame(tableId, r.added.second, r.added.first);
        EXPECT_EQ(store.getTableGames(tableId), r.expected) << r.name;
    }

    store.addTableGame(0, 0, 5);
    EXPECT_TRUE(store.getTableGames(0).empty()) << "table 0 records nothing";
    store.addTableGame(50, 0, 0);
    EXPECT_EQ(store.getTableGames(50), Games{});
    EXPECT_EQ(store.getTableGameIds(1, 0), (std::vector<std::uint32_t>{5, 7, 9}));
    EXPECT_EQ(store.getTableGameIds(1, 1), (std::vector<std::uint32_t>{7}));
}

TEST_F(TableGamesTest, WalksFromGameToGame)
{
    // Entry 0 played 10, 20, 30, 40; entry 1 played 20 and 25.
    addGames(1, {{10, 0}, {20, 0}, {20, 1}, {25, 1}, {30, 0}, {40, 0}});
    markWithHistory(20);
    markWithHistory(30);
    services.marks[40] = {true, false, 0}; // stored but not replay-ready

    struct Row
    {
        const char* name;
        char walk; // F first, L last, N next, P previous
        std::uint32_t entry;
        std::uint32_t gameId;
        bool withHistory;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {"first", 'F', 0, 0, false, 10},
        {"first with history", 'F', 0, 0, true, 20},
        {"last", 'L', 0, 0, false, 40},
        {"last with history skips a game not replay-ready", 'L', 0, 0, true, 30},
        {"last of another entry", 'L', 1, 0, false, 25},
        {"last of an entry without games", 'L', 2, 0, false, 0},
        {"next", 'N', 0, 10, false, 20},
        {"next skips another entry's game", 'N', 0, 20, false, 30},
        {"next with history", 'N', 0, 10, true, 20},
        {"next with history past the end", 'N', 0, 30, true, 0},
        {"next of the last game", 'N', 0, 40, false, 0},
        {"next of a game not listed", 'N', 0, 15, false, 0},
        {"next of another entry", 'N', 1, 20, false, 25},
        {"previous", 'P', 0, 30, false, 20},
        {"previous with history", 'P', 0, 40, true, 30},
        {"previous of the first game", 'P', 0, 10, false, 0},
        {"previous with history before any", 'P', 0, 20, true, 0},
        {"previous of another entry", 'P', 1, 25, false, 20},
        {"previous of a game not listed", 'P', 0, 35, false, 0},
    };
    for (const Row& r : rows) {
        std::uint32_t result = 0;
        switch (r.walk) {
        case 'F': result = store.getFirstTableGameId(1, r.entry, r.withHistory); break;
        case 'L': result = store.getLastTableGameId(1, r.entry, r.withHistory); break;
        case 'N': result = store.getNextTableGameId(1, r.entry, r.gameId, r.withHistory); break;
        case 'P': result = store.getPreviousTableGameId(1, r.entry, r.gameId, r.withHistory); break;
        }
        EXPECT_EQ(result, r.expected) << r.name;
    }
    EXPECT_EQ(store.getLastTableGameId(2, 0, false), 0u) << "unknown table";
}

TEST_F(TableGamesTest, WalksWithoutHistoryDoNotAskTheGamesStore)
{
    addGames(1, {{10, 0}, {20, 0}, {30, 0}});
    store.getFirstTableGameId(1, 0, false);
    store.getLastTableGameId(1, 0, false);
    store.getNextTableGameId(1, 0, 10, false);
    store.getPreviousTableGameId(1, 0, 30, false);
    EXPECT_EQ(services.gameMarksCalls, 0);
}

TEST_F(TableGamesTest, PreviousOnAFastFoldTableSkipsGamesWithoutARealTable)
{
    CTableInfo info;
    info.tableId = 1;
    info.m_tableFlags |= 0x100;
    store.applyTableInfo(info);
    addGames(1, {{10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}});
    services.marks[10] = {false, false, 7};
    services.marks[20] = {false, false, 0};
    services.marks[30] = {false, false, 1};
    services.marks[40] = {false, false, 2};

    EXPECT_EQ(store.getPreviousTableGameId(1, 0, 50, false), 40u);
    EXPECT_EQ(store.getPreviousTableGameId(1, 0, 40, false), 10u) << "real table ids 1 and 0 are skipped";
    EXPECT_EQ(store.getPreviousTableGameId(1, 0, 20, false), 10u);
    // The other walks do not look at fast-fold tables.
    EXPECT_EQ(store.getNextTableGameId(1, 0, 10, false), 20u);

    // A plain table does not skip them.
    addGames(2, {{20, 0}, {40, 0}});
    store.applyTableInfo([] {
        CTableInfo plain;
        plain.tableId = 2;
        return plain;
    }());
    EXPECT_EQ(store.getPreviousTableGameId(2, 0, 40, false), 20u);
}

} // namespace
