// The application manager's table windows: opening a table the player
// picked (the refusals, the open-window limit, the play-now confirmation and
// the table password), creating the windows the server sends the player to,
// the casino game windows, the counts and lists of open windows for the rest
// of the client, the seated-table queries, and the bookkeeping when a window
// closes.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/bridge/IAppManagerHelper.h"
#include "app/forms/CasinoGameHTMLDialog.h"
#include "app/forms/PasswordForms.h"
#include "app/forms/TableDialog.h"
#include "app/forms/TableDialogCommon.h"
#include "app/manager/DialogAnswers.h"
#include "app/manager/TableWindowNames.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/AppGeoLocationProcessor.h"
#include "core/notifications/NotificationPump.h"
#include "game/text/StringBundle.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/table/ITableDialogBase.h"
#include "protocol/records/TableInfoPermanent.h"
#include "scl/geometry/Position.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QApplication>
#include <QCursor>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr int kNtTableGoto = 19;
constexpr int kNtWindowOpened = 65;
constexpr int kNtWindowClosed = 66;
constexpr std::int32_t kGoToTableIntParam = -666;
constexpr std::int32_t kSitOutCommand = 19;
constexpr std::int32_t kSitInCommand = 20;
constexpr char kPlayNowStrategy[] = "seated4-bankroll";

// Which registered windows a count or a list takes.
struct CWindowSelection
{
    // Casino game windows, admitted only while no tournament is asked for.
    bool casino = false;
    // 0: every table; otherwise only the tables of that tournament.
    std::uint32_t tournament = 0;
    // Only table windows; otherwise every table-base window, replays too.
    bool commonOnly = true;
    // Only tables without a tournament.
    bool cashOnly = false;
};


bool isPlayNowTable(const CTableInfoPermanent& table)
{
    return table.balancedMode == 'P';
}

bool isRummyGame(std::int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

const gui::CTableDialogData* tableDataOf(gui::IVivorDialog* dialog)
{
    const auto* base = dynamic_cast<const gui::ITableDialogBase*>(dialog);
    return base != nullptr ? &base->tableData() : nullptr;
}

bool isSeated(const gui::CTableDialogData& data)
{
    return data.seatIndex != gui::CTableDialogData::kNoSeat;
}

// The registered windows the selection admits, in identifier order, then in
// window stacking order.
std::vector<gui::IVivorDialog*> selectWindows(const gui::CVivorDialogsHolder& holder, const CWindowSelection& selection)
{
    std::vector<gui::IVivorDialog*> windows;
    for (const auto& entry : holder.vivorDialogs()) {
        gui::IVivorDialog* dialog = entry.second;
        if (!gui::IVivorDialog::isVivorDialog(dialog))
            continue;
        if (dynamic_cast<forms::ICasinoGameHTMLDialog*>(dialog) != nullptr) {
            if (selection.casino && selection.tournament == 0)
                windows.push_back(dialog);
            continue;
        }
        const gui::CTableDialogData* data = tableDataOf(dialog);
        if (data == nullptr)
            continue;
        if (selection.commonOnly && dynamic_cast<forms::ITableDialogCommon*>(dialog) == nullptr)
            continue;
        if (selection.tournament != 0 && data->table.tour != selection.tournament)
            continue;
        if (selection.cashOnly && data->table.tour != 0)
            continue;
        windows.push_back(dialog);
    }
    gui::CVivorDialogsHolder::sortVivorDialogsByWindowOrder(windows);
    return windows;
}

// The registered table windows whose player has a seat.
std::vector<gui::IVivorDialog*> seatedTableWindows(const gui::CVivorDialogsHolder& holder)
{
    std::vector<gui::IVivorDialog*> windows = selectWindows(holder, CWindowSelection{});
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](gui::IVivorDialog* dialog) { return !isSeated(*tableDataOf(dialog)); }),
                  windows.end());
    return windows;
}

std::int32_t countOf(const std::vector<gui::IVivorDialog*>& windows)
{
    return static_cast<std::int32_t>(windows.size());
}

// The address the data model knows a requesting dialog by: its sink side.
void* requesterOf(gui::IVivorDialog* dialog)
{
    return static_cast<IQueuedNotificationSink*>(dialog);
}

// The message boxes of the refusals have no one to answer.
void ignoreBoxResult(int, bool) {}

