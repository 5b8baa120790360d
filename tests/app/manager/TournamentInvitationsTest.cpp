// Tournament invitations and finish messages: the start question (its text
// by entries and payment, its owner, what an accepted or a declined answer
// sends), the server's invitation (the tournament lobby and the requester
// of the confirmation), and the finish message at a table window, in the
// skinned or the plain box, or as a re-entry offer.

#include "app/manager/TableWindowNames.h"
#include "app/manager/TournamentStartQuestion.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "app/support/TopWindows.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ModelStores.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TournamentRecords.h"
#include "cdm/stores/TournamentsStore.h"
#include "game/text/StringBundle.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "support/ModelTestAccess.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace tournamentinvitationstest {
namespace {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::Journal;
using Vivor::CMessage;
using Vivor::CTableInfoPermanent;
using Vivor::CTournamentInfoEx;
namespace msg = Vivor::msg;

constexpr std::uint32_t kPlayerId = 4242;
constexpr std::uint32_t kTournament = 77;
constexpr int kTournamentConfirm = 21;
constexpr int kFinishMessage = 108;

using appfixture::visibleBoxes;

// The only visible box as "caption|text".
std::string onlyBox()
{
    const std::vector<QMessageBox*> boxes = visibleBoxes();
    if (boxes.size() != 1)
        return "boxes: " + std::to_string(boxes.size());
    return (boxes.front()->windowTitle() + "|" + boxes.front()->text()).toStdString();
}

void answerOnlyBox(QMessageBox::StandardButton button)
{
    const std::vector<QMessageBox*> boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    QAbstractButton* pressed = boxes.front()->button(button);
    ASSERT_NE(pressed, nullptr);
    pressed->click();
    appfixture::drainEvents();
}

void closeBoxes()
{
    appfixture::closeBoxes(QMessageBox::No);
}

Vivor::CPlayerInTournamentInfo entry(std::uint32_t playerId, std::uint64_t index, std::int32_t outLevel,
                                     bool withTicket = false)
{
    Vivor::CPlayerInTournamentInfo row;
    row.playerId = playerId;
    row.tournamentId = kTournament;
    row.plEntryIdx = index;
    row.outLevel = outLevel;
    row.withTicket = withTicket;
    return row;
}

// A table window whose table value is the player entry it shows, as the
// table windows of the forms layer report it.
class CEntryTableWindow : public fakeforms::CFakeNamedTableWindow
{
public:
    using CFakeNamedTableWindow::CFakeNamedTableWindow;
    int tableValue() const override { return static_cast<int>(tableData().entryIndex); }
};

// The manager, with the re-entry offer noted instead of asked.
class CReentryNotingManager : public Vivor::cc::CAppManager
{
public:
    CReentryNotingManager(Vivor::cc::IAppManagerHelper* helper, const Vivor::cc::CAppManagerEnvironment& environment,
                          Journal& journal)
        : CAppManager(helper, environment), m_journal(journal)
    {
    }

    void showReentryDlg(Vivor::gui::IVivorDialog* target, std::uint32_t tournamentId) override
    {
        m_journal.push_back("re-entry offer " + std::to_string(tournamentId) + " over " +
                            (target != nullptr ? target->dialogId().toStdString<char>() : std::string("none")));
    }

