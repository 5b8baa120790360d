// The clubs store: club records and the removed mark, received clubs lists,
// club money, members with their roles and agents, clearing, the session's
// reset of the club stores, and readers racing a writer.

#include "ClubsStoreFixture.h"

#include <thread>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace clubsstoretest;

using ClubsStoreTest = ClubsStoreFixture;

TEST_F(ClubsStoreTest, UnknownClubReadsAsDefaultsAndCreatesNothing)
{
    const CClubInfo info = store.getClubInfo(42);
    EXPECT_EQ(info.id, 0u);
    EXPECT_EQ(info.playerRole, 'X');
    EXPECT_EQ(store.getClubMemberRole(42, 7), 'X');
    EXPECT_EQ(store.getClubMemberAgentType(42, 7), 'X');
    EXPECT_EQ(store.getClubMemberChipsInPlay(42, 7), 0);
    EXPECT_EQ(store.getClubMoneyAmount(42, 'R'), 0);
    EXPECT_FALSE(store.restoreClub(42));

    // Writers that need a stored club leave the store as it was.
    store.updateClubMember(42, member(7));
    store.setClubMemberRole(42, 7, 'M', 'X');
    store.setClubMemberAgent(42, 7, 9, "agent");
    store.addClubTable(42, 100, false);
    store.markClubRemoved(42);
    EXPECT_TRUE(store.getClubsList(true).empty());
    EXPECT_EQ(store.getClubInfo(42).id, 0u);
    EXPECT_TRUE(store.getClubMembers(42).empty());
}

