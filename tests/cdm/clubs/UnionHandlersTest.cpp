// The union handlers, each reached through the dispatcher as a received
// message: the unions list (a record without an id is skipped, the rest of
// the list still counts), member clubs, membership requests, the decision
// notice and the two balances.

#include "ClubsFixture.h"

#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubUnionInfo.h"
#include "protocol/records/ClubUnionMembershipRequestInfo.h"

#include <set>

namespace clubstest {
namespace {

using Vivor::CClubInfo;
using Vivor::CClubUnionInfo;

CClubUnionInfo unionRecord(std::uint32_t id, const char* name = "")
{
    CClubUnionInfo info;
    info.id = id;
    info.name = name;
    return info;
}

std::shared_ptr<CMessage> unionsList(const std::vector<CClubUnionInfo>& unions)
{
    auto message = makeMessage(598);
    addRecords(*message, "unions", unions);
    return message;
}

std::set<std::uint32_t> shownUnions(CUnionsStore& store)
{
    std::set<std::uint32_t> ids;
    for (const CClubUnionInfo& info : store.getClubUnionsList())
        ids.insert(info.id);
    return ids;
}

class UnionHandlersTest : public ClubsFixture
{
};

TEST_F(UnionHandlersTest, AUnionWithoutAnIdIsSkippedAndTheRestOfTheListStored)
{
    receive(unionsList({unionRecord(7, "Seven"), unionRecord(0, "Nobody"), unionRecord(9, "Nine")}));
    EXPECT_EQ(shownUnions(unions()), (std::set<std::uint32_t>{7, 9}));
    EXPECT_EQ(unions().getClubUnionInfo(9).name, "Nine");
    expectPosted({{Vivor::cdm::ntUnionsListUpdated}}, "list with a union 0");
}

TEST_F(UnionHandlersTest, UnionsListReplacesRecordsAndLeavesTheOthers)
{
    receive(unionsList({unionRecord(7, "Seven"), unionRecord(8, "Eight")}));
    take();
    unions().markClubUnionRemoved(8);
    receive(unionsList({unionRecord(7, "Renamed"), unionRecord(8, "Eight")}));
    EXPECT_EQ(unions().getClubUnionInfo(7).name, "Renamed");
    EXPECT_EQ(shownUnions(unions()), (std::set<std::uint32_t>{7})) << "the removed mark stays";
    expectPosted({{Vivor::cdm::ntUnionsListUpdated}}, "second list");

    receive(unionsList({}));
    EXPECT_EQ(unions().getClubUnionInfo(7).name, "Renamed") << "unions missing from a list are not touched";
    expectPosted({{Vivor::cdm::ntUnionsListUpdated}}, "empty list");
}

TEST_F(UnionHandlersTest, MemberClubsAndMembershipRequestsOfAUnion)
{
    CClubInfo member;
    member.id = 14;
    member.name = "Member";
    auto members = makeMessage(594);
    setField<unsigned int>(*members, "unionId", 31);
    setField<CStringUtf8>(*members, "localNow", "2024-03-01 12:00:00");
    addRecords(*members, "members", std::vector<CClubInfo>{member});
    receive(members);
    CStringUtf8 localNow;
    const auto stored = unions().getUnionMemberClubs(31, localNow);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, 14u);
    EXPECT_EQ(localNow, "2024-03-01 12:00:00");
    expectPosted({{97, 31}}, "member clubs");

    Vivor::CClubUnionMembershipRequestInfo request;
    request.clubId = 15;
    auto requests = makeMessage(591);
    setField<unsigned int>(*requests, "unionId", 31);
    addRecords(*requests, "membershipRequests", std::vector<Vivor::CClubUnionMembershipRequestInfo>{request});
    receive(requests);
    ASSERT_EQ(unions().getUnionMembershipRequests(31, true).size(), 1u);
    expectPosted({{96, 31}}, "membership requests");

    // Union 0: nothing.
    setField<unsigned int>(*members, "unionId", 0);
    receive(members);
    setField<unsigned int>(*requests, "unionId", 0);
    receive(requests);
    EXPECT_TRUE(unions().getUnionMemberClubs(0).empty());
    EXPECT_TRUE(unions().getUnionMembershipRequests(0, true).empty());
    expectPosted({}, "union 0");
}

TEST_F(UnionHandlersTest, DecisionNoticeNamesTheClubAndCarriesTheMessage)
{
    auto message = makeMessage(608);
    setField<unsigned int>(*message, "unionId", 31);
    setField<unsigned int>(*message, "clubId", 14);
    addRecords(*message, "unionMembershipRequests", std::vector<Vivor::CClubUnionMembershipRequestInfo>(1));
    receive(message);
    const auto seen = takeModelNotifications();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->type(), 99);
    EXPECT_EQ(seen[0]->getObjectId(), 14u);
    EXPECT_EQ(seen[0]->reply(), message);
    EXPECT_TRUE(unions().getUnionMembershipRequests(31, true).empty()) << "the requests are not read";

    setField<unsigned int>(*message, "unionId", 0);
    receive(message);
    expectPosted({}, "union 0");
}

TEST_F(UnionHandlersTest, UnionAndJackpotBalances)
{
    CClubUnionInfo info = unionRecord(31);
    info.setBalance('R', 1);
    unions().updateClubUnionInfo(info);

    auto balance = makeMessage(625);
    setField<unsigned int>(*balance, "unionId", 31);
    setField<int>(*balance, "mt", 'R');
    setField<long long>(*balance, "mtAmount", 4200);
    receive(balance);
    EXPECT_EQ(unions().getUnionMoneyAmount(31, 'R'), 4200);
    expectPosted({{94}}, "union balance");

    auto jackpot = makeMessage(660);
    setField<unsigned int>(*jackpot, "unionId", 31);
    setField<int>(*jackpot, "mt", 'P');
    setField<long long>(*jackpot, "mtAmount", 990);
    receive(jackpot);
    EXPECT_EQ(unions().getClubUnionInfo(31).badBeatMonteCarloBoardJackpot, 990);
    expectPosted({{105}}, "jackpot balance");

    // An unknown union changes nothing but is still announced.
    setField<unsigned int>(*balance, "unionId", 99);
    receive(balance);
    EXPECT_EQ(unions().getClubUnionInfo(99).id, 0u);
    expectPosted({{94}}, "unknown union");
}

} // namespace
} // namespace clubstest
