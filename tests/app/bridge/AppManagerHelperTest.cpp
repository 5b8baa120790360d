// The forms bridge: the table window of a game type, the tournament lobby of
// the clubs main lobby, the open tournament lobbies, the deep links, the
// money type test, the second-factor form test and the login hand-over.
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "app/bridge/AppManagerHelper.h"
#include "app/bridge/FormFactories.h"
#include "catalog/TypedFields.h"
#include "protocol/messages/Message.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/TablesStore.h"
#include "protocol/money/CurrencyInfo.h"
#include "protocol/records/TableInfoPermanent.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"

#include <memory>
#include <string>
#include <vector>

namespace appmanagerhelpertest {
namespace {

using appfixture::CAppFixture;
using appfixture::CConfigurationSwitches;
using fakeforms::CFakeClubsMainLobby;
using fakeforms::CFakeDialog;
using fakeforms::CFakeInitialScreen;
using fakeforms::CFakeTableWindow;
using fakeforms::CFakeTournamentLobbyPanel;
using fakeforms::Journal;
using qal::base::CStringUtf8;
using Vivor::common::CVivorConfiguration;
using Vivor::main::CFormFactories;

Vivor::CTableInfoPermanent tableOf(std::uint32_t id, char gameType)
{
    Vivor::CTableInfoPermanent table;
    table.tableId = id;
    table.GT = gameType;
    return table;
}

class AppManagerHelperTest : public CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        fakeforms::registerFakeForms(m_journal);
        testsupport::takeNotifications(*model());
    }
    void TearDown() override
    {
        for (Vivor::gui::IVivorDialog* dialog : m_owned)
            delete dialog;
        m_owned.clear();
        CAppFixture::TearDown();
    }

    template <class Dialog>
    Dialog* own(Dialog* dialog)
    {
        m_owned.push_back(dialog);
        return dialog;
    }

    // The go-to-table notifications queued so far: table id, uintParam, intParam.
    std::vector<std::vector<std::int64_t>> takeGoTos()
    {
        std::vector<std::vector<std::int64_t>> goTos;
        for (const auto& notification : testsupport::takeNotifications(*model())) {
            if (notification->type() == Vivor::cdm::ntTableGoto)
                goTos.push_back({notification->getObjectId(), notification->getUIntParamValue(),
                                 notification->getIntParamValue()});
        }
        return goTos;
    }

    void knowTable(std::uint32_t tableId) { stores().tables().setTablePermanent(tableOf(tableId, 'H')); }

    Journal m_journal;
    std::vector<Vivor::gui::IVivorDialog*> m_owned;
};

// ---- Table windows.

TEST_F(AppManagerHelperTest, TheRummyGameTypesGetTheRummyWindowAndTheOthersThePokerWindow)
{
    struct Row
    {
        char gameType;
        const char* kind;
    };
    for (const Row& row : {Row{'V', "rummy"}, Row{'A', "rummy"}, Row{'W', "rummy"}, Row{'H', "poker"},
                           Row{'O', "poker"}}) {
        SCOPED_TRACE(row.gameType);
        Vivor::gui::IVivorDialog* window =
            m_helper.createTableDialog(model(), pump(), tableOf(300, row.gameType), 2, m_manager.get());
        ASSERT_NE(window, nullptr);
        own(window);
        auto* table = dynamic_cast<CFakeTableWindow*>(window);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->kind(), row.kind);
        // Either way the window shows the table and the player entry.
        EXPECT_EQ(table->tableData().table.tableId, 300u);
        EXPECT_EQ(table->tableData().entryIndex, 2u);
    }
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "table data 300 entry 2"), 3);
}

TEST_F(AppManagerHelperTest, AWindowThatIsNotBuiltYetIsNoWindow)
{
    qal::test::CLogCapture::configureAll();
    CFormFactories::instance().pokerTableWindow = nullptr;
    EXPECT_EQ(m_helper.createTableDialog(model(), pump(), tableOf(301, 'H'), 0, m_manager.get()), nullptr);
    const std::vector<std::string> expected = {"poker table window is not built yet"};
    EXPECT_EQ(qal::test::CLogCapture::messages("CC.AppManager"), expected);
}

