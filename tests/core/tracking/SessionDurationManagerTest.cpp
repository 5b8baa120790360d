#include "core/tracking/SessionDurationManager.h"

#include "core/tracking/SessionDurationServices.h"
#include "scl/timers/Timer.h"

#include "support/GuiApplication.h"
#include "support/QtEventWait.h"
#include "support/ScopedTimeSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

using namespace Vivor::cc;
using qal::base::CStringUtf8;

namespace sessiondurationmanagertest {
namespace {

std::string str(const CStringUtf8& text)
{
    return text.toStdString<char>();
}

// The application around the manager: player options and windows as a
// journal, table windows that go away when they are closed.
class CJournalServices : public ISessionDurationServices
{
public:
    void storePlayerOptions(const std::vector<TOption>& options, bool fromMainLobby) override
    {
        std::string line = fromMainLobby ? "store from lobby:" : "store:";
        for (const TOption& option : options)
            line += " " + str(option.first) + "=" + str(option.second);
        journal.push_back(line);
    }
    void removePlayerOptions(const std::vector<CStringUtf8>& names, bool fromMainLobby) override
    {
        std::string line = fromMainLobby ? "remove from lobby:" : "remove:";
        for (const CStringUtf8& name : names)
            line += " " + str(name);
        journal.push_back(line);
    }
    std::vector<std::uint32_t> seatedTablesWithWindow() override { return seated; }
    bool keepsTableWindow(std::uint32_t tableId) override { return inHand.count(tableId) != 0; }
    bool closeTableWindow(std::uint32_t tableId, std::int32_t resultCode) override
    {
        journal.push_back("close " + std::to_string(tableId) + " with " + std::to_string(resultCode));
        seated.erase(std::remove(seated.begin(), seated.end(), tableId), seated.end());
        return true;
    }
    bool hasMainLobbyWindow() override { return mainLobby; }
    CStringUtf8 mainLobbyText(const CStringUtf8& key) override
    {
        return str(key) == "dlg.responsible-gaming.session-duration-limit.auto-logged-out"
                   ? "%1, you played your %2 today"
                   : "?";
    }
    CStringUtf8 formatTimePeriod(std::int32_t seconds) override
    {
        return CStringUtf8((std::to_string(seconds / 60) + " min").c_str());
    }
    void showInformationBox(const CStringUtf8& text) override { journal.push_back("message: " + str(text)); }
    CStringUtf8 playerDisplayName() override { return displayName; }
    CStringUtf8 loginName() override { return login; }
    CStringUtf8 playerNick() override { return nick; }
    void logout() override { journal.push_back("logout"); }

    std::vector<std::string> taken()
    {
        std::vector<std::string> lines;
        lines.swap(journal);
        return lines;
    }

    std::vector<std::string> journal;
    std::vector<std::uint32_t> seated;
    std::set<std::uint32_t> inHand;
    bool mainLobby = true;
    CStringUtf8 displayName = "Jo";
    CStringUtf8 login = "jo-login";
    CStringUtf8 nick = "jo-nick";
};

using Lines = std::vector<std::string>;

class SessionDurationManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication("core_tracking_tests"); }

    // One tick of the counting timer, as its interval ends.
    void tick(double afterSeconds = 15)
    {
        m_clock.advance(afterSeconds);
        ASSERT_NE(m_manager.timer(), nullptr);
        m_manager.onTimerFired(*m_manager.timer());
    }

    testsupport::CScopedTimeSource m_clock{"2026-12-17 10:00:00"};
    CJournalServices m_services;
    CSessionDurationManager m_manager{m_services};
};

TEST_F(SessionDurationManagerTest, TheLimitIsNoneAtZeroOrLessAndAtLeastFiveMinutes)
{
    const std::vector<std::pair<std::int32_t, std::int32_t>> rows = {
        {0, -1}, {-1, -1}, {INT_MIN, -1}, {1, 300}, {120, 300}, {299, 300}, {300, 300}, {301, 301}, {INT_MAX, INT_MAX},
    };
    for (const auto& [given, stored] : rows) {
        SCOPED_TRACE(given);
        m_manager.setMaxSessionSeconds(given);
        EXPECT_EQ(m_manager.maxSessionSeconds(), stored);
    }
}

TEST_F(SessionDurationManagerTest, TheLimitIsReachedOnlyWithALimitAndACountAtOrAboveIt)
{
    struct Row
    {
        std::int32_t limit;
        std::int32_t seconds;
        bool reached;
    };
    const std::vector<Row> rows = {
        {-1, 0, false}, {-1, 1000000, false}, {0, 0, false}, {300, 299, false}, {300, 300, true}, {3600, 7200, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.limit) + " " + std::to_string(row.seconds));
        m_manager.setMaxSessionSeconds(row.limit);
        m_manager.setSessionSeconds(row.seconds);
        EXPECT_EQ(m_manager.isLimitReached(), row.reached);
    }
}

