// The unions store: records and the removed mark, received unions lists,
// balances and the jackpot bank, member clubs and the roles a player holds
// through a union (read with the clubs store's records).

#include "ClubsStoreFixture.h"

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace clubsstoretest;
using qal::base::CStringUtf8;

using ClubsStoreUnionsTest = ClubsStoreFixture;

TEST_F(ClubsStoreUnionsTest, UnknownUnionReadsAsDefaults)
{
    const CClubUnionInfo info = unionsStore.getClubUnionInfo(3);
    EXPECT_EQ(info.id, 0u);
    EXPECT_EQ(info.maxRoleForUnionMembers, 'X');
    EXPECT_EQ(unionsStore.getUnionMoneyAmount(3, 'R'), 0);
    EXPECT_EQ(unionsStore.getUnionJackpotAmount(3, 'R'), 0);
    EXPECT_FALSE(unionsStore.restoreClubUnion(3));

    CStringUtf8 localNow("untouched");
    EXPECT_TRUE(unionsStore.getUnionMemberClubs(3, localNow).empty());
    EXPECT_EQ(localNow, "untouched");

    unionsStore.updateUnionMemberClub(3, club(1));
    unionsStore.setUnionJackpotAmount(3, 'R', 5);
    unionsStore.markClubUnionRemoved(3);
    EXPECT_TRUE(unionsStore.getClubUnionsList().empty());
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).id, 0u);
}

TEST_F(ClubsStoreUnionsTest, RemovedUnionStaysHiddenUntilRestored)
{
    unionsStore.updateClubUnionInfo(clubUnion(3));
    unionsStore.updateClubUnionInfo(clubUnion(4));
    unionsStore.markClubUnionRemoved(3);
    EXPECT_EQ(sortedIds(unionsStore.getClubUnionsList()), (std::vector<std::uint32_t>{4}));

    CClubUnionInfo renamed = clubUnion(3);
    renamed.name = "Renamed";
    unionsStore.updateClubUnionInfo(renamed);
    EXPECT_EQ(sortedIds(unionsStore.getClubUnionsList()), (std::vector<std::uint32_t>{4}));
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).name, "Renamed");

    EXPECT_TRUE(unionsStore.restoreClubUnion(3));
    EXPECT_EQ(sortedIds(unionsStore.getClubUnionsList()), (std::vector<std::uint32_t>{3, 4}));
}

TEST_F(ClubsStoreUnionsTest, UnionsListSkipsARecordWithoutIdAndGoesOn)
{
    unionsStore.updateClubUnionInfo(clubUnion(5));
    CClubUnionInfo seven = clubUnion(7);
    seven.setBalance('R', 70);
    unionsStore.applyClubUnionsList({seven, clubUnion(0), clubUnion(9)});

    EXPECT_EQ(sortedIds(unionsStore.getClubUnionsList()), (std::vector<std::uint32_t>{5, 7, 9}));
    EXPECT_EQ(unionsStore.getClubUnionInfo(7), seven);
    EXPECT_EQ(unionsStore.getClubUnionInfo(9).name, "Union 9");
    // No phantom union 0 appears.
    EXPECT_TRUE(unionsStore.getClubUnionInfo(0).name.empty());
    EXPECT_TRUE(posted().empty());
}

TEST_F(ClubsStoreUnionsTest, UpdateReplacesBalancesAndJackpots)
{
    CClubUnionInfo first = clubUnion(3);
    first.setBalance('R', 100);
    first.badBeatMonteCarloBoardJackpot = 900;
    unionsStore.updateClubUnionInfo(first);
    EXPECT_EQ(unionsStore.getUnionMoneyAmount(3, 'R'), 100);
    EXPECT_EQ(unionsStore.getUnionJackpotAmount(3, 'R'), 900);

    unionsStore.setUnionMoneyAmount(3, 'R', 60);
    unionsStore.setUnionMoneyAmount(3, 'G', 10);
    EXPECT_EQ(unionsStore.getUnionMoneyAmount(3, 'R'), 60);
    EXPECT_EQ(unionsStore.getUnionMoneyAmount(3, 'G'), 0);

    unionsStore.updateClubUnionInfo(clubUnion(3));
    EXPECT_EQ(unionsStore.getUnionMoneyAmount(3, 'R'), 0);
    EXPECT_EQ(unionsStore.getUnionJackpotAmount(3, 'R'), 0);
}