TEST_F(ClubsStoreTest, ListHonoursUnionParticipationAndRemovedMark)
{
    store.updateClubInfo(club(1, 0, 'O'));
    store.updateClubInfo(club(2, 0, 'U'));
    store.updateClubInfo(club(3, 0, 'P'));

    EXPECT_EQ(sortedIds(store.getClubsList(false)), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(sortedIds(store.getClubsList(true)), (std::vector<std::uint32_t>{1, 2, 3}));

    store.setClubMembers(3, {member(10)});
    store.setClubTables(3, {300}, {});
    store.markClubRemoved(3);
    EXPECT_EQ(sortedIds(store.getClubsList(true)), (std::vector<std::uint32_t>{1, 2}));
    // Hidden, not gone: every read by id still answers.
    EXPECT_EQ(store.getClubInfo(3).name, "Club 3");
    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(3)), (std::vector<std::uint32_t>{10}));
    EXPECT_EQ(store.getClubTables(3, false), (std::vector<std::uint32_t>{300}));

    // The next record shows it again, with what it held.
    CClubInfo renamed = club(3, 0, 'M');
    renamed.name = "Renamed";
    store.updateClubInfo(renamed);
    EXPECT_EQ(sortedIds(store.getClubsList(false)), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(store.getClubInfo(3).playerRole, 'M');
    EXPECT_EQ(store.getClubMembers(3).size(), 1u);

    store.markClubRemoved(1);
    EXPECT_TRUE(store.restoreClub(1));
    EXPECT_EQ(sortedIds(store.getClubsList(false)), (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(ClubsStoreTest, ClubNamedOnlyByAListShowsDefaultRecordWithItsId)
{
    store.setClubMembers(8, {member(1)});
    const std::vector<CClubInfo> listed = store.getClubsList(false);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, 8u);
    EXPECT_EQ(listed[0].playerRole, 'X');
    EXPECT_TRUE(listed[0].name.empty());
}

TEST_F(ClubsStoreTest, UpdateReplacesTheWholeRecordBalancesIncluded)
{
    CClubInfo first = club(5);
    first.setBalance('R', 100);
    first.setPlayerBalance('R', 7);
    store.updateClubInfo(first);

    CClubInfo second = club(5);
    second.setBalance('G', 30);
    store.updateClubInfo(second);

    EXPECT_EQ(store.getClubMoneyAmount(5, 'R'), 0);
    EXPECT_EQ(store.getClubMoneyAmount(5, 'G'), 30);
    EXPECT_EQ(store.getClubPlayerMoney(5, 'R'), 0);
    EXPECT_EQ(store.getClubInfo(5), second);
}

// A received clubs list: which stored clubs it hides.
struct ClubsListCase
{
    const char* name;
    CClubsStore::EClubsListKind kind;
    std::vector<std::uint32_t> received;
    std::vector<std::uint32_t> shownAfter;
};

class ClubsStoreListTest : public ClubsStoreFixture, public ::testing::WithParamInterface<ClubsListCase>
{
};

TEST_P(ClubsStoreListTest, HidesOnlyTheClubsTheListSpeaksFor)
{
    const ClubsListCase& c = GetParam();
    services.myPlayerId = 77;
    // Clubs 1 and 2 are the player's own, 3 and 4 someone else's; 4 is one
    // the player only reaches through a union.
    store.updateClubInfo(club(1, 77, 'O'));
    store.updateClubInfo(club(2, 77, 'O'));
    store.updateClubInfo(club(3, 5, 'P'));
    store.updateClubInfo(club(4, 5, 'U'));

    std::vector<CClubInfo> clubs;
    for (std::uint32_t id : c.received)
        clubs.push_back(id == 9 ? club(9, 5, 'P') : store.getClubInfo(id));
    store.applyClubsList(clubs, c.kind);

    EXPECT_EQ(sortedIds(store.getClubsList(true)), c.shownAfter) << c.name;
    EXPECT_TRUE(posted().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClubsStoreListTest,
    ::testing::Values(
        ClubsListCase{"empty owner list hides every own club", CClubsStore::EClubsListKind::OwnedClubs, {}, {3, 4}},
        ClubsListCase{"owner list keeps the clubs it holds", CClubsStore::EClubsListKind::OwnedClubs, {2}, {2, 3, 4}},
        ClubsListCase{"player list hides others' clubs, union ones included", CClubsStore::EClubsListKind::OtherClubs,
                      {9},
                      {1, 2, 9}},
        ClubsListCase{"player list keeps what it holds", CClubsStore::EClubsListKind::OtherClubs, {4}, {1, 2, 4}},
        ClubsListCase{"additions hide nothing", CClubsStore::EClubsListKind::Additions, {9}, {1, 2, 3, 4, 9}}),
    [](const ::testing::TestParamInfo<ClubsListCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ClubsStoreTest, ClubHiddenByAListComesBackWithALaterList)
{
    services.myPlayerId = 77;
    store.updateClubInfo(club(1, 77, 'O'));
    store.applyClubsList({}, CClubsStore::EClubsListKind::OwnedClubs);
    EXPECT_TRUE(store.getClubsList(true).empty());

    store.applyClubsList({club(1, 77, 'O')}, CClubsStore::EClubsListKind::OwnedClubs);
    EXPECT_EQ(sortedIds(store.getClubsList(true)), (std::vector<std::uint32_t>{1}));
}

// The four club balance lists: a setter changes a money type already held and
// never adds one.
struct MoneyCase
{
    const char* name;
    long long (CClubsStore::*get)(std::uint32_t, std::int32_t) const;
    void (CClubsStore::*set)(std::uint32_t, std::int32_t, long long);
    void (CClubInfo::*seed)(char, long long);
};

class ClubsStoreMoneyTest : public ClubsStoreFixture, public ::testing::WithParamInterface<MoneyCase>
{
};

TEST_P(ClubsStoreMoneyTest, SetterChangesOnlyHeldMoneyTypes)
{
    const MoneyCase& c = GetParam();
    CClubInfo info = club(5);
    (info.*c.seed)('R', 100);
    store.updateClubInfo(info);

    EXPECT_EQ((store.*c.get)(5, 'R'), 100) << c.name;
    (store.*c.set)(5, 'R', -250);
    EXPECT_EQ((store.*c.get)(5, 'R'), -250) << c.name;

    (store.*c.set)(5, 'G', 40);
    EXPECT_EQ((store.*c.get)(5, 'G'), 0) << c.name;
    // A value that is no one-byte code never reaches the 'R' entry.
    (store.*c.set)(5, 'R' + 256, 1);
    EXPECT_EQ((store.*c.get)(5, 'R' + 256), 0) << c.name;
    EXPECT_EQ((store.*c.get)(5, 'R'), -250) << c.name;

    (store.*c.set)(6, 'R', 1);
    EXPECT_EQ((store.*c.get)(6, 'R'), 0) << c.name;
    EXPECT_EQ(store.getClubInfo(6).id, 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ClubsStoreMoneyTest,
    ::testing::Values(MoneyCase{"club", &CClubsStore::getClubMoneyAmount, &CClubsStore::setClubMoneyAmount,
                                &CClubInfo::setBalance},
                      MoneyCase{"club in union", &CClubsStore::getClubUnionMoneyAmount,
                                &CClubsStore::setClubUnionMoneyAmount, &CClubInfo::setUnionBalance},
                      MoneyCase{"player in club", &CClubsStore::getClubPlayerMoney, &CClubsStore::setClubPlayerMoney,
                                &CClubInfo::setPlayerBalance}));

TEST_F(ClubsStoreTest, MemberMoneyNeverCreatesAMember)
{
    store.updateClubInfo(club(5));
    CClubTablePlayerInfoEx rich = member(10);
    rich.setBalance('R', 500);
    store.setClubMembers(5, {rich});

    store.setClubMemberMoney(5, 10, 'R', 450);
    store.setClubMemberMoney(5, 10, 'G', 1);
    EXPECT_EQ(store.getClubMemberMoney(5, 10, 'R'), 450);
    EXPECT_EQ(store.getClubMemberMoney(5, 10, 'G'), 0);

    store.setClubMemberMoney(5, 11, 'R', 1);
    EXPECT_EQ(store.getClubMemberMoney(5, 11, 'R'), 0);
    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{10}));
}

TEST_F(ClubsStoreTest, SetMembersReplacesAndKeepsTheLaterRecordOfAPlayer)
{
    store.setClubMembers(5, {member(1), member(2)});
    CClubTablePlayerInfoEx later = member(3, 'M');
    store.setClubMembers(5, {member(3, 'P'), member(4), later});

    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{3, 4}));
    EXPECT_EQ(store.getClubMemberRole(5, 3), 'M');

    store.updateClubMember(5, member(4, 'C'));
    store.updateClubMember(5, member(6));
    EXPECT_EQ(store.getClubMemberRole(5, 4), 'C');
    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{3, 4, 6}));

    const CClubTablePlayerInfoEx taken = store.takeClubMember(5, 4);
    EXPECT_EQ(taken.playerId, 4u);
    EXPECT_EQ(store.takeClubMember(5, 4).playerId, 0u);
    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{3, 6}));
}

