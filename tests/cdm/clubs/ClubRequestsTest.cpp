// The club requests: the message type each builds, the value of every field
// of its message (each is written), its registration for the asking window,
// its gate, and that none of them catches or logs a failure.

#include "ClubsFixture.h"

#include "base/errors/Exception.h"
#include "protocol/records/PlayerInfoForTableHistory.h"
#include "protocol/records/TableInfo.h"
#include "support/ModelTestAccess.h"

#include <functional>

namespace clubstest {
namespace {

class ClubRequestsTest : public ClubsFixture
{
protected:
    int m_window = 0;
};

Vivor::CPlayerInfoForTableHistory historyRow(std::uint32_t playerId, std::uint32_t playerOnTableId)
{
    Vivor::CPlayerInfoForTableHistory row;
    row.playerId = playerId;
    row.playerOnTableId = playerOnTableId;
    return row;
}

TEST_F(ClubRequestsTest, EachRequestWritesItsMessageAndKeepsItsGate)
{
    Vivor::CTableInfo table;
    table.tableId = 345;
    table.club = 12;
    table.name = "Club table";
    table.m_tableFlags = 0x10000;
    const std::vector<Vivor::CPlayerInfoForTableHistory> rows3 = {historyRow(5, 50), historyRow(6, 60),
                                                                   historyRow(5, 51)};
    const char* from = "2024-01-01 00:00:00";
    const char* to = "2024-12-31 23:59:59";

    const std::vector<CRequestRow> rows = {
        // Club lists, search and texts.
        {"ClubsList", [](CClientDataModel& m, void* r) { m.requestClubsList(false, r); }, 489,
         {u32("ownerPlayerId", 0)}, EGate::AnyPending},
        {"PlayerClubsList", [](CClientDataModel& m, void* r) { m.requestPlayerClubsList(false, r); }, 490,
         {u32("playerId", 0)}, EGate::AnyPending},
        {"PlayerClubInfo", [](CClientDataModel& m, void* r) { m.requestPlayerClubInfo(12, r); }, 597,
         {u32("playerId", 0), u32("clubId", 12)}},
        {"SearchClub", [](CClientDataModel& m, void* r) { m.requestSearchClub(123456, r); }, 510,
         {u32("searchId", 123456), u32("srcMsgId", 0)}},
        {"ClubInvitationText", [](CClientDataModel& m, void* r) { m.requestClubInvitationText(12, r); }, 552,
         {u32("clubId", 12)}},
        {"ClubNoticeText", [](CClientDataModel& m, void* r) { m.requestClubNoticeText(12, r); }, 654,
         {u32("clubId", 12)}},
        // Creating, changing and disbanding a club.
        {"CreateClub", [](CClientDataModel& m, void* r) { m.requestCreateClub("Aces", r); }, 486,
         {text("name", "Aces"), u32("ownerPlayerId", 0)}},
        {"RenameClub", [](CClientDataModel& m, void* r) { m.requestRenameClub(12, "Kings", r); }, 487,
         {u32("clubId", 12), text("name", "Kings")}},
        {"SetClubNoticeText", [](CClientDataModel& m, void* r) { m.requestSetClubNoticeText(12, "Hello", r); }, 653,
         {u32("clubId", 12), text("notice", "Hello")}},
        {"DestroyClub", [](CClientDataModel& m, void* r) { m.requestDestroyClub(12, r); }, 488, {u32("clubId", 12)}},
        {"CreateClubGameValidation",
         [](CClientDataModel& m, void* r) { m.requestCreateClubGameValidation(12, kMyPlayerId, r); }, 603,
         {u32("clubId", 12), u32("creatorPlayerId", kMyPlayerId)}},
        // Membership and members.
        {"ClubMembership", [](CClientDataModel& m, void* r) { m.requestClubMembership(12, "let me in", 0, r); },
         492, {u32("clubId", 12), text("requestText", "let me in"), u32("playerId", 0), u32("agentPlayerId", 0)}},
        {"ClubMembershipWithAgent",
         [](CClientDataModel& m, void* r) { m.requestClubMembership(12, "", 77, r); }, 492,
         {u32("clubId", 12), text("requestText", ""), u32("playerId", 0), u32("agentPlayerId", 77)}},
        {"ClubMembershipRequestList",
         [](CClientDataModel& m, void* r) { m.requestClubMembershipRequestList(12, r); }, 495, {u32("clubId", 12)}},
        {"ClubMembershipDecision",
         [](CClientDataModel& m, void* r) { m.requestClubMembershipDecision(12, 900, true, "welcome", r); }, 494,
         {u32("clubId", 12), u32("playerId", 900), flag("decision", true), text("decisionComment", "welcome")}},
        {"ClubMembershipWithdrawn",
         [](CClientDataModel& m, void* r) { m.requestClubMembershipDecision(12, kMyPlayerId, false, "", r); }, 494,
         {u32("clubId", 12), u32("playerId", kMyPlayerId), flag("decision", false), text("decisionComment", "")}},
        {"ClubMembersList", [](CClientDataModel& m, void* r) { m.requestClubMembersList(12, r); }, 503,
         {u32("clubId", 12)}},
        {"DeleteClubMember", [](CClientDataModel& m, void* r) { m.requestDeleteClubMember(12, 900, r); }, 502,
         {u32("clubId", 12), u32("playerId", 900)}},
        {"ClubAssignRoleAgent", [](CClientDataModel& m, void* r) { m.requestClubAssignRole(12, 900, 'A', 'S', r); },
         542,
         {u32("clubId", 12), u32("playerId", 900), u32("assignRolePlayerId", kMyPlayerId), u32("role", 65),
          u32("agentType", 83)}},
        {"ClubAssignRoleManager",
         [](CClientDataModel& m, void* r) { m.requestClubAssignRole(12, 900, 'M', 'X', r); }, 542,
         {u32("clubId", 12), u32("playerId", 900), u32("assignRolePlayerId", kMyPlayerId), u32("role", 'M'),
          u32("agentType", 88)}},
        // A byte above 0x7F is widened without its sign.
        {"ClubAssignRoleHighByte",
         [](CClientDataModel& m, void* r) { m.requestClubAssignRole(12, 900, static_cast<char>(0xC1), 'X', r); },
         542,
         {u32("clubId", 12), u32("playerId", 900), u32("assignRolePlayerId", kMyPlayerId), u32("role", 0xC1),
          u32("agentType", 88)}},
        {"ClubAssignAgent", [](CClientDataModel& m, void* r) { m.requestClubAssignAgent(12, 900, 901, r); }, 543,
         {u32("clubId", 12), u32("playerId", 900), u32("assignAgentPlayerId", kMyPlayerId),
          u32("agentPlayerId", 901), u32("operation", 0)}},
        {"ClubUnassignAgent", [](CClientDataModel& m, void* r) { m.requestClubUnassignAgent(12, 900, 901, r); },
         543,
         {u32("clubId", 12), u32("playerId", 900), u32("assignAgentPlayerId", kMyPlayerId),
          u32("agentPlayerId", 901), u32("operation", 1)}},
        {"ClubSetAgentOptions",
         [](CClientDataModel& m, void* r) { m.requestClubSetAgentOptions(12, 901, true, false, r); }, 544,
         {u32("clubId", 12), u32("playerId", 901), u32("assignOptionsPlayerId", kMyPlayerId),
          flag("canApproveMemberRequests", true), flag("accessToAllGames", false)}},
        {"ClubAgentDetailsInfo", [](CClientDataModel& m, void* r) { m.requestClubAgentDetailsInfo(12, 901, r); },
         672, {u32("clubId", 12), u32("playerId", 901)}},
        {"ClubMemberInfoStatistics",
         [=](CClientDataModel& m, void* r) { m.requestClubMemberInfoStatistics(12, 900, from, to, true, r); }, 657,
         {text("dateFrom", from), text("dateTo", to), u32("clubId", 12), u32("playerId", 900),
          flag("withReferals", true)}},
        // Club tables.
        {"ClubTablesList", [](CClientDataModel& m, void* r) { m.requestClubTablesList(12, false, r); }, 508,
         {u32("clubId", 12), u32("playerId", 0)}, EGate::SameClubPending},
        {"UpdateClubTable", [&table](CClientDataModel& m, void* r) { m.requestUpdateClubTable(table, r); }, 507,
         {u32("clubId", 12), u32("tableId", 345)}, EGate::None,
         [&table](const CMessage& message) { EXPECT_EQ(record<Vivor::CTableInfo>(message, "info"), table); }},
        {"DestroyClubTable", [](CClientDataModel& m, void* r) { m.requestDestroyClubTable(12, 345, r); }, 506,
         {u32("clubId", 12), u32("tableId", 345)}},
        {"ResumeClubTable", [](CClientDataModel& m, void* r) { m.requestResumeClubTable(12, 345, r); }, 534,
         {u32("clubId", 12), u32("tableId", 345)}},
        {"ExtendClubTableDuration",
         [](CClientDataModel& m, void* r) { m.requestExtendClubTableDuration(12, 345, 30, r); }, 535,
         {u32("clubId", 12), u32("tableId", 345), u32("extraTimeValue", 30)}},
        {"ClubTableParticipationRequestList",
         [](CClientDataModel& m, void* r) { m.requestClubTableParticipationRequestList(12, 345, r); }, 520,
         {u32("clubId", 12), u32("tableId", 345)}},
        {"ClubTableParticipationDecision",
         [](CClientDataModel& m, void* r) { m.requestClubTableParticipationDecision(12, 345, 900, false, r); }, 519,
         {u32("clubId", 12), u32("tableId", 345), u32("playerId", 900), flag("decision", false)}},
        {"ClubKickOutPlayerFromTable",
         [](CClientDataModel& m, void* r) { m.requestClubKickOutPlayerFromTable(12, 345, 900, r); }, 566,
         {u32("clubId", 12), u32("tableId", 345), u32("playerId", 900), u32("kickoutPlayerId", 0)}},
        // Club tournaments (the list only goes out on a live connection).
        {"ClubTournamentsList", [](CClientDataModel& m, void* r) { m.requestClubTournamentsList(12, r); }, 560, {},
         EGate::SendsNothing},
        {"ClubTournamentRegistrationRequestList",
         [](CClientDataModel& m, void* r) { m.requestClubTournamentRegistrationRequestList(12, 61, r); }, 568,
         {u32("clubId", 12), u32("tournamentId", 61)}},
        {"ClubTournamentRegistrationDecision",
         [](CClientDataModel& m, void* r) { m.requestClubTournamentRegistrationDecision(12, 61, 900, true, r); },
         570, {u32("clubId", 12), u32("tournamentId", 61), u32("playerId", 900), flag("decision", true)}},
        // Chips between the club and its members.
        {"ClubOwnerToPlayerTransfer",
         [](CClientDataModel& m, void* r) {
             m.requestClubOwnerToPlayerTransfer(12, 900, 'R', 2500, true, false, static_cast<char>(0xF0), "", r);
         },
         512,
         {u32("clubId", 12), u32("playerId", 900), i32("moneyType", 'R'), i64("amount", 2500),
          flag("toAgentTransfer", true), flag("fromAgentTransfer", false), u32("transferOption", 0xF0),
          text("paramNotes", ""), u32("initiatorPlayerId", 0)}},
        {"ClubPlayerToOwnerTransfer",
         [](CClientDataModel& m, void* r) {
             m.requestClubPlayerToOwnerTransfer(12, 900, 'R', -40, true, false, 2, "back", r);
         },
         513,
         {u32("clubId", 12), u32("playerId", 900), i32("moneyType", 'R'), i64("amount", -40),
          flag("fromAgentTransfer", true), flag("toAgentTransfer", false), u32("transferOption", 2),
          text("paramNotes", "back"), u32("initiatorPlayerId", 0)}},
        // Histories and statistics.
        {"ClubPlayerHistory", [=](CClientDataModel& m, void* r) { m.requestClubPlayerHistory(from, to, r); }, 536,
         {text("dateFrom", from), text("dateTo", to), u32("playerId", 0)}},
        {"ClubOwnerHistory", [=](CClientDataModel& m, void* r) { m.requestClubOwnerHistory(12, from, to, r); }, 538,
         {text("dateFrom", from), text("dateTo", to), u32("clubId", 12), u32("ownerPlayerId", 0)}},
        {"ClubOwnerHistoryTotal",
         [=](CClientDataModel& m, void* r) { m.requestClubOwnerHistoryTotal(12, 900, from, to, r); }, 681,
         {text("dateFrom", from), text("dateTo", to), u32("clubId", 12), u32("userId", 900),
          u32("ownerPlayerId", 0)}},
        {"ClubOwnerHistoryTableDetails",
         [=](CClientDataModel& m, void* r) { m.requestClubOwnerHistoryTableDetails(12, 900, 345, from, to, r); },
         683,
         {text("dateFrom", from), text("dateTo", to), u32("clubId", 12), u32("userId", 900), u32("tableId", 345),
          u32("ownerPlayerId", 0)}},
        {"ClubOwnerHistoryTournamentDetails",
         [=](CClientDataModel& m, void* r) { m.requestClubOwnerHistoryTournamentDetails(12, 900, 61, from, to, r); },
         685,
         {text("dateFrom", from), text("dateTo", to), u32("clubId", 12), u32("userId", 900),
          u32("tournamentId", 61), u32("ownerPlayerId", 0)}},
        {"ClubOwnerTableHistory", [](CClientDataModel& m, void* r) { m.requestClubOwnerTableHistory(12, 345, r); },
         574, {u32("clubId", 12), u32("tableId", 345)}},
        {"ClubFinancialHistory",
         [=](CClientDataModel& m, void* r) { m.requestClubFinancialHistory(12, from, to, true, r); }, 540,
         {text("dateFrom", from), text("dateTo", to), u32("clubId", 12), u32("ownerPlayerId", 0),
          flag("onlyAgentsCredits", true)}},
        {"TablesHistoryNoRows",
         [=](CClientDataModel& m, void* r) { m.requestTablesHistory(0, from, to, false, true, false, {}, r); }, 620,
         {text("dateFrom", from), text("dateTo", to), u32("tableId", 0), flag("onlySessionPlayerHistory", false),
          flag("onlyClosedTableHistory", true), flag("onlyActivePlayersAndExactList", false),
          u32s("exactPlayerIdsList", {}), u32s("exactPlayerOnTableIdsList", {})}},
        // Rows are taken in their order, duplicates kept.
        {"TablesHistoryThreeRows",
         [=, &rows3](CClientDataModel& m, void* r) {
             m.requestTablesHistory(345, from, to, false, false, true, rows3, r);
         },
         620,
         {text("dateFrom", from), text("dateTo", to), u32("tableId", 345), flag("onlySessionPlayerHistory", false),
          flag("onlyClosedTableHistory", false), flag("onlyActivePlayersAndExactList", true),
          u32s("exactPlayerIdsList", {5, 6, 5}), u32s("exactPlayerOnTableIdsList", {50, 60, 51})}},
    };

    runRequestRows(rows, &m_window);
}

TEST_F(ClubRequestsTest, ClubsListsBlockOnlyTheirOwnKindUnlessForced)
{
    model().requestPlayerClubsList(false, &m_window);
    model().requestClubsList(false, &m_window);
    EXPECT_EQ(pending(489).size(), 1u) << "a pending player's list does not hold back the owner's list";
    model().requestClubsList(false, &m_window);
    EXPECT_EQ(pending(489).size(), 1u);
    model().requestClubsList(true, &m_window);
    EXPECT_EQ(pending(489).size(), 2u) << "a forced list goes out at once";
    model().requestPlayerClubsList(true, &m_window);
    EXPECT_EQ(pending(490).size(), 2u);

    // Once answered, the next list goes out again.
    for (const auto& request : pending(489))
        reply(*request, Vivor::cdm::test::makeResult(request->messageId(), 17));
    model().requestClubsList(false, &m_window);
    EXPECT_EQ(pending(489).size(), 1u);
}

TEST_F(ClubRequestsTest, ClubTablesListIsThrottledPerClubUntilTheIntervalHasPassed)
{
    // The interval is 30 seconds plus the mini configuration's jitter (at
    // most a quarter more).
    model().requestClubTablesList(5, false, &m_window);
    m_rig.clock->advance(10);
    model().requestClubTablesList(5, false, &m_window);
    EXPECT_EQ(pending(508).size(), 1u) << "club 5 is asked already";
    model().requestClubTablesList(7, false, &m_window);
    EXPECT_EQ(pending(508).size(), 2u) << "another club is not held back";
    model().requestClubTablesList(5, true, &m_window);
    EXPECT_EQ(pending(508).size(), 3u) << "forced";

    m_rig.clock->advance(40);
    model().requestClubTablesList(5, false, &m_window);
    EXPECT_EQ(pending(508).size(), 4u) << "the pending lists of club 5 are 40 and 50 seconds old";
}

TEST_F(ClubRequestsTest, TooManyHistoryRowsThrowAndSendNothing)
{
    std::vector<Vivor::CPlayerInfoForTableHistory> rows(10001, historyRow(1, 2));
    EXPECT_THROW(model().requestTablesHistory(0, "", "", false, false, true, rows, &m_window),
                 qal::base::EVectorMaxSizeExceed);
    EXPECT_EQ(lastPending(620), nullptr);
    EXPECT_TRUE(take().empty()) << "nothing registered";
    EXPECT_TRUE(qal::test::CLogCapture::records("ClientDM.Requests").empty()) << "the caller gets the failure";

    rows.pop_back();
    model().requestTablesHistory(0, "", "", false, false, true, rows, &m_window);
    const auto message = lastPending(620);
    ASSERT_NE(message, nullptr) << "10,000 rows are the most a list holds";
    EXPECT_EQ(message->getHolder<Vivor::cdm::CU32ListHolder>("exactPlayerOnTableIdsList")->values().size(), 10000u);
}

TEST_F(ClubRequestsTest, MemberRequestsSendZeroAsTheActingPlayerWhenNobodyIsLoggedIn)
{
    testsupport::CModelTestAccess::stores(model()).myPlayer().setPlayerId(0);
    model().requestClubAssignRole(12, 900, 'P', 'X', &m_window);
    const auto message = lastPending(542);
    ASSERT_NE(message, nullptr) << "sent all the same";
    EXPECT_EQ(field<unsigned int>(*message, "assignRolePlayerId"), 0u);
}

} // namespace
} // namespace clubstest
