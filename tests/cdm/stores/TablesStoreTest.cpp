// The tables store: lobby lists and the removed mark, records and their
// parts, passwords, limits, players, pending records and the resets.

#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/TablesStore.h"
#include "config/common/VivorConfiguration.h"
#include "support/LogCapture.h"

#include "TablesTournamentsStoreFakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using qal::test::CLogCapture;

CTableInfo table(std::uint32_t id, std::int32_t gameType = 'H')
{
    CTableInfo info;
    info.tableId = id;
    info.GT = gameType;
    info.name = "Table " + std::to_string(id);
    return info;
}

CTableInfo clubTable(std::uint32_t id, std::uint32_t club, std::int32_t gameType = 'H')
{
    CTableInfo info = table(id, gameType);
    info.isClubTable = true;
    info.club = club;
    return info;
}

CTableInfo tournamentTable(std::uint32_t id, std::uint32_t tournament)
{
    CTableInfo info = table(id);
    info.tour = tournament;
    return info;
}

CTableInfo unchanged(std::uint32_t id)
{
    CTableInfo info;
    info.tableId = id;
    info.updateKind = CTableInfo::kUpdateUnchanged;
    return info;
}

CTablePlayerInfo player(std::uint32_t id, std::uint64_t entry = 0, const char* nick = "nick")
{
    CTablePlayerInfo info;
    info.playerId = id;
    info.playerEntryIdx = entry;
    info.playerNick = nick;
    return info;
}

