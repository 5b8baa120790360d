// Opening table windows through the application manager: the open-window
// limit (cash tables and casino windows count, tournament tables do not),
// the tag test, a window already open brought forward, the play-now
// confirmation and the table password, the windows the server sends the
// player to, the counts and lists, the seated-table queries and the window
// notifications 65 and 66.

#include "app/manager/TableWindowNames.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "app/support/TopWindows.h"
#include "cdm/core/ModelStores.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "game/text/StringBundle.h"
#include "protocol/records/TablePlayerInfo.h"
#include "scl/window/IWindow.h"
#include "support/ModelTestAccess.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace tablewindowstest {
namespace {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::CFakeTableWindow;
using fakeforms::Journal;
using Vivor::CTableInfoPermanent;

constexpr std::uint32_t kPlayerId = 4242;
constexpr int kNtWindowOpened = 65;
constexpr int kNtWindowClosed = 66;
constexpr int kSelectTable = 9;
constexpr int kPlayNowRequest = 267;
constexpr int kPlayerCommand = 161;

CTableInfoPermanent makeTable(std::uint32_t tableId, std::uint32_t tournamentId = 0)
{
    CTableInfoPermanent table;
    table.tableId = tableId;
    table.tour = tournamentId;
    return table;
}

using appfixture::closeBoxes;
using appfixture::findTopDialog;
using appfixture::visibleBoxes;

std::vector<std::uint32_t> sorted(std::vector<std::uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Notes the go-to-table handling it is asked for instead of running it.
class CGoToRecordingManager : public Vivor::cc::CAppManager
{
public:
    using CAppManager::CAppManager;

    void onNTGoToTable(const Vivor::cdm::CNotification* notification) override
    {
        goToTable.push_back(std::to_string(notification->type()) + " table " +
                            std::to_string(notification->getObjectId()) + " int " +
                            std::to_string(notification->getIntParamValue()) + " entry " +
                            std::to_string(notification->getUIntParamValue()));
    }

    std::vector<std::string> goToTable;
};

class TableWindowsTest : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<CGoToRecordingManager>(&m_helper, environment);
    }

    CGoToRecordingManager& recording() { return static_cast<CGoToRecordingManager&>(*m_manager); }

    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        // The client's own texts.
        Vivor::defaultStringBundle().loadFromFile(CLIENT_TESTS_DIR "/../resources/content/strings.txt");
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal, &m_password);
        logIn();
        m_main = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "main", &m_journal);
        ASSERT_TRUE(m_main->open());
        m_manager->setMainDialog(m_main);
        m_manager->setMaxTableDialogsNumber(4);
        fakeforms::drainQueuedNotifications(*model());
    }

    void TearDown() override
    {
        closeBoxes();
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::drainEvents();
        appfixture::CAppFixture::TearDown();
    }

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*model()); }

    void logIn(const char* tag = "")
    {
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(kPlayerId);
        Vivor::cdm::CMyPlayerInfo info = stores().myPlayer().getPlayerInfo();
        info.tag = tag;
        stores().myPlayer().setPlayerInfo(info);
    }

    CFakeTableWindow* openWindow(const CTableInfoPermanent& table, std::uint32_t entry = 0)
    {
        return dynamic_cast<CFakeTableWindow*>(m_manager->createTableWindow(table, entry, false, 255, nullptr,
                                                                            nullptr, 0));
    }

    // The notifications the manager queued since the last call, by type.
    std::vector<std::shared_ptr<Vivor::cdm::CNotification>> takeNotifications(int type)
    {
        std::vector<std::shared_ptr<Vivor::cdm::CNotification>> taken;
        for (auto& notification : fakeforms::drainQueuedNotifications(*model()))
            if (notification->type() == type)
                taken.push_back(notification);
        return taken;
    }

    bool isRequestPending(int type) { return model()->isRequestPending(type); }

    // Every window but the main dialog closed, the requests forgotten.
    void resetWindows()
    {
        std::vector<Vivor::gui::IVivorDialog*> windows;
        for (const auto& entry : m_manager->vivorDialogs())
            if (entry.second != m_main)
                windows.push_back(entry.second);
        for (Vivor::gui::IVivorDialog* window : windows)
            window->dialogForm()->closeForm(7);
        appfixture::drainEvents();
        model()->dispatcher()->clear();
        fakeforms::drainQueuedNotifications(*model());
    }

    Journal m_journal;
    CFakeDialog* m_main = nullptr;
    CStringUtf8 m_password;
};

