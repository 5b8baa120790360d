// The club handlers, each reached through the dispatcher as a received
// message or a reply: what they change in the clubs, tables, tournaments and
// player stores, and the notifications they post, in order.

#include "ClubsFixture.h"

#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubMembershipRequestInfo.h"
#include "protocol/records/ClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/ClubTableParticipationRequestInfo.h"
#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/ClubTournamentRegistrationRequestInfo.h"
#include "protocol/records/ReferalInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"

#include <chrono>
#include <future>
#include <set>

namespace clubstest {
namespace {

using Vivor::CClubInfo;
using Vivor::CClubTableParticipationRequestInfo;
using Vivor::CClubTablePlayerInfoEx;
using Vivor::CTableInfo;

constexpr std::uint32_t kOtherOwner = 800;

CClubInfo club(std::uint32_t id, std::uint32_t ownerPlayerId, char role = 'P')
{
    CClubInfo info;
    info.id = id;
    info.ownerPlayerId = ownerPlayerId;
    info.playerRole = role;
    info.name = ("Club " + std::to_string(id)).c_str();
    return info;
}

std::shared_ptr<CMessage> clubsList(const std::vector<CClubInfo>& clubs)
{
    auto message = makeMessage(491);
    addRecords(*message, "clubs", clubs);
    return message;
}

std::set<std::uint32_t> shownClubs(CClubsStore& store)
{
    std::set<std::uint32_t> ids;
    for (const CClubInfo& info : store.getClubsList(true))
        ids.insert(info.id);
    return ids;
}

CClubTablePlayerInfoEx member(std::uint32_t playerId, char role)
{
    CClubTablePlayerInfoEx info;
    info.playerId = playerId;
    info.clubPlayerRole = static_cast<std::uint8_t>(role);
    return info;
}

CTableInfo clubTable(std::uint32_t tableId, std::uint32_t clubId, std::uint32_t flags = 0)
{
    CTableInfo info;
    info.tableId = tableId;
    info.club = clubId;
    info.m_tableFlags = flags;
    info.name = ("Table " + std::to_string(tableId)).c_str();
    return info;
}

class ClubHandlersTest : public ClubsFixture
{
protected:
    void SetUp() override
    {
        ClubsFixture::SetUp();
        clubs().updateClubInfo(club(1, kMyPlayerId, 'O'));
        clubs().updateClubInfo(club(2, kMyPlayerId, 'O'));
        clubs().updateClubInfo(club(3, kOtherOwner));
        clubs().updateClubInfo(club(4, kOtherOwner, 'U'));
        take();
    }

    // Sends a list request of the kind and answers it.
    void answerClubsList(int requestType, const std::shared_ptr<CMessage>& answer)
    {
        if (requestType == 489)
            model().requestClubsList(true, &m_window);
        else if (requestType == 490)
            model().requestPlayerClubsList(true, &m_window);
        else
            model().requestPlayerClubInfo(9, &m_window);
        const auto request = lastPending(requestType);
        ASSERT_NE(request, nullptr);
        take();
        reply(*request, answer);
    }

    void setBalancePartitioning(bool on)
    {
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(model()).miniConfig(),
                                  Vivor::test::miniDocument(std::string("<property-bool name=\"UseBalancePartitioningBetweenClubs\" value=\"") +
                                                            (on ? "true" : "false") + "\"/>"));
    }