CStringUtf8 translated(const char* key)
{
    return defaultStringBundle().getText(key);
}

CStringUtf8 tooManyTablesText(std::int32_t maximum)
{
    return qal::base::formatText(translated("error-message.too-many-open-tables"), maximum);
}

void postWindowNotification(cdm::CClientDataModel* model, std::unique_ptr<cdm::CNotification> notification)
{
    if (model != nullptr)
        model->postNotification(std::move(notification));
}

std::unique_ptr<cdm::CNotification> tableWindowNotification(int type, const gui::CTableDialogData& data,
                                                            bool replay)
{
    auto notification = std::make_unique<cdm::CNotification>(type, data.table.tableId);
    notification->setUIntParamValue(data.entryIndex);
    if (replay)
        notification->setIntParam("isReplay", 1);
    return notification;
}

std::unique_ptr<cdm::CNotification> casinoWindowNotification(int type, const CStringUtf8& windowName)
{
    auto notification = std::make_unique<cdm::CNotification>(type);
    notification->setIntParam("isCasino", 1);
    notification->setTag(windowName);
    return notification;
}

// Forces the native window of a Qt Widgets form, so that the window has its
// place in the stacking order at once.
void forceNativeWindow(scl::IWindow* window)
{
    if (window->windowingSubsystem() != scl::wsWidgets)
        return;
    if (auto* widget = qobject_cast<QWidget*>(window->qObject()))
        widget->winId();
}

// Runs a password prompt (a TPasswordForm) modally over the parent; when it
// closes with OK, hands its password on.
template <class TPasswordForm>
void askTablePassword(gui::IVivorDialog* prompt, gui::IVivorDialog* parent,
                      std::function<void(const CStringUtf8&)> onPassword)
{
    if (prompt == nullptr)
        return;
    prompt->dialogForm()->doModalAsync(liveFormOf(parent), [prompt, onPassword](int result, bool) {
        if (result != 1 || !gui::IVivorDialog::isVivorDialog(prompt))
            return;
        const auto* entered = dynamic_cast<TPasswordForm*>(prompt);
        onPassword(entered != nullptr ? entered->passwordText() : CStringUtf8());
    });
}

} // namespace

// ---- Opening a table the player picked.

bool CAppManager::requestTableDlgShow(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                      gui::IVivorDialog* parent, bool goTo)
{
    const bool multiSeat = isMultiSeatTable(table);
    if (findVivorDialog(makeTableWindowName(multiSeat, table.tableId, false, entryIndex), true) != nullptr)
        return false;
    const auto entries = static_cast<std::uint32_t>(multiSeat ? table.ffMaxEntries : 1);
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        if (entry != entryIndex &&
            findVivorDialog(makeTableWindowName(multiSeat, table.tableId, false, entry), true) != nullptr)
            return false;
    }

    if (parent == nullptr)
        parent = m_mainDialog;

    if (table.tour == 0 && dataModel() != nullptr &&
        table.isPlayerTagMismatch(dataModel()->myPlayer().getPlayerInfo().tag)) {
        showInfoAlertMessage(translated("dlg.mainlobby.error.tags-mismatch"), translated("common-string.server"),
                             AnswerCallback(), true);
        return false;
    }

    // Tournament table windows neither count nor are limited.
    const std::int32_t maximum = getMaxTableDialogsNumber();
    if (table.tour == 0 && cashTableWindowsCount() + casinoWindowsCount() >= maximum) {
        m_pendingSeats.erase(table.tableId);
        if (scl::IForm* form = liveFormOf(parent))
            form->showWarningBox(tooManyTablesText(maximum), gui::IVivorDialog::kProductTitle, ignoreBoxResult);
        return false;
    }

    // A table behind a password prompt opens with what the player typed,
    // once the prompt closes with OK.
    CTableInfoPermanent tableCopy = table;
    auto openWithPassword = [this, entryIndex, parent, goTo, tableCopy](const CStringUtf8& password) {
        openTable(entryIndex, gui::IVivorDialog::isVivorDialog(parent) ? parent : nullptr, goTo, tableCopy,
                  password);
    };
    main::CFormFactories& factories = main::CFormFactories::instance();
    if (isPlayNowTable(table) && defaultStringBundle().hasText("dlg.play-now-confirm.caption")) {
        askTablePassword<forms::IPlayNowConfirmDialog>(
            main::buildForm(factories.playNowConfirmDialog, "play-now confirmation", dataModel(), notificationPump(),
                            table, parent),
            parent, openWithPassword);
        return true;
    }

    if (table.hasTableFlags(CTableFlagsMixin::kFlagP)) {
        askTablePassword<forms::ITablePasswordDialog>(
            main::buildForm(factories.tablePasswordDialog, "table password dialog", dataModel(), notificationPump(),
                            table, parent),
            parent, openWithPassword);
        return true;
    }

    openTable(entryIndex, parent, goTo, table, CStringUtf8());
    return true;
}