    void* sinkAddress() noexcept { return sinkFace(); }

private:
    Journal& m_journal;
};

class TournamentInvitationsTest : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<CReentryNotingManager>(&m_helper, environment, m_journal);
    }

    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        Vivor::defaultStringBundle().loadFromFile(CLIENT_TESTS_DIR "/../resources/content/strings.txt");
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal);
        Vivor::main::CFormFactories::instance().pokerTableWindow =
            [this](Vivor::main::FormModel model, Vivor::main::FormPump pump, const CTableInfoPermanent& table,
                   std::uint32_t entryIndex, Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
            return new CEntryTableWindow(model, pump, owner, table, entryIndex, &m_journal);
        };
        Vivor::main::CFormFactories::instance().skinnableMessageBox =
            [this](Vivor::main::FormModel model, Vivor::main::FormPump pump, Vivor::gui::IVivorDialog* parent,
                   const CStringUtf8& skinPath, const CStringUtf8& text,
                   const CStringUtf8& caption) -> Vivor::gui::IVivorDialog* {
            m_journal.push_back("skinned box " + skinPath.toStdString<char>() + " " + text.toStdString<char>() + "|" +
                                caption.toStdString<char>() + " over " + parent->dialogId().toStdString<char>());
            m_skinnedBox = new CFakeDialog(model, pump, nullptr, "/fake_dialog", "skinned-box", nullptr);
            return m_skinnedBox;
        };
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(kPlayerId);
        m_main = new fakeforms::CFakeClubsMainLobby(model(), pump(), m_manager.get(), "/fake_lobby", "main",
                                                    &m_journal);
        ASSERT_TRUE(m_main->open());
        m_manager->setMainDialog(m_main);
        fakeforms::drainQueuedNotifications(*model());
        m_journal.clear();
    }

    void TearDown() override
    {
        closeBoxes();
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::drainEvents();
        appfixture::CAppFixture::TearDown();
    }

    CReentryNotingManager& manager() { return static_cast<CReentryNotingManager&>(*m_manager); }

    CTournamentInfoEx storeTournament(std::uint32_t entries, std::int32_t prizeDistribution = 'T')
    {
        CTournamentInfoEx tournament;
        tournament.id = kTournament;
        tournament.name = "Sunday Special";
        tournament.buyIn = 500;
        tournament.MT = 'P';
        tournament.playerEntryCnt = entries;
        tournament.prizeDistribution = prizeDistribution;
        stores().tournaments().updateTournamentEx(tournament);
        return tournament;
    }

    // A tournament lobby registered under the tournament's id, which the
    // clubs main lobby answers with.
    CFakeDialog* openTournamentLobby()
    {
        auto* lobby = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_panel",
                                      Vivor::gui::intToString(static_cast<std::int32_t>(kTournament)), &m_journal);
        EXPECT_TRUE(lobby->open());
        m_main->tournamentLobby = lobby;
        return lobby;
    }

    // Every tournament confirmation sent so far, as "<tournament>/<entry>
    // by <requester>" with the requester "manager", "lobby" or "other".
    std::vector<std::string> confirmations(Vivor::gui::IVivorDialog* lobby = nullptr)
    {
        for (const auto& notification : fakeforms::drainQueuedNotifications(*model())) {
            if (notification->type() == Vivor::cdm::ntBeginRequest &&
                notification->getIntParamValue() == kTournamentConfirm)
                m_requesters.push_back(notification->requester());
        }
        std::vector<std::shared_ptr<CMessage>> pending;
        model()->getPendingRequests(kTournamentConfirm, pending);
        std::sort(pending.begin(), pending.end(),
                  [](const auto& a, const auto& b) { return a->messageId() < b->messageId(); });
        std::vector<std::string> sent;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            void* requester = i < m_requesters.size() ? m_requesters[i] : nullptr;
            const char* by = requester == manager().sinkAddress() ? "manager"
                             : lobby != nullptr &&
                                     requester == static_cast<Vivor::cc::IQueuedNotificationSink*>(lobby)
                                 ? "lobby"
                                 : "other";
            sent.push_back(std::to_string(msg::get(*pending[i], msg::TournamentConfirm::tournamentId)) + "/" +
                           std::to_string(msg::get(*pending[i], msg::TournamentConfirm::playerEntryIdx)) + " by " +
                           by);
        }
        return sent;
    }

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*model()); }

    Journal m_journal;
    fakeforms::CFakeClubsMainLobby* m_main = nullptr;
    std::vector<void*> m_requesters;
    CFakeDialog* m_skinnedBox = nullptr;
};