TEST_F(ClubsStoreUnionsTest, OneJackpotBankWhateverTheMoneyType)
{
    unionsStore.updateClubUnionInfo(clubUnion(3));
    unionsStore.setUnionJackpotAmount(3, 'R', 1234);
    EXPECT_EQ(unionsStore.getUnionJackpotAmount(3, 'G'), 1234);
    EXPECT_EQ(unionsStore.getUnionJackpotAmount(3, 'R'), 1234);
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).badBeatMonteCarloBoardJackpot, 1234);
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).badBeatJackpot, 0);
}

TEST_F(ClubsStoreUnionsTest, MemberClubsAndTheirStamp)
{
    // Named by a list only: a default union with its id and the zero stamp
    // replaced by the list's.
    unionsStore.setUnionMemberClubs("2024-03-01 10:00:00", 3, {club(1), club(2), club(1, 9)});
    EXPECT_EQ(sortedIds(unionsStore.getClubUnionsList()), (std::vector<std::uint32_t>{3}));

    CStringUtf8 localNow;
    const std::vector<CClubInfo> members = unionsStore.getUnionMemberClubs(3, localNow);
    EXPECT_EQ(localNow, "2024-03-01 10:00:00");
    EXPECT_EQ(sortedIds(members), (std::vector<std::uint32_t>{1, 2}));
    for (const CClubInfo& info : members) {
        if (info.id == 1) {
            EXPECT_EQ(info.ownerPlayerId, 9u);
        }
    }

    unionsStore.updateUnionMemberClub(3, club(4));
    EXPECT_EQ(unionsStore.takeUnionMemberClub(3, 2).id, 2u);
    EXPECT_EQ(unionsStore.takeUnionMemberClub(3, 2).id, 0u);
    EXPECT_EQ(sortedIds(unionsStore.getUnionMemberClubs(3)), (std::vector<std::uint32_t>{1, 4}));

    // The member clubs are the union's, not the player's clubs.
    EXPECT_TRUE(store.getClubsList(true).empty());
}

TEST_F(ClubsStoreUnionsTest, NewUnionStartsWithTheZeroStamp)
{
    unionsStore.updateClubUnionInfo(clubUnion(3));
    CStringUtf8 localNow("before");
    EXPECT_TRUE(unionsStore.getUnionMemberClubs(3, localNow).empty());
    EXPECT_EQ(localNow, "0000-00-00 00:00:00");
}

// Roles through a union: the player's role in the union's owner club and the
// union's highest role for members.
struct RolesCase
{
    const char* name;
    bool storeUnion;
    bool storeOwnerClub;
    char expectedOwnerRole;
    char expectedMaxRole;
};

class ClubsStoreRolesTest : public ClubsStoreFixture, public ::testing::WithParamInterface<RolesCase>
{
};

TEST_P(ClubsStoreRolesTest, RolesOfAUnionAndOfAClubsUnion)
{
    const RolesCase& c = GetParam();
    if (c.storeUnion)
        unionsStore.updateClubUnionInfo(clubUnion(3, 10, 'M'));
    if (c.storeOwnerClub)
        store.updateClubInfo(club(10, 0, 'O', 3));
    store.updateClubInfo(club(11, 0, 'P', 3));

    char ownerRole = '?';
    char maxRole = '?';
    unionsStore.getUnionRoles(3, ownerRole, maxRole);
    EXPECT_EQ(ownerRole, c.expectedOwnerRole) << c.name;
    EXPECT_EQ(maxRole, c.expectedMaxRole) << c.name;

    ownerRole = '?';
    maxRole = '?';
    unionsStore.getClubUnionRoles(11, ownerRole, maxRole);
    EXPECT_EQ(ownerRole, c.expectedOwnerRole) << c.name;
    EXPECT_EQ(maxRole, c.expectedMaxRole) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Roles, ClubsStoreRolesTest,
                         ::testing::Values(RolesCase{"unknown union", false, true, 'X', 'X'},
                                           RolesCase{"owner club not stored", true, false, 'X', 'M'},
                                           RolesCase{"both stored", true, true, 'O', 'M'}));

TEST_F(ClubsStoreUnionsTest, ClubWithoutUnionHasNoUnionRoles)
{
    unionsStore.updateClubUnionInfo(clubUnion(0, 10, 'M'));
    store.updateClubInfo(club(10, 0, 'O', 0));
    char ownerRole = '?';
    char maxRole = '?';
    unionsStore.getClubUnionRoles(10, ownerRole, maxRole);
    EXPECT_EQ(ownerRole, 'X');
    EXPECT_EQ(maxRole, 'X');
    unionsStore.getClubUnionRoles(99, ownerRole, maxRole);
    EXPECT_EQ(ownerRole, 'X');
    EXPECT_EQ(maxRole, 'X');
}

} // namespace
