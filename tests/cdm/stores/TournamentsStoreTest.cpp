// The tournaments store's records and lists: list rows against full records,
// the state order guard, colour marks, removal, the derived lists, shootout
// rounds, prize places and the reset after a lost connection.

#include "cdm/core/NotificationQueue.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/VivorConfiguration.h"
#include "support/ModelTestRuntime.h"

#include "TablesTournamentsStoreFakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;

class TournamentsStoreTest : public ::testing::Test
{
protected:
    static CTournamentInfo row(std::uint32_t id, std::int32_t state = 'A')
    {
        CTournamentInfo info;
        info.id = id;
        info.state = state;
        info.name = "Sunday Million";
        return info;
    }

    static CTournamentInfoEx full(std::uint32_t id, std::int32_t state = 'A')
    {
        CTournamentInfoEx info;
        info.id = id;
        info.state = state;
        info.name = "Sunday Million";
        return info;
    }

    std::vector<std::uint32_t> listedIds()
    {
        std::vector<std::uint32_t> ids;
        for (const CTournamentInfo& info : store.getTournamentsList())
            ids.push_back(info.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    storestest::CFakeTournamentsServices services;
    CNotificationQueue notifications;
    testsupport::CFakeModelClock clock;
    common::CVivorConfiguration configuration;
    CTournamentsStore store{services, notifications, clock, configuration};
};

TEST_F(TournamentsStoreTest, ColourMarkKeepsANonZeroNumberAndANonBlackColour)
{
    struct Row
    {
        const char* mark;
        const char* expected;
    };
    const Row rows[] = {
        {"3#FF0000", "3#FF0000"},
        {"0#FF0000", "#FF0000"},
        {"#FF0000", "#FF0000"},
        {"3#000000", "3#"},
        {"0#00000000", ""},
        {"12#00FF00", "12#00FF00"},
        {"3#", "3#"},
        {"0#", ""},
        {"FF0000", "FF0000"},          // no "#": left alone
        {"", ""},
        // A prefix that is not an unsigned decimal counts as no number.
        {"x#FF0000", "#FF0000"},
        {"-3#FF0000", "#FF0000"},
        {"99999999999#FF0000", "#FF0000"},
        {"x#000000", ""},
    };
    std::uint32_t id = 100;
    for (const Row& r : rows) {
        CTournamentInfo listRow = row(++id);
        listRow.colorMark = r.mark;
        EXPECT_NO_THROW(store.updateTournament(listRow)) << r.mark;
        EXPECT_EQ(store.getTournamentInfoEx(id).colorMark, r.expected) << "list row " << r.mark;

        CTournamentInfoEx record = full(++id);
        record.colorMark = r.mark;
        EXPECT_NO_THROW(store.updateTournamentEx(record)) << r.mark;
        EXPECT_EQ(store.getTournamentInfoEx(id).colorMark, r.expected) << "full record " << r.mark;
    }
}

TEST_F(TournamentsStoreTest, BadColourPrefixStillAppliesNameRuleAndRemovedMarkAndLaterRows)
{
    configuration.m_anonymizeTablesAndTournamentsName = true;
    store.updateTournamentEx(full(1));
    store.removeTournament(1);
    ASSERT_TRUE(store.getTournamentsList().empty());

    // One tournaments list whose first row has a malformed mark.
    std::vector<CTournamentInfo> list = {row(1), row(2)};
    list[0].colorMark = "x#FF0000";
    for (const CTournamentInfo& info : list)
        store.updateTournament(info);

    EXPECT_EQ(listedIds(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(store.getTournamentInfoEx(1).name, "");
    EXPECT_EQ(store.getTournamentInfoEx(2).name, "");

    CTournamentInfoEx record = full(3);
    record.colorMark = "abc#00FF00";
    store.updateTournamentEx(record);
    EXPECT_EQ(store.getTournamentInfoEx(3).colorMark, "#00FF00");
    EXPECT_EQ(store.getTournamentInfoEx(3).name, "");
}

TEST_F(TournamentsStoreTest, StateGuardSkipsStaleRowsOfFullRecords)
{
    struct Row
    {
        bool hasFullRecord;
        std::int32_t storedState;
        std::int32_t rowState;
        bool applied;
    };
    const Row rows[] = {
        {true, 'R', 'G', false},  // a row from before the tournament ran
        {true, 'R', 'A', false},
        {true, 'R', 'R', true},
        {true, 'R', 'D', true},
        {true, 'S', 'R', true},
        {true, 'C', 'A', true},   // cancellation turns the guard off
        {true, 'R', 'C', true},
        {true, 'R', 'X', true},   // an unranked state is never stale
        {true, 'X', 'A', true},
        {false, 'R', 'G', true},  // rows alone are never guarded
    };
    std::uint32_t id = 0;
    for (const Row& r : rows) {
        ++id;
        if (r.hasFullRecord)
            store.updateTournamentEx(full(id, r.storedState));
        else
            store.updateTournament(row(id, r.storedState));
        CTournamentInfo update = row(id, r.rowState);
        update.name = "renamed";
        store.updateTournament(update);
        const CTournamentInfoEx stored = store.getTournamentInfoEx(id);
        EXPECT_EQ(stored.state, r.applied ? r.rowState : r.storedState) << char(r.storedState) << "<-" << char(r.rowState);
        EXPECT_EQ(stored.name == "renamed", r.applied) << char(r.storedState) << "<-" << char(r.rowState);
    }
}

TEST_F(TournamentsStoreTest, StaleRowStillListsARemovedTournamentAgain)
{
    store.updateTournamentEx(full(5, 'R'));
    store.removeTournament(5);
    store.updateTournament(row(5, 'G'));
    EXPECT_EQ(listedIds(), std::vector<std::uint32_t>{5});
    EXPECT_EQ(store.getTournamentInfoEx(5).state, 'R');
}

TEST_F(TournamentsStoreTest, ListRowCannotClearPreservedFlagsUntilDoneOrCancelled)
{
    struct Row
    {
        std::int32_t rowState;
        std::uint32_t expectedFlags;
    };
    const std::uint32_t preserved = 0x200 | 0x1 | 0x400000;
    const Row rows[] = {
        {'R', preserved | 0x8},
        {'D', 0x8},
        {'C', 0x8},
    };
    std::uint32_t id = 0;
    for (const Row& r : rows) {
        CTournamentInfoEx record = full(++id, 'R');
        record.flags = preserved | 0x40; // 0x40 is not preserved
        store.updateTournamentEx(record);
        CTournamentInfo update = row(id, r.rowState);
        update.flags = 0x8;
        store.updateTournament(update);
        EXPECT_EQ(store.getTournamentInfoEx(id).flags, r.expectedFlags) << char(r.rowState);
    }

    // Without a full record the row's flags are taken as they are.
    CTournamentInfo first = row(50, 'R');
    first.flags = 0x200;
    store.updateTournament(first);
    store.updateTournament(row(50, 'R'));
    EXPECT_EQ(store.getTournamentInfoEx(50).flags, 0u);
}

TEST_F(TournamentsStoreTest, ListRowKeepsTicketNameAndExtendedFields)
{
    CTournamentInfoEx record = full(7);
    record.grantTicketTName = "Satellite";
    record.playerEntryCnt = 3;
    record.startFunds = 5000;
    store.updateTournamentEx(record);

    CTournamentInfo update = row(7);
    update.name = "New name";
    store.updateTournament(update);

    const CTournamentInfoEx stored = store.getTournamentInfoEx(7);
    EXPECT_EQ(stored.name, "New name");
    EXPECT_EQ(stored.grantTicketTName, "Satellite");
    EXPECT_EQ(stored.playerEntryCnt, 3u);
    EXPECT_EQ(stored.startFunds, 5000);

    // A full record without a ticket name keeps it too.
    store.updateTournamentEx(full(7));
    EXPECT_EQ(store.getTournamentInfoEx(7).grantTicketTName, "Satellite");
}

TEST_F(TournamentsStoreTest, UnchangedRowsCreateNothing)
{
    CTournamentInfo unchanged = row(9);
    unchanged.updateKind = CTournamentInfo::kUnchanged;
    store.updateTournament(unchanged);
    CTournamentInfoEx unchangedEx = full(9);
    unchangedEx.updateKind = CTournamentInfo::kUnchanged;
    store.updateTournamentEx(unchangedEx);
    EXPECT_TRUE(store.getTournamentIds().empty());
    EXPECT_EQ(store.getTournamentInfoEx(9).id, 0u);

    store.updateTournament(row(9));
    EXPECT_EQ(store.getTournamentIds(), std::vector<std::uint32_t>{9});
    EXPECT_FALSE(store.hasTournamentInfoEx(9));
}

TEST_F(TournamentsStoreTest, RemoveHidesFullRecordsAndErasesRowOnlyTournaments)
{
    store.updateTournament(row(1));
    store.updateTournamentEx(full(2));
    store.removeTournament(1);
    store.removeTournament(2);

    EXPECT_EQ(store.getTournamentInfoEx(1).id, 0u);
    EXPECT_FALSE(store.restoreTournament(1));
    EXPECT_EQ(store.getTournamentInfoEx(2).id, 2u);
    EXPECT_FALSE(store.hasTournamentInfoEx(2));
    EXPECT_TRUE(listedIds().empty());
    EXPECT_TRUE(store.getTournamentsInfoEx(true).empty());

    EXPECT_TRUE(store.restoreTournament(2));
    EXPECT_EQ(listedIds(), std::vector<std::uint32_t>{2});
    EXPECT_TRUE(store.hasTournamentInfoEx(2));
}

TEST_F(TournamentsStoreTest, InfoExListSkipsRowOnlyTournamentsUnlessAskedForAll)
{
    store.updateTournament(row(1));
    store.updateTournamentEx(full(2));
    store.setTournamentState(3, 'R'); // creates a bare entry
    EXPECT_EQ(store.getTournamentsInfoEx(false).size(), 1u);
    EXPECT_EQ(store.getTournamentsInfoEx(true).size(), 3u);
    EXPECT_EQ(store.getTournamentInfoEx(3).state, 'R');
}

TEST_F(TournamentsStoreTest, SpinAndGoListFiltersByTypeAndMoneyType)
{
    auto spin = [](std::uint32_t id, std::int32_t moneyType) {
        CTournamentInfo info;
        info.id = id;
        info.TT = 'G';
        info.prizeDistribution = 'P';
        info.balanced = 2;
        info.MT = moneyType;
        return info;
    };
    store.updateTournament(spin(1, 'R'));
    store.updateTournament(spin(2, 'P'));
    CTournamentInfo unbalanced = spin(3, 'R');
    unbalanced.balanced = 0;
    store.updateTournament(unbalanced);
    CTournamentInfo scheduled = spin(4, 'R');
    scheduled.TT = 'S';
    store.updateTournament(scheduled);

    struct Row
    {
        std::int32_t moneyType;
        std::vector<std::uint32_t> ids;
    };
    const Row rows[] = {{'R', {1}}, {'P', {2}}, {'_', {1, 2}}, {'X', {}}};
    for (const Row& r : rows) {
        std::vector<std::uint32_t> ids;
        for (const CTournamentInfo& info : store.getSpinAndGoTournaments(r.moneyType))
            ids.push_back(info.id);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, r.ids) << char(r.moneyType);
    }
}

TEST_F(TournamentsStoreTest, RelatedAndPhaseTournaments)
{
    store.updateTournamentEx(full(10));
    store.updateTournamentEx(full(11));
    store.updateTournamentEx(full(12));
    store.setRelatedTournaments(10, {12, 99, 11});
    store.removeTournament(11);
    auto related = store.getRelatedTournamentsEx(10);
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related[0].id, 12u);
    EXPECT_TRUE(store.getRelatedTournaments(77).empty());
    store.setRelatedTournaments(77, {10}); // not stored: nothing happens
    EXPECT_TRUE(store.getRelatedTournaments(77).empty());

    CTournamentInfoEx finalRecord = full(20);
    store.updateTournamentEx(finalRecord);
    auto phase = [](std::uint32_t id, std::uint32_t templateId, std::uint32_t finalId) {
        CTournamentInfoEx info;
        info.id = id;
        info.mphTemplateTournamentId = templateId;
        info.mphFinalTournamentId = finalId;
        return info;
    };
    store.updateTournamentEx(phase(21, 5, 20));
    store.updateTournamentEx(phase(22, 0, 20));  // not a phase
    store.updateTournamentEx(phase(23, 5, 30));  // another final's
    EXPECT_TRUE(store.getPhaseTournaments(20).empty()) << "not flagged as a final";

    finalRecord.flags = 0x40000000;
    store.updateTournamentEx(finalRecord);
    const auto phases = store.getPhaseTournamentsEx(20);
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].id, 21u);
}