TEST_F(SessionDurationManagerTest, SecondsSinceTheLimitChangeAreAllBitsWithoutAChange)
{
    EXPECT_EQ(m_manager.secondsSinceLimitChange(), 4294967295u);
    m_manager.setMaxSessionSecondsChangeTime("0000-00-00 00:00:00");
    EXPECT_EQ(m_manager.secondsSinceLimitChange(), 4294967295u);
    m_manager.setMaxSessionSecondsChangeTime("2026-12-16 09:59:30");
    EXPECT_EQ(m_manager.secondsSinceLimitChange(), 86430u);
}

TEST_F(SessionDurationManagerTest, ACountReachingTheLimitIsSavedAndClosesTheTablesNotInAHand)
{
    m_manager.setMaxSessionSeconds(3600);
    m_manager.setSessionSeconds(3000);
    m_manager.setSessionStartingTime("2026-12-17 08:00:00");
    m_services.seated = {11, 12};
    m_services.inHand = {11};

    m_manager.start();
    EXPECT_EQ(m_manager.sessionSeconds(), 3000);
    EXPECT_TRUE(m_services.taken().empty()) << "nothing is due at the start";

    tick(585);
    EXPECT_EQ(m_manager.sessionSeconds(), 3585);
    EXPECT_TRUE(m_services.taken().empty());

    tick(15);
    EXPECT_EQ(m_manager.sessionSeconds(), 3600);
    EXPECT_EQ(m_services.taken(), (Lines{"store: SessionSeconds=3600", "close 12 with 7"}));
    EXPECT_TRUE(m_manager.isGraceStarted());

    // The hand at table 11 goes on: its window stays and nobody is logged out.
    tick();
    EXPECT_EQ(m_services.taken(), (Lines{"store: SessionSeconds=3615"}));

    // The hand ends: the window closes; the player goes at the next tick.
    m_services.inHand.clear();
    tick();
    EXPECT_EQ(m_services.taken(), (Lines{"store: SessionSeconds=3630", "close 11 with 7"}));
    tick();
    EXPECT_EQ(m_services.taken(),
              (Lines{"store: SessionSeconds=3645", "message: Jo, you played your 60 min today", "logout"}));
}

TEST_F(SessionDurationManagerTest, AHandThatOutlastsTheGracePeriodEndsTheSessionAfterTenMinutes)
{
    m_manager.setMaxSessionSeconds(300);
    m_manager.setSessionSeconds(300);
    m_services.seated = {5};
    m_services.inHand = {5};
    m_manager.start();
    EXPECT_TRUE(m_manager.isGraceStarted());
    m_services.taken();

    tick(599);
    EXPECT_EQ(m_services.taken(), (Lines{"store: SessionSeconds=899"}));
    tick(1);
    EXPECT_EQ(m_services.taken(),
              (Lines{"store: SessionSeconds=900", "message: Jo, you played your 5 min today", "logout"}));

    // The logout leaves the counting to the application; the next start
    // begins without the grace period.
    m_manager.stop();
    EXPECT_EQ(m_manager.timer(), nullptr);
    m_services.inHand.clear();
    m_manager.setSessionSeconds(0);
    m_manager.start();
    EXPECT_FALSE(m_manager.isGraceStarted());
}

TEST_F(SessionDurationManagerTest, WithoutSeatedTablesTheLogoutComesAtTheTickThatReachesTheLimit)
{
    struct Row
    {
        const char* displayName;
        const char* login;
        bool mainLobby;
        Lines told;
    };
    const std::vector<Row> rows = {
        {"Jo", "jo-login", true, {"message: Jo, you played your 5 min today", "logout"}},
        {"", "jo-login", true, {"message: jo-login, you played your 5 min today", "logout"}},
        {"", "", true, {"message: jo-nick, you played your 5 min today", "logout"}},
        {"Jo", "jo-login", false, {"logout"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.displayName) + "/" + row.login + (row.mainLobby ? " lobby" : ""));
        m_services.displayName = row.displayName;
        m_services.login = row.login;
        m_services.mainLobby = row.mainLobby;
        CSessionDurationManager manager(m_services);
        manager.setMaxSessionSeconds(300);
        manager.setSessionSeconds(290);
        manager.start();
        EXPECT_TRUE(m_services.taken().empty());
        m_clock.advance(10);
        manager.onTimerFired(*manager.timer());
        Lines expected{"store: SessionSeconds=300"};
        expected.insert(expected.end(), row.told.begin(), row.told.end());
        EXPECT_EQ(m_services.taken(), expected);
    }
}

TEST_F(SessionDurationManagerTest, AScheduledChangeIsAppliedWhenItsTimeComesEvenWithoutALimit)
{
    m_manager.setScheduledMaxSessionSeconds(120);
    m_manager.setScheduledChangeTime("2026-12-17 10:00:20");
    m_manager.start();
    EXPECT_TRUE(m_manager.hasScheduledChange());
    EXPECT_EQ(m_manager.maxSessionSeconds(), -1);

    tick(15);
    EXPECT_TRUE(m_manager.hasScheduledChange()) << "not yet";
    tick(5);
    EXPECT_FALSE(m_manager.hasScheduledChange());
    // Taken as it is: a scheduled limit is not raised to the smallest one.
    EXPECT_EQ(m_manager.maxSessionSeconds(), 120);
    EXPECT_EQ(m_manager.scheduledMaxSessionSeconds(), -1);
    EXPECT_EQ(str(m_manager.maxSessionSecondsChangeTime()), "2026-12-17 10:00:20");
    EXPECT_EQ(m_services.taken(),
              (Lines{"remove: ScheduledMaxSessionSeconds ScheduledMaxSessionSecondsChangeTime",
                     "store from lobby: MaxSessionSeconds=120 MaxSessionSecondsChangeTime=2026-12-17 10:00:20"}));
}

