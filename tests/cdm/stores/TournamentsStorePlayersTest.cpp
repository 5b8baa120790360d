// The player side of the tournaments store: the players merge, registrations
// by player, entry counts, the logged-in player's entries with their
// countdowns, and the tables awaiting a rebuy decision.

#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/VivorConfiguration.h"
#include "support/ModelTestRuntime.h"

#include "TablesTournamentsStoreFakes.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;

// A players row as the tests write it: player, entry index, a value that
// shows where the row's data came from, and its change state.
struct PlayerRow
{
    std::uint32_t player;
    std::uint64_t entry;
    long long cash;
    std::int32_t kind = 1;

    bool operator==(const PlayerRow& other) const
    {
        return std::tie(player, entry, cash) == std::tie(other.player, other.entry, other.cash);
    }
};

std::ostream& operator<<(std::ostream& out, const PlayerRow& row)
{
    return out << "(" << row.player << "," << row.entry << "," << row.cash << ")";
}

std::vector<CPlayerInTournamentInfo> toRecords(const std::vector<PlayerRow>& rows)
{
    std::vector<CPlayerInTournamentInfo> records;
    for (const PlayerRow& row : rows) {
        CPlayerInTournamentInfo record;
        record.playerId = row.player;
        record.plEntryIdx = row.entry;
        record.cash = row.cash;
        record.updateKind = row.kind;
        records.push_back(record);
    }
    return records;
}

std::vector<PlayerRow> toRows(const std::vector<CPlayerInTournamentInfo>& records)
{
    std::vector<PlayerRow> rows;
    for (const CPlayerInTournamentInfo& record : records)
        rows.push_back({record.playerId, record.plEntryIdx, record.cash});
    return rows;
}

class TournamentPlayersTest : public ::testing::Test
{
protected:
    static constexpr std::uint32_t kMe = 500;

    TournamentPlayersTest() { services.myPlayerId = kMe; }

    void storeTournament(std::uint32_t id)
    {
        CTournamentInfoEx record;
        record.id = id;
        store.updateTournamentEx(record);
    }

    storestest::CFakeTournamentsServices services;
    CNotificationQueue notifications;
    testsupport::CFakeModelClock clock;
    common::CVivorConfiguration configuration;
    CTournamentsStore store{services, notifications, clock, configuration};
};

TEST_F(TournamentPlayersTest, MergeOfAPlayersList)
{
    struct Row
    {
        const char* name;
        std::vector<PlayerRow> stored;
        std::vector<PlayerRow> received;
        bool appendOnly;
        std::vector<PlayerRow> expected;
    };
    const Row rows[] = {
        {"first list; an unchanged row without a stored one is dropped",
         {}, {{1, 0, 10}, {2, 0, 0, 2}, {3, 0, 30}}, false, {{1, 0, 10}, {3, 0, 30}}},
        {"full list replaces named rows, removes the others, appends new ones",
         {{1, 0, 10}, {2, 0, 20}, {3, 0, 30}}, {{3, 0, 33}, {4, 0, 40}, {1, 0, 11}}, false,
         {{1, 0, 11}, {3, 0, 33}, {4, 0, 40}}},
        {"an unchanged row stands for the stored row",
         {{1, 0, 10}, {2, 0, 20}}, {{1, 0, 0, 2}, {2, 0, 25}}, false, {{1, 0, 10}, {2, 0, 25}}},
        {"an unchanged row that is not stored is dropped, so its stored neighbour goes",
         {{1, 0, 10}, {5, 0, 50}}, {{1, 0, 0, 2}, {6, 0, 0, 2}}, false, {{1, 0, 10}}},
        {"append only neither removes nor replaces stored rows",
         {{1, 0, 10}, {2, 0, 20}}, {{2, 0, 99}, {3, 0, 30}}, true, {{1, 0, 10}, {2, 0, 20}, {3, 0, 30}}},
        {"entries of one player are told apart by entry index",
         {{1, 0, 10}}, {{1, 0, 10}, {1, 1, 15}}, false, {{1, 0, 10}, {1, 1, 15}}},
        {"an empty full list empties the players",
         {{1, 0, 10}}, {}, false, {}},
    };
    std::uint32_t tournament = 0;
    for (const Row& r : rows) {
        ++tournament;
        if (!r.stored.empty())
            store.mergeTournamentPlayers(tournament, toRecords(r.stored), false);
        store.mergeTournamentPlayers(tournament, toRecords(r.received), r.appendOnly);
        EXPECT_EQ(toRows(store.getTournamentPlayersList(tournament)), r.expected) << r.name;
    }
}

