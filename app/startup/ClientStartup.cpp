#include "app/startup/ClientStartup.h"

#include "app/bridge/AppManagerHelper.h"
#include "app/bridge/FormFactories.h"
#include "app/forms/ClubsMainLobby.h"
#include "app/forms/InitialScreen.h"
#include "app/forms/LoaderMainWindow.h"
#include "app/manager/AppManager.h"
#include "app/manager/AppManagerPointers.h"
#include "app/startup/ConfigurationStartup.h"
#include "app/startup/ProgramPresets.h"
#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/LobbyStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/UiIdiom.h"
#include "core/notifications/NotificationPumpBase.h"
#include "core/settings/SettingsSession.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/skins/SkinPaths.h"
#include "scl/quick/QuickBackEnd.h"
#include "scl/webview/QtWebEngineBannerView.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmapCache>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

// Its QPointer member needs the item class.
#include "scl/quick/banner/QtQuickWebEngineBannerView.h"

#include <cstdio>
#include <cstdlib>

namespace Vivor::main {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.AppManager");

constexpr int kPixmapCacheLimitKb = 102400;
constexpr int kQuickWindowType = 1;
constexpr std::int32_t kPortrait = 1;
constexpr std::int32_t kLandscape = 2;
constexpr const char* kDisableStatisticsKey = "DisableStatistics";

void logStep(const char* text)
{
    QAL_LOG_INFO(s_logger, qal::base::concat("Start-up: ", text));
}

// A form that lacks the interface its factory promises is a programming
// error: the program stops.
template <class Target, class Source>
Target* checkedCast(Source* object, const char* what)
{
    auto* target = dynamic_cast<Target*>(object);
    if (target == nullptr && object != nullptr) {
        std::fprintf(stderr, "%s lacks its interface\n", what);
        std::abort();
    }
    return target;
}

// Creates the form's top-level window; false when it does not exist.
bool createTopLevelWindow(gui::IVivorDialog& dialog)
{
    scl::IForm* form = dialog.dialogForm();
    if (form == nullptr)
        return false;
    form->createTopLevelForm(nullptr);
    return dialog.hasLiveWindow();
}

bool hasWindow(const gui::IVivorDialog* dialog)
{
    return dialog != nullptr && dialog->hasLiveWindow();
}

void queueNotification(cdm::CClientDataModel& model, cdm::ENotificationType type, const std::function<void(cdm::CNotification&)>& fill)
{
    auto notification = std::make_unique<cdm::CNotification>(type);
    if (fill)
        fill(*notification);
    model.postNotification(std::move(notification));
}

// The main-window loop after a successful update.
int runMainWindows(cc::CAppManager& manager, const CAutomaticLoginWait& wait)
{
    if (!common::CVivorConfiguration::instance().m_requireMobileInitialLogin) {
        logStep("the clubs main lobby, directly");
        return runDirectLobby(manager);
    }
    logStep("the initial-login cycle");
    CInitialLoginCycle cycle(manager, wait);
    return cycle.run();
}

// The manager's start; a start that throws has failed like one that
// reports failure (the manager has logged why).
bool startManager(cc::CAppManager& manager)
{
    try {
        return manager.startApp(true, false);
    } catch (const std::exception& error) {
        QAL_LOG_ERROR(s_logger,
                      qal::base::concat(CStringUtf8("Start-up: the application manager's start failed: "), error.what()));
        return false;
    }
}

} // namespace

int runClient(int argc, char** argv)
{
    logStep("writing the presets");
    writeProgramPresets();

    // The platform layers' set-up that must come before the Qt application.
    scl::registerWidgetBackEnd();
    scl::registerQuickBackEnd();
    scl::registerBannerUrlSchemes();
    scl::initQuickWebEngine();

    logStep("building the application manager");
    CAppManagerHelper helper;
    cc::CAppManager manager(&helper);
    cc::publishAppManager(&manager);

    cc::setUiIdiom(cc::kIdiomPhone);
    manager.setReplayAsTableWindow(true);
    QQuickWindow::setDefaultAlphaBuffer(true);
    gui::IVivorDialog::setDefaultWindowType(kQuickWindowType);

    int result = kExitStartFailed;
    {
        logStep("creating the Qt application");
        QApplication application(argc, argv);
        QPixmapCache::setCacheLimit(kPixmapCacheLimitKb);
        manager.setDeviceOrientation(cc::isTabletIdiom() ? kLandscape : kPortrait, true);
        QPixmapCache::setCacheLimit(kPixmapCacheLimitKb);
        checkClientConfiguration();

        logStep("starting the application manager");
        if (startManager(manager)) {
            result = runStartedClient(manager, CAutomaticLoginWait());
        } else {
            QAL_LOG_ERROR(s_logger, "Start-up: the application manager did not start");
            // No pointer outlives the manager, after a failed start either.
            cc::clearAppManagerPointers();
        }
        logStep("destroying the Qt application");
    }
    QAL_LOG_INFO(s_logger,
                 qal::base::concatenate("Start-up: the client ends with exit code ", CStringUtf8::fromInt32(result)));
    return result;
}