TEST(TournamentStartQuestionText, KeysAndArgumentsFollowEntriesAndPayment)
{
    struct Row
    {
        std::int32_t entries;
        bool withTicket;
        const char* key;
        // The placeholders of the key's text.
        const char* textTemplate;
        const char* text;
    };
    const Row rows[] = {
        {0, false, "confirmation-message.tournament.play-registered", "%1 %2 %3 %4", "Cup 7 5.00 Chips"},
        {1, false, "confirmation-message.tournament.play-registered", "%1 %2 %3 %4", "Cup 7 5.00 Chips"},
        {1, true, "confirmation-message.tournament.play-registered-with-ticket", "%1 %2", "Cup 7"},
        {2, false, "confirmation-message.tournament.play-registered-multy-entry", "%1 %2 %3 %4 %5",
         "Cup 7 2 5.00 Chips"},
        {3, true, "confirmation-message.tournament.play-registered-multy-entry-with-ticket", "%1 %2 %3", "Cup 7 3"},
    };
    for (const Row& row : rows) {
        const Vivor::cc::CTournamentStartFacts facts{"Cup", 7, row.entries, row.withTicket, "5.00", "Chips"};
        EXPECT_STREQ(Vivor::cc::tournamentStartQuestionKey(row.entries, row.withTicket), row.key) << row.entries;
        EXPECT_EQ(Vivor::cc::formatTournamentStartQuestion(row.textTemplate, facts).toStdString<char>(), row.text)
            << row.entries << row.withTicket;
    }
}

TEST_F(TournamentInvitationsTest, AnAcceptedStartQuestionConfirmsTheEntriesStillInFromTheLobby)
{
    manager().pendingTournamentInvitations().push_back(storeTournament(3));
    stores().tournaments().mergeTournamentPlayers(
        kTournament, {entry(kPlayerId, 0, -1), entry(99, 0, -1), entry(kPlayerId, 1, 4), entry(kPlayerId, 2, -1)},
        false);
    CFakeDialog* lobby = openTournamentLobby();

    const Vivor::cdm::CNotification playersStored(51, kTournament);
    m_manager->handleNotification(&playersStored);

    const std::string box = onlyBox();
    EXPECT_EQ(box.substr(0, box.find('|')), "Tournament start");
    EXPECT_NE(box.find("Sunday Special (#77)"), std::string::npos) << box;
    EXPECT_NE(box.find("with 3 entries"), std::string::npos) << box;
    EXPECT_TRUE(manager().pendingTournamentInvitations().empty());
    EXPECT_TRUE(confirmations(lobby).empty());

    answerOnlyBox(QMessageBox::Yes);
    EXPECT_NE(std::find(m_journal.begin(), m_journal.end(), "lobby of tournament 77"), m_journal.end());
    std::vector<std::string> sent = confirmations(lobby);
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"77/0 by lobby", "77/2 by lobby"}));
}

TEST_F(TournamentInvitationsTest, ADeclinedStartQuestionSendsNothingAndAQuestionIsAskedOnce)
{
    manager().pendingTournamentInvitations().push_back(storeTournament(1));
    stores().tournaments().mergeTournamentPlayers(kTournament, {entry(kPlayerId, 0, -1, true)}, false);

    manager().showTournamentInvitation(kTournament);
    const std::string box = onlyBox();
    EXPECT_NE(box.find("registered with a ticket"), std::string::npos) << box;
    answerOnlyBox(QMessageBox::No);
    EXPECT_TRUE(confirmations().empty());
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "lobby of tournament 77"), 0);

    // The invitation is used up.
    manager().showTournamentInvitation(kTournament);
    EXPECT_TRUE(visibleBoxes().empty());
}

TEST_F(TournamentInvitationsTest, NoQuestionWithoutAnInvitationOrAParticipation)
{
    storeTournament(1);
    stores().tournaments().mergeTournamentPlayers(kTournament, {entry(kPlayerId, 0, -1)}, false);
    manager().showTournamentInvitation(kTournament);
    EXPECT_TRUE(visibleBoxes().empty());

    // Another player's entry only.
    stores().tournaments().mergeTournamentPlayers(kTournament, {entry(99, 0, -1)}, false);
    manager().pendingTournamentInvitations().push_back(storeTournament(1));
    manager().showTournamentInvitation(kTournament);
    EXPECT_TRUE(visibleBoxes().empty());
    EXPECT_TRUE(manager().pendingTournamentInvitations().empty());
}