TEST_F(ClubsStoreTest, ReadingANonMemberAddsNoPhantomMember)
{
    store.setClubMembers(5, {member(1)});

    EXPECT_EQ(store.getClubMemberRole(5, 2), 'X');
    EXPECT_EQ(store.getClubMemberAgentType(5, 2), 'X');
    EXPECT_EQ(store.getClubMemberAgentId(5, 2), 0u);
    EXPECT_FALSE(store.getClubMemberCanApproveRequests(5, 2));
    EXPECT_FALSE(store.getClubMemberAccessToAllGames(5, 2));
    EXPECT_EQ(store.getClubMemberChipsInPlay(5, 2), 0);
    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{1}));
}

TEST_F(ClubsStoreTest, MemberSettersAddTheMemberToAStoredClub)
{
    store.setClubMembers(5, {});
    store.setClubMemberCanApproveRequests(5, 2, true);
    store.setClubMemberAccessToAllGames(5, 3, true);
    store.setClubMemberAgent(5, 4, 9, "nine");

    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{2, 3, 4}));
    EXPECT_TRUE(store.getClubMemberCanApproveRequests(5, 2));
    EXPECT_FALSE(store.getClubMemberAccessToAllGames(5, 2));
    EXPECT_TRUE(store.getClubMemberAccessToAllGames(5, 3));
    EXPECT_EQ(store.getClubMemberAgentId(5, 4), 9u);
    // The added record is a default one for that player.
    EXPECT_EQ(store.getClubMemberRole(5, 4), 'X');
}

