#include "app/manager/AppManager.h"

#include "app/bridge/IAppManagerHelper.h"
#include "cdm/core/ClientDataModel.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/AppServiceFactory.h"
#include "core/app/DefaultCorePlatform.h"
#include "core/flags/CountryIcons.h"
#include "core/notifications/NotificationPump.h"
#include "core/tracking/SessionDurationManager.h"
#include "core/tracking/SessionDurationServices.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/texts/DefaultStrings.h"
#include "app/manager/SkinFlagSource.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "core/app/UiIdiom.h"
#include "core/notifications/NotificationSinkBase.h"
#include "core/sound/SoundSkin.h"
#include "game/text/StringBundle.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/SkinSoundSource.h"
#include "gui/skinsmanager/SkinsManager.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "gui/table/ITableDialogBase.h"
#include "scl/banner/IBanner.h"
#include "scl/images/Image.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QQuickItem>
#include <QWidget>
#include <QWindow>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The raise of a session limit: refused for a week after the last change,
// and while an earlier raise waits.
constexpr std::uint32_t kLimitRaiseWaitSeconds = 604800;
constexpr std::int32_t kLimitRaiseAlreadyScheduled = 3363100;

} // namespace

// ---- The platform parts the program gives the core when a caller gives none.

struct detail::CAppManagerDefaults::Owned
{
    CDefaultCorePlatform platform;
    gui::CDefaultStrings strings;
    CAppServiceFactory services;
};

detail::CAppManagerDefaults::CAppManagerDefaults(const CAppManagerEnvironment& environment)
    : m_environment(environment), m_owned(std::make_unique<Owned>())
{
    if (m_environment.platform == nullptr)
        m_environment.platform = &m_owned->platform;
    if (m_environment.strings == nullptr)
        m_environment.strings = &m_owned->strings;
    if (m_environment.services == nullptr)
        m_environment.services = &m_owned->services;
    if (!m_environment.makeNetworkClient)
        m_environment.makeNetworkClient = [] { return std::make_unique<CNetworkClient>(); };
}

detail::CAppManagerDefaults::~CAppManagerDefaults() = default;

// ---- The session timer's view of the manager.

class CAppSessionDurationServices : public ISessionDurationServices
{
public:
    explicit CAppSessionDurationServices(CAppManager& manager) : m_manager(manager) {}

    void storePlayerOptions(const std::vector<TOption>& options, bool fromMainLobby) override
    {
        if (cdm::CClientDataModel* model = m_manager.dataModel())
            model->requestSetPlayerOptions(options, requester(fromMainLobby));
    }
    void removePlayerOptions(const std::vector<CStringUtf8>& names, bool fromMainLobby) override
    {
        if (cdm::CClientDataModel* model = m_manager.dataModel())
            model->requestRemovePlayerOptions(names, requester(fromMainLobby));
    }
    std::vector<std::uint32_t> seatedTablesWithWindow() override
    {
        std::vector<std::uint32_t> tables;
        for (const auto& entry : m_manager.vivorDialogs()) {
            const auto* window = dynamic_cast<const gui::ITableDialogBase*>(entry.second);
            if (window != nullptr && !window->tableData().replay
                && window->tableData().seatIndex != gui::CTableDialogData::kNoSeat)
                tables.push_back(window->tableData().table.tableId);
        }
        return tables;
    }
    // The game state of a table is the table window's; without it the window
    // is kept.
    bool keepsTableWindow(std::uint32_t) override { return true; }
    bool closeTableWindow(std::uint32_t tableId, std::int32_t resultCode) override
    {
        for (const auto& entry : m_manager.vivorDialogs()) {
            const auto* window = dynamic_cast<const gui::ITableDialogBase*>(entry.second);
            if (window != nullptr && !window->tableData().replay && window->tableData().table.tableId == tableId) {
                entry.second->closeDialog(resultCode);
                return true;
            }
        }
        return false;
    }
    bool hasMainLobbyWindow() override
    {
        gui::IVivorDialog* main = m_manager.mainDialog();
        return main != nullptr && gui::IVivorDialog::isVivorDialog(main) && main->dialogWindow() != nullptr
               && main->dialogWindow()->isWindow();
    }
    CStringUtf8 mainLobbyText(const CStringUtf8& key) override
    {
        gui::IVivorDialog* main = m_manager.mainDialog();
        if (main != nullptr && gui::IVivorDialog::isVivorDialog(main))
            return main->getString(key);
        return m_manager.getText(key);
    }
    CStringUtf8 formatTimePeriod(std::int32_t seconds) override
    {
        const std::int32_t minutes = seconds / 60;
        return CStringUtf8(QStringLiteral("%1:%2")
                               .arg(minutes / 60)
                               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                               .toUtf8()
                               .constData());
    }
    void showInformationBox(const CStringUtf8& text) override
    {
        m_manager.showInfoAlertMessage(text, gui::IVivorDialog::kProductTitle, CCoreAppManager::noAnswerHandler(),
                                       true);
    }
    CStringUtf8 playerDisplayName() override { return playerInfo().displayName; }
    CStringUtf8 loginName() override
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        return model != nullptr ? model->loginName() : CStringUtf8();
    }
    CStringUtf8 playerNick() override { return playerInfo().nickName; }
    void logout() override
    {
        if (cdm::CClientDataModel* model = m_manager.dataModel())
            model->logout(requester(true));
    }