    int m_window = 0;
};

TEST_F(ClubHandlersTest, OwnersListDecidesOnlyThePlayersOwnClubs)
{
    answerClubsList(489, clubsList({club(1, kMyPlayerId, 'O')}));
    EXPECT_EQ(shownClubs(clubs()), (std::set<std::uint32_t>{1, 3, 4})) << "club 2 is hidden, the others' stay";
    EXPECT_EQ(clubs().getClubInfo(2).id, 2u) << "hidden, not erased";
    expectPosted({{Vivor::cdm::ntClubsListUpdated}}, "owner's list");

    answerClubsList(489, clubsList({}));
    EXPECT_EQ(shownClubs(clubs()), (std::set<std::uint32_t>{3, 4})) << "an empty owner's list hides every own club";
    expectPosted({{Vivor::cdm::ntClubsListUpdated}}, "empty owner's list");
}

TEST_F(ClubHandlersTest, PlayersListDecidesTheOthersAndBringsBackHiddenClubs)
{
    // Club 4, in which the player only takes part through a union, counts too.
    answerClubsList(490, clubsList({club(3, kOtherOwner)}));
    EXPECT_EQ(shownClubs(clubs()), (std::set<std::uint32_t>{1, 2, 3}));
    expectPosted({{Vivor::cdm::ntClubsListUpdated}}, "player's list");

    answerClubsList(490, clubsList({club(3, kOtherOwner), club(4, kOtherOwner, 'U'), club(5, kOtherOwner)}));
    EXPECT_EQ(shownClubs(clubs()), (std::set<std::uint32_t>{1, 2, 3, 4, 5})) << "club 4 is shown again, 5 is new";
    expectPosted({{Vivor::cdm::ntClubsListUpdated}}, "second player's list");
}

TEST_F(ClubHandlersTest, OneClubsInfoOnlyAddsAndRefreshes)
{
    CClubInfo renamed = club(3, kOtherOwner);
    renamed.name = "Renamed";
    answerClubsList(597, clubsList({renamed, club(6, kOtherOwner)}));
    EXPECT_EQ(shownClubs(clubs()), (std::set<std::uint32_t>{1, 2, 3, 4, 6}));
    EXPECT_EQ(clubs().getClubInfo(3).name, "Renamed");
    expectPosted({{Vivor::cdm::ntClubsListUpdated}}, "one club's info");
}

TEST_F(ClubHandlersTest, ARefusedClubsListChangesNothing)
{
    for (const int requestType : {489, 490, 597}) {
        answerClubsList(requestType, Vivor::cdm::test::makeResult(0, 17));
        EXPECT_EQ(shownClubs(clubs()), (std::set<std::uint32_t>{1, 2, 3, 4})) << requestType;
        expectPosted({}, "refused " + std::to_string(requestType));
    }
}

TEST_F(ClubHandlersTest, ClubListsWithoutAClubChangeNothing)
{
    // Each message with club 0 (or table or tournament 0) is skipped whole.
    std::vector<std::shared_ptr<CMessage>> messages;
    auto members = makeMessage(504);
    addRecords(*members, "members", std::vector<CClubTablePlayerInfoEx>{member(900, 'P')});
    messages.push_back(members);
    auto requests = makeMessage(496);
    addRecords(*requests, "membershipRequests", std::vector<Vivor::CClubMembershipRequestInfo>(1));
    messages.push_back(requests);
    auto tables = makeMessage(509);
    addRecords(*tables, "tables", std::vector<CTableInfo>{clubTable(40, 0)});
    messages.push_back(tables);
    for (const int type : {521, 522}) {
        auto participation = makeMessage(type);
        setField<unsigned int>(*participation, "clubId", 1);
        addRecords(*participation, "participationRequests", std::vector<CClubTableParticipationRequestInfo>(1));
        messages.push_back(participation);
    }
    auto registrations = makeMessage(569);
    setField<unsigned int>(*registrations, "clubId", 1);
    addRecords(*registrations, "requests", std::vector<Vivor::CClubTournamentRegistrationRequestInfo>(1));
    messages.push_back(registrations);

    for (const auto& message : messages) {
        receive(message);
        expectPosted({}, "type " + std::to_string(message->typeId()));
    }
    EXPECT_TRUE(clubs().getClubMembers(0).empty());
    EXPECT_TRUE(clubs().getClubTables(1, true).empty());
    EXPECT_TRUE(model().tables().getTableIds().empty());
    EXPECT_TRUE(clubs().getClubTableParticipationRequests(1, 0, true).empty());
}

TEST_F(ClubHandlersTest, MembersAndMembershipRequestsAreReplaced)
{
    clubs().setClubMembers(1, {member(800, 'M')});
    auto members = makeMessage(504);
    setField<unsigned int>(*members, "clubId", 1);
    addRecords(*members, "members", std::vector<CClubTablePlayerInfoEx>{member(900, 'A'), member(901, 'P')});
    receive(members);
    EXPECT_EQ(clubs().getClubMembers(1).size(), 2u);
    EXPECT_EQ(clubs().getClubMemberRole(1, 900), 'A');
    EXPECT_EQ(clubs().getClubMemberRole(1, 800), 'X') << "the earlier member is gone";
    expectPosted({{Vivor::cdm::ntClubMembersUpdated, 1}}, "members");

    Vivor::CClubMembershipRequestInfo request;
    request.clubId = 1;
    request.playerId = 905;
    auto requests = makeMessage(496);
    setField<unsigned int>(*requests, "clubId", 1);
    addRecords(*requests, "membershipRequests", std::vector<Vivor::CClubMembershipRequestInfo>{request});
    receive(requests);
    ASSERT_EQ(clubs().getClubMembershipRequests(1, true).size(), 1u);
    EXPECT_EQ(clubs().getClubMembershipRequests(1, true)[0].playerId, 905u);
    expectPosted({{Vivor::cdm::ntClubMembershipRequestsUpdated, 1}}, "membership requests");
}

TEST_F(ClubHandlersTest, ClubTablesAreSplitByTheUnionFlagAfterTheTablesStoreHasThem)
{
    // Club 3 shares a union with club 2: it sees club 2's union tables only.
    CClubInfo inUnion = club(2, kMyPlayerId, 'O');
    inUnion.unionId = 5;
    clubs().updateClubInfo(inUnion);
    CClubInfo partner = club(3, kOtherOwner);
    partner.unionId = 5;
    clubs().updateClubInfo(partner);

    auto message = makeMessage(509);
    setField<unsigned int>(*message, "clubId", 2);
    addRecords(*message, "tables",
               std::vector<CTableInfo>{clubTable(41, 2), clubTable(42, 2, 0x10000 | 0x40), clubTable(43, 2, 0x8000)});
    receive(message);

    EXPECT_EQ(clubs().getClubTables(2, false), (std::vector<std::uint32_t>{41, 43, 42}))
        << "the club's own tables in list order, then its union tables";
    EXPECT_EQ(clubs().getClubTables(3, true), (std::vector<std::uint32_t>{42})) << "only 42 is a union table";
    for (const std::uint32_t tableId : {41u, 42u, 43u})
        EXPECT_EQ(model().tables().getTableInfoPermanent(tableId).tableId, tableId) << tableId;
    expectPosted({{20}, {Vivor::cdm::ntClubTablesUpdated, 2}, {Vivor::cdm::ntClubGamesUpdated, 2}}, "club tables");
}

TEST_F(ClubHandlersTest, ClubTournamentsGoToBothStores)
{
    Vivor::CTournamentInfo own;
    own.id = 61;
    own.club = 2;
    own.name = "Own";
    Vivor::CTournamentInfo shared = own;
    shared.id = 62;
    shared.flags = 0x04000000;
    auto message = makeMessage(561);
    setField<unsigned int>(*message, "clubId", 2);
    addRecords(*message, "tournaments", std::vector<Vivor::CTournamentInfo>{own, shared});
    receive(message);

    EXPECT_EQ(model().tournaments().getTournamentInfoEx(61).name, "Own");
    EXPECT_EQ(clubs().getClubTournaments(2, false), (std::vector<std::uint32_t>{61, 62}));
    expectPosted({{34}, {Vivor::cdm::ntClubTournamentsUpdated, 2}, {Vivor::cdm::ntClubGamesUpdated, 2}},
                 "club tournaments");

    // Club 0 is not skipped.
    auto general = makeMessage(561);
    receive(general);
    expectPosted({{34}, {Vivor::cdm::ntClubTournamentsUpdated, 0}, {Vivor::cdm::ntClubGamesUpdated, 0}}, "club 0");
}

TEST_F(ClubHandlersTest, ParticipationRequestsOfATable)
{
    CClubTableParticipationRequestInfo first;
    first.clubId = 1;
    first.playerId = 900;
    CClubTableParticipationRequestInfo second = first;
    second.playerId = 901;
    auto list = makeMessage(521);
    setField<unsigned int>(*list, "clubId", 1);
    setField<unsigned int>(*list, "tableId", 40);
    addRecords(*list, "participationRequests", std::vector<CClubTableParticipationRequestInfo>{first, second});
    receive(list);
    EXPECT_EQ(clubs().getClubTableParticipationRequests(1, 40, true).size(), 2u);
    expectPosted({{Vivor::cdm::ntClubTableParticipationRequestsUpdated, 1}}, "list");

    // A notify adds single requests, filed under the message's table.
    CClubTableParticipationRequestInfo third = first;
    third.playerId = 902;
    third.buyIn = 300;
    auto notify = makeMessage(522);
    setField<unsigned int>(*notify, "clubId", 1);
    setField<unsigned int>(*notify, "tableId", 40);
    addRecords(*notify, "participationRequests", std::vector<CClubTableParticipationRequestInfo>{third});
    receive(notify);
    const auto stored = clubs().getClubTableParticipationRequests(1, 40, true);
    ASSERT_EQ(stored.size(), 3u) << "the others of the table stay";
    bool found = false;
    for (const auto& request : stored) {
        if (request.playerId == 902) {
            found = true;
            EXPECT_EQ(request.tableId, 40u);
            EXPECT_EQ(request.buyIn, 300);
        }
    }
    EXPECT_TRUE(found);
    expectPosted({{Vivor::cdm::ntClubTableParticipationRequestsUpdated, 1}}, "notify");

    auto empty = makeMessage(522);
    setField<unsigned int>(*empty, "clubId", 1);
    setField<unsigned int>(*empty, "tableId", 40);
    receive(empty);
    EXPECT_EQ(clubs().getClubTableParticipationRequests(1, 40, true).size(), 3u);
    expectPosted({{Vivor::cdm::ntClubTableParticipationRequestsUpdated, 1}}, "empty notify");
}

TEST_F(ClubHandlersTest, RegistrationRequestsOfATournament)
{
    Vivor::CClubTournamentRegistrationRequestInfo request;
    request.clubId = 1;
    request.tournamentId = 61;
    request.playerId = 900;
    auto message = makeMessage(569);
    setField<unsigned int>(*message, "clubId", 1);
    setField<unsigned int>(*message, "tournamentId", 61);
    addRecords(*message, "requests", std::vector<Vivor::CClubTournamentRegistrationRequestInfo>{request});
    receive(message);
    ASSERT_EQ(clubs().getClubTournamentRegistrationRequests(1, 61, true).size(), 1u);
    expectPosted({{Vivor::cdm::ntClubTournamentRegistrationRequestsUpdated, 1}}, "registration requests");
}

TEST_F(ClubHandlersTest, AnAcceptedTableChangeStoresTheSentTable)
{
    CTableInfo table = clubTable(345, 12);
    table.name = "Changed";
    for (const int resultCode : {17, 0}) {
        model().requestUpdateClubTable(table, &m_window);
        const auto request = lastPending(507);
        ASSERT_NE(request, nullptr);
        take();
        reply(*request, Vivor::cdm::test::makeResult(request->messageId(), resultCode));
        if (resultCode != 0) {
            EXPECT_EQ(model().tables().getTableInfoPermanent(345).tableId, 0u) << "refused";
            expectPosted({}, "refused change");
        } else {
            const auto stored = model().tables().getTableInfoPermanent(345);
            EXPECT_EQ(stored.name, "Changed");
            EXPECT_EQ(stored.club, 12u);
            expectPosted({{17, 345}}, "accepted change");
        }
    }
}

TEST_F(ClubHandlersTest, ClubBalanceChangesTheAmountsTheClubHolds)
{
    CClubInfo info = club(1, kMyPlayerId, 'O');
    info.setBalance('R', 10);
    info.setUnionBalance('R', 20);
    clubs().updateClubInfo(info);

    auto message = makeMessage(576);
    setField<unsigned int>(*message, "clubId", 1);
    setField<int>(*message, "mt", 'R');
    setField<long long>(*message, "mtAmount", 1500);
    setField<long long>(*message, "mtUnionAmount", 2500);
    receive(message);
    EXPECT_EQ(clubs().getClubMoneyAmount(1, 'R'), 1500);
    EXPECT_EQ(clubs().getClubUnionMoneyAmount(1, 'R'), 2500);
    expectPosted({{92}}, "club balance");

    setField<int>(*message, "mt", 'P');
    setField<unsigned int>(*message, "clubId", 77);
    receive(message);
    EXPECT_EQ(clubs().getClubMoneyAmount(1, 'P'), 0) << "a money type the club does not hold is not added";
    expectPosted({{92}}, "unknown club");
}

TEST_F(ClubHandlersTest, ClubPlayerBalanceFollowsThePartitioningSwitch)
{
    struct Row
    {
        const char* name;
        bool partitioned;
        std::uint32_t playerId;
        std::int32_t clubMoneyType;
        long long ownCash;       // the player store's 'R' balance after
        long long clubPlayer;    // the club's player balance list, 'R'
        long long member900;     // member 900's club money, 'R'
        long long myMember;      // the logged-in member's club money, 'R'
    };
    const Row rows[] = {
        {"other player, switch off", false, 900, 'R', -1, 10, 30, 20},
        {"other player, switch on", true, 900, 'R', -1, 10, 777, 20},
        {"other player, no club part", true, 900, '_', -1, 10, 30, 20},
        {"own player, switch off", false, kMyPlayerId, 'R', 5000, 10, 30, 20},
        {"own player, no club part", true, kMyPlayerId, '_', 5000, 10, 30, 20},
        {"own player, switch on", true, kMyPlayerId, 'P', 5000, 777, 30, 777},
    };
    for (const Row& row : rows) {
        testsupport::CModelTestAccess::stores(model()).myPlayer().resetLoggedInState();
        testsupport::CModelTestAccess::stores(model()).myPlayer().setPlayerId(kMyPlayerId);
        CClubInfo info = club(1, kOtherOwner);
        info.setPlayerBalance('R', 10);
        clubs().updateClubInfo(info);
        CClubTablePlayerInfoEx own = member(kMyPlayerId, 'P');
        own.setBalance('R', 20);
        CClubTablePlayerInfoEx other = member(900, 'P');
        other.setBalance('R', 30);
        clubs().setClubMembers(1, {own, other});
        setBalancePartitioning(row.partitioned);

        auto message = makeMessage(577);
        setField<unsigned int>(*message, "clubId", 1);
        setField<unsigned int>(*message, "playerId", row.playerId);
        setField<int>(*message, "mt", 'R');
        setField<long long>(*message, "mtAmount", 5000);
        setField<int>(*message, "cmt", row.clubMoneyType);
        setField<long long>(*message, "cmtAmount", 777);
        take();
        receive(message);

        Vivor::cdm::CBalanceEntry entry;
        const bool hasOwnCash = model().myPlayer().getBalanceEntry('R', entry);
        EXPECT_EQ(hasOwnCash ? entry.m_balance : -1, row.ownCash) << row.name;
        EXPECT_EQ(clubs().getClubPlayerMoney(1, 'R'), row.clubPlayer) << row.name;
        EXPECT_EQ(clubs().getClubMemberMoney(1, 900, 'R'), row.member900) << row.name;
        EXPECT_EQ(clubs().getClubMemberMoney(1, kMyPlayerId, 'R'), row.myMember) << row.name;
        expectPosted({{93}}, row.name);
    }
}

TEST_F(ClubHandlersTest, ClubPlayerBalanceReadsTheSwitchUnderTheMiniConfigurationsLock)
{
    auto message = makeMessage(577);
    setField<unsigned int>(*message, "clubId", 1);
    setField<unsigned int>(*message, "playerId", 900);
    setField<int>(*message, "cmt", '_');

    // While another thread holds the mini configuration, the handler waits.
    pthread_mutex_t& mutex = model().miniConfig().mutex();
    ASSERT_EQ(pthread_mutex_lock(&mutex), 0);
    auto handled = std::async(std::launch::async, [&] { receive(message); });
    const auto early = handled.wait_for(std::chrono::milliseconds(100));
    pthread_mutex_unlock(&mutex);
    EXPECT_EQ(early, std::future_status::timeout) << "the switch was read without the lock";
    ASSERT_EQ(handled.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    expectPosted({{93}}, "after the lock was released");
}

TEST_F(ClubHandlersTest, OwnerHistoryMakesUnknownTournamentsKnown)
{
    Vivor::CTournamentInfoEx known;
    known.id = 70;
    known.name = "Known";
    known.club = 3;
    testsupport::CModelTestAccess::stores(model()).tournaments().updateTournamentEx(known);

    Vivor::CClubOwnerHistoryInfoForTournament knownRow;
    knownRow.tournamentId = 70;
    knownRow.tournamentName = "Other name";
    knownRow.clubId = 1;
    Vivor::CClubOwnerHistoryInfoForTournament newRow;
    newRow.tournamentId = 71;
    newRow.tournamentName = "New";
    newRow.clubId = 1;
    newRow.gameType = 'O';
    newRow.potType = 'P';
    newRow.moneyType = 'R';
    newRow.tourType = 'G';
    auto message = makeMessage(539);
    addRecords(*message, "tournaments", std::vector<Vivor::CClubOwnerHistoryInfoForTournament>{knownRow, newRow});
    receive(message);

    const auto kept = model().tournaments().getTournamentInfoEx(70);
    EXPECT_EQ(kept.name, "Known");
    EXPECT_EQ(kept.club, 3u);
    const auto added = model().tournaments().getTournamentInfoEx(71);
    EXPECT_EQ(added.id, 71u);
    EXPECT_EQ(added.name, "New");
    EXPECT_EQ(added.club, 1u);
    EXPECT_EQ(added.GT, 'O');
    EXPECT_EQ(added.PT, 'P');
    EXPECT_EQ(added.MT, 'R');
    EXPECT_EQ(added.TT, 'G');
    expectPosted({}, "owner history");
}

TEST_F(ClubHandlersTest, ClubGameNoticesNameTheClubUnionAndTable)
{
    struct Row
    {
        int type;
        int notification;
    };
    for (const Row& row : {Row{622, 101}, Row{623, 102}, Row{624, 103}}) {
        const std::string context = std::to_string(row.type);
        auto message = makeMessage(row.type);
        setField<unsigned int>(*message, "clubId", 3);
        setField<unsigned int>(*message, "unionId", 0);
        setField<unsigned int>(*message, "tableId", 40);
        receive(message);
        const auto seen = takeModelNotifications();
        ASSERT_EQ(seen.size(), 1u) << context;
        EXPECT_EQ(seen[0]->type(), row.notification) << context;
        EXPECT_EQ(seen[0]->param("clubId"), "3") << context;
        EXPECT_EQ(seen[0]->param("unionId"), "0") << context;
        EXPECT_EQ(seen[0]->param("tableId"), "40") << context;

        setField<unsigned int>(*message, "tableId", 0);
        receive(message);
        expectPosted({}, context + " without a table");
        setField<unsigned int>(*message, "tableId", 40);
        setField<unsigned int>(*message, "clubId", 0);
        receive(message);
        expectPosted({}, context + " without a club");
    }
}

TEST_F(ClubHandlersTest, ReferralListsReplaceBothCollections)
{
    Vivor::CReferalInfo referred;
    referred.rrplr = 5;
    referred.rlplr = 50;
    referrals().addReferral(5, referred);
    Vivor::CReferalInfo referrer;
    referrer.rrplr = 4;
    referrer.rlplr = 5;
    referrals().addReferrer(5, referrer);

    auto empty = makeMessage(628);
    receive(empty);
    EXPECT_EQ(referrals().getReferrals(5).size(), 1u) << "player 0: nothing";
    expectPosted({}, "player 0");

    setField<unsigned int>(*empty, "playerId", 5);
    receive(empty);
    EXPECT_TRUE(referrals().getReferrals(5).empty());
    EXPECT_TRUE(referrals().getReferrers(5).empty());
    expectPosted({{Vivor::cdm::ntReferalsListUpdated, 5}}, "empty lists");

    auto lists = makeMessage(628);
    setField<unsigned int>(*lists, "playerId", 5);
    Vivor::CReferalInfo second = referred;
    second.rlplr = 51;
    addRecords(*lists, "referals", std::vector<Vivor::CReferalInfo>{referred, second});
    addRecords(*lists, "referrers", std::vector<Vivor::CReferalInfo>{referrer});
    receive(lists);
    EXPECT_EQ(referrals().getReferrals(5).size(), 2u);
    EXPECT_EQ(referrals().getReferrers(5).count(4), 1u);
    expectPosted({{Vivor::cdm::ntReferalsListUpdated, 5}}, "lists");
}

} // namespace
} // namespace clubstest
