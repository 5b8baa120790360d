// The start-up routine's roads after the manager's start, on a real started
// manager, with scripted fake forms: the initial-login cycle, the direct
// lobby, the update step and the statistics default.
#include "app/startup/ClientStartup.h"
#include "app/startup/ProgramPresets.h"

#include "app/forms/ClubsMainLobby.h"
#include "app/forms/InitialScreen.h"
#include "app/forms/LoaderMainWindow.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "cdm/core/ClientVersion.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/ServersStore.h"
#include "core/app/CoreAppValues.h"
#include "core/settings/SettingsSession.h"
#include "gui/table/TableGraphicsSwitches.h"
#include "scl/window/IForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>

namespace clientstartuptest {
namespace {

using fakeforms::Journal;
using Vivor::main::FormModel;
using Vivor::main::FormPump;

// The notifications that bring a new lobby up to date, as a lobby saw them.
const std::vector<std::string> kSessionNotifications = {"6", "14", "15 tag fake", "16 intParam 1", "74"};

// The five queued by the cycle, from the first ready notification the lobby
// saw (the core may post notifications of the same types around them).
std::vector<std::string> queuedRun(const std::vector<std::string>& seen)
{
    const auto first = std::find(seen.begin(), seen.end(), "6");
    const auto available = static_cast<std::size_t>(seen.end() - first);
    return std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(available, 5)));
}

bool isSessionNotification(int type)
{
    return type == 6 || type == 14 || type == 15 || type == 16 || type == 74;
}

// What the fake forms do, and what they saw.
struct CScript
{
    Journal journal;
    // The result each lobby's loop ends with, in the order the lobbies are
    // built, and what happens just before (log in or out).
    std::deque<int> lobbyResults;
    std::function<void(int lobby)> beforeLobbyEnds;
    // What the initial screen does before its loop ends.
    std::function<void()> beforeScreenEnds;
    // The session notifications each lobby received.
    std::vector<std::vector<std::string>> lobbyNotifications;
    Vivor::gui::IVivorDialog* screen = nullptr;
    int lobbies = 0;
    int screens = 0;
};

// Ends its loop (or, without one, the application's) with the script's
// result once it has received the last of the session notifications, or at
// once when it is run without them.
class CScriptedLobby : public fakeforms::CFakeDialog, public Vivor::forms::IClubsMainLobby_xPhone
{
public:
    CScriptedLobby(FormModel model, FormPump pump, QEventLoop* loop, CScript& script)
        : CFakeDialog(model, pump, nullptr, "/fake_lobby", "lobby-" + std::to_string(script.lobbies + 1),
                      &script.journal),
          m_loop(loop),
          m_script(script),
          m_number(++script.lobbies)
    {
        m_script.lobbyNotifications.emplace_back();
    }

    Vivor::gui::IVivorDialog* goToTournamentLobby(std::uint32_t) override { return nullptr; }
    std::uint32_t getNotificationMask() override { return 0xFFFFFFFFu; }

    void InitDialog() override
    {
        CFakeDialog::InitDialog();
        note("lobby " + std::to_string(m_number) + " window");
    }

    void formClosed(int result) override
    {
        const bool screenWindow =
            Vivor::gui::IVivorDialog::isVivorDialog(m_script.screen) && m_script.screen->hasLiveWindow();
        note("lobby " + std::to_string(m_number) + " closed " + std::to_string(result)
             + (screenWindow ? " over the screen's window" : " without a screen window"));
        CFakeDialog::formClosed(result);
    }

    void handleNotification(const Vivor::cdm::CNotification* notification) override
    {
        const int type = notification->type();
        if (isSessionNotification(type)) {
            std::string text = std::to_string(type);
            if (!notification->getTag().empty())
                text += " tag " + notification->getTag().toStdString<char>();
            if (notification->getIntParamValue() != 0)
                text += " intParam " + std::to_string(notification->getIntParamValue());
            std::vector<std::string>& seen = m_script.lobbyNotifications[static_cast<std::size_t>(m_number - 1)];
            // The core posts 74 of its own too (player options loaded); the
            // lobby ends on the one queued right after the account update.
            const bool endsTheSession = type == 74 && !seen.empty() && seen.back() == "16 intParam 1";
            seen.push_back(text);
            if (endsTheSession && !m_ended) {
                m_ended = true;
                endSoon();
            }
        }
        CFakeDialog::handleNotification(notification);
    }

