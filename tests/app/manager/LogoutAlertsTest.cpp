// Logging out through the application manager (the question while the
// player sits at a table, the table windows closed, the stored login fields
// cleared), the message boxes over the right form with their answers, and
// the closing of every registered dialog.

#include "app/manager/TableWindowNames.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "app/support/TopWindows.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ModelStores.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "support/ModelTestAccess.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

namespace logoutalertstest {
namespace {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::CFakeTableWindow;
using fakeforms::Journal;
using Vivor::CTableInfoPermanent;

constexpr std::uint32_t kPlayerId = 5150;

using appfixture::visibleBoxes;

void answer(QMessageBox* box, QMessageBox::StandardButton button)
{
    QAbstractButton* pressed = box->button(button);
    ASSERT_NE(pressed, nullptr);
    pressed->click();
    appfixture::drainEvents();
}

class LogoutAlertsTest : public appfixture::CAppFixture
{
protected:
    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        // The client's own texts.
        Vivor::defaultStringBundle().loadFromFile(CLIENT_TESTS_DIR "/../resources/content/strings.txt");
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal);
        stores().lobby().markLoggedIn();
        stores().lobby().setLogin("demo");
        stores().myPlayer().setPlayerId(kPlayerId);
        m_main = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "main", &m_journal);
        ASSERT_TRUE(m_main->open());
        m_manager->setMainDialog(m_main);
    }

    void TearDown() override
    {
        for (QMessageBox* box : visibleBoxes())
            box->done(QMessageBox::Ok);
        appfixture::drainEvents();
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::CAppFixture::TearDown();
    }

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*model()); }

    CFakeTableWindow* openTable(std::uint32_t tableId, std::int32_t seat)
    {
        CTableInfoPermanent table;
        table.tableId = tableId;
        auto* window = dynamic_cast<CFakeTableWindow*>(
            m_manager->createTableWindow(table, 0, false, 255, nullptr, nullptr, 0));
        if (window != nullptr)
            window->tableData().seatIndex = seat;
        return window;
    }

    bool isOpen(std::uint32_t tableId)
    {
        return m_manager->findVivorDialog(Vivor::cc::makeTableWindowName(false, tableId, false, 0), false) !=
            nullptr;
    }

    Journal m_journal;
    CFakeDialog* m_main = nullptr;
};

TEST_F(LogoutAlertsTest, LogoutWithoutSeatedTableClosesTheTablesWithoutAsking)
{
    ASSERT_NE(openTable(301, 255), nullptr);
    ASSERT_NE(openTable(302, 255), nullptr);

    m_manager->performLogout(nullptr, true);
    appfixture::drainEvents();

    EXPECT_TRUE(visibleBoxes().empty());
    EXPECT_FALSE(isOpen(301));
    EXPECT_FALSE(isOpen(302));
    EXPECT_TRUE(model()->lobbyStore().loginName().empty());
}

TEST_F(LogoutAlertsTest, SeatedPlayerIsAskedAndNoLeavesEverythingAsItWas)
{
    ASSERT_NE(openTable(311, 4), nullptr);
    ASSERT_NE(openTable(312, 255), nullptr);

    m_manager->performLogout(nullptr, true);
    auto boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->icon(), QMessageBox::Question);
    EXPECT_EQ(boxes[0]->text().toStdString(), "You are seated at a table. Do you really want to log out?");
    EXPECT_EQ(boxes[0]->windowTitle().toStdString(), "Log out");
    EXPECT_EQ(boxes[0]->parentWidget(), m_main->qObject());
    answer(boxes[0], QMessageBox::No);

    EXPECT_TRUE(isOpen(311));
    EXPECT_TRUE(isOpen(312));
    EXPECT_EQ(model()->lobbyStore().loginName().toStdString<char>(), "demo");

    m_manager->performLogout(nullptr, true);
    boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    answer(boxes[0], QMessageBox::Yes);
    appfixture::drainEvents();
    EXPECT_FALSE(isOpen(311));
    EXPECT_FALSE(isOpen(312));
    EXPECT_TRUE(model()->lobbyStore().loginName().empty());
}

TEST_F(LogoutAlertsTest, LogoutDoesNothingWhileLoggedOutOrWhileOneIsPending)
{
    for (const bool loggedOut : {true, false}) {
        SCOPED_TRACE(loggedOut ? "logged out" : "a Logout waits for its answer");
        ASSERT_NE(openTable(321, 255), nullptr);
        if (loggedOut) {
            stores().lobby().clearLoggedIn();
        } else {
            stores().lobby().markLoggedIn();
            model()->dispatcher()->registerRequest(model()->lobbyServer(), Vivor::msg::create<Vivor::msg::Logout>(),
                                                   nullptr);
        }

        m_manager->performLogout(nullptr, false);
        appfixture::drainEvents();

        EXPECT_TRUE(isOpen(321));
        EXPECT_EQ(model()->lobbyStore().loginName().toStdString<char>(), "demo");
    }
}

TEST_F(LogoutAlertsTest, QuestionAnsweredAfterTheParentWentAwayLogsNothingOut)
{
    auto* parent = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "account", &m_journal);
    ASSERT_TRUE(parent->open());
    ASSERT_NE(openTable(331, 1), nullptr);

    m_manager->performLogout(parent, true);
    auto boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->parentWidget(), parent->qObject());
    QPointer<QMessageBox> box = boxes[0];
    // The box goes with its parent's window, unanswered.
    parent->dialogForm()->closeForm(0);
    appfixture::drainEvents();
    if (box)
        answer(box, QMessageBox::Yes);

    EXPECT_TRUE(isOpen(331));
    EXPECT_EQ(model()->lobbyStore().loginName().toStdString<char>(), "demo");
}