TEST_F(ClubsStoreTest, ChipsInPlayAddTablesAndTournaments)
{
    CClubTablePlayerInfoEx playing = member(1);
    playing.clubSumOnTable = 1500;
    playing.clubSumInTournament = -200;
    store.setClubMembers(5, {playing});
    EXPECT_EQ(store.getClubMemberChipsInPlay(5, 1), 1300);
}

// Role changes and the players of an agent: 20 is an agent with players 21
// and 22 (player 23 belongs to agent 30, who is only a manager).
struct RoleCase
{
    const char* name;
    std::uint32_t player;
    char newRole;
    bool agentsCleared;
};

class ClubsStoreRoleTest : public ClubsStoreFixture, public ::testing::WithParamInterface<RoleCase>
{
};

TEST_P(ClubsStoreRoleTest, AnAgentLosingTheRoleFreesHisPlayers)
{
    const RoleCase& c = GetParam();
    store.setClubMembers(5, {member(20, 'A'), member(21, 'P', 20), member(22, 'P', 20), member(23, 'P', 30),
                             member(30, 'M')});
    store.setClubMemberRole(5, c.player, c.newRole, 'B');

    EXPECT_EQ(store.getClubMemberRole(5, c.player), c.newRole) << c.name;
    EXPECT_EQ(store.getClubMemberAgentType(5, c.player), 'B') << c.name;
    for (std::uint32_t id : {21u, 22u}) {
        EXPECT_EQ(store.getClubMemberAgentId(5, id), c.agentsCleared ? 0u : 20u) << c.name;
    }
    EXPECT_EQ(store.getClubMemberAgentId(5, 23), 30u) << c.name;
    for (const CClubTablePlayerInfoEx& info : store.getClubMembers(5)) {
        if (info.playerId == 21) {
            EXPECT_EQ(info.clubAgentPlayerNick.empty(), c.agentsCleared) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, ClubsStoreRoleTest,
                         ::testing::Values(RoleCase{"agent becomes manager", 20, 'M', true},
                                           RoleCase{"agent stays agent", 20, 'A', false},
                                           RoleCase{"manager becomes participant", 30, 'P', false}));

TEST_F(ClubsStoreTest, SettingARoleOnANonMemberAddsHim)
{
    store.setClubMembers(5, {});
    store.setClubMemberRole(5, 40, 'C', 'X');
    EXPECT_EQ(sortedPlayerIds(store.getClubMembers(5)), (std::vector<std::uint32_t>{40}));
    EXPECT_EQ(store.getClubMemberRole(5, 40), 'C');
}

TEST_F(ClubsStoreTest, ClearClubsWithoutClubsPostsOnlyTheListChange)
{
    store.clearClubs();
    EXPECT_EQ(posted(), (std::vector<TPosted>{{85, "-"}}));
}

TEST_F(ClubsStoreTest, ClearClubsTellsOfEveryClubThatHeldSomething)
{
    store.setClubMembers(4, {member(1)});
    // A club with a record and nothing else is dropped without a word.
    store.updateClubInfo(club(6));
    unionsStore.updateClubUnionInfo(clubUnion(3));
    unionsStore.setUnionMembershipRequests(3, {});
    store.setTableClub(100, 4);
    referralsStore.addReferral(1, CReferalInfo());

    store.clearClubs();

    const std::vector<TPosted> expected = {{84, "4"}, {86, "4"}, {87, "4"}, {88, "4"},
                                           {89, "4"}, {90, "4"}, {91, "4"}, {85, "-"}};
    EXPECT_EQ(posted(), expected);
    EXPECT_TRUE(store.getClubsList(true).empty());
    EXPECT_EQ(store.getClubInfo(6).id, 0u);
    EXPECT_TRUE(store.getClubMembers(4).empty());
    // Unions, referrals and the table clubs stay.
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).name, "Union 3");
    EXPECT_EQ(store.getTableClub(100), 4u);
    EXPECT_EQ(referralsStore.getReferrals(1).size(), 1u);
}