bool CAppManager::startGeoLocationAtTableOpen(const CTableInfoPermanent& table)
{
    const auto& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_useGeoLocationReporting || !configuration.m_useGeoLocationStartAtTableOpen ||
        table.MT != 'E')
        return true;
    auto* processor = dynamic_cast<CAppGeoLocationProcessor*>(getGeoLocationProcessor());
    if (processor == nullptr || processor->processor().isPositioned())
        return true;
    processor->startLocationDetection();
    return processor->isRunning();
}

void CAppManager::openTable(std::uint32_t entryIndex, gui::IVivorDialog* parent, bool goTo,
                            const CTableInfoPermanent& table, const CStringUtf8& password)
{
    if (!startGeoLocationAtTableOpen(table)) {
        auto* processor = dynamic_cast<CAppGeoLocationProcessor*>(getGeoLocationProcessor());
        if (scl::IForm* form = liveFormOf(m_mainDialog))
            form->showErrorBox(translated(processor->processor().errorText().c_str()), gui::IVivorDialog::kProductTitle,
                               ignoreBoxResult);
        return;
    }
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;

    if (isPlayNowTable(table)) {
        const CStringUtf8 parameters =
            model->templateTableParameters(table.templateTableId, table.MT, kPlayNowStrategy, password, 0);
        model->requestPlayNow(parameters, isRummyGame(table.GT), requesterOf(parent));
        return;
    }

    model->requestSelectTable(table.tableId, entryIndex, password, requesterOf(parent));
    const bool flagged = table.hasTableFlags(CTableFlagsMixin::kFlagP | CTableFlagsMixin::kFlagF);
    if (goTo && !flagged && table.GT != '#') {
        cdm::CNotification notification(kNtTableGoto, table.tableId);
        notification.setIntParamValue(kGoToTableIntParam);
        notification.setUIntParamValue(entryIndex);
        onNTGoToTable(&notification);
    }
}

// ---- Windows the server sends the player to.

gui::IVivorDialog* CAppManager::createTableWindow(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                                  bool bringToFront, std::int32_t seatIndex, const QRect* rect,
                                                  const void* pendingCommand, std::int32_t openKind)
{
    const CStringUtf8 name = makeTableWindowName(isMultiSeatTable(table), table.tableId, false, entryIndex);
    if (gui::IVivorDialog* open = findVivorDialog(name, bringToFront))
        return open;

    startGeoLocationAtTableOpen(table);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    gui::IVivorDialog* created = nullptr;
    if (m_appManagerHelper != nullptr)
        created = m_appManagerHelper->createTableDialog(dataModel(), notificationPump(), table, entryIndex, this);
    if (created != nullptr) {
        if (auto* base = dynamic_cast<gui::ITableDialogBase*>(created))
            base->tableData().openKind = openKind;
        created->dialogForm()->createTopLevelForm(nullptr);
    }

    gui::IVivorDialog* window = findVivorDialog(name, false);
    if (window != nullptr && window->hasLiveWindow()) {
        scl::IWindow* native = window->dialogWindow();
        forceNativeWindow(native);
        native->showWindow(true);
        if (rect != nullptr)
            window->dialogForm()->setWindowRect(scl::CPosition(*rect));
        fitWindowIntoLayout(window);
        auto* common = dynamic_cast<forms::ITableDialogCommon*>(window);
        if (common != nullptr && pendingCommand != nullptr)
            common->setPendingPlayerCommand(pendingCommand);
        if (const gui::CTableDialogData* data = tableDataOf(window))
            postWindowNotification(dataModel(), tableWindowNotification(kNtWindowOpened, *data, false));
        if (common != nullptr && seatIndex != gui::CTableDialogData::kNoSeat && table.tour == 0)
            common->takeSeat(seatIndex, false);
    }

    QApplication::restoreOverrideCursor();
    if (auto* pump = dynamic_cast<CNotificationPump*>(notificationPump()))
        pump->setTableWindowOpened(name);
    return window;
}