TEST_F(LogoutAlertsTest, LogoutOutsideALayoutClearsTheCurrentLayoutAndClosesTablesAsConfigured)
{
    appfixture::CConfigurationSwitches switches;
    switches.set(&Vivor::common::CVivorConfiguration::m_alwaysConfirmClosingApp, true);
    ASSERT_NE(openTable(341, 255), nullptr);
    {
        QSettings settings;
        settings.setValue(QString("PlayerSpecificOptions/%1/TablesLayouts/CurrentLayout").arg(kPlayerId), "Mine");
    }

    m_manager->performLogout(nullptr, false);
    appfixture::drainEvents();

    EXPECT_NE(std::find(m_journal.begin(), m_journal.end(), "closed 341_e with 7"), m_journal.end());
    QSettings settings;
    EXPECT_EQ(settings.value(QString("PlayerSpecificOptions/%1/TablesLayouts/CurrentLayout").arg(kPlayerId)).toString(),
              QString());
}

struct CAlertRow
{
    const char* name;
    QMessageBox::Icon icon;
    std::function<void(Vivor::cc::CAppManager&, Vivor::cc::CCoreAppManager::AnswerCallback, bool)> show;
    QMessageBox::StandardButton button;
    bool reported;
};

TEST_F(LogoutAlertsTest, AlertsShowOverTheRightFormAndReportTheirAnswer)
{
    const CAlertRow rows[] = {
        {"information", QMessageBox::Information,
         [](Vivor::cc::CAppManager& manager, auto answer, bool overMain) {
             manager.showInfoAlertMessage("text", "caption", answer, overMain);
         },
         QMessageBox::Ok, false},
        {"warning", QMessageBox::Warning,
         [](Vivor::cc::CAppManager& manager, auto answer, bool overMain) {
             manager.showWarningAlertMessage("text", "caption", answer, overMain);
         },
         QMessageBox::Ok, false},
        {"error", QMessageBox::Critical,
         [](Vivor::cc::CAppManager& manager, auto answer, bool overMain) {
             manager.showErrorAlertMessage("text", "caption", answer, overMain);
         },
         QMessageBox::Ok, false},
        {"question answered yes", QMessageBox::Question,
         [](Vivor::cc::CAppManager& manager, auto answer, bool overMain) {
             manager.showYesNoQuestionDialog("text", "caption", answer, "Sure", "", overMain);
         },
         QMessageBox::Yes, true},
        {"question answered no", QMessageBox::Question,
         [](Vivor::cc::CAppManager& manager, auto answer, bool overMain) {
             manager.showYesNoQuestionDialog("text", "caption", answer, "", "", overMain);
         },
         QMessageBox::No, false},
    };
    auto* other = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "other", &m_journal);
    ASSERT_TRUE(other->open());
    for (const CAlertRow& row : rows) {
        for (const bool overMain : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (overMain ? ", over the main dialog" : ""));
            // The other form is the active window.
            auto* otherWidget = qobject_cast<QWidget*>(other->qObject());
            otherWidget->activateWindow();
            QApplication::setActiveWindow(otherWidget);
            appfixture::drainEvents();

            std::optional<bool> reported;
            row.show(*m_manager, [&reported](bool value) { reported = value; }, overMain);
            const auto boxes = visibleBoxes();
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0]->icon(), row.icon);
            EXPECT_EQ(boxes[0]->text().toStdString(), "text");
            EXPECT_EQ(boxes[0]->windowTitle().toStdString(), "caption");
            EXPECT_EQ(boxes[0]->parentWidget(), overMain ? m_main->qObject() : other->qObject());
            EXPECT_FALSE(reported.has_value());
            answer(boxes[0], row.button);
            ASSERT_TRUE(reported.has_value());
            EXPECT_EQ(*reported, row.reported);
        }
    }
}

TEST_F(LogoutAlertsTest, AlertWithoutAnyFormStillShows)
{
    m_manager->setMainDialog(nullptr);
    QApplication::setActiveWindow(nullptr);
    std::optional<bool> reported;

    m_manager->showYesNoQuestionDialog("No form here", "caption", [&reported](bool value) { reported = value; },
                                       "", "", true);
    const auto boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->text().toStdString(), "No form here");
    answer(boxes[0], QMessageBox::Yes);
    EXPECT_EQ(reported, std::optional<bool>(true));
}

TEST_F(LogoutAlertsTest, CloseAllDialogsClosesEveryDialogAndStopsAtOneThatRefuses)
{
    ASSERT_NE(openTable(351, 255), nullptr);
    auto* other = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "b-other", &m_journal);
    ASSERT_TRUE(other->open());
    EXPECT_TRUE(m_manager->closeAllDialogs());
    EXPECT_TRUE(m_manager->vivorDialogs().empty());
    m_main = nullptr;

    // Identifier order: "a" closes, "b" refuses, "c" stays open.
    auto* first = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "a", &m_journal);
    auto* stubborn = new fakeforms::CFakeStubbornDialog(model(), pump(), m_manager.get(), "/fake_dialog", "b",
                                                        &m_journal);
    auto* last = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "c", &m_journal);
    ASSERT_TRUE(first->open() && stubborn->open() && last->open());

    EXPECT_FALSE(m_manager->closeAllDialogs());
    EXPECT_EQ(m_manager->findVivorDialog("a", false), nullptr);
    EXPECT_EQ(m_manager->findVivorDialog("b", false), stubborn);
    EXPECT_EQ(m_manager->findVivorDialog("c", false), last);
    EXPECT_NE(std::find(m_journal.begin(), m_journal.end(), "refused to close with 7"), m_journal.end());
    stubborn->CFakeDialog::closeForm(0);
    last->dialogForm()->closeForm(0);
}

} // namespace
} // namespace logoutalertstest