TEST_F(SessionDurationManagerTest, TheLimitIsScheduledADayAheadAndAnUnscheduledChangeIsStampedNow)
{
    m_manager.scheduleMaxSessionSeconds(1800);
    EXPECT_TRUE(m_manager.hasScheduledChange());
    EXPECT_EQ(str(m_manager.scheduledChangeTime()), "2026-12-18 10:00:00");
    EXPECT_EQ(m_services.taken(), (Lines{"store from lobby: ScheduledMaxSessionSeconds=1800 "
                                         "ScheduledMaxSessionSecondsChangeTime=2026-12-18 10:00:00"}));

    CSessionDurationManager other(m_services);
    other.setMaxSessionSeconds(0);
    m_clock.advance(42);
    other.applyLimitChange();
    EXPECT_EQ(str(other.maxSessionSecondsChangeTime()), "2026-12-17 10:00:42");
    EXPECT_EQ(other.secondsSinceLimitChange(), 0u);
    EXPECT_EQ(m_services.taken(),
              (Lines{"store from lobby: MaxSessionSeconds=-1 MaxSessionSecondsChangeTime=2026-12-17 10:00:42"}));
}

TEST_F(SessionDurationManagerTest, ASessionStartedBeforeMidnightCountsANewDayFromTheFirstSaveAfterIt)
{
    m_clock.advance(13 * 3600 + 55 * 60);
    CSessionDurationManager& manager = m_manager;
    manager.setSessionSeconds(1200);
    manager.start();
    EXPECT_EQ(str(manager.sessionStartingTime()), "2026-12-17 23:55:00");

    m_clock.advance(300);
    manager.onTimerFired(*manager.timer());
    EXPECT_EQ(manager.sessionSeconds(), 1500) << "no save is due yet";
    EXPECT_TRUE(m_services.taken().empty());

    m_clock.advance(300);
    manager.onTimerFired(*manager.timer());
    EXPECT_EQ(manager.sessionSeconds(), 0);
    EXPECT_EQ(str(manager.sessionStartingTime()), "2026-12-18 00:05:00");
    EXPECT_EQ(m_services.taken(),
              (Lines{"store: SessionStartingTime=2026-12-18 00:05:00 SessionSeconds=0"}));

    m_clock.advance(15);
    manager.onTimerFired(*manager.timer());
    EXPECT_EQ(manager.sessionSeconds(), 15);
    EXPECT_FALSE(manager.isSaveDue());
    m_clock.advance(585);
    EXPECT_TRUE(manager.isSaveDue());
    manager.onTimerFired(*manager.timer());
    EXPECT_EQ(m_services.taken(), (Lines{"store: SessionSeconds=600"}));
}

TEST_F(SessionDurationManagerTest, OnlyTheManagersOwnTimerCountsAndAStoppedManagerSavesNothing)
{
    m_manager.setSessionSeconds(100);
    m_manager.start();
    Vivor::scl::CTimer stranger(&m_manager, 9);
    stranger.setName("5000");
    m_clock.advance(30);
    m_manager.onTimerFired(stranger);
    EXPECT_EQ(m_manager.sessionSeconds(), 100);

    m_manager.stop();
    EXPECT_EQ(m_manager.timer(), nullptr);
    EXPECT_FALSE(m_manager.isSaveDue());
    m_manager.saveSessionSeconds();
    EXPECT_TRUE(m_services.taken().empty());
    // A second start goes on from the count it is given.
    m_manager.start();
    m_manager.start();
    tick(20);
    EXPECT_EQ(m_manager.sessionSeconds(), 120);
}

TEST_F(SessionDurationManagerTest, AResetForgetsLimitsTimesAndCountsAndStops)
{
    m_manager.setMaxSessionSeconds(900);
    m_manager.scheduleMaxSessionSeconds(1800);
    m_manager.setMaxSessionSecondsChangeTime("2026-12-10 08:00:00");
    m_manager.setSessionSeconds(50);
    m_manager.start();
    m_manager.reset();
    EXPECT_EQ(m_manager.timer(), nullptr);
    EXPECT_EQ(m_manager.maxSessionSeconds(), -1);
    EXPECT_EQ(m_manager.scheduledMaxSessionSeconds(), -1);
    EXPECT_FALSE(m_manager.hasScheduledChange());
    EXPECT_EQ(m_manager.sessionSeconds(), 0);
    EXPECT_EQ(str(m_manager.sessionStartingTime()), "0000-00-00 00:00:00");
    EXPECT_EQ(m_manager.secondsSinceLimitChange(), 4294967295u);
}

} // namespace
} // namespace sessiondurationmanagertest
