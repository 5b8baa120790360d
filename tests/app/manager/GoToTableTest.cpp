// Where the server sends the player, through the manager's notification
// dispatch over a real data model: the go-to a table with its seat and the
// open-table limit, a seat reserved from the waiting list, the answer to a
// seat offer, the pending seats once the tables list knows their tables, the
// options sent when the player is seated, the tables found after a login and
// the tournaments among them.

#include "app/support/SeatingFixture.h"

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace gototabletest {
namespace {

using seatingfixture::closeBoxes;
using seatingfixture::visibleBoxes;
using seatingfixture::CStringUtf8;
using seatingfixture::Journal;
using Vivor::CTableInfoPermanent;

constexpr int kGoTo = 19;
constexpr int kTablesListUpdated = 20;
constexpr int kSeatReserved = 21;
constexpr int kTournamentUpdated = 32;
constexpr int kFoundTables = 48;
constexpr int kPlayerSeated = 49;
constexpr int kSeatOfferAnswer = 61;

constexpr int kSelectTable = 9;
constexpr int kJoinWaitList = 12;
constexpr int kPlayerCommand = 161;

class GoToTableTest : public seatingfixture::CSeatingFixture
{
protected:
    std::vector<std::int32_t> playerCommands(std::uint32_t tableId)
    {
        std::vector<std::int32_t> commands;
        for (const auto& message : requests(kPlayerCommand))
            if (Vivor::msg::get(*message, Vivor::msg::PlayerCommand::tableId) == tableId)
                commands.push_back(Vivor::msg::get(*message, Vivor::msg::PlayerCommand::command));
        return commands;
    }

    std::vector<std::uint32_t> selectedTables()
    {
        std::vector<std::uint32_t> ids;
        for (const auto& message : requests(kSelectTable))
            ids.push_back(Vivor::msg::get(*message, Vivor::msg::SelectTable::tableId));
        return ids;
    }
};

// ---- Go to a table.

struct CGoToSeatRow
{
    const char* name;
    std::int32_t intParam;
    // The seat the new window takes as a seat to check, then as the player's
    // assigned seat; empty: no seat taken.
    std::vector<std::string> seatsTaken;
    const char* logged;
    bool pendingSeatKept;
};

TEST_F(GoToTableTest, GoToOpensTheTableAndTakesAValidSeat)
{
    const CGoToSeatRow rows[] = {
        {"a seat of the table", 3, {"take seat 3", "take seat 3 flag"}, nullptr, false},
        {"the first seat", 0, {"take seat 0", "take seat 0 flag"}, nullptr, false},
        {"any seat", 255, {}, nullptr, false},
        {"seat index equal to the number of seats", 6, {}, "seatIdx is wrong: 6", false},
        {"negative seat index", -2, {}, "seatIdx is wrong: -2", false},
        {"the client's own go-to", -666, {}, nullptr, true},
    };
    m_manager->setMaxTableDialogsNumber(20);
    std::uint32_t tableId = 300;
    for (const CGoToSeatRow& row : rows) {
        SCOPED_TRACE(row.name);
        storeTable(++tableId);
        m_manager->pendingSeats()[tableId] = 4;
        m_journal.clear();
        qal::test::CLogCapture::clear();

        deliver(kGoTo, tableId, row.intParam);

        ASSERT_NE(window(tableId), nullptr);
        EXPECT_EQ(lines("take seat"), row.seatsTaken);
        EXPECT_EQ(managerLog(), row.logged ? std::vector<std::string>{row.logged} : std::vector<std::string>{});
        EXPECT_EQ(m_manager->pendingSeats().count(tableId), row.pendingSeatKept ? 1U : 0U);
        EXPECT_TRUE(visibleBoxes().empty());
    }
}

TEST_F(GoToTableTest, GoToAnUnknownTableLogsAnErrorAndOpensNothing)
{
    deliver(kGoTo, 999, 2);

    EXPECT_EQ(window(999), nullptr);
    const auto records = qal::test::CLogCapture::records("CC.AppManager");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].message, "onNTGoToTable: the table 999 not found!");
    EXPECT_EQ(records[0].level, "ERROR");
    EXPECT_TRUE(lines("built").empty());
}