TEST_F(TournamentInvitationsTest, TheInvitationOpensTheLobbyOnlyWhenItShould)
{
    struct Row
    {
        const char* name;
        bool dontOpenLobby;
        std::int32_t prizeDistribution;
        std::uint32_t entryIndex;
        bool lobbyAnswers;
        bool lobbyOpened;
        std::string sent;
    };
    const Row rows[] = {
        {"first entry", false, 'T', 0, true, true, "77/0 by lobby"},
        {"lobby not in the clubs lobby", false, 'T', 0, false, true, "77/0 by manager"},
        {"spin-and-go lottery", false, 80, 0, true, false, "77/0 by manager"},
        {"second entry", false, 'T', 2, true, false, "77/2 by manager"},
        {"option keeps the lobby closed", true, 'T', 0, true, false, "77/0 by manager"},
    };
    CFakeDialog* lobby = openTournamentLobby();
    std::size_t sentBefore = 0;
    for (const Row& row : rows) {
        storeTournament(1, row.prizeDistribution);
        m_manager->setDontOpenTournLobbyOnStartOption(row.dontOpenLobby);
        m_main->tournamentLobby = row.lobbyAnswers ? lobby : nullptr;
        m_journal.clear();
        Vivor::cdm::CNotification invite(Vivor::cdm::ntTournamentInvite, kTournament);
        invite.setUIntParamValue(row.entryIndex);
        m_manager->handleNotification(&invite);

        EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "lobby of tournament 77"), row.lobbyOpened ? 1 : 0)
            << row.name;
        const std::vector<std::string> sent = confirmations(lobby);
        ASSERT_EQ(sent.size(), sentBefore + 1) << row.name;
        EXPECT_EQ(sent.back(), row.sent) << row.name;
        sentBefore = sent.size();
    }

    // An unknown tournament is not confirmed.
    Vivor::cdm::CNotification unknown(Vivor::cdm::ntTournamentInvite, 404);
    m_manager->handleNotification(&unknown);
    EXPECT_EQ(confirmations(lobby).size(), sentBefore);
}

class TournamentFinishMessageTest : public TournamentInvitationsTest
{
protected:
    Vivor::cdm::CNotification finish(std::uint32_t tableId, std::uint32_t entryIndex, const char* text,
                                     bool withPrize = false, bool rematch = false, bool waitingLateRegistration = false)
    {
        Vivor::cdm::CNotification notification(kFinishMessage, kTournament);
        notification.setUIntParam("tableId", tableId);
        notification.setParam("playerEntryIdx", CStringUtf8(std::to_string(entryIndex).c_str()));
        notification.setParam("withPrize", withPrize ? "1" : "0");
        notification.setParam("proposeRematch", rematch ? "1" : "0");
        notification.setParam("waitingLateRegistrationEnd", waitingLateRegistration ? "1" : "0");
        notification.setParam("text", text);
        return notification;
    }

    Vivor::gui::IVivorDialog* openTournamentTable(std::uint32_t tableId, std::uint32_t entryIndex)
    {
        CTableInfoPermanent table;
        table.tableId = tableId;
        table.tour = kTournament;
        table.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagF;
        return m_manager->createTableWindow(table, entryIndex, false, 255, nullptr, nullptr, 0);
    }

    std::vector<std::string> finishNotes()
    {
        std::vector<std::string> notes;
        for (const std::string& line : m_journal) {
            if (line.rfind("finish message", 0) == 0 || line.rfind("skinned box", 0) == 0 ||
                line.rfind("re-entry", 0) == 0)
                notes.push_back(line);
        }
        m_journal.clear();
        return notes;
    }
};

TEST_F(TournamentFinishMessageTest, TheTableWindowOfTheEntryShowsTheMessage)
{
    ASSERT_NE(openTournamentTable(501, 0), nullptr);
    ASSERT_NE(openTournamentTable(502, 1), nullptr);
    m_journal.clear();

    {
        const Vivor::cdm::CNotification message = finish(502, 1, "You finished 3rd", false, true);
        m_manager->handleNotification(&message);
    }
    EXPECT_EQ(finishNotes(), (std::vector<std::string>{"finish message You finished 3rd rematch"}));

    // Any table of the tournament for the entry when the table is not named.
    {
        const Vivor::cdm::CNotification message = finish(0, 0, "Out in 9th");
        m_manager->handleNotification(&message);
    }
    EXPECT_EQ(finishNotes(), (std::vector<std::string>{"finish message Out in 9th"}));
    EXPECT_TRUE(visibleBoxes().empty());
}

