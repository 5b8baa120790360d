// The server seats one of the player's tournament entries at a table (at the
// start, after a table change, a re-entry or a reconnection): the manager
// subscribes to the table, repairs the seat after a temporary disconnection
// or an away state, and shows the table in a new window that takes the place
// of the entry's previous one, in the same window for a re-entry at the same
// table, or in a fresh window, within the open-table limit. Every decision
// is logged, so that the client log tells what happened.

#include "app/manager/AppManager.h"

#include "app/bridge/IAppManagerHelper.h"
#include "app/forms/TableDialogCommon.h"
#include "app/manager/SeatingRules.h"
#include "app/manager/TableWindowNames.h"
#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/games/Games.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "game/state/ClientGameState.h"
#include "gui/dialogs/VivorDialog.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfoEx.h"
#include "scl/geometry/Position.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QRect>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.AppManager");

constexpr std::int32_t kSpinAndGoLottery = 80;
constexpr char kLogPrefix[] = "onNTTournamentSitDown: ";

void logInfo(const CStringUtf8& text)
{
    QAL_LOG_INFO(s_logger, qal::base::concatenate(kLogPrefix, text));
}

CStringUtf8 number(std::uint32_t value)
{
    return CStringUtf8::fromUInt32(value);
}


CAppManager::CTournamentTable tournamentTableOf(const CTableInfoPermanent& table)
{
    CAppManager::CTournamentTable entry;
    entry.tableId = table.tableId;
    entry.multiSeat = isMultiSeatTable(table);
    entry.reEntry = isTournamentReEntryTable(table);
    entry.tableFlags = table.m_tableFlags;
    return entry;
}

} // namespace

// What the sit-down learns of the entry's previous table and window.
struct CAppManager::CSitDownMove
{
    bool hasPrevious = false;
    CTournamentTable previous;
    std::uint32_t previousEntry = 0;
    // The entry re-entered the tournament at the table of its previous entry.
    bool sameTableReEntry = false;
    // The previous table's window, its name, place and action state.
    gui::IVivorDialog* window = nullptr;
    CStringUtf8 windowName;
    QRect rect;
    const void* actionState = nullptr;
    // The seat was reconnected: the previous window leaves without the
    // leave-table command.
    bool preventLeave = false;
};

void CAppManager::onNTTournamentSitDown(const cdm::CNotification* notification)
{
    const std::uint32_t tableId = notification->getObjectId();
    const CTableInfoPermanent table = lookUpTable(tableId);
    if (dataModel() == nullptr || tableId == 0 || table.tableId != tableId) {
        QAL_LOG_ERROR(s_logger, qal::base::concatenate(kLogPrefix, qal::base::concat(qal::base::concat(
                                                                       CStringUtf8("the table "), number(tableId)),
                                                                       " not found!")));
        return;
    }
    const std::uint32_t entryIndex = notification->getUIntParamValue();

    CSitDownMove move;
    findPreviousTable(table, entryIndex, move);
    dataModel()->requestSubscribeTable(tableId, entryIndex, dataModel()->tables().getTablePassword(tableId),
                                       sinkFace());
    repairSeatAtSitDown(table, entryIndex, move);
    gui::IVivorDialog* shown = showSitDownTable(table, entryIndex, move);
    finishSitDownMove(table, entryIndex, move, shown);
}

void CAppManager::findPreviousTable(const CTableInfoPermanent& table, std::uint32_t entryIndex, CSitDownMove& move)
{
    auto tournament = m_tournamentTables.find(table.tour);
    if (tournament != m_tournamentTables.end()) {
        auto entry = tournament->second.find(entryIndex);
        if (entry != tournament->second.end()) {
            move.hasPrevious = true;
            move.previous = entry->second;
            move.previousEntry = entryIndex;
        } else if (isTournamentReEntryTable(table) && entryIndex > 0) {
            entry = tournament->second.find(entryIndex - 1);
            if (entry != tournament->second.end()) {
                move.hasPrevious = true;
                move.previous = entry->second;
                move.previousEntry = entryIndex - 1;
                move.sameTableReEntry = entry->second.tableId == table.tableId;
            }
        }
    }
    if (!move.hasPrevious)
        return;
    logInfo(qal::base::concat(qal::base::concatenate("previous table exist ", number(move.previous.tableId)),
                              move.sameTableReEntry ? " [reentry same table]" : ""));

    const CStringUtf8 name =
        makeTableWindowName(move.previous.multiSeat, move.previous.tableId, false, move.previousEntry);
    gui::IVivorDialog* window = findVivorDialog(name, false);
    auto* common = dynamic_cast<forms::ITableDialogCommon*>(window);
    const auto forgetPrevious = [this, &table, &move]() {
        auto found = m_tournamentTables.find(table.tour);
        found->second.erase(move.previousEntry);
        if (found->second.empty())
            m_tournamentTables.erase(found);
    };
    if (common != nullptr && window->hasLiveWindow()) {
        const scl::CPosition position = window->dialogWindow()->windowRect();
        move.rect = QRect(position.x, position.y, position.width, position.height);
        move.actionState = common->collectActionState();
        forgetPrevious();
        logInfo(qal::base::concat(qal::base::concat(qal::base::concatenate("previous table dialog exist ",
                                                                           number(move.previous.tableId)),
                                                    ", "),
                                  name));
        move.window = window;
        move.windowName = name;
    } else if (move.sameTableReEntry) {
        forgetPrevious();
        logInfo(qal::base::concatenate(
            "previous table dialog not exist, reentry same table from the lobby of the tournament ",
            number(table.tour)));
    }
}

