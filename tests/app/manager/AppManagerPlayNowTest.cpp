// The application manager's reactions of the play-now answer, the
// responsible-gaming options, a refused table selection, the game report,
// a hand to replay, changed custom sounds and an avatar that could not be
// obtained, over a real manager and data model with fake forms. The
// manager's message boxes and the replay window are recorded.

#include "app/manager/TableWindowNames.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include "base/datetime/TimeSource.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ModelStores.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "config/common/CommonHelpers.h"
#include "config/common/VivorConfiguration.h"
#include "core/settings/CacheFolder.h"
#include "core/settings/SettingsSession.h"
#include "core/sound/SoundProvider.h"
#include "core/tracking/SessionDurationManager.h"
#include "game/text/StringBundle.h"
#include "protocol/records/PlayerOptionInfo.h"
#include "protocol/records/TableSeat.h"
#include "scl/images/ImageCaches.h"
#include "support/ModelTestAccess.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace appmanagerplaynowtest {
namespace {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::CFakeTableWindow;
using fakeforms::Journal;
using Vivor::CMessage;
using Vivor::CTableInfoPermanent;
using Vivor::cdm::CNotification;
namespace msg = Vivor::msg;

constexpr std::uint32_t kPlayerId = 4242;

std::string asStd(const CStringUtf8& value)
{
    return value.toStdString<char>();
}

// The manager under test: its message boxes are written into the journal
// and keep their answer until the test gives it; the hand replay window is
// the one the test gives; the results of the closed dialogs are noted.
class CPlayNowManager : public Vivor::cc::CAppManager
{
public:
    CPlayNowManager(Vivor::cc::IAppManagerHelper* helper, const Vivor::cc::CAppManagerEnvironment& environment,
                    Journal& journal)
        : CAppManager(helper, environment), m_journal(journal)
    {
    }

    void showWarningAlertMessage(const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
                                 bool overMain) override
    {
        box("warning|" + asStd(body) + "|" + asStd(caption), std::move(answer), overMain);
    }
    void showErrorAlertMessage(const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
                               bool overMain) override
    {
        box("error|" + asStd(body) + "|" + asStd(caption), std::move(answer), overMain);
    }
    void showYesNoQuestionDialog(const CStringUtf8& body, const CStringUtf8& caption, AnswerCallback answer,
                                 const CStringUtf8& yes, const CStringUtf8& no, bool overMain) override
    {
        box("question|" + asStd(body) + "|" + asStd(caption) + "|" + asStd(yes) + "|" + asStd(no), std::move(answer),
            overMain);
    }
    using CAppManager::showYesNoQuestionDialog;

    Vivor::gui::IVivorDialog* showReplayDialog(std::uint32_t tableId, std::uint32_t entryIndex,
                                               std::uint32_t handId) override
    {
        m_journal.push_back("replay " + std::to_string(tableId) + " " + std::to_string(entryIndex) + " "
                            + std::to_string(handId));
        return replayWindow;
    }

    void unregisterVivorDialog(Vivor::gui::IVivorDialog* dialog, const CStringUtf8& id, int result) override
    {
        m_journal.push_back("unregistered " + asStd(id) + " " + std::to_string(result));
        CAppManager::unregisterVivorDialog(dialog, id, result);
    }

    // Answers the oldest box.
    void answer(bool yes)
    {
        ASSERT_FALSE(m_answers.empty());
        AnswerCallback callback = std::move(m_answers.front());
        m_answers.pop_front();
        if (callback)
            callback(yes);
    }

    void* sinkAddress() noexcept { return sinkFace(); }

    Vivor::gui::IVivorDialog* replayWindow = nullptr;

private:
    void box(const std::string& line, AnswerCallback answer, bool overMain)
    {
        m_journal.push_back(line + (overMain ? "|main" : "|host"));
        m_answers.push_back(std::move(answer));
    }

    Journal& m_journal;
    std::deque<AnswerCallback> m_answers;
};

// The forms bridge, noting the add-cash hook.
class CHookHelper : public Vivor::main::CAppManagerHelper
{
public:
    explicit CHookHelper(Journal& journal) : m_journal(journal) {}
    void unusedHook17() override { m_journal.push_back("add cash"); }

private:
    Journal& m_journal;
};

// A clock the session texts can be compared with.
class CFixedClock : public qal::base::ITimeSource
{
public:
    CStringUtf8 currentTime() const override { return "2026-12-18 10:00:00"; }
    std::int64_t timeOffset() const override { return 0; }
    void advance(double) override {}
};

CTableInfoPermanent makeTable(std::uint32_t tableId)
{
    CTableInfoPermanent table;
    table.tableId = tableId;
    return table;
}

class PlayNowFixture : public appfixture::CAppFixture
{
protected:
    std::unique_ptr<Vivor::cc::CAppManager> makeManager(const Vivor::cc::CAppManagerEnvironment& environment) override
    {
        return std::make_unique<CPlayNowManager>(&m_hooks, environment, m_journal);
    }