    // For a lobby that gets no session notifications (the direct lobby).
    void endSoon()
    {
        QTimer::singleShot(0, [this] {
            const int result = m_script.lobbyResults.empty() ? 99 : m_script.lobbyResults.front();
            if (!m_script.lobbyResults.empty())
                m_script.lobbyResults.pop_front();
            if (m_script.beforeLobbyEnds)
                m_script.beforeLobbyEnds(m_number);
            if (m_loop != nullptr)
                m_loop->exit(result);
            else
                QApplication::exit(result);
        });
    }

private:
    QEventLoop* m_loop;
    CScript& m_script;
    int m_number;
    bool m_ended = false;
};

class CScriptedScreen : public fakeforms::CFakeDialog, public Vivor::forms::IInitialScreen
{
public:
    CScriptedScreen(FormModel model, FormPump pump, QEventLoop* loop, CScript& script)
        : CFakeDialog(model, pump, nullptr, "/fake_screen", "initial-screen", &script.journal),
          m_loop(loop),
          m_script(script)
    {
        ++m_script.screens;
        m_script.screen = this;
    }

    void InitDialog() override
    {
        CFakeDialog::InitDialog();
        note("screen window");
        QTimer::singleShot(0, [this] {
            if (m_script.beforeScreenEnds)
                m_script.beforeScreenEnds();
            m_loop->exit(0);
        });
    }

private:
    QEventLoop* m_loop;
    CScript& m_script;
};

class CScriptedLoader : public fakeforms::CFakeDialog, public Vivor::forms::ILoaderMainWindow
{
public:
    CScriptedLoader(FormModel model, FormPump pump, QEventLoop* loop, bool succeeds, Journal* journal)
        : CFakeDialog(model, pump, nullptr, "/fake_dialog", "loader", journal), m_loop(loop), m_succeeds(succeeds)
    {
    }

    void InitDialog() override
    {
        CFakeDialog::InitDialog();
        note("loader window");
        QTimer::singleShot(0, [this] { m_loop->exit(0); });
    }
    bool updateSucceeded() const override { return m_succeeds; }

private:
    QEventLoop* m_loop;
    bool m_succeeds;
};

class ClientStartupTest : public appfixture::CAppFixture
{
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        m_switches.set(&Vivor::common::CVivorConfiguration::m_requireMobileInitialLogin, true);
        auto& factories = Vivor::main::CFormFactories::instance();
        CScript* script = &m_script;
        factories.clubsMainLobby = [script](FormModel model, FormPump pump,
                                            QEventLoop* loop) -> Vivor::gui::IVivorDialog* {
            script->journal.push_back("built lobby " + std::to_string(script->lobbies + 1));
            return new CScriptedLobby(model, pump, loop, *script);
        };
        factories.initialScreen = [script](FormModel model, FormPump pump,
                                           QEventLoop* loop) -> Vivor::gui::IVivorDialog* {
            script->journal.push_back("built screen");
            return new CScriptedScreen(model, pump, loop, *script);
        };
    }

    // The cycle with a wait that does not sleep.
    int runCycle(int* sleeps = nullptr, std::function<void(int)> onSleep = nullptr)
    {
        Vivor::main::CAutomaticLoginWait wait;
        int counted = 0;
        wait.sleep = [&](std::uint32_t ms) {
            EXPECT_EQ(ms, 100u);
            ++counted;
            if (onSleep)
                onSleep(counted);
        };
        int result = 0;
        {
            Vivor::main::CInitialLoginCycle cycle(*m_manager, wait);
            result = cycle.run();
        }
        if (sleeps != nullptr)
            *sleeps = counted;
        return result;
    }

    std::size_t position(const std::string& line) const
    {
        const auto it = std::find(m_script.journal.begin(), m_script.journal.end(), line);
        EXPECT_NE(it, m_script.journal.end()) << "missing: " << line;
        return static_cast<std::size_t>(it - m_script.journal.begin());
    }
    bool contains(const std::string& line) const
    {
        return std::find(m_script.journal.begin(), m_script.journal.end(), line) != m_script.journal.end();
    }

    CScript m_script;
    appfixture::CConfigurationSwitches m_switches;
};

TEST_F(ClientStartupTest, ALoggedInPlayerGetsTheLobbyWithTheFiveNotificationsInOrder)
{
    logIn();
    m_script.lobbyResults = {3};
    EXPECT_EQ(runCycle(), 3);
    EXPECT_EQ(m_script.screens, 0);
    ASSERT_EQ(m_script.lobbies, 1);
    EXPECT_EQ(queuedRun(m_script.lobbyNotifications[0]), kSessionNotifications);
    EXPECT_EQ(m_manager->mainDialog(), nullptr);
    EXPECT_TRUE(pump()->isPaused());
}