// ---- The tournament lobby.

TEST_F(AppManagerHelperTest, TheTournamentLobbyOpensOnlyInTheClubsMainLobby)
{
    // No main dialog.
    EXPECT_EQ(m_helper.goToTournamentLobby(model(), pump(), 77, 0, nullptr), nullptr);

    // The initial screen as main dialog.
    auto* screen = own(new CFakeInitialScreen(model(), pump(), nullptr, "/fake_screen", "screen", &m_journal));
    ASSERT_TRUE(screen->open());
    m_manager->setMainDialog(screen);
    EXPECT_EQ(m_helper.goToTournamentLobby(model(), pump(), 77, 0, nullptr), nullptr);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "lobby of tournament 77"), 0);

    auto* lobby = own(new CFakeClubsMainLobby(model(), pump(), nullptr, "/fake_lobby", "lobby", &m_journal));
    ASSERT_TRUE(lobby->open());
    lobby->tournamentLobby = screen;
    m_manager->setMainDialog(lobby);
    EXPECT_EQ(m_helper.goToTournamentLobby(model(), pump(), 77, 0, nullptr), screen);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "lobby of tournament 77"), 1);
    m_manager->setMainDialog(nullptr);
}

TEST_F(AppManagerHelperTest, TheOpenTournamentLobbiesAreThoseOfTheTournamentOrAll)
{
    for (std::uint32_t tournament : {5u, 9u}) {
        auto* panel = own(new CFakeTournamentLobbyPanel(model(), pump(), m_manager.get(), tournament, &m_journal));
        ASSERT_TRUE(panel->open());
    }
    auto* plain = own(new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "plain", &m_journal));
    ASSERT_TRUE(plain->open());
    ASSERT_EQ(m_manager->vivorDialogs().size(), 3u);

    const auto ofFive = m_helper.tournamentLobbies(5, m_manager.get());
    ASSERT_EQ(ofFive.size(), 1u);
    EXPECT_EQ(dynamic_cast<CFakeTournamentLobbyPanel*>(ofFive.front())->tournamentId(), 5u);
    EXPECT_EQ(m_helper.tournamentLobbies(0, m_manager.get()).size(), 2u);
    EXPECT_TRUE(m_helper.tournamentLobbies(7, m_manager.get()).empty());
}

// ---- Deep links.

TEST_F(AppManagerHelperTest, ALinkBeforeTheLoginIsRememberedAndFollowedOnce)
{
    knowTable(123);
    m_helper.handleDeepLink("vivor://open?table=123");
    EXPECT_EQ(m_helper.deepLinkTableId(), 123u);
    EXPECT_TRUE(takeGoTos().empty());

    m_helper.followDeepLink();
    const std::vector<std::vector<std::int64_t>> expected = {{123, 0, -666}};
    EXPECT_EQ(takeGoTos(), expected);
    EXPECT_EQ(m_helper.deepLinkTableId(), 0u);

    m_helper.followDeepLink();
    EXPECT_TRUE(takeGoTos().empty());
}

TEST_F(AppManagerHelperTest, ASecondLinkReplacesTheFirstAndALinkWithoutTableClearsIt)
{
    knowTable(123);
    knowTable(456);
    m_helper.handleDeepLink("vivor://open?table=123");
    m_helper.handleDeepLink("https://example.org/join?x=1&table=456");
    EXPECT_EQ(m_helper.deepLinkTableId(), 456u);

    m_helper.handleDeepLink("vivor://open?tournament=8");
    EXPECT_EQ(m_helper.deepLinkTableId(), 0u);
    m_helper.handleDeepLink("vivor://open?table=12x");
    EXPECT_EQ(m_helper.deepLinkTableId(), 0u);
    m_helper.followDeepLink();
    EXPECT_TRUE(takeGoTos().empty());
}

TEST_F(AppManagerHelperTest, ALinkWhileLoggedInGoesToTheTableAtOnce)
{
    knowTable(123);
    logIn();
    m_helper.handleDeepLink("vivor://open?table=123");
    const std::vector<std::vector<std::int64_t>> expected = {{123, 0, -666}};
    EXPECT_EQ(takeGoTos(), expected);
    EXPECT_EQ(m_helper.deepLinkTableId(), 0u);

    // A table the data model does not know is not gone to.
    m_helper.handleDeepLink("vivor://open?table=999");
    EXPECT_TRUE(takeGoTos().empty());
}