    void SetUp() override
    {
        m_switches.set(&Vivor::common::CVivorConfiguration::m_useResponsibleGaming, true);
        appfixture::CAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        Vivor::defaultStringBundle().loadFromFile(CLIENT_TESTS_DIR "/../resources/content/strings.txt");
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal);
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
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::drainEvents();
        appfixture::CAppFixture::TearDown();
    }

    CPlayNowManager& manager() { return static_cast<CPlayNowManager&>(*m_manager); }

    Journal takeJournal()
    {
        Journal taken;
        taken.swap(m_journal);
        return taken;
    }

    void addTable(CTableInfoPermanent table) { stores().tables().setTablePermanent(table); }

    CFakeTableWindow* openWindow(const CTableInfoPermanent& table)
    {
        auto* window = dynamic_cast<CFakeTableWindow*>(
            m_manager->createTableWindow(table, 0, false, 255, nullptr, nullptr, 0));
        appfixture::drainEvents();
        m_journal.clear();
        return window;
    }

    // The manager's own play-now request and its answer, through the dispatch.
    void answerPlayNow(bool success, const std::vector<Vivor::CTableSeat>& seats, const char* strategy = "",
                       bool withSitdown = false, bool lowCash = false, const char* reason = "")
    {
        std::shared_ptr<CMessage> request = msg::create<msg::ClientPlayNowRequest>();
        msg::set(*request, msg::ClientPlayNowRequest::strategy, CStringUtf8(strategy));
        msg::set(*request, msg::ClientPlayNowRequest::withSitdown, withSitdown);
        std::shared_ptr<CMessage> reply = msg::create<msg::ClientPlayNowResponse>();
        msg::set(*reply, msg::ClientPlayNowResponse::success, success);
        msg::set(*reply, msg::ClientPlayNowResponse::text, CStringUtf8(reason));
        msg::set(*reply, msg::ClientPlayNowResponse::isLowCash, lowCash);
        msg::append(*reply, msg::ClientPlayNowResponse::tableSeats, seats);
        respond(request, reply);
    }

    void respond(std::shared_ptr<CMessage> request, std::shared_ptr<CMessage> reply)
    {
        CNotification notification(Vivor::cdm::ntResponse);
        notification.setTag("lobby");
        notification.setRequest(std::move(request));
        notification.setReply(std::move(reply));
        notification.setRequester(manager().sinkAddress());
        m_manager->handleNotification(&notification);
    }

    static Vivor::CTableSeat seatAt(std::uint32_t tableId, std::uint64_t seat, long long buyIn = 0)
    {
        Vivor::CTableSeat entry;
        entry.tableId = tableId;
        entry.seatIdx = seat;
        entry.buyInAmount = buyIn;
        return entry;
    }

    bool tablesListPending(std::int32_t gameType)
    {
        return model()->isRequestPendingFor(msg::GetTablesList::gameType, gameType);
    }

    Journal m_journal;
    CHookHelper m_hooks{m_journal};
    appfixture::CConfigurationSwitches m_switches;
    CFakeDialog* m_main = nullptr;
};

// ---- The play-now answer.

TEST_F(PlayNowFixture, RefusalShowsTheServersTextAndLowCashAsksToAddCash)
{
    answerPlayNow(false, {}, "", false, false, "No free seat");
    EXPECT_EQ(takeJournal(), (Journal{"warning|No free seat|Server|main"}));

    answerPlayNow(false, {}, "", false, true, "Not enough money");
    EXPECT_EQ(takeJournal(), (Journal{"question|Not enough money|Server|Add cash|Close|main"}));
    // Close leaves everything as it was.
    manager().answer(false);
    EXPECT_TRUE(takeJournal().empty());

    answerPlayNow(false, {}, "", false, true, "Not enough money");
    takeJournal();
    manager().answer(true);
    EXPECT_EQ(takeJournal(), (Journal{"add cash"}));
    EXPECT_TRUE(m_manager->pendingSeats().empty());
}