int runStartedClient(cc::CAppManager& manager, const CAutomaticLoginWait& wait)
{
    settleStatisticsDefault(manager);
    manager.getNetworkClient();

    logStep("the update step");
    int result = kExitUpdateFailed;
    if (runLoaderWindow()) {
        gui::setExistenceCacheEnabled(true);
        result = runMainWindows(manager, wait);
    } else {
        QAL_LOG_ERROR(s_logger, "Start-up: the update step failed");
    }
    logStep("stopping the application manager");
    manager.stopApp();
    cc::clearAppManagerPointers();
    return result;
}

bool runLoaderWindow()
{
    cc::CAppManager* manager = cc::appManager();
    QEventLoop loop;
    std::unique_ptr<gui::IVivorDialog> window(buildForm(CFormFactories::instance().loaderMainWindow,
                                                        "loader main window", manager->dataModel(),
                                                        manager->notificationPump(), &loop));
    auto* loader = checkedCast<forms::ILoaderMainWindow>(window.get(), "the loader main window");
    if (window == nullptr || !createTopLevelWindow(*window)) {
        // Without a loader window there is no update to wait for; the lobby
        // server named in the content's Client.ini is all the data model
        // needs to connect.
        logStep("no loader window: the update step counts as done");
        if (cdm::CClientDataModel* model = manager->dataModel())
            model->setLobbyServer(manager->getLobbyServerDescription());
        return true;
    }
    window->dialogWindow()->showWindow(true);
    loop.exec(QEventLoop::DialogExec);
    if (!loader->updateSucceeded())
        return false;
    manager->reloadContentAfterUpdate();
    return true;
}

void settleStatisticsDefault(cc::CAppManager& manager)
{
    QVariant stored;
    {
        cc::CSettingsSession session = cc::openSettings();
        stored = cc::settingsGetValue(session, kDisableStatisticsKey, QVariant());
        cc::closeSettings(session);
    }
    if (stored.isValid())
        return;
    manager.setDisableStatisticsOption(true);
    cc::CSettingsSession session = cc::openSettings();
    cc::settingsSetBool(session, kDisableStatisticsKey, manager.getDisableStatisticsOption());
    cc::closeSettings(session);
}

int runDirectLobby(cc::CAppManager& manager)
{
    std::unique_ptr<gui::IVivorDialog> lobby(buildForm(CFormFactories::instance().clubsMainLobby,
                                                       "clubs main lobby", manager.dataModel(),
                                                       manager.notificationPump(), nullptr));
    checkedCast<forms::IClubsMainLobby_xPhone>(lobby.get(), "the clubs main lobby");
    int result = kExitNoDirectLobbyWindow;
    if (lobby && createTopLevelWindow(*lobby)) {
        manager.setMainDialog(lobby.get());
        lobby->dialogWindow()->showWindow(true);
        manager.notificationPump()->resume();
        logStep("the clubs main lobby runs");
        result = QApplication::exec();
        // The manager keeps no pointer to a deleted lobby during its stop.
        manager.setMainDialog(nullptr);
    }
    lobby.reset();
    return result;
}

CInitialLoginCycle::CInitialLoginCycle(cc::CAppManager& manager, CAutomaticLoginWait wait)
    : m_manager(manager), m_wait(std::move(wait))
{
    if (!m_wait.sleep)
        m_wait.sleep = [](std::uint32_t ms) { QThread::msleep(ms); };
}

CInitialLoginCycle::~CInitialLoginCycle()
{
    m_lobbyLoop.reset();
    m_lobby.reset();
    m_initialScreenLoop.reset();
    m_initialScreen.reset();
}

bool CInitialLoginCycle::hasSavedLoginToken() const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model != nullptr && !model->loginToken().empty();
}