// How many windows of each kind are open when the next cash table is asked
// for, and whether it opens.
struct CLimitRow
{
    const char* name;
    int cashWindows;
    int casinoWindows;
    int tournamentWindows;
    bool cashOpens;
};

TEST_F(TableWindowsTest, CashTablesAndCasinoWindowsCountTowardsTheLimitTournamentTablesDoNot)
{
    const CLimitRow rows[] = {
        {"four cash, five tournament", 4, 0, 5, false},
        {"three cash, one casino", 3, 1, 0, false},
        {"three cash, three tournament", 3, 0, 3, true},
        {"none", 0, 0, 0, true},
    };
    for (const CLimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < row.cashWindows; ++i)
            ASSERT_NE(openWindow(makeTable(100 + i)), nullptr);
        for (int i = 0; i < row.casinoWindows; ++i)
            ASSERT_NE(m_manager->openCasinoGameWindow(CStringUtf8::fromInt32(i), "page", false, ""), nullptr);
        for (int i = 0; i < row.tournamentWindows; ++i)
            ASSERT_NE(openWindow(makeTable(200 + i, 7)), nullptr);
        EXPECT_EQ(m_manager->cashTableWindowsCount(), row.cashWindows);
        EXPECT_EQ(m_manager->casinoWindowsCount(), row.casinoWindows);
        EXPECT_EQ(m_manager->tournamentTableWindowsCount(), row.tournamentWindows);
        m_manager->pendingSeats()[150] = 3;

        EXPECT_EQ(m_manager->requestTableDlgShow(makeTable(150), 0, nullptr, false), row.cashOpens);
        const auto boxes = visibleBoxes();
        if (row.cashOpens) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(isRequestPending(kSelectTable));
            EXPECT_EQ(m_manager->pendingSeats().count(150), 1U);
        } else {
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0]->icon(), QMessageBox::Warning);
            EXPECT_EQ(boxes[0]->text().toStdString(), "You cannot open more than 4 tables at the same time.");
            EXPECT_EQ(boxes[0]->windowTitle().toStdString(), "Kestrav Vivor Clubs Edition");
            EXPECT_FALSE(isRequestPending(kSelectTable));
            EXPECT_EQ(m_manager->pendingSeats().count(150), 0U);
        }
        closeBoxes();

        // A tournament table opens whatever the count.
        EXPECT_TRUE(m_manager->requestTableDlgShow(makeTable(250, 7), 0, nullptr, false));
        EXPECT_TRUE(visibleBoxes().empty());
        resetWindows();
    }
}

struct CTagRow
{
    const char* name;
    const char* tableTag;
    bool required;
    const char* playerTag;
    std::uint32_t tournamentId;
    bool opens;
};

TEST_F(TableWindowsTest, TableTagIsComparedTrimmedAndIgnoringCase)
{
    const CTagRow rows[] = {
        {"case and blanks aside", "  VIP Room ", true, "vip room", 0, true},
        {"the player's blanks", "gold", true, "\tGOLD  ", 0, true},
        {"different tag", "gold", true, "silver", 0, false},
        {"no tag for the player", "gold", true, "", 0, false},
        {"tournament table", "gold", true, "silver", 7, true},
        {"blank table tag", "   ", true, "silver", 0, true},
        {"tag not required", "gold", false, "silver", 0, true},
    };
    std::uint32_t tableId = 400;
    for (const CTagRow& row : rows) {
        SCOPED_TRACE(row.name);
        logIn(row.playerTag);
        CTableInfoPermanent table = makeTable(++tableId, row.tournamentId);
        table.tag = row.tableTag;
        table.requirePlayerTag = row.required;

        EXPECT_EQ(m_manager->requestTableDlgShow(table, 0, nullptr, false), row.opens);
        std::vector<std::shared_ptr<Vivor::CMessage>> requests;
        model()->getPendingRequests(kSelectTable, requests);
        const bool requested = std::any_of(requests.begin(), requests.end(), [&](const auto& message) {
            return Vivor::msg::get(*message, Vivor::msg::SelectTable::tableId) == tableId;
        });
        EXPECT_EQ(requested, row.opens);
        const auto boxes = visibleBoxes();
        if (row.opens) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0]->icon(), QMessageBox::Information);
            EXPECT_EQ(boxes[0]->text().toStdString(), "This table is not available for your account.");
            EXPECT_EQ(boxes[0]->windowTitle().toStdString(), "Server");
            EXPECT_EQ(boxes[0]->parentWidget(), m_main->qObject());
        }
        closeBoxes();
    }
}