private:
    void* requester(bool fromMainLobby) const
    {
        gui::IVivorDialog* main = m_manager.mainDialog();
        if (!fromMainLobby || main == nullptr || !gui::IVivorDialog::isVivorDialog(main))
            return nullptr;
        return static_cast<IQueuedNotificationSink*>(main);
    }
    cdm::CMyPlayerInfo playerInfo() const
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        return model != nullptr ? model->myPlayer().getPlayerInfo() : cdm::CMyPlayerInfo();
    }

    CAppManager& m_manager;
};

// ---- Construction.

CAppManager::CAppManager(IAppManagerHelper* helper) : CAppManager(helper, CAppManagerEnvironment())
{
}

CAppManager::CAppManager(IAppManagerHelper* helper, const CAppManagerEnvironment& environment)
    : detail::CAppManagerDefaults(environment),
      CCoreAppManager(*m_environment.platform, *m_environment.strings, m_environment.makeNetworkClient,
                      *m_environment.services),
      m_appManagerHelper(helper)
{
    scl::IBanner::setGlobalEvents(this);
    gui::setDialogAppHooks(this);
    // The sound provider takes its skins once, at its first use, which may
    // come before the first skin load.
    gui::publishSkinSoundSource();
}

CAppManager::~CAppManager()
{
    m_appManagerHelper = nullptr;
    if (scl::IBanner::globalEvents() == this)
        scl::IBanner::setGlobalEvents(nullptr);
    if (gui::dialogAppHooks() == this)
        gui::setDialogAppHooks(nullptr);
    m_sessionDuration.reset();
    m_sessionServices.reset();
    m_layoutName = CStringUtf8();
    m_layoutRects.clear();
    m_countryFlags.reset();
}

// ---- Start and stop.

bool CAppManager::startApp(bool installContent, bool withLobbyAddress)
{
    const bool started = CCoreAppManager::startApp(installContent, withLobbyAddress);
    if (started && common::CVivorConfiguration::instance().m_useResponsibleGaming)
        createSessionDuration();
    return started;
}

void CAppManager::stopApp()
{
    if (common::CVivorConfiguration::instance().m_useResponsibleGaming)
        m_sessionDuration.reset();
    CCoreAppManager::stopApp();
}

