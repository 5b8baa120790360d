// Tournament registration, replays and the context banner: the password
// asked before a protected tournament's registration, the request a
// registration sends, tickets spread over entries, the re-entry, the hand
// replay window (refusals, reuse, the one replay window kept as a table
// window) and the main lobby's context banner shown once per run.

#include "app/forms/HandReplayWindow.h"
#include "app/forms/TournamentPasswordDialog.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "app/support/TopWindows.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ModelStores.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "game/text/StringBundle.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/records/GrantTicketInfo.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/PlayerInfoLight.h"
#include "scl/banner/BannerImpl.h"
#include "scl/widgets/WidgetControl.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace tournamentregistrationtest {
namespace {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::Journal;
using Vivor::CMessage;
using Vivor::CTableInfoPermanent;
using Vivor::CTournamentInfoEx;
namespace msg = Vivor::msg;

constexpr std::uint32_t kPlayerId = 4242;
constexpr int kRegisterInTournament = msg::RegisterInTournament::kType;
constexpr int kNtWindowOpened = 65;
constexpr const char* kTitle = "Kestrav Vivor Clubs Edition";

using appfixture::findTopDialog;
using appfixture::visibleBoxes;

std::string takeOnlyBox()
{
    const std::vector<QMessageBox*> boxes = visibleBoxes();
    if (boxes.size() != 1)
        return "boxes: " + std::to_string(boxes.size());
    const std::string text = (boxes.front()->windowTitle() + "|" + boxes.front()->text()).toStdString();
    boxes.front()->done(QMessageBox::Ok);
    appfixture::drainEvents();
    return text;
}

CTournamentInfoEx tournament(std::uint32_t id, std::uint32_t flags = 0)
{
    CTournamentInfoEx record;
    record.id = id;
    record.flags = flags;
    return record;
}

Vivor::CGrantTicketInfo ticket(std::uint32_t id)
{
    Vivor::CGrantTicketInfo record;
    record.id = id;
    return record;
}

class CFakeTournamentPassword : public CFakeDialog, public Vivor::forms::ITournamentPasswordDialog
{
public:
    CFakeTournamentPassword(Vivor::main::FormModel model, Vivor::main::FormPump pump, CStringUtf8 password)
        : CFakeDialog(model, pump, nullptr, "/fake_dialog", "tournament-password", nullptr),
          m_password(std::move(password))
    {
    }
    CStringUtf8 passwordText() const override { return m_password; }

private:
    CStringUtf8 m_password;
};

class CFakeHandReplay : public fakeforms::CFakeReplayWindow, public Vivor::forms::IHandReplayWindow
{
public:
    using CFakeReplayWindow::CFakeReplayWindow;
    void loadHand(std::uint32_t handId) override
    {
        note("load hand " + std::to_string(handId) + " at " + std::to_string(tableData().table.tableId));
    }
};

// The manager with the web API's banner places as the test gives them.
class CBannerPlacesManager : public Vivor::cc::CAppManager
{
public:
    using CAppManager::CAppManager;
    std::vector<Vivor::cc::CBannerPlace>& places() { return m_bannerPlaces; }
};

// A widget banner whose web view only notes the addresses it loads.
class CNotingBanner : public Vivor::scl::CBannerImpl<Vivor::scl::CWidgetControl>
{
public:
    CNotingBanner() : CBannerImpl(Vivor::scl::wsWidgets) {}

    void create(Vivor::scl::IWindow* parent, const Vivor::scl::CPosition& position, std::uint32_t style,
                int dlgCtrlID) override
    {
        Vivor::scl::SavedParams saved = destroyAndSaveParams(style);
        QWidget* parentWidget = parent != nullptr ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
        postCreateControlAndRestoreParams(new QWidget(parentWidget), dlgCtrlID, saved);
        IBanner::create(parent, position, style, dlgCtrlID);
    }
    void loadHtml(const CStringUtf8&, const CStringUtf8&) override {}
    CStringUtf8 runJavaScript(const CStringUtf8&, bool) override { return CStringUtf8(); }
    void loadUrl(const CStringUtf8& url) override { loaded.push_back(url.toStdString<char>()); }
    void takeSnapshot(Vivor::scl::CImage&) override {}