TEST_F(GoToTableTest, AtTheLimitAnOpenWindowIsActivatedAndANewOneRefused)
{
    ASSERT_NE(openWindow(storeTable(11)), nullptr);
    ASSERT_NE(openWindow(storeTable(12)), nullptr);
    storeTable(13);
    m_journal.clear();

    // The open window of the table: activated, no message.
    deliver(kGoTo, 12, 1);
    EXPECT_TRUE(visibleBoxes().empty());
    EXPECT_EQ(lines("take seat"), (std::vector<std::string>{"take seat 1 flag"}));

    // A third table: the limit's message, no window; the pending seat goes.
    m_manager->pendingSeats()[13] = 2;
    deliver(kGoTo, 13, 2);
    EXPECT_EQ(window(13), nullptr);
    EXPECT_EQ(m_manager->pendingSeats().count(13), 0U);
    const auto boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->icon(), QMessageBox::Critical);
    EXPECT_EQ(boxes[0]->text().toStdString(), "You cannot open more than 2 tables at the same time.");
    EXPECT_EQ(boxes[0]->windowTitle().toStdString(), "Kestrav Vivor Clubs Edition");
}

TEST_F(GoToTableTest, TournamentTableAtTheLimitNamesTheTournamentWhenTheTextsHaveIt)
{
    ASSERT_NE(openWindow(storeTable(11)), nullptr);
    ASSERT_NE(openWindow(storeTable(12)), nullptr);
    storeTable(75, 7);
    storeTournament(7, 'R');

    deliver(kGoTo, 75, 255);
    auto boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->text().toStdString(), "You cannot open more than 2 tables at the same time.");
    closeBoxes();

    Vivor::defaultStringBundle().setText("error-message.too-many-open-tables-tournament",
                                         "%1: at most %2 tables at once.");
    deliver(kGoTo, 75, 255);
    boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->text().toStdString(), "Sunday Million: at most 2 tables at once.");
    EXPECT_EQ(window(75), nullptr);
}

TEST_F(GoToTableTest, GoToATournamentTableRemembersTheFoundEntry)
{
    storeTable(71, 7);
    stores().playerTables().addPending(500);
    stores().playerTables().setResult(500, static_cast<std::int32_t>(seatingfixture::kPlayerId), {71}, {2}, {});
    m_manager->setFoundTablesRequestId(500);

    deliver(kGoTo, 71, 255, 2);

    ASSERT_EQ(m_manager->tournamentTables().count(7), 1U);
    ASSERT_EQ(m_manager->tournamentTables()[7].count(2), 1U);
    EXPECT_EQ(m_manager->tournamentTables()[7][2].tableId, 71U);
    // Tournament tables do not count towards the limit.
    EXPECT_NE(window(71, 2), nullptr);
}

// ---- A seat reserved from the waiting list.

TEST_F(GoToTableTest, ReservedSeatIsTakenInTheOpenWindow)
{
    ASSERT_NE(openWindow(storeTable(21)), nullptr);
    m_manager->pendingSeats()[21] = 5;
    m_journal.clear();

    Vivor::cdm::CNotification reserved(kSeatReserved, 21);
    reserved.setIntParamValue(4);
    reserved.setUIntParam("playerEntryIdx", 0);
    reserved.setIntParam("timeout", 30);
    m_manager->handleNotification(&reserved);

    EXPECT_EQ(lines("take seat"), (std::vector<std::string>{"take seat 4 flag"}));
    EXPECT_TRUE(lines("built wait list").empty());
    EXPECT_EQ(m_manager->pendingSeats().count(21), 0U);
}

TEST_F(GoToTableTest, ReservedSeatOfAClosedWindowShowsTheConfirmationWithTheServersTimeOut)
{
    storeTable(22);
    Vivor::cdm::CNotification reserved(kSeatReserved, 22);
    reserved.setIntParamValue(3);
    reserved.setIntParam("timeout", 45);
    m_manager->handleNotification(&reserved);

    EXPECT_EQ(lines("built wait list"), (std::vector<std::string>{"built wait list confirmation 45 22 3"}));
    EXPECT_TRUE(lines("take seat").empty());
    ASSERT_NE(appfixture::findTopDialog("wait-list"), nullptr);
}

