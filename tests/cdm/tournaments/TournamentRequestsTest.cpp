// The tournament requests: the message type each one builds, every field it
// sets (and that it sets no other), its registration for the asking window,
// the paged players load it starts, and the list request's offline gate.

#include "TournamentsFixture.h"

#include "cdm/support/ExpectedFields.h"

#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/messages/MessageDefinition.h"

#include <functional>
#include <set>

namespace tourntest {
namespace {

using namespace cdmtest::fields;

class TournamentRequestsTest : public TournamentsFixture
{
protected:
    int m_window = 0;
};

TEST_F(TournamentRequestsTest, EachRequestSetsItsFieldsAndNoOthers)
{
    CTournamentInfoEx ownTournament = tournamentRecord(61, 'A');
    CTournamentInfoEx clubTournament = tournamentRecord(62, 'A');
    clubTournament.club = 12;

    struct Row
    {
        const char* name;
        std::function<void(CClientDataModel&, void*)> call;
        int type;
        std::vector<FieldValue> fields;
        // Record fields, checked by the row's own test.
        std::vector<const char*> records = {};
        std::function<void(const CMessage&)> recordCheck = nullptr;
    };
    const Row rows[] = {
        {"LobbyTournamentInfo", [](CClientDataModel& m, void* r) { m.requestLobbyTournamentInfo(31, r); }, 48,
         {u32("tournamentId", 31)}},
        {"TournamentPlayers",
         [](CClientDataModel& m, void* r) { m.requestTournamentPlayers(31, 20, 50, "rank", false, r); }, 20,
         {u32("tournamentId", 31), i32("offset", 20), i32("amount", 50), text("sortBy", "rank")}},
        {"HistoryTournamentPlayers",
         [](CClientDataModel& m, void* r) { m.requestHistoryTournamentPlayers(31, 5, 10, "nick", r); }, 809,
         {u32("tournamentId", 31), i32("offset", 5), i32("amount", 10), text("sortBy", "nick")}},
        {"TournamentTables", [](CClientDataModel& m, void* r) { m.requestTournamentTables(31, r); }, 19,
         {u32("tournamentId", 31)}},
        {"RegisterInTournament",
         [](CClientDataModel& m, void* r) {
             m.requestRegisterInTournament(31, "secret", 3, 77, r, true, 4, 123456, 6, 88);
         },
         45,
         {u32("tournamentId", 31), text("password", "secret"), u32("grantTicketId", 77),
          flag("useCurrencyConversion", true), u32("srcCurrencyId", 4), i64("acceptedExchangeRate", 123456),
          u32("acceptedPrecision", 6), u32("paymentClubId", 88), text("externalParams", ""), u32("numEntries", 3)}},
        {"RegisterInSpinTournaments",
         [](CClientDataModel& m, void* r) {
             m.requestRegisterInSpinTournaments(500, 1, 'R', "spin-x3", r, false, 0, 100000, 5);
         },
         364,
         {byteCode("moneyType", 'R'), i64("buyInFrom", 500), i64("buyInTo", 500), u32("numberOfTournaments", 1),
          text("prizeTableName", "spin-x3"), flag("useCurrencyConversion", false), u32("srcCurrencyId", 0),
          i64("acceptedExchangeRate", 100000), u32("acceptedPrecision", 5), text("externalParams", "")}},
        {"UnregisterInTournament", [](CClientDataModel& m, void* r) { m.requestUnregisterInTournament(31, 2, r); },
         46, {u32("tournamentId", 31), u32("playerEntryIdx", 2)}},
        {"TournamentManagerRegister",
         [](CClientDataModel& m, void* r) { m.requestTournamentManagerRegister(31, 900, "Bob", true, 2, r); }, 124,
         {u32("tournamentId", 31), u32("playerId", 900), text("nickName", "Bob"), flag("withoutPayment", true),
          u32("numEntries", 2)}},
        {"TournamentManagerUnregister",
         [](CClientDataModel& m, void* r) { m.requestTournamentManagerUnregister(31, 900, 1, r); }, 125,
         {u32("tournamentId", 31), u32("playerId", 900), u32("playerEntryIdx", 1)}},
        {"LeaveTournament", [](CClientDataModel& m, void* r) { m.requestLeaveTournament(31, 1, r); }, 263,
         {u32("tournamentId", 31), u32("playerEntryIdx", 1)}},
        {"TournamentConfirm", [](CClientDataModel& m, void* r) { m.requestTournamentConfirm(31, 1, r); }, 21,
         {u32("tournamentId", 31), u32("playerEntryIdx", 1)}},
        {"PlayerInTournamentStatus",
         [](CClientDataModel& m, void* r) { m.requestPlayerInTournamentStatus(31, 3, r); }, 181,
         {u32("tournamentId", 31), u32("playerEntryIdx", 3)}},
        {"TournamentPlayerCommand",
         [](CClientDataModel& m, void* r) { m.requestTournamentPlayerCommand(31, 1, 4, r); }, 183,
         {u32("tournamentId", 31), u32("playerEntryIdx", 1), u32("command", 4)}},
        {"Rebuy", [](CClientDataModel& m, void* r) { m.requestRebuy(31, 1, '2', r); }, 176,
         {u32("tournamentId", 31), u32("playerEntryIdx", 1), byteCode("type", '2'), i64("chipsAmount", 0),
          text("externalParams", "")}},
        {"CreateTournament",
         [&ownTournament](CClientDataModel& m, void* r) { m.requestCreateTournament(ownTournament, "pw", r); }, 101,
         {text("password", "pw")},
         {"tournament"},
         [](const CMessage& message) {
             EXPECT_EQ(message.getHolder<Vivor::CSelfHolder<CTournamentInfoEx>>("tournament")->value().id, 61u);
         }},
        {"CreateTournamentForClub",
         [&clubTournament](CClientDataModel& m, void* r) { m.requestCreateTournament(clubTournament, "pw", r); },
         559,
         {text("password", "pw"), u32("clubId", 12), u32("creatorPlayerId", kMyPlayerId)},
         {"tournament"},
         [](const CMessage& message) {
             EXPECT_EQ(message.getHolder<Vivor::CSelfHolder<CTournamentInfoEx>>("tournament")->value().club, 12u);
         }},
        {"UpdateTournament",
         [&clubTournament](CClientDataModel& m, void* r) { m.requestUpdateTournament(clubTournament, "new", r); },
         102,
         {text("password", "new")},
         {"info"},
         [](const CMessage& message) {
             EXPECT_EQ(message.getHolder<Vivor::CSelfHolder<CTournamentInfoEx>>("info")->value().id, 62u);
         }},
        {"HandsHistory",
         [](CClientDataModel& m, void* r) {
             m.requestHandsHistory(0, 44, "2024-01-01 00:00:00", "2024-01-02 00:00:00", r);
         },
         138,
         {u32("tableId", 44), u32("tournamentId", 0), text("dateFrom", "2024-01-01 00:00:00"),
          text("dateTo", "2024-01-02 00:00:00")}},
        {"TournamentsHistory",
         [](CClientDataModel& m, void* r) { m.requestTournamentsHistory("2024-01-01", "2024-02-01", r); }, 356,
         {text("dateFrom", "2024-01-01"), text("dateTo", "2024-02-01")}},
    };

    for (const Row& row : rows) {
        row.call(model(), &m_window);
        const auto notifications = takeNotifications();
        ASSERT_EQ(notifications.size(), 1u) << row.name;
        EXPECT_EQ(notifications[0]->type(), Vivor::cdm::ntBeginRequest) << row.name;
        EXPECT_EQ(notifications[0]->requester(), &m_window) << row.name;

        const auto message = lastPending(row.type);
        ASSERT_NE(message, nullptr) << row.name;
        EXPECT_TRUE(model().lobbyServer()->isWaitingToSend(message->messageId())) << row.name;
        std::vector<FieldValue> expected = row.fields;
        for (const char* name : row.records)
            expected.push_back(record(name));
        // Every field the request does not name goes out unset.
        expectExactly(*message, expected, row.name);
        if (row.recordCheck)
            row.recordCheck(*message);
    }
}

TEST_F(TournamentRequestsTest, PagedPlayersLoadKeepsTheFirstRequestsSettings)
{
    int otherWindow = 0;
    model().requestTournamentPlayers(7, 0, 100, "rank", true, &m_window);
    model().requestTournamentPlayers(7, 0, 20, "nick", true, &otherWindow);
    EXPECT_EQ(pendingInOrder(20).size(), 2u) << "both requests go out";
    EXPECT_TRUE(model().tournamentOwnPlayers().contains(7));

    // The first page's follow-up uses the first load's page size, order and window.
    auto page = makeMessage(28);
    setField<unsigned int>(*page, "tournamentId", 7);
    addRecords(*page, "players", playerRows(7, 1, 100));
    setField<int>(*page, "totalAmount", 250);
    setField<int>(*page, "offset", 0);
    receive(page);
    const auto next = lastPending(20);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getHolder<CVHolder<int>>("offset")->value(), 100);
    EXPECT_EQ(next->getHolder<CVHolder<int>>("amount")->value(), 100);
    EXPECT_EQ(next->getHolder<CVHolder<CStringUtf8>>("sortBy")->value(), "rank");
    const auto notifications = takeNotifications();
    ASSERT_FALSE(notifications.empty());
    EXPECT_EQ(notifications.back()->type(), Vivor::cdm::ntBeginRequest);
    EXPECT_EQ(notifications.back()->requester(), &m_window);

    // Without paging nothing is gathered.
    model().requestTournamentPlayers(8, 0, 100, "", false, &m_window);
    EXPECT_FALSE(model().tournamentOwnPlayers().contains(8));
}

TEST_F(TournamentRequestsTest, TournamentsListIsNotQueuedWhileDisconnected)
{
    model().requestTournamentsList('S', &m_window);
    model().requestTournamentsList(-1, nullptr);
    EXPECT_EQ(lastPending(44), nullptr);
    EXPECT_TRUE(takeNotifications().empty()) << "nothing registered, nothing posted";
}

} // namespace
} // namespace tourntest