TEST_F(TournamentsStoreTest, TablesOfTournaments)
{
    store.setTournamentTables(1, {5, 6});
    store.setTournamentTables(2, {6, 7});
    store.addTournamentTable(1, 5);
    store.addTournamentTable(1, 8);
    store.addTournamentTable(3, 9); // absent: not created
    EXPECT_EQ(store.getTournamentTables(1), (std::vector<std::uint32_t>{5, 6, 8}));
    EXPECT_TRUE(store.getTournamentTables(3).empty());

    // A table listed twice leaves the first tournament walked only.
    EXPECT_EQ(store.removeTableFromTournaments(6), 1u);
    EXPECT_EQ(store.getTournamentTables(1), (std::vector<std::uint32_t>{5, 8}));
    EXPECT_EQ(store.getTournamentTables(2), (std::vector<std::uint32_t>{6, 7}));
    EXPECT_EQ(store.removeTableFromTournaments(42), 0u);
}

TEST_F(TournamentsStoreTest, ShootoutRoundsMerge)
{
    auto round = [](std::uint32_t id, std::uint32_t num, std::int32_t kind = 1) {
        CTournamentShootoutRoundInfo info;
        info.roundId = id;
        info.roundNum = num;
        info.updateKind = kind;
        return info;
    };
    auto numbers = [this] {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> result;
        for (const auto& info : store.getShootoutRounds(1))
            result.emplace_back(info.roundId, info.roundNum);
        return result;
    };
    using Rounds = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    store.mergeShootoutRounds(1, {round(1, 1)}); // not stored: nothing
    store.updateTournament(row(1));
    EXPECT_TRUE(store.getShootoutRounds(1).empty());

    store.mergeShootoutRounds(1, {round(1, 1), round(2, 2), round(3, 3, 2)});
    EXPECT_EQ(numbers(), (Rounds{{1, 1}, {2, 2}})) << "an unknown unchanged round is dropped";

    // 1 unchanged keeps its data, 2 is updated (the first of two with its id
    // counts), 4 is new; a stored round not named goes.
    store.mergeShootoutRounds(1, {round(4, 40), round(2, 20), round(2, 99), round(1, 0, 2)});
    EXPECT_EQ(numbers(), (Rounds{{1, 1}, {2, 20}, {4, 40}}));

    store.mergeShootoutRounds(1, {});
    EXPECT_TRUE(store.getShootoutRounds(1).empty());
}