void CAppManager::createSessionDuration()
{
    if (!m_sessionServices)
        m_sessionServices = std::make_unique<CAppSessionDurationServices>(*this);
    // A new timer replaces one of an earlier start.
    auto timer = std::make_unique<CSessionDurationManager>(*m_sessionServices);
    m_sessionDuration = std::move(timer);
}

bool CAppManager::isPortraitOrientation() const
{
    const bool portrait = CCoreAppManager::isPortraitOrientation();
    if (orientationOverride() != 0 || portrait)
        return portrait;
    if (m_mainDialog == nullptr || !gui::IVivorDialog::isVivorDialog(m_mainDialog))
        return false;
    scl::IWindow* mainWindow = m_mainDialog->dialogWindow();
    scl::IForm* mainForm = m_mainDialog->dialogForm();
    if (mainWindow == nullptr || !mainWindow->isWindow() || mainWindow->isHidden() || mainForm == nullptr)
        return false;
    const int landscape = getPrimaryScreenOrientation() == 2 ? 1 : 0;
    if (mainForm->userValue() != landscape)
        return false;
    QObject* active = QApplication::activeWindow();
    if (active == nullptr)
        active = QGuiApplication::focusWindow();
    if (active == nullptr)
        return false;
    if (active == mainWindow->qObject())
        return true;
    scl::IWindow* activeWindow = scl::IWindow::fromQObject(active);
    return activeWindow != nullptr && activeWindow->topLevelParent() == mainWindow;
}

void CAppManager::applyLanguage()
{
    const CStringUtf8 language = defaultStringBundle().languageCode();
    gui::getClientSkinsManager().strings().setLanguageCode(language);
    gui::getClientTableSkinsManager().setLanguageForAll(language);
    if (gui::useSeparateChineseTableSkins())
        gui::getClientChineseTableSkinsManager().setLanguageForAll(language);
    CCoreAppManager::applyLanguage();
}

std::unique_ptr<CNotificationPumpBase> CAppManager::createNotificationPump()
{
    return std::make_unique<CNotificationPump>(dataModel(), false);
}