class TablesStoreTest : public ::testing::Test
{
protected:
    std::vector<std::uint32_t> listed(std::int32_t gameType = 0)
    {
        std::vector<std::uint32_t> ids;
        for (const CTableInfo& info : store.getTablesList(gameType))
            ids.push_back(info.tableId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::vector<std::uint32_t> listedClub(std::uint32_t club)
    {
        std::vector<std::uint32_t> ids;
        for (const CTableInfo& info : store.getClubTablesList(club, 0))
            ids.push_back(info.tableId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    storestest::CFakeTablesServices services;
    CNotificationQueue notifications;
    common::CVivorConfiguration configuration;
    CTablesStore store{services, notifications, configuration};
};

using Ids = std::vector<std::uint32_t>;

TEST_F(TablesStoreTest, TableLeavingACashListIsHiddenReadableAndShownAgain)
{
    CLogCapture::configureAll();
    store.applyTablesList({table(1), table(2), table(3, 'O'), clubTable(4, 9)}, 'H', false);
    store.applyTablesList({tournamentTable(5, 70)}, 0, true);
    ASSERT_EQ(listed(), (Ids{1, 2, 3, 4}));

    CLogCapture::clear();
    store.applyTablesList({table(1)}, 'H', false);

    // Table 2 left the hold'em list: hidden, still readable by id. The
    // omaha, club and tournament tables are not part of that list.
    EXPECT_EQ(listed(), (Ids{1, 3, 4}));
    EXPECT_EQ(store.getTableInfo(2).tableId, 2u);
    EXPECT_EQ(store.getTableInfoPermanent(2).name, "Table 2");
    EXPECT_EQ(store.getTableInfoPermanent(5).tour, 70u);
    std::vector<std::uint32_t> ids = store.getTableIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (Ids{1, 2, 3, 4, 5}));

    const std::vector<std::string> messages = CLogCapture::messages("CDM.Tables");
    EXPECT_EQ(messages, (std::vector<std::string>{"Applying tables, size = 1, game type = 72, is tournament = 0",
                                                  "Checking existing cash tables, size = 3",
                                                  "Cash table with ID = 2 removed"}));
    const auto records = CLogCapture::records("CDM.Tables");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].level, "WARN ");

    // A table already hidden is not reported again.
    CLogCapture::clear();
    store.applyTablesList({table(1)}, 'H', false);
    EXPECT_EQ(CLogCapture::messages("CDM.Tables").size(), 2u);

    // A tournament list removes nothing.
    store.applyTablesList({}, 0, true);
    EXPECT_EQ(listed(), (Ids{1, 3, 4}));

    // The next update shows it again: its state, its fixed part, or a list.
    struct Row
    {
        const char* name;
        void (*update)(CTablesStore&);
    };
    const Row rows[] = {
        {"state", [](CTablesStore& s) { s.setTableState(table(2)); }},
        {"fixed part", [](CTablesStore& s) { s.setTablePermanent(table(2)); }},
        {"list record", [](CTablesStore& s) { s.applyTablesList({table(1), table(2)}, 'H', false); }},
        {"unchanged list record", [](CTablesStore& s) { s.applyTablesList({table(1), unchanged(2)}, 'H', false); }},
        {"play-now record", [](CTablesStore& s) { s.applyPlayNowTable(table(2), false); }},
    };
    for (const Row& r : rows) {
        store.markTableRemoved(2);
        ASSERT_EQ(listed('H'), (Ids{1, 4})) << r.name;
        r.update(store);
        EXPECT_EQ(listed('H'), (Ids{1, 2, 4})) << r.name;
    }
    store.applyPlayNowTable(table(2), true);
    EXPECT_EQ(listed('H'), (Ids{1, 4})) << "a play-now record may come hidden";
}

TEST_F(TablesStoreTest, UnchangedRecordKeepsTheData)
{
    CTableInfo first = table(1);
    first.smallBlind = 5;
    store.applyTableInfo(first);
    store.applyTablesList({unchanged(1), unchanged(2)}, 'H', false);
    EXPECT_EQ(store.getTableInfoPermanent(1).smallBlind, 5);
    EXPECT_EQ(store.getTableInfoPermanent(1).name, "Table 1");
    EXPECT_EQ(store.getTableIds(), Ids{1}) << "an unchanged record creates nothing";
}

TEST_F(TablesStoreTest, MixedGameTableKeepsTheStakesOfTheGameNowPlayed)
{
    CTableInfo mixed = table(8, '#');
    mixed.smallBlind = 1;
    mixed.bigBlind = 2;
    mixed.maxBetThreshold = 100;
    store.applyTableInfo(mixed);
    store.setTableStakes(8, 5, 10, 400);
    store.setTableStakes(99, 5, 10, 400); // not stored: nothing

    mixed.name = "Renamed";
    store.applyTablesList({mixed}, '#', false);
    const CTableInfoPermanent stored = store.getTableInfoPermanent(8);
    EXPECT_EQ(stored.smallBlind, 5);
    EXPECT_EQ(stored.bigBlind, 10);
    EXPECT_EQ(stored.maxBetThreshold, 400);
    EXPECT_EQ(stored.name, "Renamed");
    EXPECT_EQ(store.getTableIds(), Ids{8});

    // Any other game type takes the record's stakes.
    CTableInfo holdem = table(9);
    store.applyTableInfo(holdem);
    store.setTableStakes(9, 5, 10, 400);
    store.applyTableInfo(holdem);
    EXPECT_EQ(store.getTableInfoPermanent(9).smallBlind, 1);
}

TEST_F(TablesStoreTest, CashAmountsAreTheClientsOwn)
{
    store.applyTableInfo(table(1));
    store.setTableCash(1, 100, 500, 250);
    CTableInfoState state = table(1);
    state.cash = {1, 2, 3};
    state.plrs = 4;
    store.setTableState(state);
    const CTableInfoState stored = store.getTableInfoState(1);
    EXPECT_EQ(stored.cash, (std::array<long long, 3>{100, 500, 250}));
    EXPECT_EQ(stored.plrs, 4u);

    store.setTableCash(2, 1, 2, 3);
    EXPECT_EQ(store.getTableIds(), Ids{1});
}

TEST_F(TablesStoreTest, AttributesTravelInListsOnly)
{
    CTableInfo info = table(1);
    info.setAttribute("promo", "yes");
    store.applyTableInfo(info);
    EXPECT_TRUE(store.getTableInfo(1).attributes().empty());
    ASSERT_EQ(store.getTablesList(0).size(), 1u);
    EXPECT_EQ(store.getTablesList(0)[0].attributeValue("promo", ""), "yes");
    EXPECT_EQ(store.getTableAttributes(1).attributeValue("promo", ""), "yes");
}

TEST_F(TablesStoreTest, ChildTablesShareTheTemplatePassword)
{
    store.applyTableInfo(table(1));
    CTableInfo child = table(2);
    child.templateTableId = 1;
    store.applyTableInfo(child);
    CTableInfo otherChild = table(3);
    otherChild.templateTableId = 1;
    store.applyTableInfo(otherChild);

    EXPECT_EQ(store.getTablePassword(2), "");
    store.setTablePassword(1, "secret");
    EXPECT_EQ(store.getTablePassword(2), "secret");

    // Writing a child's password fills an empty template password only.
    store.setTablePassword(3, "own");
    EXPECT_EQ(store.getTablePassword(1), "secret");
    EXPECT_EQ(store.getTablePassword(3), "own");
    store.setTablePassword(1, "");
    store.setTablePassword(2, "fromChild");
    EXPECT_EQ(store.getTablePassword(1), "fromChild");
    EXPECT_EQ(store.getTablePassword(42), "");
}

TEST_F(TablesStoreTest, LimitsOfCashAndClubTables)
{
    CTableInfo cash = table(1);
    cash.cash = {20, 200, 0};
    store.applyTableInfo(cash);
    EXPECT_EQ(store.getTableLimits(1), (std::pair<long long, long long>{20, 200}));

    CTableInfo club = clubTable(2, 9);
    club.minBuyinAmount = 40;
    club.maxBuyinAmount = 400;
    club.cash = {1, 2, 0};
    store.applyTableInfo(club);
    EXPECT_EQ(store.getTableLimits(2), (std::pair<long long, long long>{40, 400}));
    store.setTableLimits(2, 50, 500);
    EXPECT_EQ(store.getTableLimits(2), (std::pair<long long, long long>{50, 500}));
    EXPECT_EQ(store.getTableInfoPermanent(2).maxBuyinAmount, 500);

    CTableInfo inTournament = tournamentTable(3, 70);
    inTournament.cash = {7, 8, 0};
    store.applyTableInfo(inTournament);
    EXPECT_EQ(store.getTableLimits(3), (std::pair<long long, long long>{0, 0}));
    EXPECT_EQ(store.getTableLimits(4), (std::pair<long long, long long>{0, 0}));
}

TEST_F(TablesStoreTest, ClubListErasesTablesItNoLongerHolds)
{
    store.applyClubTablesList({clubTable(1, 9), clubTable(2, 9), clubTable(3, 9, 'O')}, 0, 9, false);
    store.applyClubTablesList({clubTable(5, 10)}, 0, 10, false);
    store.setSitDownConversion(2, true, 3, 4, 5);
    ASSERT_EQ(listedClub(9), (Ids{1, 2, 3}));

    store.applyClubTablesList({clubTable(1, 9)}, 'O', 9, true); // partial: nothing goes
    EXPECT_EQ(listedClub(9), (Ids{1, 2, 3}));

    store.applyClubTablesList({clubTable(1, 9)}, 'H', 9, false);
    EXPECT_EQ(listedClub(9), (Ids{1, 3}));
    EXPECT_EQ(store.getTableInfo(2).tableId, 0u) << "erased, not hidden";
    bool useConversion = false;
    std::uint32_t currency = 0;
    std::uint64_t rate = 0;
    std::uint32_t precision = 0;
    store.getSitDownConversion(2, useConversion, currency, rate, precision);
    EXPECT_FALSE(useConversion) << "the sit-down choice goes with the table";
    EXPECT_EQ(listedClub(10), (Ids{5}));
}

TEST_F(TablesStoreTest, SitDownConversionIsKeptPerTable)
{
    store.setSitDownConversion(4, true, 3, 123456, 5);
    bool useConversion = false;
    std::uint32_t currency = 0;
    std::uint64_t rate = 0;
    std::uint32_t precision = 0;
    store.getSitDownConversion(4, useConversion, currency, rate, precision);
    EXPECT_TRUE(useConversion);
    EXPECT_EQ(currency, 3u);
    EXPECT_EQ(rate, 123456u);
    EXPECT_EQ(precision, 5u);

    currency = 77;
    store.getSitDownConversion(5, useConversion, currency, rate, precision);
    EXPECT_EQ(currency, 77u) << "untouched without a choice";
}

TEST_F(TablesStoreTest, PendingRecordIsTakenOnceAndAppliedWhenTheTableIsUnknown)
{
    CTableInfo pending = tournamentTable(6, 70);
    store.putPendingTableInfo(pending);
    EXPECT_EQ(store.takePendingTableInfo(0).tableId, 0u);
    EXPECT_EQ(store.takePendingTableInfo(6).tableId, 6u);
    EXPECT_EQ(store.getTableInfoPermanent(6).tour, 70u) << "applied: the table was not stored";
    EXPECT_EQ(store.takePendingTableInfo(6).tableId, 0u);

    // A stored table is not overwritten by the pending record.
    pending.name = "Pending name";
    store.putPendingTableInfo(pending);
    store.takePendingTableInfo(6);
    EXPECT_EQ(store.getTableInfoPermanent(6).name, "Table 6");
}

TEST_F(TablesStoreTest, FastFoldSeatsAccumulate)
{
    store.mergeTablePlayers(1, {player(7, 0, "a"), player(8, 0, "b")});
    CTablePlayerInfo again = player(7, 0, "renamed");
    again.cash = 999;
    again.playerRate = 12;
    again.entryState = 5;
    CTablePlayerInfo secondEntry = player(7, 1, "second");
    CTablePlayerInfo beyondCount = player(8, 0, "beyond");
    beyondCount.entryCnt = 0; // entry index 0 is not below the count: another entry
    store.mergeTablePlayers(1, {again, secondEntry, beyondCount});

    const std::vector<CTablePlayerInfo> seats = store.getTablePlayers(1);
    ASSERT_EQ(seats.size(), 4u);
    EXPECT_EQ(seats[0].playerNick, "renamed");
    EXPECT_EQ(seats[0].playerRate, 12u);
    EXPECT_EQ(seats[0].entryState, 5);
    EXPECT_EQ(seats[0].cash, 0) << "the cash stays";
    EXPECT_EQ(seats[1].playerNick, "b");
    EXPECT_EQ(seats[2].playerNick, "second");
    EXPECT_EQ(seats[3].playerNick, "beyond");

    store.setTablePlayers(1, {player(9)});
    std::size_t position = 99;
    EXPECT_TRUE(store.findSeatedPlayer(1, 9, position));
    EXPECT_EQ(position, 0u);
    EXPECT_FALSE(store.findSeatedPlayer(1, 7, position));
    EXPECT_EQ(position, 1u);
    EXPECT_FALSE(store.findSeatedPlayer(2, 7, position));
    EXPECT_EQ(position, 0u);
    EXPECT_TRUE(store.isPlayerSeated(1, 9));
    EXPECT_FALSE(store.isPlayerAtTable(1, 7));
}

TEST_F(TablesStoreTest, MyPlayerJoinsAndLeavesTheWaitList)
{
    services.me.playerId = 500;
    services.me.nickName = "me";
    services.me.levelNumber = 4;
    services.me.avatar = 11;
    services.me.playerLevel = 2;
    services.me.pro = true;
    services.me.proColor = 0x00FF00;
    services.me.displayName = "Me Shown";
    services.me.countryId = 44;
    services.me.firstName = "First";
    services.me.familyName = "Family";

    store.setTableWaitList(1, {player(7)});
    store.addMyPlayerToWaitList(1);
    store.addMyPlayerToWaitList(1);
    std::vector<CTablePlayerInfo> waitList = store.getTableWaitList(1);
    ASSERT_EQ(waitList.size(), 2u);
    const CTablePlayerInfo& me = waitList[1];
    EXPECT_EQ(me.playerId, 500u);
    EXPECT_EQ(me.playerNick, "me");
    EXPECT_EQ(me.playerRate, 4u);
    EXPECT_EQ(me.playerAvatar, 11u);
    EXPECT_EQ(me.playerLevel, 2u);
    EXPECT_TRUE(me.pro);
    EXPECT_EQ(me.proColor, 0x00FF00);
    EXPECT_EQ(me.displayName, "Me Shown");
    EXPECT_EQ(me.playerCountryId, 44u);
    EXPECT_EQ(me.playerName, "First");
    EXPECT_EQ(me.playerFamilyName, "Family");

    store.removeMyPlayerFromWaitList(1);
    waitList = store.getTableWaitList(1);
    ASSERT_EQ(waitList.size(), 1u);
    EXPECT_EQ(waitList[0].playerId, 7u);
}

TEST_F(TablesStoreTest, LostConnectionResetsSeatsAndStateAndNotifies)
{
    store.resetTablesDynamicState();
    EXPECT_EQ(notifications.size(), 0u) << "no tables, no notification";

    CTableInfo info = table(1);
    info.gameServerId = 6;
    info.plrs = 5;
    store.applyTableInfo(info);
    store.setTableCash(1, 1, 2, 3);
    store.setTablePlayers(1, {player(7)});
    store.setTableWaitList(1, {player(8)});

    store.resetTablesDynamicState();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications.take()->type(), 20);
    const CTableInfoState state = store.getTableInfoState(1);
    EXPECT_EQ(state.tableId, 1u);
    EXPECT_EQ(state.gameServerId, 6u);
    EXPECT_EQ(state.plrs, 0u);
    EXPECT_EQ(state.cash, (std::array<long long, 3>{0, 0, 0}));
    EXPECT_TRUE(store.getTablePlayers(1).empty());
    EXPECT_TRUE(store.getTableWaitList(1).empty());
    EXPECT_EQ(store.getTableInfoPermanent(1).name, "Table 1");
}