TEST_F(TournamentsStoreTest, PrizePlacesOfPayingRows)
{
    auto prizeRow = [](std::uint32_t from, std::uint32_t to) {
        CTournamentPrizeDistribution r;
        r.placeFrom = from;
        r.placeTo = to;
        return r;
    };
    std::vector<CTournamentPrizeDistribution> rows;
    rows.push_back(prizeRow(0, 0));
    rows.back().mainPrizeAmount = 100;
    rows.push_back(prizeRow(1, 2));
    rows.back().mainPrizePercent = 0.1;
    rows.push_back(prizeRow(3, 3));
    rows.back().tokenPrize = true;
    rows.push_back(prizeRow(4, 9)); // pays nothing
    rows.push_back(prizeRow(12, 10));
    rows.back().satteliteTicket = true; // reversed run: no places
    rows.push_back(prizeRow(20, 20));
    rows.back().secondPrizeHasGrantTicket = true;

    EXPECT_EQ(getPrizePlaces(rows), (std::set<std::uint32_t>{0, 1, 2, 3, 20}));

    store.updateTournament(row(1));
    store.setPrizeDistribution(1, rows, {CTournamentFuturePrizeDistribution()});
    EXPECT_EQ(store.getPrizeDistribution(1).size(), rows.size());
    EXPECT_EQ(store.getFuturePrizeDistribution(1).size(), 1u);
}

