#pragma once

// The whole life of the client process: the program-wide presets, the
// application manager and its forms bridge, the Qt application, the update
// step in the loader window and the main-window loop (the clubs main lobby
// directly, or the cycle of the initial screen and the lobby), then the stop
// and the teardown. The pieces after the manager's start are open to tests,
// which run them on a manager of their own. GUI thread only.

#include <cstdint>
#include <functional>
#include <memory>

class QEventLoop;

namespace Vivor::cc {
class CAppManager;
}

namespace Vivor::gui {
class IVivorDialog;
}

namespace Vivor::main {

// Exit codes of the start-up routine besides a main window's own result.
inline constexpr int kExitStartFailed = 2;
inline constexpr int kExitUpdateFailed = 1;
inline constexpr int kExitNoDirectLobbyWindow = 1;
inline constexpr int kExitNotLoggedIn = 0;
inline constexpr int kExitNoLobbyWindow = 0;
// What a lobby's event loop ends with when the session loop starts again.
inline constexpr int kLobbyRestartResult = -777;

// The process exit code.
int runClient(int argc, char** argv);
// The update step in the loader window; false when it failed.
bool runLoaderWindow();

struct CAutomaticLoginWait;

// The start-up after a successful start of the published manager: the
// statistics default, the shared HTTP client, the update step, the skin
// resource caches and the main-window loop; then the manager's stop and the
// clearing of the manager pointers. The exit code.
int runStartedClient(cc::CAppManager& manager, const CAutomaticLoginWait& wait);

// Statistics default: on the first run (the user setting "DisableStatistics"
// has never been written) the manager's DisableStatistics option is switched
// on and written; a stored value is left as it is.
void settleStatisticsDefault(cc::CAppManager& manager);

// The clubs main lobby under QApplication::exec: its result, or 1 when the
// lobby's window cannot be created.
int runDirectLobby(cc::CAppManager& manager);

// The wait for an automatic login with the saved token: at most `sleeps`
// sleeps of `sleepMs` while a token is saved and the player is not logged in.
struct CAutomaticLoginWait
{
    std::int32_t sleeps = 10;
    std::uint32_t sleepMs = 100;
    // QThread::msleep when empty.
    std::function<void(std::uint32_t)> sleep;
};

// The initial screen and the clubs main lobby, each in an event loop of its
// own, until a lobby ends with something else than -777.
class CInitialLoginCycle
{
public:
    explicit CInitialLoginCycle(cc::CAppManager& manager, CAutomaticLoginWait wait = CAutomaticLoginWait());
    // Deletes whatever is still held: the lobby loop, the lobby, the
    // initial-screen loop, the initial screen.
    ~CInitialLoginCycle();
    CInitialLoginCycle(const CInitialLoginCycle&) = delete;
    CInitialLoginCycle& operator=(const CInitialLoginCycle&) = delete;

    // The exit code.
    int run();

private:
    void waitForAutomaticLogin();
    bool hasSavedLoginToken() const;
    bool isLoggedIn() const;
    void showInitialScreen();
    void queueSessionNotifications();
    void startMainWindow(gui::IVivorDialog& dialog);
    void endMainWindow();

    cc::CAppManager& m_manager;
    CAutomaticLoginWait m_wait;
    std::unique_ptr<QEventLoop> m_initialScreenLoop;
    std::unique_ptr<QEventLoop> m_lobbyLoop;
    std::unique_ptr<gui::IVivorDialog> m_initialScreen;
    std::unique_ptr<gui::IVivorDialog> m_lobby;
};

} // namespace Vivor::main