bool CInitialLoginCycle::isLoggedIn() const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model != nullptr && model->lobbyStore().isLoggedIn();
}

void CInitialLoginCycle::waitForAutomaticLogin()
{
    std::int32_t sleeps = 0;
    while (sleeps < m_wait.sleeps && hasSavedLoginToken() && !isLoggedIn()) {
        m_wait.sleep(m_wait.sleepMs);
        ++sleeps;
    }
    const CStringUtf8 text =
        qal::base::concatenate("Start-up: automatic login wait ended after ", CStringUtf8::fromInt32(sleeps));
    QAL_LOG_INFO(s_logger, qal::base::concat(text, isLoggedIn() ? " waits, logged in" : " waits, not logged in"));
}

void CInitialLoginCycle::startMainWindow(gui::IVivorDialog& dialog)
{
    m_manager.setMainDialog(&dialog);
    dialog.dialogWindow()->showWindow(true);
    m_manager.notificationPump()->resume();
}

void CInitialLoginCycle::endMainWindow()
{
    m_manager.notificationPump()->pause();
    m_manager.setMainDialog(nullptr);
}

void CInitialLoginCycle::showInitialScreen()
{
    m_initialScreenLoop = std::make_unique<QEventLoop>();
    m_initialScreen.reset(buildForm(CFormFactories::instance().initialScreen, "initial screen",
                                    m_manager.dataModel(), m_manager.notificationPump(),
                                    m_initialScreenLoop.get()));
    checkedCast<forms::IInitialScreen>(m_initialScreen.get(), "the initial screen");
    if (!m_initialScreen || !createTopLevelWindow(*m_initialScreen))
        return;
    startMainWindow(*m_initialScreen);
    // The old lobby goes only now that a window of the new screen exists.
    if (hasWindow(m_lobby.get()))
        m_lobby->dialogForm()->closeForm(-1);
    m_lobby.reset();
    m_lobbyLoop.reset();
    logStep("the initial screen runs");
    m_initialScreenLoop->exec(QEventLoop::DialogExec);
    endMainWindow();
}

void CInitialLoginCycle::queueSessionNotifications()
{
    cdm::CClientDataModel& model = *m_manager.dataModel();
    // They bring a new lobby up to date with the session that already exists;
    // the last one asks the lobby forms to refresh themselves.
    queueNotification(model, cdm::ntReady, nullptr);
    queueNotification(model, cdm::ntLobbyStateUpdated, nullptr);
    queueNotification(model, cdm::ntAuthorizationStateUpdated,
                      [](cdm::CNotification& notification) { notification.setTag("fake"); });
    queueNotification(model, cdm::ntAccountUpdated,
                      [](cdm::CNotification& notification) { notification.setIntParamValue(1); });
    queueNotification(model, cdm::ntPlayerOptionsUpdated, nullptr);
}

int CInitialLoginCycle::run()
{
    waitForAutomaticLogin();
    for (;;) {
        if (!isLoggedIn())
            showInitialScreen();
        if (!isLoggedIn()) {
            logStep("the initial screen ended without a login");
            return kExitNotLoggedIn;
        }
        queueSessionNotifications();

        auto lobbyLoop = std::make_unique<QEventLoop>();
        m_lobbyLoop = std::move(lobbyLoop);
        std::unique_ptr<gui::IVivorDialog> lobby(buildForm(CFormFactories::instance().clubsMainLobby,
                                                           "clubs main lobby", m_manager.dataModel(),
                                                           m_manager.notificationPump(), m_lobbyLoop.get()));
        checkedCast<forms::IClubsMainLobby_xPhone>(lobby.get(), "the clubs main lobby");
        m_lobby = std::move(lobby);
        if (!m_lobby || !createTopLevelWindow(*m_lobby)) {
            logStep("no window of the clubs main lobby");
            return kExitNoLobbyWindow;
        }
        startMainWindow(*m_lobby);
        if (hasWindow(m_initialScreen.get()))
            m_initialScreen->dialogForm()->closeForm(1);
        m_initialScreen.reset();
        m_initialScreenLoop.reset();

        logStep("the clubs main lobby runs");
        const int result = m_lobbyLoop->exec(QEventLoop::AllEvents);
        endMainWindow();
        if (result != kLobbyRestartResult)
            return result;
        logStep("the lobby ended with -777: the session loop starts again");
    }
}

} // namespace Vivor::main
