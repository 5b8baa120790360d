// The tournament sit-down through the manager's notification dispatch over a
// real data model: the first sit-down, a table change that replaces the old
// window, a reconnection that closes it without the leave-table command, the
// return from away, a re-entry at the same table that keeps and renames the
// window, the open-table limit and the spin-and-go slot machine, each read
// from the manager's log and the windows' journal.

#include "app/support/SeatingFixture.h"

#include "cdm/games/Games.h"
#include "game/state/ClientGameState.h"
#include "scl/geometry/Position.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QRect>

namespace sitdowntest {
namespace {

using seatingfixture::closeBoxes;
using seatingfixture::visibleBoxes;
using seatingfixture::CStringUtf8;
using seatingfixture::Journal;
using Vivor::CTableInfoPermanent;

constexpr int kSitDown = 36;
constexpr int kSubscribeTable = 668;
constexpr int kSeatRequest = 11;
constexpr int kReturnFromAway = 17;
constexpr int kWindowOpened = 65;
constexpr int kWindowClosed = 66;
constexpr std::uint32_t kTournament = 7;

using Log = std::vector<std::string>;

class SitDownTest : public seatingfixture::CSeatingFixture
{
protected:
    void SetUp() override
    {
        seatingfixture::CSeatingFixture::SetUp();
        storeTournament(kTournament, 'R');
    }

    // The entry's table as an earlier sit-down left it, with its window open.
    seatingfixture::CFakeTableWindow* seatEarlier(const CTableInfoPermanent& table, std::uint32_t entry)
    {
        Vivor::cc::CAppManager::CTournamentTable remembered;
        remembered.tableId = table.tableId;
        remembered.multiSeat = table.hasTableFlags(Vivor::CTableFlagsMixin::kFlagF);
        m_manager->tournamentTables()[table.tour][entry] = remembered;
        auto* opened = openWindow(table, entry);
        m_journal.clear();
        qal::test::CLogCapture::clear();
        return opened;
    }

    // The player's seat in the table's last game, with the seat's marks.
    void storeLastGame(std::uint32_t tableId, std::uint32_t entry, std::uint32_t flags, std::uint32_t flags2)
    {
        Vivor::CClientGameState state(6);
        state.setGameId(900 + tableId);
        state.seats[1].id = 77;
        state.seats[2].id = seatingfixture::kPlayerId;
        state.seats[2].flags = flags;
        state.seats[2].flags2 = flags2;
        stores().games().applyGameUpdate({}, state);
        stores().tables().addTableGame(tableId, entry, 900 + tableId);
    }

    std::vector<std::uint32_t> requestedTables(int type)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& message : requests(type)) {
            if (type == kSubscribeTable)
                ids.push_back(Vivor::msg::get(*message, Vivor::msg::SubscribeTable::tableId));
            else if (type == kSeatRequest)
                ids.push_back(Vivor::msg::get(*message, Vivor::msg::SitDown::tableId));
            else
                ids.push_back(Vivor::msg::get(*message, Vivor::msg::ReturnFromAway::tableId));
        }
        return ids;
    }
};

TEST_F(SitDownTest, FirstSitDownSubscribesAndOpensTheTable)
{
    storeTable(101, kTournament);

    deliver(kSitDown, 101, 0, 0);

    EXPECT_EQ(managerLog(), (Log{"onNTTournamentSitDown: showTableDlg [2]"}));
    EXPECT_EQ(requestedTables(kSubscribeTable), (std::vector<std::uint32_t>{101}));
    EXPECT_NE(window(101), nullptr);
    EXPECT_TRUE(lines("slot machine").empty());
    ASSERT_EQ(m_manager->tournamentTables()[kTournament].count(0), 1U);
    EXPECT_EQ(m_manager->tournamentTables()[kTournament][0].tableId, 101U);
}

TEST_F(SitDownTest, UnknownTableIsLoggedAsAnError)
{
    deliver(kSitDown, 555, 0, 0);

    const auto records = qal::test::CLogCapture::records("CC.AppManager");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].message, "onNTTournamentSitDown: the table 555 not found!");
    EXPECT_EQ(records[0].level, "ERROR");
    EXPECT_TRUE(requests(kSubscribeTable).empty());
}