TEST_F(TournamentPlayersTest, PlayerEntriesFollowTheLastListInReverseOrder)
{
    store.mergeTournamentPlayers(1, toRecords({{7, 0, 10}, {8, 0, 20}, {7, 1, 11}}), false);
    std::vector<CPlayerInTournamentInfo> entries;
    store.getPlayerEntries(1, 7, entries);
    EXPECT_EQ(toRows(entries), (std::vector<PlayerRow>{{7, 1, 11}, {7, 0, 10}}));

    // An unchanged row is indexed with the stored data.
    store.mergeTournamentPlayers(1, toRecords({{7, 1, 0, 2}}), false);
    store.getPlayerEntries(1, 7, entries);
    EXPECT_EQ(toRows(entries), (std::vector<PlayerRow>{{7, 1, 11}}));

    // The out list stays as it was for a player or tournament not there.
    store.getPlayerEntries(1, 8, entries);
    EXPECT_EQ(toRows(entries), (std::vector<PlayerRow>{{7, 1, 11}}));
    store.getPlayerEntries(2, 7, entries);
    EXPECT_EQ(entries.size(), 1u);

    EXPECT_EQ(store.findTournamentPlayer(1, 7, 1).cash, 11);
    EXPECT_EQ(store.findTournamentPlayer(1, 7, 5).playerId, 0u);
}

TEST_F(TournamentPlayersTest, UpdateTournamentPlayerReplacesTheRowAndSetsItsTournament)
{
    store.mergeTournamentPlayers(3, toRecords({{7, 0, 10}, {8, 0, 20}}), false);
    CPlayerInTournamentInfo update = toRecords({{8, 0, 88}})[0];
    update.tournamentId = 99;
    store.updateTournamentPlayer(3, update);
    const CPlayerInTournamentInfo stored = store.findTournamentPlayer(3, 8, 0);
    EXPECT_EQ(stored.cash, 88);
    EXPECT_EQ(stored.tournamentId, 3u);
    EXPECT_EQ(store.findTournamentPlayer(3, 7, 0).cash, 10);
}