gui::IVivorDialog* CAppManager::openCasinoGameWindow(const CStringUtf8& game, const CStringUtf8& data, bool flag,
                                                     const CStringUtf8& extra)
{
    if (!isLoggedIn())
        return nullptr;
    const CStringUtf8 name = makeCasinoGameWindowName(game);
    if (gui::IVivorDialog* open = findVivorDialog(name, true)) {
        if (auto* casino = dynamic_cast<forms::ICasinoGameHTMLDialog*>(open)) {
            casino->setFlag(flag);
            return open;
        }
    }

    const std::int32_t maximum = getMaxTableDialogsNumber();
    if (cashTableWindowsCount() + casinoWindowsCount() >= maximum) {
        if (scl::IForm* form = liveFormOf(m_mainDialog))
            form->showWarningBox(tooManyTablesText(maximum), gui::IVivorDialog::kProductTitle, ignoreBoxResult);
        return nullptr;
    }

    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    gui::IVivorDialog* created = main::buildForm(main::CFormFactories::instance().casinoGameWindow,
                                                 "casino game window", dataModel(), notificationPump(), game, data,
                                                 flag, extra, static_cast<gui::CVivorDialogsHolder*>(this));
    if (created != nullptr)
        created->dialogForm()->createTopLevelForm(nullptr);
    gui::IVivorDialog* window = findVivorDialog(name, false);
    if (dynamic_cast<forms::ICasinoGameHTMLDialog*>(window) == nullptr || !window->hasLiveWindow()) {
        window = nullptr;
    } else {
        window->dialogWindow()->showWindow(true);
        fitWindowIntoLayout(window);
        postWindowNotification(dataModel(), casinoWindowNotification(kNtWindowOpened, name));
    }
    QApplication::restoreOverrideCursor();
    return window;
}

// ---- Placing a new window into the layout in force.

namespace {

bool sitsIn(scl::IWindow* window, const CLayoutEntry& rect)
{
    scl::CPosition position;
    window->windowRect(position);
    return std::abs(position.x - rect.x) <= 1 && std::abs(position.y - rect.y) <= 1 &&
        std::abs(position.width - rect.width) <= 1 && std::abs(position.height - rect.height) <= 1;
}

} // namespace

void CAppManager::fitWindowIntoLayout(gui::IVivorDialog* window)
{
    if (m_layoutKind == 0)
        return;
    const CWindowSelection everyWindow{true, 0, false, false};
    std::vector<gui::IVivorDialog*> windows = selectWindows(*this, everyWindow);
    if (std::find(windows.begin(), windows.end(), window) == windows.end())
        return;
    checkTablesLayout(window);
    if (m_layoutKind == 0)
        return;
    if (m_layoutRects.size() < windows.size()) {
        if (m_layoutKind == 2)
            cascadeTableWindows();
        else if (m_layoutKind == 1)
            tileTableWindows();
        return;
    }
    for (const CLayoutEntry& rect : m_layoutRects) {
        const bool taken = std::any_of(windows.begin(), windows.end(), [&rect](gui::IVivorDialog* other) {
            return other->hasLiveWindow() && sitsIn(other->dialogWindow(), rect);
        });
        if (!taken) {
            if (window->hasLiveWindow())
                window->dialogForm()->setWindowRect(rect.x, rect.y, rect.width, rect.height);
            return;
        }
    }
}

// ---- Counts and lists.

std::int32_t CAppManager::tableWindowsCount(bool excludeCasino)
{
    return countOf(selectWindows(*this, CWindowSelection{!excludeCasino, 0, true, false}));
}

std::int32_t CAppManager::cashTableWindowsCount()
{
    return countOf(selectWindows(*this, CWindowSelection{false, 0, true, true}));
}

std::int32_t CAppManager::tournamentTableWindowsCount()
{
    return countOf(selectWindows(*this, CWindowSelection{false, 0, true, false})) - cashTableWindowsCount();
}