    std::vector<std::string> loaded;
};

class TournamentRegistrationTest : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<CBannerPlacesManager>(&m_helper, environment);
    }

    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        Vivor::defaultStringBundle().loadFromFile(CLIENT_TESTS_DIR "/../resources/content/strings.txt");
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal);
        auto& factories = Vivor::main::CFormFactories::instance();
        factories.tournamentPasswordDialog = [this](Vivor::main::FormModel model, Vivor::main::FormPump pump,
                                                    const CTournamentInfoEx& record,
                                                    Vivor::gui::IVivorDialog*) -> Vivor::gui::IVivorDialog* {
            m_journal.push_back("password dialog of " + std::to_string(record.id));
            return new CFakeTournamentPassword(model, pump, m_password);
        };
        factories.handReplayWindow = [this](Vivor::main::FormModel model, Vivor::main::FormPump pump,
                                            const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                            Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
            m_journal.push_back("built replay window " + std::to_string(table.tableId));
            return new CFakeHandReplay(model, pump, owner, table, entryIndex, &m_journal);
        };
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(kPlayerId);
        m_main = new CFakeDialog(model(), pump(), m_manager.get(), "/fake_dialog", "main", &m_journal);
        ASSERT_TRUE(m_main->open());
        m_manager->setMainDialog(m_main);
        fakeforms::drainQueuedNotifications(*model());
        m_journal.clear();
    }

    void TearDown() override
    {
        for (QMessageBox* box : visibleBoxes())
            box->done(QMessageBox::Ok);
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::drainEvents();
        appfixture::CAppFixture::TearDown();
    }

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*model()); }

    // The registrations sent so far, oldest first, as "<tournament> pw=<password>
    // ticket=<grant ticket> n=<entries> conv=<0|1> src=<currency> rate=<rate>
    // prec=<precision> club=<paying club>".
    std::vector<std::string> registrations()
    {
        std::vector<std::shared_ptr<CMessage>> pending;
        model()->getPendingRequests(kRegisterInTournament, pending);
        std::sort(pending.begin(), pending.end(),
                  [](const auto& a, const auto& b) { return a->messageId() < b->messageId(); });
        std::vector<std::string> sent;
        for (const auto& request : pending) {
            using R = msg::RegisterInTournament;
            sent.push_back(std::to_string(msg::get(*request, R::tournamentId)) +
                           " pw=" + msg::get(*request, R::password).toStdString<char>() +
                           " ticket=" + std::to_string(msg::get(*request, R::grantTicketId)) +
                           " n=" + std::to_string(msg::get(*request, R::numEntries)) +
                           " conv=" + std::to_string(msg::get(*request, R::useCurrencyConversion) ? 1 : 0) +
                           " src=" + std::to_string(msg::get(*request, R::srcCurrencyId)) +
                           " rate=" + std::to_string(msg::get(*request, R::acceptedExchangeRate)) +
                           " prec=" + std::to_string(msg::get(*request, R::acceptedPrecision)) +
                           " club=" + std::to_string(msg::get(*request, R::paymentClubId)));
        }
        return sent;
    }

    void storeTable(std::uint32_t tableId, std::int32_t gameType)
    {
        CTableInfoPermanent table;
        table.tableId = tableId;
        table.GT = gameType;
        stores().tables().setTablePermanent(table);
    }

    Journal m_journal;
    CFakeDialog* m_main = nullptr;
    CStringUtf8 m_password;
};

TEST_F(TournamentRegistrationTest, AnOpenTournamentIsRegisteredAtOnce)
{
    m_manager->registerInTournament(tournament(31), 5, 1, m_main, true, 3, 123456, 4);
    EXPECT_EQ(registrations(),
              (std::vector<std::string>{"31 pw= ticket=5 n=1 conv=1 src=3 rate=123456 prec=4 club=0"}));
    EXPECT_TRUE(m_journal.empty());
}

TEST_F(TournamentRegistrationTest, AClubTournamentIsPaidByItsClub)
{
    CTournamentInfoEx record = tournament(32);
    record.club = 12;
    stores().clubs().setTournamentClub(32, 12);
    m_manager->registerInTournament(record, 0, 2, nullptr, false, 0, 100000, 5);
    EXPECT_EQ(registrations(),
              (std::vector<std::string>{"32 pw= ticket=0 n=2 conv=0 src=0 rate=100000 prec=5 club=12"}));
}