// ---- Small services.

TEST_F(AppManagerHelperTest, ARegistrationNeedsNoFurtherConfirmation)
{
    std::vector<std::pair<int, bool>> answers;
    m_helper.confirmTournamentRegistration(model(), pump(), nullptr, 0,
                                           [&answers](int result, bool flag) { answers.emplace_back(result, flag); });
    const std::vector<std::pair<int, bool>> expected = {{5, false}};
    EXPECT_EQ(answers, expected);
}

TEST_F(AppManagerHelperTest, AMoneyTypeIsUsableUnlessItsCurrencyHasFlagBitOne)
{
    Vivor::CCurrencyInfo plain;
    plain.id = 1;
    plain.mt = 'R';
    plain.flags = 0x1;
    Vivor::CCurrencyInfo flagged;
    flagged.id = 2;
    flagged.mt = 'C';
    flagged.flags = 0x1 | 0x2;
    stores().currencies().updateCurrency(plain);
    stores().currencies().updateCurrency(flagged);

    EXPECT_TRUE(m_helper.isMoneyTypeUsable(model(), 'R'));
    EXPECT_FALSE(m_helper.isMoneyTypeUsable(model(), 'C'));
    EXPECT_TRUE(m_helper.isMoneyTypeUsable(model(), 'Z'));
}

TEST_F(AppManagerHelperTest, TheSecondFactorFormIsMissingWithoutItsSkinElement)
{
    CConfigurationSwitches switches;
    switches.set(&CVivorConfiguration::m_requireMobileInitialLogin, true);
    CFormFactories& factories = CFormFactories::instance();
    Journal* notes = &m_journal;
    auto makePanel = [notes](const char* skinPath) {
        return [notes, skinPath](Vivor::main::FormModel model, Vivor::main::FormPump pump, Vivor::gui::IVivorDialog*,
                                 const CStringUtf8&) -> Vivor::gui::IVivorDialog* {
            notes->push_back(std::string("built code panel ") + skinPath);
            return new CFakeDialog(model, pump, nullptr, skinPath, "code", notes);
        };
    };

    EXPECT_TRUE(m_helper.isTfaFormMissing(model(), pump()));

    factories.tfaCodePanel = makePanel("/fake_panel");
    EXPECT_FALSE(m_helper.isTfaFormMissing(model(), pump()));
    factories.tfaCodePanel = makePanel("/no_such_panel");
    EXPECT_TRUE(m_helper.isTfaFormMissing(model(), pump()));
    // The form is built for the question only.
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "destroyed code"), 2);

    // Without the initial login the dialog is asked instead.
    switches.set(&CVivorConfiguration::m_requireMobileInitialLogin, false);
    EXPECT_TRUE(m_helper.isTfaFormMissing(model(), pump()));
}

