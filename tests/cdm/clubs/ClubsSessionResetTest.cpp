// The end of a session as the clubs see it: the clubs, unions and referral
// links the session gathered go, each store under its own lock, and the
// forms are told in the order the one clubs store used to tell them.

#include "ClubsFixture.h"

#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/ClubUnionInfo.h"
#include "protocol/records/ReferalInfo.h"

namespace clubstest {
namespace {

using namespace Vivor::cdm;

class ClubsSessionResetTest : public ClubsFixture
{
};

TEST_F(ClubsSessionResetTest, ResetEmptiesClubsUnionsAndReferralsInOrder)
{
    Vivor::CClubTablePlayerInfoEx member;
    member.playerId = 9;
    clubs().setClubMembers(4, {member});
    clubs().setTableClub(100, 4);
    Vivor::CClubUnionInfo clubUnion;
    clubUnion.id = 3;
    unions().updateClubUnionInfo(clubUnion);
    Vivor::CReferalInfo link;
    link.rrplr = 2;
    link.rlplr = 7;
    referrals().addReferral(2, link);
    referrals().addReferrer(7, link);

    model().resetSession(false);

    expectPosted({{ntClubGamesUpdated, 4},
                  {ntClubMembersUpdated, 4},
                  {ntClubMembershipRequestsUpdated, 4},
                  {ntClubTablesUpdated, 4},
                  {ntClubTableParticipationRequestsUpdated, 4},
                  {ntClubTournamentsUpdated, 4},
                  {ntClubTournamentRegistrationRequestsUpdated, 4},
                  {ntClubsListUpdated},
                  {ntUnionsListUpdated},
                  {ntReferalsListUpdated, 2},
                  {ntReferalsListUpdated, 7}},
                 "a session with a club, a union and referral links");
    EXPECT_TRUE(clubs().getClubMembers(4).empty());
    EXPECT_EQ(clubs().getTableClub(100), 0u);
    EXPECT_EQ(unions().getClubUnionInfo(3).id, 0u);
    EXPECT_TRUE(referrals().getReferrals(2).empty());
    EXPECT_TRUE(referrals().getReferrers(7).empty());

    model().resetSession(false);
    expectPosted({{ntClubsListUpdated}}, "a second reset finds nothing but says the list changed");
}

} // namespace
} // namespace clubstest