TEST_F(PlayNowFixture, AnswerToSomeoneElsesRequestIsNotTheManagers)
{
    std::shared_ptr<CMessage> request = msg::create<msg::ClientPlayNowRequest>();
    std::shared_ptr<CMessage> reply = msg::create<msg::ClientPlayNowResponse>();
    msg::set(*reply, msg::ClientPlayNowResponse::text, CStringUtf8("refused"));
    CNotification notification(Vivor::cdm::ntResponse);
    notification.setRequest(request);
    notification.setReply(reply);
    notification.setRequester(m_main);
    m_manager->handleNotification(&notification);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(PlayNowFixture, UnknownTableAsksForTheListsOfTheStrategysKnownGameTypes)
{
    struct CRow
    {
        const char* name;
        const char* strategy;
        std::vector<std::int32_t> pending;
        std::vector<std::int32_t> notPending;
    };
    const CRow rows[] = {
        {"two known game types", "TemplateTableId=9;GameTypes=gt.holdem,gt.omaha", {'H', 'O'}, {0}},
        {"one unknown key among them", "GameTypes=gt.no-such-game,gt.badugi", {'B'}, {0}},
        {"no known key", "GameTypes=gt.no-such-game", {0}, {'H'}},
        {"no game types at all", "Password=x", {0}, {'H'}},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        model()->dispatcher()->clear();
        m_manager->pendingSeats().clear();

        answerPlayNow(true, {seatAt(700, 4)}, row.strategy);

        for (std::int32_t gameType : row.pending)
            EXPECT_TRUE(tablesListPending(gameType)) << gameType;
        for (std::int32_t gameType : row.notPending)
            EXPECT_FALSE(tablesListPending(gameType)) << gameType;
        EXPECT_EQ(m_manager->pendingSeats(), (std::map<std::uint32_t, std::int32_t>{{700, 4}}));
        // No window before the list has brought the table.
        EXPECT_EQ(m_manager->findVivorDialog(Vivor::cc::makeTableWindowName(false, 700, false, 0), false), nullptr);
        EXPECT_FALSE(model()->isRequestPending(msg::SelectTable::kType));
        EXPECT_TRUE(takeJournal().empty());
    }
}

TEST_F(PlayNowFixture, KnownTableWithoutWindowIsOpenedWithTheSeatToTake)
{
    for (const bool withSitdown : {false, true}) {
        SCOPED_TRACE(withSitdown ? "any seat" : "the offered seat");
        model()->dispatcher()->clear();
        m_manager->pendingSeats().clear();
        addTable(makeTable(300));

        answerPlayNow(true, {seatAt(300, 2)}, "", withSitdown);

        EXPECT_EQ(m_manager->pendingSeats(),
                  (std::map<std::uint32_t, std::int32_t>{{300, withSitdown ? 255 : 2}}));
        EXPECT_TRUE(model()->isRequestPendingFor(msg::SelectTable::tableId, 300));
        EXPECT_FALSE(model()->isRequestPending(msg::GetTablesList::kType));
    }
}

TEST_F(PlayNowFixture, OpenWindowTakesTheSeatAndAPlayNowTableIsSelectedAgain)
{
    CTableInfoPermanent playNowParent = makeTable(900);
    playNowParent.balancedMode = 'P';
    addTable(playNowParent);
    CTableInfoPermanent plain = makeTable(301);
    CTableInfoPermanent fromPlayNow = makeTable(302);
    fromPlayNow.templateTableId = 900;
    CTableInfoPermanent afterIt = makeTable(303);
    for (const CTableInfoPermanent& table : {plain, fromPlayNow, afterIt})
        addTable(table);
    ASSERT_NE(openWindow(plain), nullptr);
    ASSERT_NE(openWindow(fromPlayNow), nullptr);
    ASSERT_NE(openWindow(afterIt), nullptr);
    model()->dispatcher()->clear();

    answerPlayNow(true, {seatAt(301, 5), seatAt(302, 1), seatAt(303, 3)});

    // The plain table's window takes its seat; the table made from the
    // play-now table is selected again and the list ends there.
    EXPECT_EQ(takeJournal(), (Journal{"take seat 5"}));
    EXPECT_EQ(m_manager->pendingSeats(), (std::map<std::uint32_t, std::int32_t>{{302, 1}}));
    EXPECT_TRUE(model()->isRequestPendingFor(msg::SelectTable::tableId, 302));
    EXPECT_FALSE(model()->isRequestPendingFor(msg::SelectTable::tableId, 303));
}

TEST_F(PlayNowFixture, PasswordOfTheStrategyIsKeptForAProtectedTemplateWithoutOne)
{
    struct CRow
    {
        const char* name;
        bool protectedTemplate;
        const char* storedBefore;
        const char* expected;
    };
    const CRow rows[] = {
        {"protected, no password yet", true, "", "chosen"},
        {"protected, a password already", true, "earlier", "earlier"},
        {"not protected", false, "", ""},
    };
    std::uint32_t templateId = 500;
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        ++templateId;
        CTableInfoPermanent templateTable = makeTable(templateId);
        if (row.protectedTemplate)
            templateTable.m_tableFlags |= Vivor::CTableFlagsMixin::kFlagP;
        addTable(templateTable);
        if (*row.storedBefore != '\0')
            stores().tables().setTablePassword(templateId, row.storedBefore);

        const std::string strategy = "TemplateTableId=" + std::to_string(templateId) + ";Password=chosen";
        answerPlayNow(true, {}, strategy.c_str());
        EXPECT_EQ(asStd(model()->tables().getTablePassword(templateId)), row.expected);
    }
}