TEST_F(GoToTableTest, SeatReservationAsksForAttentionOnlyWhileTheMainDialogIsNotActive)
{
    storeTable(24);
    storeTable(25);
    auto* mainWidget = qobject_cast<QWidget*>(m_main->dialogWindow()->qObject());
    ASSERT_NE(mainWidget, nullptr);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    appfixture::drainEvents();
    ASSERT_FALSE(m_main->dialogForm()->isActive(false));
    Vivor::cdm::CNotification first(kSeatReserved, 24);
    first.setIntParam("timeout", 20);
    m_manager->handleNotification(&first);
    EXPECT_EQ(lines("attention"), (std::vector<std::string>{"attention 1"}));

    m_journal.clear();
    QApplication::setActiveWindow(mainWidget);
    appfixture::drainEvents();
    ASSERT_TRUE(m_main->dialogForm()->isActive(false));
    Vivor::cdm::CNotification second(kSeatReserved, 25);
    second.setIntParam("timeout", 20);
    m_manager->handleNotification(&second);
    EXPECT_TRUE(lines("attention").empty());
    EXPECT_EQ(lines("built wait list").size(), 1U);
}

TEST_F(GoToTableTest, ReservedSeatOfAMultiSeatTableWithoutWindowShowsNothing)
{
    storeTable(23, 0, 6, Vivor::CTableFlagsMixin::kFlagF);
    Vivor::cdm::CNotification reserved(kSeatReserved, 23);
    reserved.setIntParamValue(1);
    reserved.setIntParam("timeout", 45);
    m_manager->handleNotification(&reserved);

    EXPECT_TRUE(lines("built").empty());
}

// ---- The answer to a seat offer.

TEST_F(GoToTableTest, SeatOfferAnswers)
{
    storeTable(31);
    storeTable(32);

    // Declined: the player leaves the waiting list, nothing opens.
    deliver(kSeatOfferAnswer, 31, 2, 0, "CANCEL");
    const auto leaves = requests(kJoinWaitList);
    ASSERT_EQ(leaves.size(), 1U);
    EXPECT_EQ(Vivor::msg::get(*leaves[0], Vivor::msg::JoinWaitList::tableId), 31U);
    EXPECT_FALSE(Vivor::msg::get(*leaves[0], Vivor::msg::JoinWaitList::join));
    EXPECT_TRUE(selectedTables().empty());
    EXPECT_TRUE(lines("built").empty());

    // Accepted without a window: the table is selected.
    deliver(kSeatOfferAnswer, 32, 2, 0, "OK");
    EXPECT_EQ(selectedTables(), (std::vector<std::uint32_t>{32}));

    // Accepted with the window open: the seat is taken there, as a seat to check.
    ASSERT_NE(openWindow(storeTable(33)), nullptr);
    m_journal.clear();
    deliver(kSeatOfferAnswer, 33, 5, 0, "OK");
    EXPECT_EQ(lines("take seat"), (std::vector<std::string>{"take seat 5"}));
    EXPECT_EQ(selectedTables(), (std::vector<std::uint32_t>{32}));
}

// ---- Pending seats once the tables list knows their tables.

TEST_F(GoToTableTest, TablesListUpdateHandlesThePendingSeatsOfKnownTables)
{
    ASSERT_NE(openWindow(storeTable(41)), nullptr);
    storeTable(42);
    m_manager->pendingSeats()[41] = 3;
    m_manager->pendingSeats()[42] = 1;
    m_manager->pendingSeats()[43] = 2;
    m_journal.clear();

    deliver(kTablesListUpdated, 0, 'H');

    // The open window takes its seat; the closed one is asked for and keeps
    // its seat until the window exists; the unknown table waits.
    EXPECT_EQ(lines("take seat"), (std::vector<std::string>{"take seat 3"}));
    EXPECT_EQ(selectedTables(), (std::vector<std::uint32_t>{42}));
    EXPECT_EQ(m_manager->pendingSeats(), (std::map<std::uint32_t, std::int32_t>{{42, 1}, {43, 2}}));
}

// ---- The player is seated.

struct CSeatedRow
{
    const char* name;
    bool muck;
    bool runItTwice;
    std::int32_t codes[3];
    std::vector<std::int32_t> commands;
};