std::int32_t CAppManager::casinoWindowsCount()
{
    const auto windows = selectWindows(*this, CWindowSelection{true, 0, true, true});
    return static_cast<std::int32_t>(std::count_if(windows.begin(), windows.end(), [](gui::IVivorDialog* dialog) {
        return dynamic_cast<forms::ICasinoGameHTMLDialog*>(dialog) != nullptr;
    }));
}

std::int32_t CAppManager::tournamentWindowsCount(std::uint32_t tournamentId)
{
    std::int32_t count = countOf(selectWindows(*this, CWindowSelection{false, tournamentId, true, false}));
    if (m_appManagerHelper != nullptr)
        count += static_cast<std::int32_t>(m_appManagerHelper->tournamentLobbies(tournamentId, this).size());
    return count;
}

std::vector<std::uint32_t> CAppManager::tableWindowTableIds(bool tournamentsOnly)
{
    std::vector<std::uint32_t> ids;
    for (gui::IVivorDialog* window : selectWindows(*this, CWindowSelection{})) {
        const gui::CTableDialogData& data = *tableDataOf(window);
        if (!tournamentsOnly || data.table.tour != 0)
            ids.push_back(data.table.tableId);
    }
    return ids;
}

std::vector<CTableWindowEntry> CAppManager::tableWindowEntries(bool tournamentsOnly)
{
    std::vector<CTableWindowEntry> entries;
    CWindowSelection selection;
    selection.commonOnly = !m_replayAsTableWindow;
    for (gui::IVivorDialog* window : selectWindows(*this, selection)) {
        const gui::CTableDialogData& data = *tableDataOf(window);
        if (!tournamentsOnly || data.table.tour != 0)
            entries.push_back(CTableWindowEntry{data.table.tableId, data.entryIndex, data.replay});
    }
    return entries;
}

std::vector<std::uint32_t> CAppManager::seatedTableIds(bool withTournaments)
{
    std::vector<std::uint32_t> ids;
    cdm::CClientDataModel* model = dataModel();
    if (!isLoggedIn() || model == nullptr)
        return ids;
    const std::uint32_t playerId = model->myPlayer().getPlayerId();
    for (gui::IVivorDialog* window : selectWindows(*this, CWindowSelection{false, 0, true, !withTournaments})) {
        const std::uint32_t tableId = tableDataOf(window)->table.tableId;
        const auto players = model->tables().getTablePlayers(tableId);
        if (std::any_of(players.begin(), players.end(),
                        [playerId](const CTablePlayerInfo& player) { return player.playerId == playerId; }))
            ids.push_back(tableId);
    }
    return ids;
}

std::vector<std::pair<CStringUtf8, CStringUtf8>> CAppManager::casinoWindows()
{
    std::vector<std::pair<CStringUtf8, CStringUtf8>> windows;
    for (gui::IVivorDialog* window : selectWindows(*this, CWindowSelection{true, 0, true, false})) {
        if (const auto* casino = dynamic_cast<forms::ICasinoGameHTMLDialog*>(window))
            windows.emplace_back(casino->casinoWindowId(), casino->secondText());
    }
    return windows;
}

std::vector<CTableWindowEntry> CAppManager::tableWindowsInOpenOrder()
{
    struct COpened
    {
        std::int64_t time;
        CTableWindowEntry entry;
    };
    std::vector<COpened> opened;
    for (const auto& registered : vivorDialogs()) {
        gui::IVivorDialog* dialog = registered.second;
        if (!gui::IVivorDialog::isVivorDialog(dialog))
            continue;
        const gui::CTableDialogData* data = tableDataOf(dialog);
        if (data == nullptr)
            continue;
        const bool replayWindow = m_replayAsTableWindow && dialog == m_replayDialog;
        if (!replayWindow && dynamic_cast<forms::ITableDialogCommon*>(dialog) == nullptr)
            continue;
        opened.push_back(COpened{data->gameDataCreationTime,
                                 CTableWindowEntry{data->table.tableId, data->entryIndex, replayWindow}});
    }
    std::stable_sort(opened.begin(), opened.end(),
                     [](const COpened& a, const COpened& b) { return a.time < b.time; });
    std::vector<CTableWindowEntry> entries;
    entries.reserve(opened.size());
    for (const COpened& item : opened)
        entries.push_back(item.entry);
    return entries;
}

