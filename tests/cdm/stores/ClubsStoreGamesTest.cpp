// The clubs store's game ids: the tables and tournaments of each club, alone
// and in its union, their lists across clubs and unions, and the club each
// table or tournament was opened for. Tables and tournaments behave alike, so
// every case runs over both.

#include "ClubsStoreFixture.h"

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace clubsstoretest;

using TIds = std::vector<std::uint32_t>;

struct GameKind
{
    const char* name;
    TIds (CClubsStore::*get)(std::uint32_t, bool) const;
    void (CClubsStore::*set)(std::uint32_t, const TIds&, const TIds&);
    void (CClubsStore::*add)(std::uint32_t, std::uint32_t, bool);
    std::uint32_t (CClubsStore::*remove)(std::uint32_t);
};

class ClubsStoreGamesTest : public ClubsStoreFixture, public ::testing::WithParamInterface<GameKind>
{
protected:
    TIds get(std::uint32_t clubId, bool withUnion) { return (store.*GetParam().get)(clubId, withUnion); }
    void set(std::uint32_t clubId, const TIds& own, const TIds& inUnion) { (store.*GetParam().set)(clubId, own, inUnion); }
    void add(std::uint32_t clubId, std::uint32_t id, bool inUnion) { (store.*GetParam().add)(clubId, id, inUnion); }
    std::uint32_t remove(std::uint32_t id) { return (store.*GetParam().remove)(id); }

    static TIds sorted(TIds ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_P(ClubsStoreGamesTest, AClubListsItsOwnThenItsUnionGamesAsGiven)
{
    set(1, {12, 11, 12}, {15});
    EXPECT_EQ(get(1, false), (TIds{12, 11, 12, 15}));
    // A club without a union has nothing more to add.
    EXPECT_EQ(get(1, true), (TIds{12, 11, 12, 15}));
    EXPECT_TRUE(get(2, true).empty());
    // Setting creates the club.
    EXPECT_EQ(store.getClubInfo(1).id, 1u);
}

TEST_P(ClubsStoreGamesTest, UnionPartnersShareOnlyTheirUnionGames)
{
    store.updateClubInfo(club(1, 0, 'O', 7));
    store.updateClubInfo(club(2, 0, 'P', 7));
    store.updateClubInfo(club(3, 0, 'P', 7));
    store.updateClubInfo(club(4, 0, 'P', 8));
    set(1, {10}, {11});
    set(2, {20}, {21});
    set(3, {30}, {31});
    set(4, {40}, {41});
    store.markClubRemoved(3);

    EXPECT_EQ(get(1, false), (TIds{10, 11}));
    const TIds withUnion = get(1, true);
    ASSERT_GE(withUnion.size(), 2u);
    EXPECT_EQ(TIds(withUnion.begin(), withUnion.begin() + 2), (TIds{10, 11}));
    // Club 2's union game only: not its own game, not the hidden partner's,
    // not another union's.
    EXPECT_EQ(sorted(withUnion), (TIds{10, 11, 21}));

    // A hidden club still answers for itself, partners included.
    EXPECT_EQ(sorted(get(3, true)), (TIds{11, 21, 30, 31}));
}

TEST_P(ClubsStoreGamesTest, ClubZeroGathersEveryShownClub)
{
    set(1, {10}, {11});
    set(2, {20}, {});
    set(3, {30}, {31});
    store.markClubRemoved(3);
    EXPECT_EQ(sorted(get(0, false)), (TIds{10, 11, 20}));
    EXPECT_EQ(sorted(get(0, true)), (TIds{10, 11, 20}));
}

TEST_P(ClubsStoreGamesTest, AddKeepsEachChosenListFreeOfRepeats)
{
    set(1, {10}, {});
    add(1, 10, false);
    add(1, 10, true);
    add(1, 12, false);
    add(1, 12, false);
    EXPECT_EQ(get(1, false), (TIds{10, 12, 10}));

    add(9, 90, false);
    EXPECT_EQ(store.getClubInfo(9).id, 0u);
    EXPECT_TRUE(get(9, false).empty());
}

TEST_P(ClubsStoreGamesTest, RemoveTakesTheIdFromTheFirstListThatHoldsIt)
{
    set(1, {10, 11, 12}, {});
    set(2, {}, {11});
    store.markClubRemoved(2);

    const std::uint32_t first = remove(11);
    const std::uint32_t second = remove(11);
    EXPECT_EQ(sorted({first, second}), (TIds{1, 2}));
    EXPECT_EQ(remove(11), 0u);
    EXPECT_EQ(get(1, false), (TIds{10, 12}));
    EXPECT_TRUE(get(2, false).empty());

    // Within one club, the own list is searched before the union list.
    set(3, {50}, {50});
    EXPECT_EQ(remove(50), 3u);
    EXPECT_EQ(get(3, false), (TIds{50}));
    add(3, 51, false);
    EXPECT_EQ(remove(50), 3u);
    EXPECT_EQ(get(3, false), (TIds{51}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClubsStoreGamesTest,
                         ::testing::Values(GameKind{"tables", &CClubsStore::getClubTables, &CClubsStore::setClubTables,
                                                    &CClubsStore::addClubTable, &CClubsStore::removeClubTable},
                                           GameKind{"tournaments", &CClubsStore::getClubTournaments,
                                                    &CClubsStore::setClubTournaments, &CClubsStore::addClubTournament,
                                                    &CClubsStore::removeClubTournament}),
                         [](const ::testing::TestParamInfo<GameKind>& info) { return std::string(info.param.name); });

TEST_F(ClubsStoreFixture, TablesAndTournamentsAreKeptApart)
{
    store.setClubTables(1, {10}, {});
    store.setClubTournaments(1, {10}, {20});
    EXPECT_EQ(store.removeClubTable(20), 0u);
    EXPECT_EQ(store.removeClubTable(10), 1u);
    EXPECT_EQ(store.getClubTournaments(1, false), (TIds{10, 20}));
}

TEST_F(ClubsStoreFixture, TheClubOfATableOrTournament)
{
    EXPECT_EQ(store.getTableClub(100), 0u);
    store.setTableClub(100, 4);
    store.setTournamentClub(100, 5);
    EXPECT_EQ(store.getTableClub(100), 4u);
    EXPECT_EQ(store.getTournamentClub(100), 5u);
    store.setTableClub(100, 6);
    EXPECT_EQ(store.getTableClub(100), 6u);
    EXPECT_EQ(store.getTournamentClub(200), 0u);
}

} // namespace