TEST_F(ClubsStoreTest, ClearClubsCountsEveryKindOfContent)
{
    // Each club holds one kind of thing only; each is told of.
    store.setClubTables(1, {}, {10});
    store.setClubTournaments(2, {20}, {});
    store.setClubMembershipRequests(3, {CClubMembershipRequestInfo()});
    store.setClubTableParticipationRequests(4, 40, {CClubTableParticipationRequestInfo()});
    store.setClubTournamentRegistrationRequests(5, 50, {CClubTournamentRegistrationRequestInfo()});

    store.clearClubs();

    std::vector<std::string> told;
    for (const TPosted& p : posted()) {
        if (p.first == 84)
            told.push_back(p.second);
    }
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(ClubsStoreTest, ResetEmptiesEverythingAndSaysSo)
{
    store.setClubMembers(4, {member(1)});
    unionsStore.updateClubUnionInfo(clubUnion(3));
    unionsStore.setUnionMembershipRequests(7, {});
    store.setTableClub(100, 4);
    store.setTournamentClub(200, 4);
    CReferalInfo link;
    link.rrplr = 2;
    link.rlplr = 9;
    referralsStore.addReferral(2, link);
    referralsStore.addReferrer(9, link);
    referralsStore.addReferrer(2, link);
    referralsStore.clearReferrals(5);

    resetClubStores(store, unionsStore, referralsStore);

    const std::vector<TPosted> expected = {{84, "4"},  {86, "4"},  {87, "4"},  {88, "4"},  {89, "4"},  {90, "4"},
                                           {91, "4"},  {85, "-"},  {98, "-"},  {104, "2"}, {104, "9"}};
    EXPECT_EQ(posted(), expected);
    EXPECT_TRUE(store.getClubsList(true).empty());
    EXPECT_TRUE(unionsStore.getClubUnionsList().empty());
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).id, 0u);
    EXPECT_EQ(store.getTableClub(100), 0u);
    EXPECT_EQ(store.getTournamentClub(200), 0u);
    EXPECT_TRUE(referralsStore.getReferrals(2).empty());
    EXPECT_TRUE(referralsStore.getReferrers(9).empty());

    // A reset of an empty store only says the clubs list changed.
    resetClubStores(store, unionsStore, referralsStore);
    EXPECT_EQ(posted(), (std::vector<TPosted>{{85, "-"}}));
}

TEST_F(ClubsStoreTest, ReadersSeeWholeMemberListsWhileAWriterReplacesThem)
{
    // The writer swaps between two complete member lists; a reader must only
    // ever see one of them, never a half-written one.
    const std::vector<CClubTablePlayerInfoEx> small = {member(1), member(2)};
    std::vector<CClubTablePlayerInfoEx> large;
    for (std::uint32_t id = 100; id < 140; ++id)
        large.push_back(member(id, 'P', 100));
    store.setClubMembers(5, small);

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int round = 0; round < 300; ++round) {
            store.setClubMembers(5, round % 2 == 0 ? large : small);
            // Player 100 is a member of the large list only.
            if (round % 2 == 0)
                store.setClubMemberRole(5, 100, round % 4 == 0 ? 'M' : 'A', 'X');
            store.addClubTable(5, static_cast<std::uint32_t>(round), round % 3 == 0);
        }
        done = true;
    });

    int reads = 0;
    bool torn = false;
    while (!done || reads == 0) {
        const std::size_t size = store.getClubMembers(5).size();
        torn = torn || (size != small.size() && size != large.size());
        store.getClubTables(0, true);
        store.getClubMemberRole(5, 100);
        ++reads;
    }
    writer.join();
    EXPECT_FALSE(torn);
    EXPECT_EQ(store.getClubTables(5, false).size(), 300u);
}

} // namespace
