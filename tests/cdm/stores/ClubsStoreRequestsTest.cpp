// The requests the clubs and unions stores keep: players asking to join a
// club, to play at a club table or to register in a club tournament, clubs
// asking to join a union; counting the open ones, taking them out and giving
// them back, recording decisions; and the referral links between players.

#include "ClubsStoreFixture.h"

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace clubsstoretest;
using qal::base::CStringUtf8;

using ClubsStoreRequestsTest = ClubsStoreFixture;

CClubMembershipRequestInfo joinRequest(std::uint32_t id, std::uint32_t clubId, std::uint32_t playerId,
                                       bool reviewed = false)
{
    CClubMembershipRequestInfo request;
    request.id = id;
    request.clubId = clubId;
    request.playerId = playerId;
    request.reviewed = reviewed;
    return request;
}

CClubTableParticipationRequestInfo seatRequest(std::uint32_t id, std::uint32_t clubId, std::uint32_t playerId,
                                               bool reviewed = false)
{
    CClubTableParticipationRequestInfo request;
    request.id = id;
    request.clubId = clubId;
    request.playerId = playerId;
    request.reviewed = reviewed;
    request.buyIn = 1000 + id;
    return request;
}

CClubTournamentRegistrationRequestInfo entryRequest(std::uint32_t id, std::uint32_t clubId,
                                                    std::uint32_t tournamentId, std::uint32_t playerId)
{
    CClubTournamentRegistrationRequestInfo request;
    request.id = id;
    request.clubId = clubId;
    request.tournamentId = tournamentId;
    request.playerId = playerId;
    return request;
}

CClubUnionMembershipRequestInfo unionRequest(std::uint32_t id, std::uint32_t clubId, bool reviewed = false)
{
    CClubUnionMembershipRequestInfo request;
    request.id = id;
    request.clubId = clubId;
    request.reviewed = reviewed;
    return request;
}

CReferalInfo link(std::uint32_t referrer, std::uint32_t referred, const char* referredNick = "nick")
{
    CReferalInfo info;
    info.rrplr = referrer;
    info.rlplr = referred;
    info.rlplnr = referredNick;
    return info;
}