TEST_F(PlayNowFixture, MalformedAnswerShowsTheUnknownErrorAndHandlesNoSeat)
{
    addTable(makeTable(310));
    // A request of another type than the answer's: reading its fields throws.
    CNotification notification(Vivor::cdm::ntResponse);
    notification.setRequest(msg::create<msg::SelectTable>());
    std::shared_ptr<CMessage> reply = msg::create<msg::ClientPlayNowResponse>();
    msg::set(*reply, msg::ClientPlayNowResponse::success, true);
    msg::append(*reply, msg::ClientPlayNowResponse::tableSeats, std::vector<Vivor::CTableSeat>{seatAt(310, 1)});
    notification.setReply(reply);
    m_manager->onNTPlayNowResponse(&notification);

    const Journal journal = takeJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("error|The answer to your play-now request could not be read: ", 0), 0u)
        << journal[0];
    EXPECT_NE(journal[0].find("|Server|main"), std::string::npos) << journal[0];
    EXPECT_TRUE(m_manager->pendingSeats().empty());
    EXPECT_FALSE(model()->isRequestPending(msg::SelectTable::kType));
}

// ---- The responsible-gaming options.

TEST_F(PlayNowFixture, SessionOptionsAreTakenOneByOneAndMalformedOnesAreLeftOut)
{
    qal::base::setTimeSource(std::make_unique<CFixedClock>());
    struct CRow
    {
        const char* name;
        std::vector<Vivor::CPlayerOptionInfo> options;
        std::int32_t limit;
        std::int32_t scheduled;
        const char* scheduledTime;
        const char* changeTime;
        std::int32_t seconds;
        const char* start;
        bool startSent;
    };
    const CRow rows[] = {
        {"every option well formed",
         {{"MaxSessionSeconds", "3600"},
          {"ScheduledMaxSessionSeconds", "7200"},
          {"ScheduledMaxSessionSecondsChangeTime", "2026-12-19 08:00:00"},
          {"MaxSessionSecondsChangeTime", "2026-12-17 08:00:00"},
          {"SessionSeconds", "120"},
          {"SessionStartingTime", "2026-12-18 09:00:00"}},
         3600, 7200, "2026-12-19 08:00:00", "2026-12-17 08:00:00", 120, "2026-12-18 09:00:00", false},
        {"limits below 1 and malformed limits and times are ignored",
         {{"MaxSessionSeconds", "0"},
          {"ScheduledMaxSessionSeconds", "soon"},
          {"ScheduledMaxSessionSecondsChangeTime", "tomorrow"},
          {"MaxSessionSecondsChangeTime", "2026-13-01 00:00:00"},
          {"SessionSeconds", "-5"}},
         3600, 7200, "2026-12-19 08:00:00", "2026-12-17 08:00:00", 120, "2026-12-18 09:00:00", false},
        {"seconds that are no number count as 0",
         {{"SessionSeconds", "many"}},
         3600, 7200, "2026-12-19 08:00:00", "2026-12-17 08:00:00", 0, "2026-12-18 09:00:00", false},
        {"a malformed start becomes now", {{"SessionStartingTime", "yesterday"}}, 3600, 7200, "2026-12-19 08:00:00",
         "2026-12-17 08:00:00", 0, "2026-12-18 10:00:00", false},
        {"no start at all becomes now and goes to the server", {{"SessionStartingTime", "0000-00-00 00:00:00"}}, 3600,
         7200, "2026-12-19 08:00:00", "2026-12-17 08:00:00", 0, "2026-12-18 10:00:00", true},
    };
    Vivor::cc::CSessionDurationManager* session = m_manager->sessionDuration();
    ASSERT_NE(session, nullptr);
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        model()->dispatcher()->clear();
        std::shared_ptr<CMessage> reply = msg::create<msg::CustomOptionsList>();
        msg::append(*reply, msg::CustomOptionsList::optionsList, row.options);
        respond(msg::create<msg::GetFullPlayerOptionsList>(), reply);

        EXPECT_EQ(session->maxSessionSeconds(), row.limit);
        EXPECT_EQ(session->scheduledMaxSessionSeconds(), row.scheduled);
        EXPECT_EQ(asStd(session->scheduledChangeTime()), row.scheduledTime);
        EXPECT_EQ(asStd(session->maxSessionSecondsChangeTime()), row.changeTime);
        EXPECT_EQ(session->sessionSeconds(), row.seconds);
        EXPECT_EQ(asStd(session->sessionStartingTime()), row.start);
        EXPECT_EQ(model()->isRequestPending(msg::CustomOptionsQuery::kType), row.startSent);
        // The timer counts from the answer on.
        EXPECT_NE(session->timer(), nullptr);
    }
    qal::base::setTimeSource(nullptr);
}