TEST_F(SitDownTest, TableChangeOpensTheNewTableInTheOldPlaceAndClosesTheOldWindowWithLeaving)
{
    auto* old = seatEarlier(storeTable(101, kTournament), 0);
    ASSERT_NE(old, nullptr);
    old->dialogForm()->setWindowRect(Vivor::scl::CPosition(QRect(40, 50, 640, 480)));
    m_journal.clear();
    storeTable(102, kTournament);
    fakeforms::drainQueuedNotifications(*model());

    deliver(kSitDown, 102, 0, 0);
    appfixture::drainEvents();

    // The rest of the client learns that one window opened and the other closed.
    const auto notices = fakeforms::drainQueuedNotifications(*model());
    std::vector<std::pair<int, std::uint32_t>> windowNotices;
    for (const auto& notification : notices)
        if (notification->type() == kWindowOpened || notification->type() == kWindowClosed)
            windowNotices.emplace_back(notification->type(), notification->getObjectId());
    EXPECT_EQ(windowNotices, (std::vector<std::pair<int, std::uint32_t>>{{kWindowOpened, 102}, {kWindowClosed, 101}}));

    EXPECT_EQ(managerLog(), (Log{"onNTTournamentSitDown: previous table exist 101",
                                 "onNTTournamentSitDown: previous table dialog exist 101, 101_e",
                                 "onNTTournamentSitDown: showTableDlg [1]",
                                 "onNTTournamentSitDown: previous table close [need leave table command] 101_e"}));
    EXPECT_EQ(window(101), nullptr);
    auto* moved = window(102);
    ASSERT_NE(moved, nullptr);
    const Vivor::scl::CPosition place = moved->dialogWindow()->windowRect();
    EXPECT_EQ(place.x, 40);
    EXPECT_EQ(place.y, 50);
    const std::vector<std::string> order = lines("");
    const auto at = [&order](const std::string& line) {
        return std::find(order.begin(), order.end(), line) - order.begin();
    };
    // The new window gets the old one's action state before the old one goes.
    EXPECT_LT(at("pending command"), at("prevent leave 0"));
    EXPECT_LT(at("prevent leave 0"), at("closed 101_e with -1"));
    EXPECT_EQ(m_manager->tournamentTables()[kTournament][0].tableId, 102U);
}

TEST_F(SitDownTest, ReconnectionAfterATemporaryDisconnectionClosesTheOldWindowWithoutLeaving)
{
    ASSERT_NE(seatEarlier(storeTable(101, kTournament), 0), nullptr);
    storeTable(102, kTournament);
    storeLastGame(102, 0, Vivor::CBaseSeat::kFlagT, 0);

    deliver(kSitDown, 102, 0, 0);

    EXPECT_EQ(managerLog(),
              (Log{"onNTTournamentSitDown: previous table exist 101",
                   "onNTTournamentSitDown: previous table dialog exist 101, 101_e",
                   "onNTTournamentSitDown: reconnect after tmpDisconnected, prevent leave table command 101_e",
                   "onNTTournamentSitDown: showTableDlg [1]",
                   "onNTTournamentSitDown: previous table close [prevent leave table command] 101_e"}));
    EXPECT_EQ(requestedTables(kSeatRequest), (std::vector<std::uint32_t>{102}));
    EXPECT_EQ(lines("prevent leave"), (std::vector<std::string>{"prevent leave 1"}));
}

TEST_F(SitDownTest, FirstSitDownRepairsTheSeat)
{
    storeTable(103, kTournament);
    storeLastGame(103, 0, Vivor::CBaseSeat::kFlagT, 0);
    // Another tournament, so that the second sit-down is no table change.
    storeTable(104, kTournament + 1);
    storeLastGame(104, 0, 0, Vivor::CBaseSeat::kFlag2a);

    deliver(kSitDown, 103, 0, 0);
    deliver(kSitDown, 104, 0, 0);

    EXPECT_EQ(managerLog(), (Log{"onNTTournamentSitDown: first sitdown 103_e",
                                 "onNTTournamentSitDown: showTableDlg [2]",
                                 "onNTTournamentSitDown: return from away 104_e",
                                 "onNTTournamentSitDown: showTableDlg [2]"}));
    EXPECT_EQ(requestedTables(kSeatRequest), (std::vector<std::uint32_t>{103}));
    EXPECT_EQ(requestedTables(kReturnFromAway), (std::vector<std::uint32_t>{104}));
}

TEST_F(SitDownTest, ReconnectionAtTheSameTableKeepsItsWindow)
{
    auto* open = seatEarlier(storeTable(101, kTournament), 0);
    ASSERT_NE(open, nullptr);
    storeLastGame(101, 0, Vivor::CBaseSeat::kFlagT, 0);

    deliver(kSitDown, 101, 0, 0);
    appfixture::drainEvents();

    EXPECT_EQ(window(101), open);
    EXPECT_TRUE(lines("closed").empty());
    EXPECT_EQ(m_manager->tournamentTables()[kTournament][0].tableId, 101U);
}