TEST_F(ClientStartupTest, RestartWhileLoggedInOpensAFreshLobbyWithoutTheInitialScreen)
{
    logIn();
    m_script.lobbyResults = {Vivor::main::kLobbyRestartResult, 4};
    EXPECT_EQ(runCycle(), 4);
    EXPECT_EQ(m_script.screens, 0);
    ASSERT_EQ(m_script.lobbies, 2);
    EXPECT_EQ(queuedRun(m_script.lobbyNotifications[1]), kSessionNotifications);
    // The old lobby goes after the new one is built and before its window.
    EXPECT_LT(position("built lobby 2"), position("destroyed lobby-1"));
    EXPECT_LT(position("destroyed lobby-1"), position("lobby 2 window"));
}

TEST_F(ClientStartupTest, RestartAfterLogoutShowsTheInitialScreenBeforeTheOldLobbyCloses)
{
    logIn();
    m_script.lobbyResults = {Vivor::main::kLobbyRestartResult, 9};
    m_script.beforeLobbyEnds = [this](int lobby) {
        if (lobby == 1)
            logOut();
    };
    m_script.beforeScreenEnds = [this] { logIn(); };
    EXPECT_EQ(runCycle(), 9);
    EXPECT_EQ(m_script.screens, 1);
    ASSERT_EQ(m_script.lobbies, 2);
    EXPECT_TRUE(contains("lobby 1 closed -1 over the screen's window"));
    EXPECT_LT(position("screen window"), position("lobby 1 closed -1 over the screen's window"));
    EXPECT_LT(position("lobby 1 closed -1 over the screen's window"), position("destroyed lobby-1"));
    EXPECT_LT(position("destroyed lobby-1"), position("built lobby 2"));
    EXPECT_EQ(queuedRun(m_script.lobbyNotifications[1]), kSessionNotifications);
    // The screen goes once the new lobby shows.
    EXPECT_LT(position("lobby 2 window"), position("destroyed initial-screen"));
}

TEST_F(ClientStartupTest, ClosingTheInitialScreenWithoutALoginEndsWithZero)
{
    m_script.lobbyResults = {5};
    EXPECT_EQ(runCycle(), Vivor::main::kExitNotLoggedIn);
    EXPECT_EQ(m_script.screens, 1);
    EXPECT_EQ(m_script.lobbies, 0);
    EXPECT_FALSE(contains("built lobby 1"));
    EXPECT_TRUE(contains("destroyed initial-screen"));
}

TEST_F(ClientStartupTest, TheAutomaticLoginWaitSleepsWhileASavedTokenHasNotLoggedIn)
{
    struct Case
    {
        const char* token;
        int logsInAtSleep; // 0: never
        int sleeps;
        int screens;
    };
    const Case cases[] = {
        {"saved-token", 3, 3, 0},  // logged in during the wait: no initial screen
        {"saved-token", 0, 10, 1}, // still not logged in after 10 waits: the screen
        {"", 0, 0, 1},             // no token: no wait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " " + std::to_string(c.logsInAtSleep));
        logOut();
        model()->setLoginToken(c.token, 0);
        m_script = CScript();
        m_script.lobbyResults = {2};
        int sleeps = -1;
        const int result = runCycle(&sleeps, [&](int sleep) {
            if (sleep == c.logsInAtSleep)
                logIn();
        });
        EXPECT_EQ(sleeps, c.sleeps);
        EXPECT_EQ(m_script.screens, c.screens);
        EXPECT_EQ(result, c.logsInAtSleep != 0 ? 2 : Vivor::main::kExitNotLoggedIn);
    }
}

TEST_F(ClientStartupTest, ALobbyWithoutAWindowEndsTheCycleWithZero)
{
    logIn();
    Vivor::main::CFormFactories::instance().clubsMainLobby = nullptr;
    EXPECT_EQ(runCycle(), Vivor::main::kExitNoLobbyWindow);
    EXPECT_EQ(m_manager->mainDialog(), nullptr);
}

TEST_F(ClientStartupTest, TheDirectLobbyRunsUnderTheApplicationsLoop)
{
    // Without a lobby window the exit code is 1.
    Vivor::main::CFormFactories::instance().clubsMainLobby = nullptr;
    EXPECT_EQ(Vivor::main::runDirectLobby(*m_manager), Vivor::main::kExitNoDirectLobbyWindow);

    CScript* script = &m_script;
    Vivor::main::CFormFactories::instance().clubsMainLobby =
        [script](FormModel model, FormPump pump, QEventLoop* loop) -> Vivor::gui::IVivorDialog* {
        EXPECT_EQ(loop, nullptr);
        auto* lobby = new CScriptedLobby(model, pump, loop, *script);
        lobby->endSoon();
        return lobby;
    };
    m_script.lobbyResults = {6};
    EXPECT_EQ(Vivor::main::runDirectLobby(*m_manager), 6);
    EXPECT_FALSE(pump()->isPaused());
    EXPECT_TRUE(contains("destroyed lobby-1"));
    pump()->pause();
}