TEST_F(PlayNowFixture, SessionOptionsWaitForResponsibleGaming)
{
    m_switches.set(&Vivor::common::CVivorConfiguration::m_useResponsibleGaming, false);
    std::shared_ptr<CMessage> reply = msg::create<msg::CustomOptionsList>();
    msg::append(*reply, msg::CustomOptionsList::optionsList,
             std::vector<Vivor::CPlayerOptionInfo>{{"MaxSessionSeconds", "3600"}});
    respond(msg::create<msg::GetFullPlayerOptionsList>(), reply);
    EXPECT_EQ(m_manager->sessionDuration()->maxSessionSeconds(), -1);
    EXPECT_EQ(m_manager->sessionDuration()->timer(), nullptr);
}

// ---- A refused table selection.

TEST_F(PlayNowFixture, RefusedSelectionClosesTheWindowsOpenedForIt)
{
    CTableInfoPermanent table = makeTable(320);
    addTable(table);
    ASSERT_NE(openWindow(table), nullptr);
    // A window registered under the bare table id.
    auto* bare = new CFakeTableWindow(model(), pump(), m_manager.get(), "poker", table, 0, &m_journal);
    ASSERT_TRUE(bare->open());
    appfixture::drainEvents();
    m_journal.clear();

    const auto select = [](std::uint32_t tableId) {
        std::shared_ptr<CMessage> request = msg::create<msg::SelectTable>();
        msg::set(*request, msg::SelectTable::tableId, tableId);
        return request;
    };
    const auto result = [](std::int32_t code) {
        std::shared_ptr<CMessage> reply = msg::create<msg::Result>();
        msg::set(*reply, msg::Result::resultCode, code);
        return reply;
    };

    respond(select(320), result(0));
    respond(msg::create<msg::GetTablesList>(), result(3));
    appfixture::drainEvents();
    EXPECT_EQ(m_manager->vivorDialogs().size(), 3u);
    m_journal.clear();

    respond(select(320), result(3));
    appfixture::drainEvents();
    Journal closings;
    for (const std::string& line : takeJournal())
        if (line.rfind("unregistered", 0) == 0 || line.rfind("closed", 0) == 0)
            closings.push_back(line);
    std::sort(closings.begin(), closings.end());
    closings.erase(std::unique(closings.begin(), closings.end()), closings.end());
    EXPECT_EQ(closings, (Journal{"closed 320_e with -1", "unregistered 320 7", "unregistered 320_e -1"}));
}

// ---- The game report.