TEST_F(TournamentPlayersTest, MergeKeepsRegistrationsInStepWithTheList)
{
    store.setPlayerTournaments(7, {1, 2}, {"2024-01-01 10:00:00", "2024-01-02 10:00:00"});
    store.setPlayerTournaments(8, {2}, {"2024-01-03 10:00:00"});

    // Player 7 is not in the list any more, 8 is new to it, 9 was unknown; a
    // dropped (unchanged, unstored) row still counts as listed.
    store.mergeTournamentPlayers(1, toRecords({{8, 0, 1}, {9, 0, 0, 2}}), false);

    EXPECT_EQ(store.getPlayerTournamentIds(7), std::vector<std::uint32_t>{2});
    EXPECT_EQ(store.getRegisteredStamp(2, 7), "2024-01-02 10:00:00");
    EXPECT_EQ(store.getPlayerTournamentIds(8), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(store.getRegisteredStamp(1, 8), "");
    EXPECT_EQ(store.getRegisteredStamp(2, 8), "2024-01-03 10:00:00");
    EXPECT_EQ(store.getPlayerTournamentIds(9), std::vector<std::uint32_t>{1});
}

TEST_F(TournamentPlayersTest, AddAndRemoveRegistrations)
{
    store.addPlayerTournament(0, 1, "s");
    store.addPlayerTournament(7, 0, "s");
    EXPECT_TRUE(store.getPlayerTournamentIds(0).empty());
    EXPECT_TRUE(store.getPlayerTournamentIds(7).empty());

    store.addPlayerTournament(7, 1, "2024-01-01 10:00:00");
    store.addPlayerTournament(7, 2, "2024-01-02 10:00:00");
    store.addPlayerTournament(7, 1, "later"); // listed already
    EXPECT_EQ(store.getPlayerTournamentIds(7), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(store.getRegisteredStamp(1, 7), "2024-01-01 10:00:00");

    store.removePlayerTournament(7, 1);
    EXPECT_EQ(store.getRegisteredStamp(2, 7), "2024-01-02 10:00:00");
    store.removePlayerTournament(7, 2);
    EXPECT_TRUE(store.getPlayerTournamentIds(7).empty());
    EXPECT_EQ(store.getRegisteredStamp(2, 7), "");
}

TEST_F(TournamentPlayersTest, EntriesCountAndRegistration)
{
    CTournamentInfoEx record;
    record.id = 1;
    record.playerEntryCnt = 0;
    store.updateTournamentEx(record);
    store.mergeTournamentPlayers(1, toRecords({{kMe, 0, 1}, {20, 0, 1}, {20, 1, 1}}), false);
    store.setPlayerTournaments(30, {1}, {""});
    storeTournament(2);

    struct Row
    {
        std::uint32_t tournament;
        std::uint32_t player;
        std::uint32_t count;
        bool registered;
    };
    const Row rows[] = {
        {1, kMe, 0, true},   // the player's own count is the record's, even 0
        {1, 20, 2, true},    // rows in the list
        {1, 30, 1, true},    // registered without rows
        {1, 40, 0, false},
        {2, 20, 0, false},
        {9, 30, 0, false},   // tournament absent
    };
    for (const Row& r : rows) {
        EXPECT_EQ(store.getEntriesCount(r.tournament, r.player), r.count) << r.tournament << "/" << r.player;
        EXPECT_EQ(store.isPlayerRegistered(r.tournament, r.player), r.registered) << r.tournament << "/" << r.player;
    }

    record.playerRegistered = true;
    store.updateTournamentEx(record);
    EXPECT_TRUE(store.isPlayerRegistered(1, 40)) << "the record's registered flag";
    record.playerEntryCnt = 3;
    store.updateTournamentEx(record);
    EXPECT_EQ(store.getEntriesCount(1, kMe), 3u);
}

TEST_F(TournamentPlayersTest, PlayerTournamentsSkipRemovedOnes)
{
    storeTournament(1);
    storeTournament(2);
    storeTournament(3);
    store.setPlayerTournaments(7, {1, 2}, {});
    store.mergeTournamentPlayers(3, toRecords({{7, 0, 1}}), false); // adds 3 to 7's list too
    store.removeTournament(2);
    std::vector<std::uint32_t> ids;
    for (const CTournamentInfo& info : store.getPlayerTournaments(7))
        ids.push_back(info.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(TournamentPlayersTest, CountdownsRunFromReceiptAndStopOnPause)
{
    const std::int64_t now = clockSeconds(clock);
    struct Row
    {
        const char* name;
        std::int32_t seconds;
        std::int64_t receivedAgo; // -1: never received
        bool running;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"running", 120, 30, true, 90},
        {"stopped shows the value received", 120, 30, false, 120},
        {"never received", 120, -1, true, 120},
        {"over", 10, 30, true, 0},
        {"negative value", -5, -1, false, 0},
    };
    for (const Row& r : rows) {
        CPlayerEntryStatus status;
        status.receivedAt = r.receivedAgo < 0 ? 0 : now - r.receivedAgo;
        status.secondsToRebuyPeriodEnd = r.seconds;
        status.secondsToAddonPeriodEnd = r.seconds;
        status.secondsToReEntryPeriodEnd = r.seconds;
        status.secondsToLateRegistrationPeriodEnd = r.seconds;
        status.rebuyCountdownRunning = status.addonCountdownRunning = status.reEntryCountdownRunning = r.running;
        status.enableCountDownSecondsToLRE = r.running;
        EXPECT_EQ(status.getRebuyRemainingSeconds(clock), r.expected) << r.name;
        EXPECT_EQ(status.getAddonRemainingSeconds(clock), r.expected) << r.name;
        EXPECT_EQ(status.getReEntryRemainingSeconds(clock), r.expected) << r.name;
        EXPECT_EQ(status.getRemainingSeconds(clock), r.expected) << r.name;
        EXPECT_EQ(status.hasLateRegistrationTimeLeft(clock), r.expected > 0) << r.name;
        EXPECT_EQ(status.getElapsedSeconds(clock), r.receivedAgo < 0 ? 0 : r.receivedAgo) << r.name;
    }
}

TEST_F(TournamentPlayersTest, PauseTypeStopsTheStoredEntriesCountdowns)
{
    CPlayerEntryStatus status;
    status.tournamentId = 1;
    status.secondsToRebuyPeriodEnd = 120;
    status.secondsToLateRegistrationPeriodEnd = 120;
    status.receivedAt = clockSeconds(clock);
    store.setMyTournamentEntry(1, 0, status);
    clock.advance(30);

    EXPECT_EQ(store.getMyTournamentEntry(1, 0).getRebuyRemainingSeconds(clock), 90);
    store.setEntryCountdownsRunning(1, 'A');
    EXPECT_EQ(store.getMyTournamentEntry(1, 0).getRebuyRemainingSeconds(clock), 120);
    // The late-registration countdown has its own switch.
    EXPECT_EQ(store.getMyTournamentEntry(1, 0).getRemainingSeconds(clock), 90);
    store.setEntryCountdownsRunning(1, 'B');
    clock.advance(10);
    EXPECT_EQ(store.getMyTournamentEntry(1, 0).getRebuyRemainingSeconds(clock), 80);
}

TEST_F(TournamentPlayersTest, MyEntriesAreLookedUpByExactIndex)
{
    CPlayerEntryStatus status;
    status.tournamentId = 1;
    status.numberOfRebuyAllowed = 4;
    store.setMyTournamentEntry(1, 3, status);
    const CPlayerEntryStatus missing = store.getMyTournamentEntry(1, 2);
    EXPECT_EQ(missing.tournamentId, 0u);
    EXPECT_EQ(missing.numberOfRebuyAllowed, 1);
    EXPECT_TRUE(missing.enableCountDownSecondsToLRE);
    EXPECT_TRUE(missing.rebuyCountdownRunning);
    EXPECT_EQ(store.getMyTournamentEntry(1, 3).numberOfRebuyAllowed, 4);

    // Seating keeps the status; a new status keeps the seat.
    store.setEntrySeated(1, 3, true);
    EXPECT_EQ(store.getMyTournamentEntry(1, 3).numberOfRebuyAllowed, 4);
    store.setMyTournamentEntry(1, 3, CPlayerEntryStatus());
    EXPECT_TRUE(store.isEntryPlaying(1, 3));
}

TEST_F(TournamentPlayersTest, WhetherAnEntryIsInPlay)
{
    struct Row
    {
        const char* name;
        bool seated;
        std::int32_t myOutLevel;  // of my row with entry index 0
        std::int32_t playerPlace;
        bool entryPlaying;
    };
    const Row rows[] = {
        {"seated", true, -1, -1, true},
        {"out at a level", false, 3, -1, true},
        {"placed", false, -1, 0, true},
        {"registered only", false, -1, -1, false},
    };
    std::uint32_t tournament = 0;
    for (const Row& r : rows) {
        ++tournament;
        CTournamentInfoEx record;
        record.id = tournament;
        record.playerPlace = r.playerPlace;
        store.updateTournamentEx(record);
        std::vector<CPlayerInTournamentInfo> players = toRecords({{kMe, 0, 1}, {77, 0, 1}});
        players[0].outLevel = r.myOutLevel;
        players[1].outLevel = 5; // someone else's row never counts
        store.mergeTournamentPlayers(tournament, players, false);
        store.setEntrySeated(tournament, 0, r.seated);
        EXPECT_EQ(store.isEntryPlaying(tournament, 0), r.entryPlaying) << r.name;
        EXPECT_EQ(store.isPlayingTournament(tournament), r.entryPlaying) << r.name;
        EXPECT_FALSE(store.isEntryPlaying(tournament, 1)) << r.name << ": no such entry of mine";
    }
    EXPECT_FALSE(store.isPlayingTournament(99));
}

TEST_F(TournamentPlayersTest, AwaitingRebuyCountdownKeepsItsStampWhilePlayersWait)
{
    CAwaitingRebuyTable table;
    table.tableId = 40;
    table.secondsLeft = 20;
    table.awaitingPlayers[7] = {0};
    store.setAwaitingRebuyTable(1, table);
    EXPECT_EQ(store.getAwaitingRebuyTable(1, 40).getSecondsLeft(clock), 20);

    clock.advance(15);
    table.secondsLeft = 60;
    table.awaitingPlayers[8] = {1, 2};
    store.setAwaitingRebuyTable(1, table);
    const CAwaitingRebuyTable stored = store.getAwaitingRebuyTable(1, 40);
    EXPECT_EQ(stored.awaitingPlayers.size(), 2u);
    EXPECT_EQ(stored.getSecondsLeft(clock), 5);
    clock.advance(10);
    EXPECT_EQ(stored.getSecondsLeft(clock), -5);

    // Once nobody waits, the next record starts the countdown again.
    table.awaitingPlayers.clear();
    store.setAwaitingRebuyTable(1, table);
    table.awaitingPlayers[9] = {0};
    table.secondsLeft = 30;
    store.setAwaitingRebuyTable(1, table);
    EXPECT_EQ(store.getAwaitingRebuyTable(1, 40).getSecondsLeft(clock), 30);

    EXPECT_EQ(store.getAwaitingRebuyTable(1, 41).getSecondsLeft(clock), -1);
    EXPECT_EQ(store.getAwaitingRebuyTable(2, 40).tableId, 0u);
}

} // namespace