TEST_F(GoToTableTest, PlayerSeatedSendsTheWindowsOptions)
{
    const CSeatedRow rows[] = {
        {"muck on, no run-it-twice game", true, true, {'H', 'F', '_'}, {12, 3}},
        {"muck off", false, false, {'H', 'F', '_'}, {13, 4}},
        {"run-it-twice game on", true, true, {'H', 'U', 'x'}, {12, 3, 17}},
        {"run-it-twice game off", false, false, {'a', 'P', '1'}, {13, 4, 18}},
        {"game without the further code", true, true, {'H', 'U', '_'}, {12, 3}},
        {"another game type", true, true, {'A', 'U', 'x'}, {12, 3}},
    };
    m_manager->setMaxTableDialogsNumber(20);
    std::uint32_t tableId = 50;
    for (const CSeatedRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto* opened = openWindow(storeTable(++tableId));
        ASSERT_NE(opened, nullptr);
        opened->setMuckLosingHandOption(row.muck);
        opened->setRunItTwiceOption(row.runItTwice);
        std::copy(std::begin(row.codes), std::end(row.codes), opened->gameCodes);

        deliver(kPlayerSeated, tableId, 0, 0);

        EXPECT_EQ(playerCommands(tableId), row.commands);
    }
}

TEST_F(GoToTableTest, PlayerSeatedWithoutWindowSendsNothing)
{
    storeTable(60);
    deliver(kPlayerSeated, 60, 0, 0);
    EXPECT_TRUE(requests(kPlayerCommand).empty());
}

// ---- Tables found after a login.

TEST_F(GoToTableTest, FoundTablesOfAnotherRequestChangeNothing)
{
    storeTable(81);
    stores().playerTables().addPending(700);
    stores().playerTables().setResult(700, static_cast<std::int32_t>(seatingfixture::kPlayerId), {81}, {0}, {});
    m_manager->setFoundTablesRequestId(701);

    deliver(kFoundTables, 700);

    EXPECT_TRUE(selectedTables().empty());
    EXPECT_TRUE(m_manager->foundTournamentTables().empty());
}

TEST_F(GoToTableTest, FoundTablesReopenCashTablesWithinTheLimitAndRememberTournamentEntries)
{
    storeTable(81);
    storeTable(82);
    storeTable(83);
    ASSERT_NE(openWindow(storeTable(84)), nullptr);
    storeTable(91, 9);
    m_journal.clear();
    stores().playerTables().addPending(700);
    stores().playerTables().setResult(700, static_cast<std::int32_t>(seatingfixture::kPlayerId),
                                      {84, 81, 91, 91, 82, 83}, {0, 0, 0, 1, 0, 0}, {});
    m_manager->setFoundTablesRequestId(700);

    deliver(kFoundTables, 700);

    // 84 is open (raised), 81 fills the limit of 2; 82 and 83 wait.
    EXPECT_EQ(lines("raised"), (std::vector<std::string>{"raised 84_e"}));
    EXPECT_EQ(selectedTables(), (std::vector<std::uint32_t>{81}));
    const auto& found = m_manager->foundTournamentTables();
    ASSERT_EQ(found.count(9), 1U);
    EXPECT_EQ(found.at(9).size(), 2U);
    EXPECT_EQ(found.at(9).at(1).first, 91U);
}

TEST_F(GoToTableTest, RunningTournamentOpensTheRememberedTables)
{
    storeTable(91, 9);
    storeTournament(9, 'A');
    storeTournament(8, 'R');
    stores().playerTables().addPending(700);
    stores().playerTables().setResult(700, static_cast<std::int32_t>(seatingfixture::kPlayerId), {91}, {0}, {});
    m_manager->setFoundTablesRequestId(700);
    deliver(kFoundTables, 700);

    // Another tournament's record, then this one's while it is not running:
    // the entry is taken out, nothing opens.
    deliver(kTournamentUpdated, 8);
    EXPECT_EQ(m_manager->foundTournamentTables().count(9), 1U);
    deliver(kTournamentUpdated, 9);
    EXPECT_TRUE(m_manager->foundTournamentTables().empty());
    EXPECT_TRUE(selectedTables().empty());

    deliver(kFoundTables, 700);
    storeTournament(9, 'R');
    deliver(kTournamentUpdated, 9);
    EXPECT_TRUE(m_manager->foundTournamentTables().empty());
    EXPECT_EQ(selectedTables(), (std::vector<std::uint32_t>{91}));
    // A go-to follows the selection of a tournament table.
    EXPECT_NE(window(91), nullptr);
}

} // namespace
} // namespace gototabletest