TEST_F(AppManagerHelperTest, TheLoginGoesToTheLoginFlowOnlyWithoutTheInitialLogin)
{
    CConfigurationSwitches switches;
    int calls = 0;
    CFormFactories::instance().loginFlow = [&calls](Vivor::main::FormModel, Vivor::main::FormPump,
                                                    Vivor::gui::IVivorDialog*,
                                                    std::function<void(int, bool)>) { ++calls; };
    switches.set(&CVivorConfiguration::m_requireMobileInitialLogin, true);
    m_helper.performLogin(model(), pump(), {}, nullptr);
    EXPECT_EQ(calls, 0);
    switches.set(&CVivorConfiguration::m_requireMobileInitialLogin, false);
    m_helper.performLogin(model(), pump(), {}, nullptr);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace appmanagerhelpertest

namespace appmanagerhelpertest {
namespace {

using fakeforms::CFakeActivationDialog;
using fakeforms::CFakeChangePasswordDialog;

// The dialogs the bridge runs modally over an open parent form.
class AppManagerHelperModalTest : public AppManagerHelperTest
{
protected:
    void SetUp() override
    {
        AppManagerHelperTest::SetUp();
        m_parent = own(new CFakeDialog(model(), pump(), nullptr, "/fake_dialog", "parent", &m_journal));
        ASSERT_TRUE(m_parent->open());
    }

    std::size_t pendingOf(int type)
    {
        std::vector<std::shared_ptr<Vivor::CMessage>> pending;
        model()->getPendingRequests(type, pending);
        return pending.size();
    }

    // Ends the modal dialog with the result and lets its completion run.
    void answer(CFakeDialog* dialog, int result)
    {
        ASSERT_NE(dialog, nullptr);
        dialog->dialogForm()->closeForm(result);
        appfixture::drainEvents();
    }

    CFakeDialog* m_parent = nullptr;
    CFakeDialog* m_shown = nullptr;
};

TEST_F(AppManagerHelperModalTest, AnAcceptedChangeOfPasswordSendsBothPasswords)
{
    for (const int result : {0, 1}) {
        SCOPED_TRACE(result);
        CFormFactories::instance().changePasswordDialog =
            [this](Vivor::main::FormModel model, Vivor::main::FormPump pump, Vivor::gui::IVivorDialog*,
                   std::int32_t mode, const CStringUtf8& text) -> Vivor::gui::IVivorDialog* {
            m_journal.push_back("change-password mode " + std::to_string(mode) + " " + text.toStdString<char>());
            auto* dialog = new CFakeChangePasswordDialog(model, pump, nullptr, "/fake_dialog", "change", &m_journal);
            dialog->oldText = "old-secret";
            dialog->newText = "new-secret";
            m_shown = dialog;
            return dialog;
        };
        m_shown = nullptr;
        m_helper.showChangePasswordDialog(model(), pump(), m_parent, "expired");
        answer(m_shown, result);
        EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "change-password mode 1 expired"), result + 1);
    }
    std::vector<std::shared_ptr<Vivor::CMessage>> pending;
    model()->getPendingRequests(Vivor::msg::ChangePassword::kType, pending);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(Vivor::msg::get(*pending.front(), Vivor::msg::ChangePassword::oldPassword), "old-secret");
    EXPECT_EQ(Vivor::msg::get(*pending.front(), Vivor::msg::ChangePassword::newPassword), "new-secret");
}

TEST_F(AppManagerHelperModalTest, AnActivatedAccountLogsInAgainWithTheStoredLogin)
{
    stores().lobby().setLogin("alice");
    stores().lobby().setPassword("alice-pass");
    for (const bool activated : {false, true}) {
        SCOPED_TRACE(activated);
        CFormFactories::instance().accountActivationDialog =
            [this, activated](Vivor::main::FormModel model, Vivor::main::FormPump pump,
                              Vivor::gui::IVivorDialog*) -> Vivor::gui::IVivorDialog* {
            auto* dialog = new CFakeActivationDialog(model, pump, nullptr, "/fake_dialog", "activation", &m_journal);
            dialog->activated = activated;
            m_shown = dialog;
            return dialog;
        };
        m_shown = nullptr;
        m_helper.showActivateAccountDialog(model(), pump(), m_parent);
        answer(m_shown, 1);
        EXPECT_EQ(pendingOf(Vivor::msg::Login::kType), activated ? 1u : 0u);
    }
    std::vector<std::shared_ptr<Vivor::CMessage>> pending;
    model()->getPendingRequests(Vivor::msg::Login::kType, pending);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(Vivor::msg::get(*pending.front(), Vivor::msg::Login::login), "alice");
}

TEST_F(AppManagerHelperModalTest, ADialogThatIsNotBuiltYetShowsNothing)
{
    m_helper.showChangePasswordDialog(model(), pump(), m_parent, "expired");
    m_helper.showActivateAccountDialog(model(), pump(), m_parent);
    m_helper.showRegistrationDialog(model(), pump(), m_parent, "alice", "secret", 0, 0, 0, false);
    appfixture::drainEvents();
    EXPECT_EQ(pendingOf(Vivor::msg::ChangePassword::kType), 0u);
    EXPECT_EQ(pendingOf(Vivor::msg::Login::kType), 0u);
}

} // namespace
} // namespace appmanagerhelpertest