namespace {

// Sets or unsets the busy cursor of a form's window object.
bool setWindowCursor(QObject* window, bool busy)
{
    const QCursor cursor(Qt::BusyCursor);
    if (auto* widget = qobject_cast<QWidget*>(window)) {
        busy ? widget->setCursor(cursor) : widget->unsetCursor();
        return true;
    }
    if (auto* quickWindow = qobject_cast<QWindow*>(window)) {
        busy ? quickWindow->setCursor(cursor) : quickWindow->unsetCursor();
        return true;
    }
    if (auto* item = qobject_cast<QQuickItem*>(window)) {
        busy ? item->setCursor(cursor) : item->unsetCursor();
        return true;
    }
    return false;
}

void setApplicationCursor(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

void CAppManager::setBusyCursor(QObject* object, bool on)
{
    // A form's notification sink stands for its form.
    if (auto* sink = qobject_cast<CNotificationSinkBase*>(object)) {
        setBusyCursor(static_cast<IQueuedNotificationSink*>(sink), on);
        return;
    }
    CCoreAppManager::setBusyCursor(object, on);
}

void CAppManager::setBusyCursor(IQueuedNotificationSink* sink, bool busy)
{
    if (sink != nullptr) {
        if (!CNotificationSinkBase::isSinkAlive(sink))
            return;
        QObject* window = nullptr;
        if (auto* dialog = dynamic_cast<gui::IVivorDialog*>(sink)) {
            if (dialog->dialogWindow() != nullptr && dialog->dialogWindow()->isWindow())
                window = dialog->dialogWindow()->qObject();
        } else if (auto* formSink = dynamic_cast<CNotificationSinkBase*>(sink)) {
            QPointer<QObject> owner;
            if (formSink->getOwnerQObject(owner))
                window = owner.data();
        }
        if (window != nullptr && setWindowCursor(window, busy))
            return;
    }
    setApplicationCursor(busy);
}

void CAppManager::setMainDialog(gui::IVivorDialog* dialog)
{
    m_mainDialog = dialog;
    if (dialog == nullptr)
        return;
    if (isLoggedIn())
        showContextBanner(dialog, 1);
    else if ((isPhoneIdiom() || isTabletIdiom())
             && !common::CVivorConfiguration::instance().m_requireMobileInitialLogin)
        showContextBanner(dialog, 3);
}

CCountryIcons* CAppManager::countryFlags()
{
    if (!m_countryFlags && dataModel() != nullptr) {
        const CSkinFlagSource skin(gui::getClientSkinsManager().resLoader());
        m_countryFlags = std::make_unique<CCountryIcons>(skin, CStringUtf8("/country-flags"), dataModel()->countries());
    }
    return m_countryFlags.get();
}

void CAppManager::reloadContentAfterUpdate()
{
    scl::CImage::clearImageCaches();
    gui::clearExistenceCaches();
    loadStrings();
    loadSkins();
    if (dataModel() != nullptr)
        dataModel()->setLobbyServer(getLobbyServerDescription());
}

// The activation hook does nothing in this client.
void CAppManager::dialogActivated() {}

// ---- The session limit.

bool CAppManager::isSessionLimitSet() const
{
    return m_sessionDuration && m_sessionDuration->maxSessionSeconds() > 0;
}

bool CAppManager::isSessionLimitReached() const
{
    return m_sessionDuration && m_sessionDuration->isLimitReached();
}

std::int32_t CAppManager::sessionLimit() const
{
    return m_sessionDuration ? m_sessionDuration->maxSessionSeconds() : -1;
}

std::int32_t CAppManager::setSessionLimit(std::int32_t limit)
{
    if (!m_sessionDuration || limit == m_sessionDuration->maxSessionSeconds() || !isLoggedIn())
        return 0;
    const std::int32_t stored = m_sessionDuration->maxSessionSeconds();
    // A first limit or a lower one takes effect at once.
    if (stored <= 0 || (limit > 0 && limit <= stored)) {
        if (m_sessionDuration->hasScheduledChange()) {
            m_sessionDuration->setScheduledMaxSessionSeconds(limit);
        } else {
            m_sessionDuration->setMaxSessionSeconds(limit);
            m_sessionDuration->applyLimitChange();
        }
        return 0;
    }
    // A higher limit (or none) waits a week after the last change, then a day.
    const std::uint32_t sinceChange = m_sessionDuration->secondsSinceLimitChange();
    if (sinceChange <= kLimitRaiseWaitSeconds)
        return static_cast<std::int32_t>(sinceChange) - static_cast<std::int32_t>(kLimitRaiseWaitSeconds);
    if (m_sessionDuration->hasScheduledChange())
        return kLimitRaiseAlreadyScheduled;
    m_sessionDuration->scheduleMaxSessionSeconds(limit);
    return CSessionDurationManager::kScheduleDelaySeconds;
}

// ---- The dialogs registry.

gui::IVivorDialog* CAppManager::findVivorDialog(const CStringUtf8& id, bool bringToFront)
{
    return gui::CVivorDialogsHolder::findVivorDialog(id, bringToFront);
}

void CAppManager::registerVivorDialog(gui::IVivorDialog* dialog, const CStringUtf8& id)
{
    gui::CVivorDialogsHolder::registerVivorDialog(dialog, id);
}

std::vector<gui::CGameOptionsHolder*> CAppManager::optionHolders() const
{
    std::vector<gui::CGameOptionsHolder*> holders;
    for (const auto& entry : vivorDialogs()) {
        if (auto* holder = dynamic_cast<gui::CGameOptionsHolder*>(entry.second))
            holders.push_back(holder);
    }
    return holders;
}

void CAppManager::passOnOption(const std::function<void(gui::CGameOptionsHolder&)>& apply) const
{
    for (gui::CGameOptionsHolder* holder : optionHolders())
        apply(*holder);
}

} // namespace Vivor::cc