TEST_F(ClubsStoreRequestsTest, MembershipRequestsCountOpenOrAll)
{
    store.setClubMembershipRequests(5, {joinRequest(1, 5, 10), joinRequest(2, 5, 11, true), joinRequest(3, 5, 12)});
    EXPECT_EQ(store.countClubMembershipRequests(5, false), 2u);
    EXPECT_EQ(store.countClubMembershipRequests(5, true), 3u);
    EXPECT_EQ(sortedIds(store.getClubMembershipRequests(5, false)), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(sortedIds(store.getClubMembershipRequests(5, true)), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(store.countClubMembershipRequests(6, true), 0u);
    EXPECT_TRUE(store.getClubMembershipRequests(6, true).empty());
    // Naming the club in a list made it known.
    EXPECT_EQ(store.getClubInfo(5).id, 5u);
}

TEST_F(ClubsStoreRequestsTest, ALaterRequestOfThePlayerInTheListWins)
{
    store.setClubMembershipRequests(5, {joinRequest(1, 5, 10), joinRequest(2, 5, 10)});
    EXPECT_EQ(sortedIds(store.getClubMembershipRequests(5, true)), (std::vector<std::uint32_t>{2}));

    store.setClubTableParticipationRequests(5, 40, {seatRequest(3, 5, 10), seatRequest(4, 5, 10)});
    EXPECT_EQ(sortedIds(store.getClubTableParticipationRequests(5, 40, true)), (std::vector<std::uint32_t>{4}));

    unionsStore.setUnionMembershipRequests(3, {unionRequest(5, 8), unionRequest(6, 8)});
    EXPECT_EQ(sortedIds(unionsStore.getUnionMembershipRequests(3, true)), (std::vector<std::uint32_t>{6}));
}

TEST_F(ClubsStoreRequestsTest, UpdateFilesByTheRequestsOwnClub)
{
    store.setClubMembershipRequests(5, {});
    store.updateClubMembershipRequest(joinRequest(1, 5, 10));
    store.updateClubMembershipRequest(joinRequest(2, 5, 10, true));
    store.updateClubMembershipRequest(joinRequest(3, 9, 10));

    EXPECT_EQ(sortedIds(store.getClubMembershipRequests(5, true)), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(store.getClubInfo(9).id, 0u);
    EXPECT_TRUE(store.getClubMembershipRequests(9, true).empty());

    EXPECT_EQ(store.takeClubMembershipRequest(5, 10).id, 2u);
    EXPECT_EQ(store.takeClubMembershipRequest(5, 10).id, 0u);
    EXPECT_EQ(store.takeClubMembershipRequest(9, 10).id, 0u);
}

TEST_F(ClubsStoreRequestsTest, TableRequestsCarryTheListsTableAndReturnToIt)
{
    // Read off the wire, the records know nothing of their table.
    store.setClubTableParticipationRequests(5, 40, {seatRequest(1, 5, 10), seatRequest(2, 5, 11)});
    store.setClubTableParticipationRequests(5, 41, {seatRequest(3, 5, 10)});

    CClubTableParticipationRequestInfo taken = store.takeClubTableParticipationRequest(5, 40, 10);
    EXPECT_EQ(taken.id, 1u);
    EXPECT_EQ(taken.tableId, 40u);
    taken.reviewed = true;
    store.updateClubTableParticipationRequest(taken);

    const auto table40 = store.getClubTableParticipationRequests(5, 40, true);
    EXPECT_EQ(sortedIds(table40), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(sortedIds(store.getClubTableParticipationRequests(5, 40, false)), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(sortedIds(store.getClubTableParticipationRequests(5, 41, true)), (std::vector<std::uint32_t>{3}));
}

TEST_F(ClubsStoreRequestsTest, EmptyTableListDropsOnlyThatTable)
{
    store.setClubTableParticipationRequests(5, 40, {seatRequest(1, 5, 10)});
    store.setClubTableParticipationRequests(5, 41, {seatRequest(2, 5, 10)});
    ASSERT_TRUE(store.hasUnreviewedTableParticipationRequests(5, 40));

    store.setClubTableParticipationRequests(5, 40, {});
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequests(5, 40));
    EXPECT_TRUE(store.getClubTableParticipationRequests(5, 40, true).empty());
    EXPECT_TRUE(store.hasUnreviewedTableParticipationRequests(5, 41));

    // An empty list still makes the club known.
    store.setClubTableParticipationRequests(7, 70, {});
    EXPECT_EQ(store.getClubInfo(7).id, 7u);
}

TEST_F(ClubsStoreRequestsTest, UnreviewedTableRequestsOnlyCountWhileOpen)
{
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequests(5, 40));
    store.setClubTableParticipationRequests(5, 40, {seatRequest(1, 5, 10, true), seatRequest(2, 5, 11, true)});
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequests(5, 40));

    store.updateClubTableParticipationRequest([] {
        CClubTableParticipationRequestInfo request = seatRequest(3, 5, 12);
        request.tableId = 40;
        return request;
    }());
    EXPECT_TRUE(store.hasUnreviewedTableParticipationRequests(5, 40));

    // Taking the only open one out leaves the table with reviewed requests.
    EXPECT_EQ(store.takeClubTableParticipationRequest(5, 40, 12).id, 3u);
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequests(5, 40));
}

TEST_F(ClubsStoreRequestsTest, TakingTheLastTableRequestLeavesAnEmptyCollection)
{
    store.setClubTableParticipationRequests(5, 40, {seatRequest(1, 5, 10)});
    EXPECT_EQ(store.takeClubTableParticipationRequest(5, 40, 10).id, 1u);
    EXPECT_TRUE(store.getClubTableParticipationRequests(5, 40, true).empty());
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequests(5, 40));
    EXPECT_EQ(store.takeClubTableParticipationRequest(5, 40, 10).id, 0u);
    EXPECT_EQ(store.takeClubTableParticipationRequest(5, 99, 10).id, 0u);
}