TEST_F(PlayNowFixture, GameReportOpensItsOwnWindow)
{
    std::shared_ptr<CMessage> received;
    Vivor::main::CFormFactories::instance().gameReportDialog =
        [this, &received](Vivor::main::FormModel model, Vivor::main::FormPump pump,
                          const std::shared_ptr<CMessage>& report) -> Vivor::gui::IVivorDialog* {
        received = report;
        return new CFakeDialog(model, pump, nullptr, "/fake_dialog", "report", &m_journal);
    };
    std::shared_ptr<CMessage> report = msg::create<msg::GameReport>();
    msg::set(*report, msg::GameReport::html, CStringUtf8("<p>hand</p>"));
    CNotification notification(Vivor::cdm::ntMessage);
    notification.setReply(report);
    m_manager->handleNotification(&notification);
    appfixture::drainEvents();

    EXPECT_EQ(received, report);
    bool shown = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<Vivor::gui::IVivorDialog*>(Vivor::scl::IWindow::fromQObject(top));
        if (dialog != nullptr && dialog->dialogId() == CStringUtf8("report") && top->isVisible()) {
            shown = true;
            top->close();
        }
    }
    EXPECT_TRUE(shown);
}

// ---- A hand to replay.

TEST_F(PlayNowFixture, ReplayOfTheTaggedTableResetsTheSeatRotation)
{
    auto* replay = new CFakeTableWindow(model(), pump(), m_manager.get(), "replay", makeTable(330), 0, &m_journal);
    manager().replayWindow = replay;
    CNotification notification(82, 9001);
    notification.setTag("330");
    m_manager->handleNotification(&notification);
    EXPECT_EQ(takeJournal(), (Journal{"replay 330 0 9001", "rotate 0"}));

    manager().replayWindow = nullptr;
    notification.setTag("table");
    m_manager->handleNotification(&notification);
    EXPECT_EQ(takeJournal(), (Journal{"replay 0 0 9001"}));
    delete replay;
}

// ---- Changed custom sounds.

TEST_F(PlayNowFixture, ChangedSoundsAreReadAgainFromTheSettings)
{
    Vivor::cc::CSoundProvider& provider = Vivor::cc::getSoundProvider();
    if (provider.customSounds().empty())
        GTEST_SKIP() << "the test skin has no custom sounds";
    const Vivor::cc::CCustomSound& first = provider.customSounds().front();
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        CStringUtf8 key("Sounds/Custom/");
        key += first.name;
        key += "/volume";
        Vivor::cc::settingsSetInt(session, key, 37);
    }
    m_manager->handleNotification(std::make_unique<CNotification>(75).get());
    EXPECT_EQ(provider.customSounds().front().volume, 37);
}

// ---- An avatar that could not be obtained.

TEST_F(PlayNowFixture, OwnAvatarThatCouldNotBeObtainedLeavesTheCache)
{
    ASSERT_NE(m_manager->avatarsFolder(), nullptr);
    Vivor::cdm::CMyPlayerInfo info = stores().myPlayer().getPlayerInfo();
    info.avatar = 1234;
    stores().myPlayer().setPlayerInfo(info);

    const auto cached = [this](std::uint32_t avatar) {
        return m_manager->avatarsFolder()->getCacheFilePath(Vivor::common::avatarImagePath(avatar), false);
    };
    const auto keep = [](const CStringUtf8& path) {
        QFile file(QString::fromUtf8(path.c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        Vivor::scl::CImageCaches::instance().sizes[Vivor::scl::CImageCaches::key(path) + "#40x40"] = {};
    };
    const auto isKept = [](const CStringUtf8& path) {
        const auto& sizes = Vivor::scl::CImageCaches::instance().sizes;
        return QFile::exists(QString::fromUtf8(path.c_str()))
               && sizes.count(Vivor::scl::CImageCaches::key(path) + "#40x40") == 1;
    };
    const CStringUtf8 own = cached(1234);
    const CStringUtf8 other = cached(77);
    keep(own);
    keep(other);

    // Someone else's avatar, and the own one while logged out, stay.
    m_manager->handleNotification(std::make_unique<CNotification>(57, 77).get());
    stores().lobby().clearLoggedIn();
    m_manager->handleNotification(std::make_unique<CNotification>(57, 1234).get());
    EXPECT_TRUE(isKept(own));
    EXPECT_TRUE(isKept(other));

    stores().lobby().markLoggedIn();
    m_manager->handleNotification(std::make_unique<CNotification>(57, 1234).get());
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(own.c_str())));
    EXPECT_EQ(Vivor::scl::CImageCaches::instance().sizes.count(Vivor::scl::CImageCaches::key(own) + "#40x40"), 0u);
    EXPECT_TRUE(isKept(other));
    Vivor::scl::CImageCaches::instance().clear();
}

} // namespace
} // namespace appmanagerplaynowtest