TEST_F(TableWindowsTest, OpenWindowIsBroughtToFrontInsteadOfOpeningAgain)
{
    CTableInfoPermanent single = makeTable(501);
    CTableInfoPermanent multi = makeTable(502);
    multi.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagF;
    multi.ffMaxEntries = 3;
    ASSERT_NE(openWindow(single), nullptr);
    ASSERT_NE(openWindow(multi, 2), nullptr);
    m_journal.clear();

    EXPECT_FALSE(m_manager->requestTableDlgShow(single, 0, nullptr, false));
    // Another entry of a table with several seats per player: the open entry
    // is the one brought forward.
    EXPECT_FALSE(m_manager->requestTableDlgShow(multi, 0, nullptr, false));

    EXPECT_EQ(m_journal, (Journal{"raised 501_e", "raised 502_e_2"}));
    EXPECT_FALSE(isRequestPending(kSelectTable));
    EXPECT_EQ(m_manager->cashTableWindowsCount(), 2);
}

TEST_F(TableWindowsTest, PlayNowTableAsksForConfirmationOnlyWhenTheCaptionTextExists)
{
    CTableInfoPermanent table = makeTable(601);
    table.balancedMode = 'P';
    table.templateTableId = 60;

    ASSERT_FALSE(Vivor::defaultStringBundle().hasText("dlg.play-now-confirm.caption"));
    EXPECT_TRUE(m_manager->requestTableDlgShow(table, 0, nullptr, false));
    EXPECT_TRUE(isRequestPending(kPlayNowRequest));
    EXPECT_FALSE(isRequestPending(kSelectTable));
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "built play-now confirmation 601"), 0);
    model()->dispatcher()->clear();

    Vivor::defaultStringBundle().setText("dlg.play-now-confirm.caption", "Play now");
    m_password = "joker";
    EXPECT_TRUE(m_manager->requestTableDlgShow(table, 0, nullptr, false));
    ASSERT_EQ(std::count(m_journal.begin(), m_journal.end(), "built play-now confirmation 601"), 1);
    EXPECT_FALSE(isRequestPending(kPlayNowRequest));
    Vivor::gui::IVivorDialog* confirmation = findTopDialog("play-now-confirm");
    ASSERT_NE(confirmation, nullptr);
    confirmation->dialogForm()->closeForm(1);
    appfixture::drainEvents();
    EXPECT_FALSE(Vivor::gui::IVivorDialog::isVivorDialog(confirmation)) << "the confirmation is released";

    std::vector<std::shared_ptr<Vivor::CMessage>> requests;
    model()->getPendingRequests(kPlayNowRequest, requests);
    ASSERT_EQ(requests.size(), 1U);
    const std::string strategy =
        Vivor::msg::get(*requests[0], Vivor::msg::ClientPlayNowRequest::strategy).toStdString<char>();
    EXPECT_NE(strategy.find("TemplateTableId=60;"), std::string::npos) << strategy;
    EXPECT_NE(strategy.find(";SortBy=seated4-bankroll"), std::string::npos) << strategy;
    EXPECT_NE(strategy.find(";Password=joker"), std::string::npos) << strategy;
}

TEST_F(TableWindowsTest, TablePasswordIsAskedBeforeSelectingAProtectedTable)
{
    CTableInfoPermanent table = makeTable(701);
    table.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagP;
    m_password = "sesame";

    EXPECT_TRUE(m_manager->requestTableDlgShow(table, 0, nullptr, false));
    EXPECT_FALSE(isRequestPending(kSelectTable));
    Vivor::gui::IVivorDialog* dialog = findTopDialog("table-password");
    ASSERT_NE(dialog, nullptr);
    dialog->dialogForm()->closeForm(1);
    appfixture::drainEvents();
    EXPECT_FALSE(Vivor::gui::IVivorDialog::isVivorDialog(dialog)) << "the password dialog is released";

    std::vector<std::shared_ptr<Vivor::CMessage>> requests;
    model()->getPendingRequests(kSelectTable, requests);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(Vivor::msg::get(*requests[0], Vivor::msg::SelectTable::tableId), 701U);
    EXPECT_EQ(Vivor::msg::get(*requests[0], Vivor::msg::SelectTable::password).toStdString<char>(), "sesame");
}