void CAppManager::repairSeatAtSitDown(const CTableInfoPermanent& table, std::uint32_t entryIndex, CSitDownMove& move)
{
    cdm::CClientDataModel* model = dataModel();
    const std::uint32_t gameId = model->tables().getLastTableGameId(table.tableId, entryIndex, false);
    CClientGameState state;
    if (gameId == 0 || !model->games().copyGameState(gameId, state, false))
        return;
    const std::uint32_t playerId = model->myPlayer().getPlayerId();
    const CStringUtf8 name = makeTableWindowName(isMultiSeatTable(table), table.tableId, false, entryIndex);
    for (std::size_t index = 0; index < state.seats.size(); ++index) {
        const CClientSeat& seat = state.seats[index];
        if (seat.id != playerId)
            continue;
        if (isSeatTemporarilyDisconnected(seat)) {
            model->requestSeatReconnect(table.tableId, entryIndex, static_cast<std::int32_t>(index),
                                        model->tables().getTablePassword(table.tableId),
                                        std::vector<std::uint32_t>(), sinkFace());
            if (move.window == nullptr) {
                logInfo(qal::base::concatenate("first sitdown ", name));
            } else {
                move.preventLeave = true;
                logInfo(qal::base::concatenate("reconnect after tmpDisconnected, prevent leave table command ",
                                               move.windowName));
            }
        } else if (isSeatAway(seat)) {
            model->requestReturnFromAway(table.tableId, entryIndex, sinkFace());
            logInfo(qal::base::concatenate("return from away ", name));
        }
        break;
    }
}

gui::IVivorDialog* CAppManager::showSitDownTable(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                                 const CSitDownMove& move)
{
    // The re-entry keeps the window it already has.
    if (move.sameTableReEntry && move.window != nullptr)
        return nullptr;
    m_tournamentTables[table.tour][entryIndex] = tournamentTableOf(table);

    const CStringUtf8 name = makeTableWindowName(isMultiSeatTable(table), table.tableId, false, entryIndex);
    if (!move.sameTableReEntry && isTournamentReEntryTable(table) && entryIndex != 0) {
        gui::IVivorDialog* open = findVivorDialog(name, false);
        if (auto* common = dynamic_cast<forms::ITableDialogCommon*>(open)) {
            common->switchToPlayerEntry(entryIndex);
            return open;
        }
    }

    const std::int32_t allowed = getMaxTableDialogsNumber() + (move.window != nullptr ? 1 : 0);
    if (limitedWindowsCount() >= allowed) {
        showTooManyTablesMessage(table);
        return nullptr;
    }
    if (move.window == nullptr) {
        const CTournamentInfoEx tournament = dataModel()->tournaments().getTournamentInfoEx(table.tour);
        const bool slotMachine = tournament.prizeDistribution == kSpinAndGoLottery && m_appManagerHelper != nullptr &&
            m_appManagerHelper->tournamentLobbies(table.tour, this).empty();
        gui::IVivorDialog* window =
            createTableWindow(table, entryIndex, true, kAnySeat, nullptr, nullptr, slotMachine ? 1 : 0);
        auto* common = dynamic_cast<forms::ITableDialogCommon*>(window);
        if (slotMachine && common != nullptr)
            common->showSpinAndGoSlotMachinePanel(tournament.guaranteedPrize, getTournamentPrizePools(table.tour));
        logInfo("showTableDlg [2]");
        return window;
    }
    gui::IVivorDialog* window = createTableWindow(table, entryIndex, true, kAnySeat, &move.rect, move.actionState, 0);
    logInfo("showTableDlg [1]");
    return window;
}

void CAppManager::finishSitDownMove(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                    const CSitDownMove& move, gui::IVivorDialog* shown)
{
    if (move.window == nullptr || !gui::IVivorDialog::isVivorDialog(move.window))
        return;
    auto* common = dynamic_cast<forms::ITableDialogCommon*>(move.window);
    if (common == nullptr)
        return;
    if (move.sameTableReEntry) {
        common->switchToPlayerEntry(entryIndex);
        m_tournamentTables[table.tour][entryIndex] = tournamentTableOf(table);
        const CStringUtf8 name = makeTableWindowName(isMultiSeatTable(table), table.tableId, false, entryIndex);
        changeVivorDialogId(move.windowName, name);
        logInfo(qal::base::concatenate("previous table reentry ", name));
        return;
    }
    // A sit-down at the table the entry already sits at (a reconnection)
    // finds the same window again: it stays open.
    if (shown == move.window)
        return;
    common->setPreventLeaveOnClose(move.preventLeave);
    move.window->dialogForm()->closeForm(-1);
    logInfo(qal::base::concatenate(move.preventLeave ? "previous table close [prevent leave table command] "
                                                     : "previous table close [need leave table command] ",
                                   move.windowName));
}

} // namespace Vivor::cc