TEST_F(TournamentFinishMessageTest, WithoutATableWindowTheBoxesTakeOver)
{
    // Another entry's window does not take the message.
    ASSERT_NE(openTournamentTable(501, 0), nullptr);
    m_journal.clear();

    {
        const Vivor::cdm::CNotification message = finish(501, 1, "Out in 40th");
        m_manager->handleNotification(&message);
    }
    EXPECT_EQ(onlyBox(), "Game server|Out in 40th");
    EXPECT_TRUE(finishNotes().empty());

    // A prize: the skinned box over the tournament lobby, after the plain
    // box over it was closed.
    closeBoxes();
    openTournamentLobby();
    {
        const Vivor::cdm::CNotification message = finish(501, 1, "You won 50", true);
        m_manager->handleNotification(&message);
    }
    EXPECT_EQ(finishNotes(),
              (std::vector<std::string>{"skinned box /tourskinmsgbox You won 50|Tournament result over 77"}));
    EXPECT_TRUE(visibleBoxes().empty());
    // The skinned box runs modal.
    ASSERT_NE(m_skinnedBox, nullptr);
    ASSERT_TRUE(m_skinnedBox->hasLiveWindow());
    auto* boxWidget = qobject_cast<QWidget*>(m_skinnedBox->qObject());
    ASSERT_NE(boxWidget, nullptr);
    EXPECT_TRUE(boxWidget->isVisible());
    EXPECT_TRUE(boxWidget->isModal());
    m_skinnedBox->dialogForm()->closeForm(1);
    appfixture::drainEvents();
}

TEST_F(TournamentFinishMessageTest, AFinishMessageClosesTheTargetsPendingBoxes)
{
    m_main->dialogForm()->showInformationBox("earlier", "caption", [](int, bool) {});
    ASSERT_EQ(visibleBoxes().size(), 1u);
    {
        const Vivor::cdm::CNotification message = finish(0, 0, "Out in 12th");
        m_manager->handleNotification(&message);
    }
    appfixture::drainEvents();
    EXPECT_EQ(onlyBox(), "Game server|Out in 12th");
}

TEST_F(TournamentFinishMessageTest, WaitingForLateRegistrationOffersReentryOrNothing)
{
    ASSERT_NE(openTournamentTable(501, 0), nullptr);
    m_journal.clear();

    // The player cannot re-enter: nothing at all.
    {
        const Vivor::cdm::CNotification message = finish(501, 0, "Busted", false, false, true);
        m_manager->handleNotification(&message);
    }
    appfixture::drainEvents();
    EXPECT_TRUE(finishNotes().empty());
    EXPECT_TRUE(visibleBoxes().empty());

    // A running tournament with re-entry and a last entry open to it.
    CTournamentInfoEx tournament = storeTournament(1);
    tournament.state = 'R';
    // The tournament flag that allows re-entries.
    tournament.flags |= 0x200000;
    stores().tournaments().updateTournamentEx(tournament);
    Vivor::cdm::CPlayerEntryStatus status;
    status.reEntryAllowedPersonal = true;
    stores().tournaments().setMyTournamentEntry(kTournament, 0, status);
    stores().lobby().setOnline(true);

    {
        const Vivor::cdm::CNotification message = finish(501, 0, "Busted", false, false, true);
        m_manager->handleNotification(&message);
    }
    // Offered from the event loop, never inside the handler.
    EXPECT_TRUE(finishNotes().empty());
    appfixture::drainEvents();
    EXPECT_EQ(finishNotes(), (std::vector<std::string>{"re-entry offer 77 over " +
                                                       Vivor::cc::makeTableWindowName(true, 501, false, 0)
                                                           .toStdString<char>()}));
    EXPECT_TRUE(visibleBoxes().empty());
}

} // namespace
} // namespace tournamentinvitationstest