void CAppManager::setTableWindowsVisible(bool visible)
{
    for (gui::IVivorDialog* window : selectWindows(*this, CWindowSelection{true, 0, false, false})) {
        if (window->hasLiveWindow())
            window->dialogWindow()->setVisible(visible);
    }
}

// ---- Seated tables.

bool CAppManager::hasSeatedTableWithSitOutChecked()
{
    const auto windows = seatedTableWindows(*this);
    return std::any_of(windows.begin(), windows.end(), [](gui::IVivorDialog* window) {
        const auto* poker = dynamic_cast<forms::ITableDialog*>(window);
        return poker != nullptr && poker->isCashSitOutChecked();
    });
}

bool CAppManager::hasSeatedActiveTable()
{
    const auto windows = seatedTableWindows(*this);
    return std::any_of(windows.begin(), windows.end(),
                       [](gui::IVivorDialog* window) { return (tableDataOf(window)->seatFlags & 1U) == 0; });
}

bool CAppManager::hasSeatedAwayTable()
{
    const auto windows = seatedTableWindows(*this);
    return std::any_of(windows.begin(), windows.end(), [](gui::IVivorDialog* window) {
        if ((tableDataOf(window)->seatFlags & 1U) != 0)
            return true;
        if (dynamic_cast<forms::ITableDialogCommon*>(window)->isSitOutChecked())
            return true;
        const auto* poker = dynamic_cast<forms::ITableDialog*>(window);
        return poker != nullptr && poker->isCashSitOutChecked();
    });
}

void CAppManager::setSitOutOnSeatedTables(bool on)
{
    cdm::CClientDataModel* model = dataModel();
    if (!isLoggedIn() || model == nullptr)
        return;
    for (gui::IVivorDialog* window : seatedTableWindows(*this)) {
        auto* poker = dynamic_cast<forms::ITableDialog*>(window);
        const gui::CTableDialogData& data = *tableDataOf(window);
        if (poker == nullptr || data.table.tour != 0)
            continue;
        poker->setCashSitOutChecked(on);
        model->requestPlayerGameCommand(data.table.tableId, data.entryIndex, on ? kSitOutCommand : kSitInCommand,
                                        requesterOf(window));
    }
}

void CAppManager::setAwayOnSeatedTables()
{
    for (gui::IVivorDialog* window : seatedTableWindows(*this))
        dynamic_cast<forms::ITableDialogCommon*>(window)->sendCardsCommand(1);
}

void CAppManager::clearAwayOnSeatedTables()
{
    for (gui::IVivorDialog* window : seatedTableWindows(*this))
        dynamic_cast<forms::ITableDialogCommon*>(window)->resetCardsCommand();
}

// ---- Closing bookkeeping.

void CAppManager::unregisterVivorDialog(gui::IVivorDialog* dialog, const CStringUtf8& id, int result)
{
    // A window unregisters when it closes and again when its Qt window goes;
    // only the first time counts.
    const auto& registered = vivorDialogs();
    const bool isRegistered = std::any_of(registered.begin(), registered.end(),
                                          [dialog](const auto& entry) { return entry.second == dialog; });
    std::unique_ptr<cdm::CNotification> closed;
    if (isRegistered && gui::IVivorDialog::isVivorDialog(dialog)) {
        const gui::CTableDialogData* data = tableDataOf(dialog);
        auto* casino = dynamic_cast<forms::ICasinoGameHTMLDialog*>(dialog);
        if (dynamic_cast<forms::ITableDialogCommon*>(dialog) != nullptr && data != nullptr) {
            closed = tableWindowNotification(kNtWindowClosed, *data, false);
            checkTablesLayout(nullptr);
        } else if (data != nullptr) {
            closed = tableWindowNotification(kNtWindowClosed, *data, true);
            checkTablesLayout(nullptr);
            if (dialog == m_replayDialog)
                m_replayDialog = nullptr;
        } else if (casino != nullptr) {
            closed = casinoWindowNotification(kNtWindowClosed, casino->casinoWindowId());
            checkTablesLayout(nullptr);
        }
    }
    if (dialog == m_replayDialog)
        m_replayDialog = nullptr;
    gui::CVivorDialogsHolder::unregisterVivorDialog(dialog, id, result);
    if (closed)
        postWindowNotification(dataModel(), std::move(closed));
}

} // namespace Vivor::cc