TEST_F(TournamentRegistrationTest, AProtectedTournamentAsksForItsPasswordFirst)
{
    m_password = "open sesame";
    m_manager->registerInTournament(tournament(33, 2), 0, 1, m_main, false, 0, 100000, 5);
    EXPECT_EQ(m_journal, (Journal{"password dialog of 33"}));
    EXPECT_TRUE(registrations().empty());

    Vivor::gui::IVivorDialog* dialog = findTopDialog("tournament-password");
    ASSERT_NE(dialog, nullptr);
    dialog->dialogForm()->closeForm(1);
    appfixture::drainEvents();
    EXPECT_EQ(registrations(),
              (std::vector<std::string>{"33 pw=open sesame ticket=0 n=1 conv=0 src=0 rate=100000 prec=5 club=0"}));

    // Cancelling the password sends nothing.
    m_manager->registerInTournament(tournament(34, 2), 0, 1, m_main, false, 0, 100000, 5);
    dialog = findTopDialog("tournament-password");
    ASSERT_NE(dialog, nullptr);
    dialog->dialogForm()->closeForm(0);
    appfixture::drainEvents();
    EXPECT_EQ(registrations().size(), 1u);
}

TEST_F(TournamentRegistrationTest, TicketsGoOneEntryEachAndTheRestGoesTogether)
{
    Vivor::CCurrencyExchangeRateInfo rate;
    rate.cf = 8;
    rate.er = 97000;
    rate.prec = 5;
    struct Row
    {
        const char* name;
        std::vector<Vivor::CGrantTicketInfo> tickets;
        std::uint32_t count;
        std::vector<std::string> sent;
    };
    const Row rows[] = {
        {"three entries, one ticket",
         {ticket(901)},
         3,
         {"40 pw= ticket=901 n=1 conv=1 src=8 rate=97000 prec=5 club=0",
          "40 pw= ticket=0 n=2 conv=1 src=8 rate=97000 prec=5 club=0"}},
        {"two entries, three tickets",
         {ticket(901), ticket(902), ticket(903)},
         2,
         {"40 pw= ticket=901 n=1 conv=1 src=8 rate=97000 prec=5 club=0",
          "40 pw= ticket=902 n=1 conv=1 src=8 rate=97000 prec=5 club=0"}},
        {"no tickets", {}, 2, {"40 pw= ticket=0 n=2 conv=1 src=8 rate=97000 prec=5 club=0"}},
        {"no entries", {ticket(901)}, 0, {}},
    };
    for (const Row& row : rows) {
        model()->dispatcher()->clear();
        m_manager->registerWithTickets(tournament(40), row.tickets, row.count, m_main, true, rate);
        EXPECT_EQ(registrations(), row.sent) << row.name;
    }
}

TEST_F(TournamentRegistrationTest, AReentryUsesTheTicketOfItsEntryWhileEntriesAreLeft)
{
    CTournamentInfoEx record = tournament(50);
    record.playerEntryCnt = 1;
    record.maxEntries = 3;
    stores().tournaments().updateTournamentEx(record);
    CTableInfoPermanent table;
    table.tableId = 501;
    table.tour = 50;
    auto* window = dynamic_cast<fakeforms::CFakeTableWindow*>(
        m_manager->createTableWindow(table, 0, false, 255, nullptr, nullptr, 0));
    ASSERT_NE(window, nullptr);
    window->grantTickets = {ticket(700), ticket(701)};

    m_manager->registerReentry(50, window);
    std::vector<std::string> sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, sent[0].find(" conv=")), "50 pw= ticket=701 n=1");

    // From another dialog there are no tickets.
    model()->dispatcher()->clear();
    m_manager->registerReentry(50, m_main);
    sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, sent[0].find(" conv=")), "50 pw= ticket=0 n=1");

    // No entries left, then no limit at all, then an unknown tournament.
    model()->dispatcher()->clear();
    record.playerEntryCnt = 3;
    stores().tournaments().updateTournamentEx(record);
    m_manager->registerReentry(50, window);
    EXPECT_TRUE(registrations().empty());
    record.maxEntries = 9999;
    stores().tournaments().updateTournamentEx(record);
    m_manager->registerReentry(50, window);
    EXPECT_EQ(registrations().size(), 1u);
    model()->dispatcher()->clear();
    m_manager->registerReentry(404, window);
    EXPECT_TRUE(registrations().empty());
}