TEST_F(TournamentsStoreTest, ClearDetailsKeepsRecordsAndNotifiesOnlyWhenSomethingWentAway)
{
    store.updateTournamentEx(full(1));
    store.updateTournamentEx(full(2));
    store.setRelatedTournaments(1, {2});
    store.clearTournamentDetails();
    EXPECT_EQ(notifications.size(), 0u) << "nothing to clear";

    CTournamentLevelState level;
    level.level = 3;
    level.currentBlind = 50;
    store.setTournamentLevelState(1, level);
    store.setTournamentTables(1, {5});
    CPlayerInTournamentInfo player;
    player.playerId = 8;
    store.mergeTournamentPlayers(1, {player}, false);
    store.setEntrySeated(1, 0, true);

    store.clearTournamentDetails();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications.take()->type(), 34);
    EXPECT_EQ(store.getTournamentLevelState(1).level, 0);
    EXPECT_TRUE(store.getTournamentTables(1).empty());
    EXPECT_TRUE(store.getTournamentPlayersList(1).empty());
    EXPECT_FALSE(store.isPlayingTournament(1));
    EXPECT_EQ(store.getTournamentInfoEx(1).id, 1u);
    EXPECT_EQ(store.getRelatedTournaments(1).size(), 1u);
    EXPECT_EQ(store.getPlayerTournamentIds(8), std::vector<std::uint32_t>{1}) << "registrations stay";
}

TEST_F(TournamentsStoreTest, NameRuleEmptiesNamesWhenConfigured)
{
    configuration.m_anonymizeTablesAndTournamentsName = true;
    store.updateTournament(row(1));
    store.updateTournamentEx(full(2));
    EXPECT_EQ(store.getTournamentInfoEx(1).name, "");
    EXPECT_EQ(store.getTournamentInfoEx(2).name, "");
}

TEST_F(TournamentsStoreTest, CountersAndLevelStateCreateTheEntry)
{
    store.setRebuyAddonReentryCounters(4, 2, 1, 7);
    const CTournamentInfoEx record = store.getTournamentInfoEx(4);
    EXPECT_EQ(record.id, 4u);
    EXPECT_EQ(record.numberOfRebuyMade, 2u);
    EXPECT_EQ(record.numberOfAddonMade, 1u);
    EXPECT_EQ(record.numReEntries, 7u);

    CTournamentLevelState level;
    level.nextBlind = 20;
    level.nextBigBlind = 40;
    store.setTournamentLevelState(5, level);
    EXPECT_EQ(store.getTournamentLevelState(5).nextBigBlind, 40);
    EXPECT_EQ(store.getTournamentLevelState(6).nextBigBlind, 0);
}

} // namespace