TEST_F(TableWindowsTest, CreatedWindowIsAnnouncedAndTakesTheOfferedSeat)
{
    CTableInfoPermanent multi = makeTable(801);
    multi.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagF;
    multi.ffMaxEntries = 4;
    auto* window = dynamic_cast<CFakeTableWindow*>(
        m_manager->createTableWindow(multi, 2, false, 3, nullptr, nullptr, 5));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tableData().openKind, 5);
    EXPECT_TRUE(window->dialogWindow()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(std::find(m_journal.begin(), m_journal.end(), "take seat 3"), m_journal.end());

    // A tournament table never takes a seat this way.
    m_journal.clear();
    ASSERT_NE(m_manager->createTableWindow(makeTable(802, 9), 0, false, 4, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(std::find(m_journal.begin(), m_journal.end(), "take seat 4"), m_journal.end());

    const auto opened = takeNotifications(kNtWindowOpened);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0]->getObjectId(), 801U);
    EXPECT_EQ(opened[0]->getUIntParamValue(), 2U);
    EXPECT_EQ(opened[1]->getObjectId(), 802U);
    EXPECT_EQ(opened[1]->getUIntParamValue(), 0U);

    // The same table and entry again: the open window, nothing built.
    m_journal.clear();
    EXPECT_EQ(m_manager->createTableWindow(multi, 2, true, 255, nullptr, nullptr, 0), window);
    EXPECT_EQ(m_journal, (Journal{"raised 801_e_2"}));
    EXPECT_TRUE(takeNotifications(kNtWindowOpened).empty());
}

TEST_F(TableWindowsTest, WindowTheBridgeCannotCreateGivesNullAndRestoresTheCursor)
{
    Vivor::main::CFormFactories::instance().pokerTableWindow = nullptr;

    EXPECT_EQ(m_manager->createTableWindow(makeTable(901), 0, false, 2, nullptr, nullptr, 0), nullptr);

    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(takeNotifications(kNtWindowOpened).empty());
    EXPECT_EQ(m_manager->cashTableWindowsCount(), 0);
}

TEST_F(TableWindowsTest, ClosedWindowsAreAnnounced)
{
    CFakeTableWindow* table = openWindow(makeTable(1001), 0);
    ASSERT_NE(table, nullptr);
    auto* replay = new fakeforms::CFakeReplayWindow(model(), pump(), m_manager.get(), makeTable(1002), 1,
                                                    &m_journal);
    ASSERT_TRUE(replay->open());
    m_manager->setReplayDialog(replay);
    ASSERT_NE(m_manager->openCasinoGameWindow("blackjack", "page", false, ""), nullptr);
    const auto opened = takeNotifications(kNtWindowOpened);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1]->getIntParam("isCasino"), 1);
    EXPECT_EQ(opened[1]->getTag().toStdString<char>(), "casino_blackjack_t");

    table->dialogForm()->closeForm(7);
    replay->dialogForm()->closeForm(7);
    m_manager->findVivorDialog("casino_blackjack_t", false)->dialogForm()->closeForm(7);
    appfixture::drainEvents();

    const auto closed = takeNotifications(kNtWindowClosed);
    ASSERT_EQ(closed.size(), 3U);
    EXPECT_EQ(closed[0]->getObjectId(), 1001U);
    EXPECT_EQ(closed[0]->getParam("isReplay").toStdString<char>(), "");
    EXPECT_EQ(closed[1]->getObjectId(), 1002U);
    EXPECT_EQ(closed[1]->getUIntParamValue(), 1U);
    EXPECT_EQ(closed[1]->getIntParam("isReplay"), 1);
    EXPECT_EQ(closed[2]->getIntParam("isCasino"), 1);
    EXPECT_EQ(closed[2]->getTag().toStdString<char>(), "casino_blackjack_t");
    EXPECT_EQ(m_manager->replayDialog(), nullptr);
    EXPECT_EQ(m_manager->tableWindowsCount(false), 0);
}