TEST_F(TournamentRegistrationTest, ReplaysThatCannotBeShownAreRefused)
{
    storeTable(601, 'A');
    storeTable(602, 'H');
    EXPECT_EQ(m_manager->showReplayDialog(601, 0, 9001), nullptr);
    EXPECT_EQ(takeOnlyBox(), std::string(kTitle) + "|Hand replays are not available for this game.");
    EXPECT_EQ(m_manager->showReplayDialog(602, 0, 0), nullptr);
    EXPECT_EQ(takeOnlyBox(), std::string(kTitle) + "|This hand cannot be replayed: its information is incomplete.");
    // An unknown table: nothing at all.
    EXPECT_EQ(m_manager->showReplayDialog(603, 0, 9001), nullptr);
    EXPECT_TRUE(visibleBoxes().empty());
    EXPECT_TRUE(m_journal.empty());
}

TEST_F(TournamentRegistrationTest, AReplayWindowIsOpenedOnceAndLoadsEachHand)
{
    storeTable(602, 'H');
    Vivor::gui::IVivorDialog* window = m_manager->showReplayDialog(602, 0, 9001);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasLiveWindow());
    EXPECT_EQ(m_manager->showReplayDialog(602, 0, 9002), window);
    EXPECT_EQ(m_journal, (Journal{"built replay window 602", "load hand 9001 at 602", "load hand 9002 at 602"}));
    // Not kept as a table window: no window notification.
    for (const auto& notification : fakeforms::drainQueuedNotifications(*model()))
        EXPECT_NE(notification->type(), kNtWindowOpened);
}

TEST_F(TournamentRegistrationTest, TheReplayKeptAsATableWindowMakesWayForTheNext)
{
    m_manager->setReplayAsTableWindow(true);
    storeTable(602, 'H');
    storeTable(603, 'H');
    Vivor::gui::IVivorDialog* first = m_manager->showReplayDialog(602, 0, 9001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_manager->replayDialog(), first);
    Vivor::gui::IVivorDialog* second = m_manager->showReplayDialog(603, 0, 9100);
    ASSERT_NE(second, nullptr);
    appfixture::drainEvents();
    EXPECT_FALSE(Vivor::gui::IVivorDialog::isVivorDialog(first));
    EXPECT_EQ(m_manager->replayDialog(), second);

    std::vector<std::string> opened;
    for (const auto& notification : fakeforms::drainQueuedNotifications(*model())) {
        if (notification->type() == kNtWindowOpened)
            opened.push_back(std::to_string(notification->getObjectId()) + " isReplay=" +
                             std::to_string(notification->getIntParam("isReplay")));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"602 isReplay=1", "603 isReplay=1"}));
}

TEST_F(TournamentRegistrationTest, ABannerGetsItsPlaceAndLoadsItsPage)
{
    static_cast<CBannerPlacesManager&>(*m_manager).places() = {{7, "lobby-top", true}};
    CNotingBanner banner;
    banner.setOriginalUrl("https://banners.example/show?widgetType=banner");
    banner.setBannerPlace("lobby-top");
    // Without its window the banner is left alone.
    m_manager->updateBannerUrl(&banner);
    EXPECT_TRUE(banner.url().empty());

    banner.create(m_main->dialogWindow(), Vivor::scl::CPosition(), 0, 1);
    m_manager->updateBannerUrl(&banner);
    const std::string address = banner.url().toStdString<char>();
    EXPECT_EQ(address.rfind("https://banners.example/show?widgetType=banner", 0), 0u) << address;
    const std::string decoded = QUrl::fromPercentEncoding(QByteArray::fromStdString(address)).toStdString();
    EXPECT_NE(decoded.find("widget-banner[bannerPlaceId]=7"), std::string::npos) << address;
    ASSERT_TRUE(testsupport::runEventsUntil([&banner] { return !banner.loaded.empty(); }, 3000));
    EXPECT_EQ(banner.loaded.front().rfind(address, 0), 0u) << banner.loaded.front();

    // A page that is no banner place's gets no place id.
    CNotingBanner plain;
    plain.create(m_main->dialogWindow(), Vivor::scl::CPosition(), 0, 2);
    plain.setOriginalUrl("https://banners.example/news");
    plain.setBannerPlace("lobby-top");
    m_manager->updateBannerUrl(&plain);
    const std::string plainAddress = plain.url().toStdString<char>();
    EXPECT_EQ(plainAddress.find("bannerPlaceId"), std::string::npos) << plainAddress;
}