TEST_F(SitDownTest, ReEntryAtTheSameTableKeepsAndRenamesTheWindow)
{
    const std::uint32_t multiSeat = Vivor::CTableFlagsMixin::kDefaultTableFlags | Vivor::CTableFlagsMixin::kFlagF;
    auto* open = seatEarlier(storeTable(201, kTournament, 6, multiSeat), 0);
    ASSERT_NE(open, nullptr);

    deliver(kSitDown, 201, 0, 1);

    EXPECT_EQ(managerLog(), (Log{"onNTTournamentSitDown: previous table exist 201 [reentry same table]",
                                 "onNTTournamentSitDown: previous table dialog exist 201, 201_e_0",
                                 "onNTTournamentSitDown: previous table reentry 201_e_1"}));
    EXPECT_EQ(window(201, 1, true), open);
    EXPECT_EQ(window(201, 0, true), nullptr);
    EXPECT_EQ(lines("switch entry"), (std::vector<std::string>{"switch entry 1"}));
    EXPECT_TRUE(lines("built").empty());
    EXPECT_TRUE(lines("closed").empty());
    EXPECT_EQ(m_manager->tournamentTables()[kTournament].count(0), 0U);
    EXPECT_EQ(m_manager->tournamentTables()[kTournament][1].tableId, 201U);
}

TEST_F(SitDownTest, ReEntryAtTheSameTableFromTheLobbyOpensAFreshWindow)
{
    const std::uint32_t multiSeat = Vivor::CTableFlagsMixin::kDefaultTableFlags | Vivor::CTableFlagsMixin::kFlagF;
    storeTable(201, kTournament, 6, multiSeat);
    Vivor::cc::CAppManager::CTournamentTable remembered;
    remembered.tableId = 201;
    remembered.multiSeat = true;
    m_manager->tournamentTables()[kTournament][0] = remembered;

    deliver(kSitDown, 201, 0, 1);

    EXPECT_EQ(managerLog(),
              (Log{"onNTTournamentSitDown: previous table exist 201 [reentry same table]",
                   "onNTTournamentSitDown: previous table dialog not exist, reentry same table from the lobby of "
                   "the tournament 7",
                   "onNTTournamentSitDown: showTableDlg [2]"}));
    EXPECT_NE(window(201, 1, true), nullptr);
}

struct CLimitRow
{
    const char* name;
    bool tableChange;
    bool opens;
};

TEST_F(SitDownTest, AtTheLimitOnlyATableChangeSucceeds)
{
    const CLimitRow rows[] = {
        {"table change", true, true},
        {"new entry", false, false},
    };
    ASSERT_NE(openWindow(storeTable(1)), nullptr);
    ASSERT_NE(openWindow(storeTable(2)), nullptr);
    std::uint32_t tableId = 300;
    for (const CLimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::uint32_t entry = row.tableChange ? 0 : 5;
        if (row.tableChange) {
            ASSERT_NE(seatEarlier(storeTable(++tableId, kTournament), entry), nullptr);
        }
        storeTable(++tableId, kTournament);

        deliver(kSitDown, tableId, 0, entry);
        appfixture::drainEvents();

        EXPECT_EQ(window(tableId, entry) != nullptr, row.opens);
        const auto boxes = visibleBoxes();
        if (row.opens) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0]->text().toStdString(), "You cannot open more than 2 tables at the same time.");
        }
        // The subscription went out either way.
        EXPECT_FALSE(requests(kSubscribeTable).empty());
        closeBoxes();
    }
}

TEST_F(SitDownTest, SpinAndGoShowsTheSlotMachineOnlyWithoutTheTournamentsLobby)
{
    storeTournament(8, 'R', 80);
    Vivor::CTournamentInfoEx record = stores().tournaments().getTournamentInfoEx(8);
    record.guaranteedPrize = 5000;
    stores().tournaments().updateTournamentEx(record);
    storeTable(401, 8);
    storeTable(402, 8);

    deliver(kSitDown, 401, 0, 0);
    EXPECT_EQ(lines("slot machine"), (std::vector<std::string>{"slot machine 5000"}));
    ASSERT_NE(window(401), nullptr);
    EXPECT_EQ(window(401)->tableData().openKind, 1);

    m_journal.clear();
    auto* lobby = new fakeforms::CFakeTournamentLobbyPanel(model(), pump(), m_manager.get(), 8, &m_journal);
    ASSERT_TRUE(lobby->open());
    deliver(kSitDown, 402, 0, 1);
    ASSERT_NE(window(402, 1), nullptr);
    EXPECT_TRUE(lines("slot machine").empty());
    EXPECT_EQ(window(402, 1)->tableData().openKind, 0);
}

} // namespace
} // namespace sitdowntest