TEST_F(TableWindowsTest, CountsAndListsFollowTheirSelections)
{
    CFakeTableWindow* seatedCash = openWindow(makeTable(11));
    CTableInfoPermanent multi = makeTable(12);
    multi.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagF;
    CFakeTableWindow* multiCash = openWindow(multi, 1);
    CFakeTableWindow* tournament7 = openWindow(makeTable(21, 7));
    CFakeTableWindow* tournament8 = openWindow(makeTable(31, 8));
    ASSERT_TRUE(seatedCash && multiCash && tournament7 && tournament8);
    auto* replay = new fakeforms::CFakeReplayWindow(model(), pump(), m_manager.get(), makeTable(11), 0, &m_journal);
    ASSERT_TRUE(replay->open());
    m_manager->setReplayDialog(replay);
    ASSERT_NE(m_manager->openCasinoGameWindow("roulette", "lobby-page", false, ""), nullptr);
    seatedCash->tableData().gameDataCreationTime = 300;
    multiCash->tableData().gameDataCreationTime = 100;
    tournament7->tableData().gameDataCreationTime = 200;
    tournament8->tableData().gameDataCreationTime = 400;
    replay->tableData().gameDataCreationTime = 50;
    Vivor::CTablePlayerInfo me;
    me.playerId = kPlayerId;
    stores().tables().setTablePlayers(11, {me});
    stores().tables().setTablePlayers(21, {me});

    EXPECT_EQ(m_manager->tableWindowsCount(false), 5);
    EXPECT_EQ(m_manager->tableWindowsCount(true), 4);
    EXPECT_EQ(m_manager->cashTableWindowsCount(), 2);
    EXPECT_EQ(m_manager->tournamentTableWindowsCount(), 2);
    EXPECT_EQ(m_manager->casinoWindowsCount(), 1);
    EXPECT_EQ(m_manager->tournamentWindowsCount(7), 1);
    EXPECT_EQ(sorted(m_manager->tableWindowTableIds(false)), (std::vector<std::uint32_t>{11, 12, 21, 31}));
    EXPECT_EQ(sorted(m_manager->tableWindowTableIds(true)), (std::vector<std::uint32_t>{21, 31}));
    EXPECT_EQ(m_manager->tableWindowEntries(false).size(), 4U);
    EXPECT_EQ(sorted(m_manager->seatedTableIds(false)), (std::vector<std::uint32_t>{11}));
    EXPECT_EQ(sorted(m_manager->seatedTableIds(true)), (std::vector<std::uint32_t>{11, 21}));
    const auto casino = m_manager->casinoWindows();
    ASSERT_EQ(casino.size(), 1U);
    EXPECT_EQ(casino[0].first.toStdString<char>(), "casino_roulette_t");
    EXPECT_EQ(casino[0].second.toStdString<char>(), "lobby-page");

    const auto byOpening = [](const std::vector<Vivor::cc::CTableWindowEntry>& entries) {
        std::vector<std::string> texts;
        for (const auto& entry : entries)
            texts.push_back(std::to_string(entry.tableId) + "/" + std::to_string(entry.entryIndex) +
                            (entry.replay ? "r" : ""));
        return texts;
    };
    EXPECT_EQ(byOpening(m_manager->tableWindowsInOpenOrder()), (std::vector<std::string>{"12/1", "21/0", "11/0", "31/0"}));

    // Kept as a table window, the replay window is listed too.
    m_manager->setReplayAsTableWindow(true);
    EXPECT_EQ(byOpening(m_manager->tableWindowsInOpenOrder()),
              (std::vector<std::string>{"11/0r", "12/1", "21/0", "11/0", "31/0"}));
    const auto entries = m_manager->tableWindowEntries(false);
    EXPECT_EQ(entries.size(), 5U);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.replay; }), 1);

    // Logged out, no table counts as seated.
    stores().lobby().clearLoggedIn();
    EXPECT_TRUE(m_manager->seatedTableIds(true).empty());
}