TEST_F(TournamentRegistrationTest, AvatarsFallBackToTheDefaultOne)
{
    Vivor::cdm::CMyPlayerInfo me = stores().myPlayer().getPlayerInfo();
    me.avatar = 0;
    stores().myPlayer().setPlayerInfo(me);
    const std::uint32_t fallback = m_manager->myAvatarId();
    me.avatar = 321;
    stores().myPlayer().setPlayerInfo(me);
    EXPECT_EQ(m_manager->myAvatarId(), 321u);
    Vivor::CPlayerInfo other;
    other.avatar = 55;
    EXPECT_EQ(m_manager->avatarIdOf(other), 55u);
    other.avatar = 0;
    EXPECT_EQ(m_manager->avatarIdOf(other), fallback);
    Vivor::CPlayerInfoLight light;
    EXPECT_EQ(m_manager->avatarIdOf(light), fallback);
}

class ContextBannerTest : public TournamentRegistrationTest
{
protected:
    void SetUp() override
    {
        TournamentRegistrationTest::SetUp();
        if (HasFatalFailure())
            return;
        m_switches.set(&Vivor::common::CVivorConfiguration::m_useContextBanners, true);
        m_skin.write("res.xml", R"(<res>
  <fake_dialog/>
  <fake_table/>
  <fake_lobby>
    <context-banner><params url="https://promo.example/page?place=lobby-top"/></context-banner>
    <new-account-created-context-banner><params url=""/></new-account-created-context-banner>
  </fake_lobby>
  <fake_screen/>
  <fake_panel/>
</res>)");
        Vivor::gui::getClientSkinsManager().LoadSkinFromPath(m_skin.path());
        auto& places = static_cast<CBannerPlacesManager&>(*m_manager).places();
        places = {{1, "lobby-side", true}, {2, "lobby-top", false}, {3, "lobby", true}};
        Vivor::main::CFormFactories::instance().contextBannerPageDialog =
            [this](Vivor::main::FormModel, Vivor::main::FormPump, Vivor::gui::IVivorDialog* parent,
                   const CStringUtf8& url) -> Vivor::gui::IVivorDialog* {
            m_journal.push_back("context banner " + url.toStdString<char>() + " over " +
                                parent->dialogId().toStdString<char>());
            return nullptr;
        };
        m_lobby = new fakeforms::CFakeClubsMainLobby(model(), pump(), m_manager.get(), "/fake_lobby", "lobby",
                                                     &m_journal);
        ASSERT_TRUE(m_lobby->open());
        m_journal.clear();
    }

    bool bannerShown()
    {
        return std::any_of(m_journal.begin(), m_journal.end(),
                           [](const std::string& line) { return line.rfind("context banner", 0) == 0; });
    }

    appfixture::CConfigurationSwitches m_switches;
    fakeforms::CFakeClubsMainLobby* m_lobby = nullptr;
};

TEST_F(ContextBannerTest, TheLobbysBannerComesOnceASecondLater)
{
    m_manager->showContextBanner(m_lobby, 1);
    EXPECT_TRUE(m_manager->isContextBannerShown());
    appfixture::drainEvents();
    EXPECT_FALSE(bannerShown());
    ASSERT_TRUE(testsupport::runEventsUntil([this] { return bannerShown(); }, 3000));
    EXPECT_EQ(m_journal, (Journal{"context banner https://promo.example/page?place=lobby-top over lobby"}));

    m_journal.clear();
    m_manager->showContextBanner(m_lobby, 1);
    testsupport::runEventsUntil([] { return false; }, 1300);
    EXPECT_TRUE(m_journal.empty());
}

TEST_F(ContextBannerTest, NoBannerWhereItDoesNotBelong)
{
    // Not a lobby; a kind whose address is empty; a kind the skin does not
    // define; the switch off.
    m_manager->showContextBanner(m_main, 1);
    m_manager->showContextBanner(m_lobby, 2);
    m_manager->showContextBanner(m_lobby, 3);
    EXPECT_FALSE(m_manager->isContextBannerShown());
    EXPECT_FALSE(m_manager->isNewAccountContextBannerShown());
    EXPECT_FALSE(m_manager->isUnauthorizedUsersContextBannerShown());
    m_switches.set(&Vivor::common::CVivorConfiguration::m_useContextBanners, false);
    m_manager->showContextBanner(m_lobby, 1);
    EXPECT_FALSE(m_manager->isContextBannerShown());
    testsupport::runEventsUntil([] { return false; }, 1300);
    EXPECT_FALSE(bannerShown());
}