TEST_F(ClubsStoreRequestsTest, TournamentRequestsKeepTheirOwnTournament)
{
    store.setClubTournamentRegistrationRequests(5, 60, {entryRequest(1, 5, 60, 10), entryRequest(2, 5, 60, 11)});
    EXPECT_EQ(sortedIds(store.getClubTournamentRegistrationRequests(5, 60, false)),
              (std::vector<std::uint32_t>{1, 2}));

    CClubTournamentRegistrationRequestInfo taken = store.takeClubTournamentRegistrationRequest(5, 60, 11);
    EXPECT_EQ(taken.id, 2u);
    taken.reviewed = true;
    store.updateClubTournamentRegistrationRequest(taken);
    EXPECT_EQ(sortedIds(store.getClubTournamentRegistrationRequests(5, 60, false)), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(sortedIds(store.getClubTournamentRegistrationRequests(5, 60, true)), (std::vector<std::uint32_t>{1, 2}));

    store.setClubTournamentRegistrationRequests(5, 60, {});
    EXPECT_TRUE(store.getClubTournamentRegistrationRequests(5, 60, true).empty());
    EXPECT_EQ(store.takeClubTournamentRegistrationRequest(5, 60, 10).id, 0u);
}

TEST_F(ClubsStoreRequestsTest, UnionRequestsRoundTripThroughTheirUnion)
{
    unionsStore.setUnionMembershipRequests(3, {unionRequest(1, 8), unionRequest(2, 9, true)});
    EXPECT_EQ(unionsStore.countUnionMembershipRequests(3, false), 1u);
    EXPECT_EQ(unionsStore.countUnionMembershipRequests(3, true), 2u);
    // Naming the union in a list made it known.
    EXPECT_EQ(unionsStore.getClubUnionInfo(3).id, 3u);

    CClubUnionMembershipRequestInfo taken = unionsStore.takeUnionMembershipRequest(3, 8);
    EXPECT_EQ(taken.id, 1u);
    EXPECT_EQ(unionsStore.countUnionMembershipRequests(3, true), 1u);
    taken.reviewed = true;
    unionsStore.updateUnionMembershipRequest(3, taken);
    EXPECT_EQ(unionsStore.countUnionMembershipRequests(3, false), 0u);
    EXPECT_EQ(unionsStore.countUnionMembershipRequests(3, true), 2u);

    unionsStore.updateUnionMembershipRequest(4, unionRequest(5, 8));
    EXPECT_EQ(unionsStore.getClubUnionInfo(4).id, 0u);
    EXPECT_EQ(unionsStore.takeUnionMembershipRequest(4, 8).id, 0u);
}

// Recording a decision: the request stays where it was filed, reviewed and
// stamped with the clock's time.
struct DecisionCase
{
    const char* name;
    // Files one open request for player (or club) 10 and returns nothing.
    void (*file)(CClubStores&);
    bool (*record)(CClubStores&, std::uint32_t who);
    // The stored request's (reviewed, decision stamp).
    std::pair<bool, CStringUtf8> (*read)(CClubStores&);
};

template <typename TRequest>
std::pair<bool, CStringUtf8> onlyOne(const std::vector<TRequest>& requests)
{
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? std::make_pair(false, CStringUtf8())
                            : std::make_pair(requests[0].reviewed, requests[0].decisionTimestamp);
}

const DecisionCase kDecisionCases[] = {
    {"club membership", [](CClubStores& s) { s.clubs.setClubMembershipRequests(5, {joinRequest(1, 5, 10)}); },
     [](CClubStores& s, std::uint32_t who) { return s.clubs.recordClubMembershipDecision(5, who); },
     [](CClubStores& s) { return onlyOne(s.clubs.getClubMembershipRequests(5, true)); }},
    {"table participation",
     [](CClubStores& s) { s.clubs.setClubTableParticipationRequests(5, 40, {seatRequest(1, 5, 10)}); },
     [](CClubStores& s, std::uint32_t who) { return s.clubs.recordTableParticipationDecision(5, 40, who); },
     [](CClubStores& s) { return onlyOne(s.clubs.getClubTableParticipationRequests(5, 40, true)); }},
    {"tournament registration",
     // The record names a tournament other than the list's.
     [](CClubStores& s) { s.clubs.setClubTournamentRegistrationRequests(5, 60, {entryRequest(1, 5, 0, 10)}); },
     [](CClubStores& s, std::uint32_t who) { return s.clubs.recordTournamentRegistrationDecision(5, 60, who); },
     [](CClubStores& s) { return onlyOne(s.clubs.getClubTournamentRegistrationRequests(5, 60, true)); }},
    {"union membership", [](CClubStores& s) { s.unions.setUnionMembershipRequests(3, {unionRequest(0, 10)}); },
     [](CClubStores& s, std::uint32_t who) { return s.unions.recordUnionMembershipDecision(3, who); },
     [](CClubStores& s) { return onlyOne(s.unions.getUnionMembershipRequests(3, true)); }},
};

class ClubsStoreDecisionTest : public ClubsStoreFixture, public ::testing::WithParamInterface<DecisionCase>
{
};

TEST_P(ClubsStoreDecisionTest, DecisionMarksTheRequestWhereItStands)
{
    const DecisionCase& c = GetParam();
    c.file(stores);
    EXPECT_FALSE(c.record(stores, 11)) << c.name;
    EXPECT_FALSE(c.read(stores).first) << c.name;

    clock.seconds += 90;
    EXPECT_TRUE(c.record(stores, 10)) << c.name;
    const auto [reviewed, stamp] = c.read(stores);
    EXPECT_TRUE(reviewed) << c.name;
    EXPECT_EQ(stamp, "2024-03-01 12:01:30") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClubsStoreDecisionTest, ::testing::ValuesIn(kDecisionCases));

TEST_F(ClubsStoreRequestsTest, DecisionsOnUnknownClubsOrUnionsFindNothing)
{
    EXPECT_FALSE(store.recordClubMembershipDecision(5, 10));
    EXPECT_FALSE(store.recordTableParticipationDecision(5, 40, 10));
    EXPECT_FALSE(store.recordTournamentRegistrationDecision(5, 60, 10));
    EXPECT_FALSE(unionsStore.recordUnionMembershipDecision(3, 10));
    EXPECT_TRUE(store.getClubsList(true).empty());
    EXPECT_TRUE(unionsStore.getClubUnionsList().empty());
}

TEST_F(ClubsStoreRequestsTest, ClearClubsDropsClubRequestsButKeepsUnionRequests)
{
    store.setClubMembershipRequests(5, {joinRequest(1, 5, 10)});
    unionsStore.setUnionMembershipRequests(3, {unionRequest(1, 8)});
    store.clearClubs();
    EXPECT_EQ(store.countClubMembershipRequests(5, true), 0u);
    EXPECT_EQ(unionsStore.countUnionMembershipRequests(3, true), 1u);
}

TEST_F(ClubsStoreRequestsTest, ReferralsAreKeyedByTheOtherPlayer)
{
    EXPECT_TRUE(referralsStore.getReferrals(5).empty());
    EXPECT_TRUE(referralsStore.getReferrers(5).empty());

    referralsStore.addReferral(5, link(5, 20, "first"));
    referralsStore.addReferral(5, link(5, 21));
    referralsStore.addReferral(5, link(5, 20, "second"));
    CReferralsStore::TReferrals referrals = referralsStore.getReferrals(5);
    ASSERT_EQ(referrals.size(), 2u);
    EXPECT_EQ(referrals[20].rlplnr, "second");

    referralsStore.addReferrer(5, link(30, 5));
    referralsStore.addReferrer(5, link(31, 5));
    EXPECT_EQ(referralsStore.getReferrers(5).count(30), 1u);

    referralsStore.removeReferral(5, link(0, 21));
    referralsStore.removeReferrer(5, link(31, 0));
    EXPECT_EQ(referralsStore.getReferrals(5).count(21), 0u);
    EXPECT_EQ(referralsStore.getReferrers(5).size(), 1u);
    // Another player's links are his own.
    EXPECT_TRUE(referralsStore.getReferrals(20).empty());

    referralsStore.clearReferrals(5);
    EXPECT_TRUE(referralsStore.getReferrals(5).empty());
    EXPECT_EQ(referralsStore.getReferrers(5).size(), 1u);
    referralsStore.clearReferrers(5);
    EXPECT_TRUE(referralsStore.getReferrers(5).empty());
}

TEST_F(ClubsStoreRequestsTest, AReferralListReplacesBothCollections)
{
    referralsStore.addReferral(5, link(5, 20));
    referralsStore.addReferrer(5, link(30, 5));
    referralsStore.addReferral(6, link(6, 40));

    referralsStore.applyReferralsList(5, {link(5, 21), link(5, 22), link(5, 21, "later")}, {});

    const CReferralsStore::TReferrals referrals = referralsStore.getReferrals(5);
    EXPECT_EQ(referrals.size(), 2u);
    EXPECT_EQ(referrals.count(20), 0u);
    EXPECT_EQ(referrals.at(21).rlplnr, "later");
    EXPECT_TRUE(referralsStore.getReferrers(5).empty());
    EXPECT_EQ(referralsStore.getReferrals(6).size(), 1u);
    EXPECT_TRUE(posted().empty());
}

} // namespace