TEST_F(TableWindowsTest, SeatedTableQueriesAndSitOut)
{
    CFakeTableWindow* cash = openWindow(makeTable(41));
    CFakeTableWindow* tournament = openWindow(makeTable(42, 7));
    CFakeTableWindow* watching = openWindow(makeTable(43));
    ASSERT_TRUE(cash && tournament && watching);
    cash->tableData().seatIndex = 2;
    tournament->tableData().seatIndex = 5;
    tournament->tableData().seatFlags = 1;

    EXPECT_TRUE(m_manager->hasSeatedActiveTable());
    EXPECT_TRUE(m_manager->hasSeatedAwayTable());
    EXPECT_FALSE(m_manager->hasSeatedTableWithSitOutChecked());

    m_manager->setSitOutOnSeatedTables(true);
    EXPECT_TRUE(cash->isCashSitOutChecked());
    EXPECT_FALSE(tournament->isCashSitOutChecked());
    EXPECT_FALSE(watching->isCashSitOutChecked());
    EXPECT_TRUE(m_manager->hasSeatedTableWithSitOutChecked());
    std::vector<std::shared_ptr<Vivor::CMessage>> commands;
    model()->getPendingRequests(kPlayerCommand, commands);
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(Vivor::msg::get(*commands[0], Vivor::msg::PlayerCommand::tableId), 41U);

    m_journal.clear();
    m_manager->setAwayOnSeatedTables();
    EXPECT_EQ(m_journal, (Journal{"cards command 1", "cards command 1"}));
    m_journal.clear();
    m_manager->clearAwayOnSeatedTables();
    EXPECT_EQ(m_journal, (Journal{"cards command reset", "cards command reset"}));

    tournament->tableData().seatFlags = 0;
    cash->setCashSitOutChecked(false);
    EXPECT_FALSE(m_manager->hasSeatedAwayTable());
}

TEST_F(TableWindowsTest, CasinoGameWindowIsReusedAndKeptWithinTheLimit)
{
    Vivor::gui::IVivorDialog* poker = m_manager->openCasinoGameWindow("poker", "page", false, "");
    ASSERT_NE(poker, nullptr);
    m_journal.clear();
    EXPECT_EQ(m_manager->openCasinoGameWindow("poker", "page", true, ""), poker);
    EXPECT_EQ(m_journal, (Journal{"casino flag on"}));

    for (std::uint32_t id = 1; id <= 3; ++id)
        ASSERT_NE(openWindow(makeTable(id)), nullptr);
    closeBoxes();
    EXPECT_EQ(m_manager->openCasinoGameWindow("slots", "page", false, ""), nullptr);
    const auto boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->text().toStdString(), "You cannot open more than 4 tables at the same time.");
    EXPECT_EQ(boxes[0]->parentWidget(), m_main->qObject());
    EXPECT_EQ(m_manager->casinoWindowsCount(), 1);
    closeBoxes();

    // Logged out, not even the open one is given back.
    stores().lobby().clearLoggedIn();
    EXPECT_EQ(m_manager->openCasinoGameWindow("poker", "page", false, ""), nullptr);
}

struct CGoToRow
{
    const char* name;
    std::uint32_t flags;
    std::int32_t gameType;
    bool goTo;
    bool handled;
};

TEST_F(TableWindowsTest, SelectedTableGoesToItsWindowAtOnceOnlyWhenAskedAndUnflagged)
{
    const CGoToRow rows[] = {
        {"asked", 0, 'H', true, true},
        {"not asked", 0, 'H', false, false},
        {"password table", Vivor::CTableFlagsMixin::kFlagP, 'H', true, false},
        {"several seats per player", Vivor::CTableFlagsMixin::kFlagF, 'H', true, false},
        {"mixed game", 0, '#', true, false},
    };
    std::uint32_t tableId = 1100;
    for (const CGoToRow& row : rows) {
        SCOPED_TRACE(row.name);
        recording().goToTable.clear();
        CTableInfoPermanent table = makeTable(++tableId);
        table.m_tableFlags |= row.flags;
        table.GT = row.gameType;

        m_manager->openTable(1, m_main, row.goTo, table, "");

        std::vector<std::shared_ptr<Vivor::CMessage>> requests;
        model()->getPendingRequests(kSelectTable, requests);
        EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [tableId](const auto& request) {
            return Vivor::msg::get(*request, Vivor::msg::SelectTable::tableId) == tableId &&
                Vivor::msg::get(*request, Vivor::msg::SelectTable::playerEntryIdx) == 1U;
        }));
        const std::vector<std::string> expected =
            row.handled ? std::vector<std::string>{"19 table " + std::to_string(tableId) + " int -666 entry 1"}
                        : std::vector<std::string>{};
        EXPECT_EQ(recording().goToTable, expected);
    }
}

} // namespace
} // namespace tablewindowstest