TEST_F(ContextBannerTest, ALobbyThatGoesAwayGetsNoBanner)
{
    m_manager->showContextBanner(m_lobby, 1);
    EXPECT_TRUE(m_manager->isContextBannerShown());
    m_lobby->dialogForm()->closeForm(7);
    appfixture::drainEvents();
    testsupport::runEventsUntil([] { return false; }, 1300);
    EXPECT_FALSE(bannerShown());
}

} // namespace
} // namespace tournamentregistrationtest

namespace tournamentregistrationtest {
namespace {

// The forms bridge noting the forwarded requests.
class CNotingHelper : public Vivor::main::CAppManagerHelper
{
public:
    explicit CNotingHelper(Journal& journal) : m_journal(journal) {}

    void performLogin(Vivor::cdm::CClientDataModel*, Vivor::cc::CNotificationPumpBase*, CompletionCallback,
                      Vivor::gui::IVivorDialog* parent) override
    {
        m_journal.push_back("login over " + idOf(parent));
    }
    void showRegistrationDialog(Vivor::cdm::CClientDataModel*, Vivor::cc::CNotificationPumpBase*,
                                Vivor::gui::IVivorDialog* parent, const CStringUtf8& value1, const CStringUtf8& value2,
                                std::int32_t value3, std::int32_t value4, std::int32_t value5, bool flag) override
    {
        m_journal.push_back("registration " + value1.toStdString<char>() + " " + value2.toStdString<char>() + " " +
                            std::to_string(value3) + std::to_string(value4) + std::to_string(value5) +
                            (flag ? " flag" : "") + " over " + idOf(parent));
    }
    void requestCreateTable(Vivor::cdm::CClientDataModel*, Vivor::cc::CNotificationPumpBase*,
                            Vivor::gui::IVivorDialog* parent, char gameType) override
    {
        m_journal.push_back(std::string("create table ") + gameType + " over " + idOf(parent));
    }
    Vivor::gui::IVivorDialog* goToTournamentLobby(Vivor::cdm::CClientDataModel*, Vivor::cc::CNotificationPumpBase*,
                                                  std::uint32_t tournamentId, std::int32_t value,
                                                  Vivor::gui::CVivorDialogsHolder*) override
    {
        m_journal.push_back("lobby " + std::to_string(tournamentId) + " " + std::to_string(value));
        return nullptr;
    }

private:
    static std::string idOf(Vivor::gui::IVivorDialog* dialog)
    {
        return dialog != nullptr ? dialog->dialogId().toStdString<char>() : std::string("none");
    }

    Journal& m_journal;
};

class FormsBridgeForwardsTest : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<Vivor::cc::CAppManager>(&m_noting, environment);
    }

    Journal m_journal;
    CNotingHelper m_noting{m_journal};
};

TEST_F(FormsBridgeForwardsTest, RequestsGoToTheFormsBridgeOverTheParentOrTheMainDialog)
{
    // Without a parent and a main dialog nothing is asked.
    m_manager->showRegistrationDialog(nullptr, "alice", "pw", 1, 2, 3, true);
    m_manager->requestCreateTable(nullptr, 'H');
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(m_manager->isJustRegistered());

    auto main = std::make_unique<CFakeDialog>(model(), pump(), nullptr, "/fake_dialog", "main", nullptr);
    m_manager->setMainDialog(main.get());
    CFakeDialog other(model(), pump(), nullptr, "/fake_dialog", "other", nullptr);
    m_manager->showRegistrationDialog(nullptr, "alice", "pw", 1, 2, 3, true);
    EXPECT_TRUE(m_manager->isJustRegistered());
    m_manager->performLogin(nullptr, &other);
    EXPECT_FALSE(m_manager->isJustRegistered());
    m_manager->requestCreateTable(nullptr, 'H');
    m_manager->requestCreateTable(&other, 'O');
    EXPECT_EQ(m_manager->goToTournamentLobby(77, 1), nullptr);
    EXPECT_EQ(m_journal, (Journal{"registration alice pw 123 flag over main", "login over other",
                                  "create table H over main", "create table O over other", "lobby 77 1"}));
    m_manager->setMainDialog(nullptr);
}

} // namespace
} // namespace tournamentregistrationtest