TEST_F(ClientStartupTest, AFailedUpdateStopsTheManagerWithOneBeforeAnyLobby)
{
    CScript* script = &m_script;
    Vivor::main::CFormFactories::instance().loaderMainWindow =
        [script](FormModel model, FormPump pump, QEventLoop* loop) -> Vivor::gui::IVivorDialog* {
        return new CScriptedLoader(model, pump, loop, false, &script->journal);
    };
    logIn();
    EXPECT_EQ(Vivor::main::runStartedClient(*m_manager, Vivor::main::CAutomaticLoginWait()),
              Vivor::main::kExitUpdateFailed);
    m_started = false; // stopped by the start-up routine
    EXPECT_TRUE(contains("loader window"));
    EXPECT_EQ(m_script.lobbies, 0);
    EXPECT_EQ(m_script.screens, 0);
    EXPECT_EQ(Vivor::cc::appManager(), nullptr);
    EXPECT_EQ(m_manager->dataModel(), nullptr);
}

TEST_F(ClientStartupTest, TheUpdateStepHandsTheLobbyOfClientIniToTheDataModelUnlessItFails)
{
    // A loader window that cannot be built counts as passed (the data model
    // then takes the lobby server as it is); a loader that reports success
    // has the manager reload the updated content, which names the lobby
    // server too; one that reports failure changes nothing.
    struct Case
    {
        const char* name;
        bool hasLoader;
        bool succeeds;
        bool passes;
    };
    const Case cases[] = {
        {"no loader window", false, false, true},
        {"update succeeded", true, true, true},
        {"update failed", true, false, false},
    };
    const QString clientIni = QString::fromUtf8(m_platform.cacheFolderPath().c_str()) + "content/Client.ini";
    appfixture::writeFile(clientIni, "[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=1\n"
                                     "EnableWebSockets=false\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model()->setLobbyServer(Vivor::cdm::CServerEndpoint());
        auto& factories = Vivor::main::CFormFactories::instance();
        factories.loaderMainWindow = nullptr;
        if (c.hasLoader) {
            CScript* script = &m_script;
            const bool succeeds = c.succeeds;
            factories.loaderMainWindow = [script, succeeds](FormModel model, FormPump pump,
                                                            QEventLoop* loop) -> Vivor::gui::IVivorDialog* {
                return new CScriptedLoader(model, pump, loop, succeeds, &script->journal);
            };
        }
        EXPECT_EQ(Vivor::main::runLoaderWindow(), c.passes);
        const Vivor::cdm::CServerEndpoint lobby = model()->servers().getServerInfo("lobby").endpoint;
        EXPECT_EQ(lobby.address, c.passes ? "127.0.0.1" : "");
        EXPECT_EQ(lobby.port, c.passes ? 1 : 0);
    }
}

TEST_F(ClientStartupTest, ThePresetsAreWrittenForTheWholeProgram)
{
    Vivor::main::writeProgramPresets();
    EXPECT_EQ(Vivor::cdm::clientVersionText(), "KestravClubsMobile");
    EXPECT_EQ(Vivor::cc::settingsSuffix(), " Mobile");
    const Vivor::gui::CTableGraphicsSwitches& table = Vivor::gui::tableGraphicsSwitches();
    EXPECT_TRUE(table.chipStacksJoined);
    EXPECT_EQ(table.fewestJoinedStacks, 1);
    EXPECT_EQ(table.mostChipsInJoinedStack, 1000);
    EXPECT_TRUE(table.compareSeatImages);
    EXPECT_FALSE(table.rakeChipsImage);
}

TEST_F(ClientStartupTest, TheFirstRunStoresDisableStatisticsAndALaterRunKeepsIt)
{
    // First run: no key.
    m_manager->setDisableStatisticsOption(false);
    Vivor::main::settleStatisticsDefault(*m_manager);
    EXPECT_TRUE(m_manager->getDisableStatisticsOption());
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        const QVariant stored = Vivor::cc::settingsGetValue(session, "DisableStatistics");
        ASSERT_TRUE(stored.isValid());
        EXPECT_TRUE(stored.toBool());
    }

    // Stored off: the option is left alone and the key is not written.
    {
        Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
        Vivor::cc::settingsSetBool(session, "DisableStatistics", false);
    }
    m_manager->setDisableStatisticsOption(true);
    Vivor::main::settleStatisticsDefault(*m_manager);
    EXPECT_TRUE(m_manager->getDisableStatisticsOption());
    Vivor::cc::CSettingsSession session = Vivor::cc::openSettings();
    EXPECT_FALSE(Vivor::cc::settingsGetBool(session, "DisableStatistics", true));
}

} // namespace
} // namespace clientstartuptest