TEST_F(TablesStoreTest, SignOutClearsTablesButKeepsPendingRecordsAndChoices)
{
    store.applyTableInfo(table(1));
    store.putPendingTableInfo(tournamentTable(2, 70));
    store.setSitDownConversion(1, true, 3, 4, 5);
    store.clearTables();
    EXPECT_TRUE(store.getTableIds().empty());
    EXPECT_EQ(store.takePendingTableInfo(2).tableId, 2u);
    bool useConversion = false;
    std::uint32_t currency = 0;
    std::uint64_t rate = 0;
    std::uint32_t precision = 0;
    store.getSitDownConversion(1, useConversion, currency, rate, precision);
    EXPECT_TRUE(useConversion);
}

TEST_F(TablesStoreTest, EntriesWithoutAFixedPartAreNotListed)
{
    store.setTablePassword(3, "pw");
    store.setTablePlayers(4, {player(7)});
    store.applyTableInfo(table(5));
    EXPECT_EQ(listed(), (Ids{5}));
    EXPECT_EQ(store.getTableInfo(3).tableId, 0u);
}

TEST_F(TablesStoreTest, ReplayTableNeverShowsInTheLobby)
{
    store.storeReplayTable(900, table(1));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(store.getTableInfoPermanent(1).tableId, 1u);
    EXPECT_EQ(store.getTableGameIds(1, 0), Ids{900});

    // A table already known stays as it is.
    store.applyTableInfo(table(2));
    CTableInfo other = table(2);
    other.name = "Replay copy";
    store.storeReplayTable(901, other);
    EXPECT_EQ(listed(), (Ids{2}));
    EXPECT_EQ(store.getTableInfoPermanent(2).name, "Table 2");
    EXPECT_EQ(store.getTableGameIds(2, 0), Ids{901});
}

TEST_F(TablesStoreTest, NamesAreEmptiedWhenConfigured)
{
    configuration.m_anonymizeTablesAndTournamentsName = true;
    store.applyTableInfo(table(1));
    EXPECT_EQ(store.getTableInfoPermanent(1).name, "");
    EXPECT_EQ(store.getTablesList(0).at(0).name, "");
}

} // namespace
