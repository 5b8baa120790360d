// Where the server and the client send the player: a go-to a table, a seat
// reserved from a waiting list, the answer to a seat offer, the pending
// seats once the tables list knows their tables, the player's options after
// a seat, the tables where the player already sits (found after a login) and
// the tournaments among them once their records arrive. Table windows are
// opened within the open-table limit.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/bridge/IAppManagerHelper.h"
#include "app/forms/TableDialogCommon.h"
#include "app/forms/TableGameCodes.h"
#include "app/manager/SeatingRules.h"
#include "app/manager/TableWindowNames.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerTablesLookups.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/options/GameOptionsHolder.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfoEx.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.AppManager");

constexpr char kSeatOfferAccepted[] = "OK";
constexpr std::int32_t kSpinAndGoLottery = 80;


bool isRunning(const CTournamentInfo& tournament)
{
    return tournament.state == 'R' || tournament.state == 'S';
}

// The stored record, or for an unknown table an empty record with its id.
CTableInfoPermanent knownTableOrId(const CTableInfoPermanent& stored, std::uint32_t tableId)
{
    if (stored.tableId == tableId)
        return stored;
    CTableInfoPermanent table;
    table.tableId = tableId;
    return table;
}

} // namespace

// ---- Shared by the reactions.

CTableInfoPermanent CAppManager::lookUpTable(std::uint32_t tableId) const
{
    if (dataModel() == nullptr)
        return CTableInfoPermanent();
    return dataModel()->tables().getTableInfoPermanent(tableId);
}

std::int32_t CAppManager::limitedWindowsCount()
{
    return cashTableWindowsCount() + casinoWindowsCount();
}

void CAppManager::showTooManyTablesMessage(const CTableInfoPermanent& table)
{
    const std::int32_t maximum = getMaxTableDialogsNumber();
    const auto& strings = defaultStringBundle();
    CStringUtf8 text;
    if (table.tour != 0 && strings.hasText("error-message.too-many-open-tables-tournament")) {
        const CTournamentInfoEx tournament = dataModel()->tournaments().getTournamentInfoEx(table.tour);
        text = qal::base::formatText(strings.getText("error-message.too-many-open-tables-tournament"),
                                     tournament.name, maximum);
    } else {
        text = qal::base::formatText(strings.getText("error-message.too-many-open-tables"), maximum);
    }
    showErrorAlertMessage(text, gui::IVivorDialog::kProductTitle, AnswerCallback(), true);
}

forms::ITableDialogCommon* CAppManager::tableWindowOf(const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                                      bool bringToFront)
{
    gui::IVivorDialog* window =
        findVivorDialog(makeTableWindowName(isMultiSeatTable(table), table.tableId, false, entryIndex), bringToFront);
    return dynamic_cast<forms::ITableDialogCommon*>(window);
}

// ---- Go to a table.

void CAppManager::onNTGoToTable(const cdm::CNotification* notification)
{
    const std::uint32_t tableId = notification->getObjectId();
    const CTableInfoPermanent table = lookUpTable(tableId);
    if (table.tableId != tableId || tableId == 0) {
        QAL_LOG_ERROR(s_logger, qal::base::formatText("onNTGoToTable: the table %1 not found!", tableId));
        return;
    }
    const std::int32_t requested = notification->getIntParamValue();
    const std::uint32_t entryIndex = notification->getUIntParamValue();

    // A tournament table the player already sat at when the found tables came.
    if (table.tour != 0 && isLoggedIn() && dataModel() != nullptr) {
        const cdm::CPlayerTablesLookups::Lookup found =
            dataModel()->playerTables().lookup(static_cast<std::int32_t>(m_playerTablesRequestId));
        for (const auto& foundTable : found.m_tables) {
            if (static_cast<std::uint32_t>(foundTable.m_tableId) != tableId)
                continue;
            CTournamentTable& remembered = m_tournamentTables[table.tour][entryIndex];
            remembered.tableId = tableId;
            remembered.multiSeat = isMultiSeatTable(table);
            remembered.reEntry = isTournamentReEntryTable(table);
            remembered.tableFlags = table.m_tableFlags;
            break;
        }
    }

    bool wrongSeat = false;
    const std::int32_t seat = goToSeatIndex(requested, table.seats, wrongSeat);
    if (wrongSeat)
        QAL_LOG_ERROR(s_logger, qal::base::formatText("seatIdx is wrong: %1", requested));

    const CStringUtf8 name = makeTableWindowName(isMultiSeatTable(table), tableId, false, entryIndex);
    gui::IVivorDialog* window = nullptr;
    if (limitedWindowsCount() >= getMaxTableDialogsNumber() && findVivorDialog(name, false) == nullptr)
        showTooManyTablesMessage(table);
    else
        window = createTableWindow(table, entryIndex, requested == kClientGoToMark, seat, nullptr, nullptr, 0);

    if (requested == kClientGoToMark)
        return;
    pendingSeats().erase(tableId);
    auto* common = dynamic_cast<forms::ITableDialogCommon*>(window);
    if (common != nullptr && seat != kAnySeat)
        common->takeSeat(seat, true);
}

// ---- A seat reserved from the waiting list.

void CAppManager::onTableSeatReserved(const cdm::CNotification* notification)
{
    const std::uint32_t tableId = notification->getObjectId();
    const std::int32_t seat = notification->getIntParamValue();
    const std::uint32_t entryIndex = notification->getUIntParam("playerEntryIdx");
    const std::int32_t timeout = notification->getIntParam("timeout");

    pendingSeats().erase(tableId);
    const CTableInfoPermanent table = knownTableOrId(lookUpTable(tableId), tableId);
    if (forms::ITableDialogCommon* common = tableWindowOf(table, entryIndex, true)) {
        common->takeSeat(seat, true);
        return;
    }
    if (isMultiSeatTable(table))
        return;

    if (gui::IVivorDialog::isVivorDialog(m_mainDialog) && m_mainDialog->hasLiveWindow()) {
        scl::IForm* form = m_mainDialog->dialogForm();
        if (!form->isActive(false))
            form->requestAttention(true);
    }
    gui::IVivorDialog* confirmation =
        main::buildForm(main::CFormFactories::instance().waitListConfirmationDialog, "waiting-list confirmation",
                        dataModel(), notificationPump(), timeout, tableId, seat);
    if (confirmation == nullptr)
        return;
    if (confirmation->dialogForm()->createTopLevelForm(nullptr) && confirmation->hasLiveWindow())
        confirmation->dialogWindow()->showWindow(true);
}

// ---- The answer to a seat offer.

void CAppManager::onNotification61(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    const std::uint32_t tableId = notification->getObjectId();
    if (notification->getTag() != CStringUtf8(kSeatOfferAccepted)) {
        model->requestLeaveWaitList(tableId, sinkFace());
        return;
    }
    const CTableInfoPermanent table = knownTableOrId(lookUpTable(tableId), tableId);
    if (forms::ITableDialogCommon* common = tableWindowOf(table, 0, false)) {
        common->takeSeat(notification->getIntParamValue(), false);
        return;
    }
    model->requestSelectTable(tableId, 0, model->tables().getTablePassword(tableId), sinkFace());
}

// ---- Pending seats once their tables are known.

void CAppManager::onTablesListUpdated(const cdm::CNotification*)
{
    const std::map<std::uint32_t, std::int32_t> seats = pendingSeats();
    for (const auto& [tableId, seat] : seats) {
        const CTableInfoPermanent table = lookUpTable(tableId);
        if (table.tableId != tableId)
            continue;
        gui::IVivorDialog* window =
            findVivorDialog(makeTableWindowName(isMultiSeatTable(table), tableId, false, 0), false);
        if (window == nullptr) {
            requestTableDlgShow(table, 0, m_mainDialog, false);
            continue;
        }
        auto* common = dynamic_cast<forms::ITableDialogCommon*>(window);
        if (common == nullptr)
            continue;
        pendingSeats().erase(tableId);
        if (seat != kAnySeat)
            common->takeSeat(seat, false);
    }
}

// ---- The player is seated: the window's options go to the server.

void CAppManager::onNotification49(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    const std::uint32_t tableId = notification->getObjectId();
    const std::uint32_t entryIndex = notification->getUIntParamValue();
    const CTableInfoPermanent table = knownTableOrId(lookUpTable(tableId), tableId);
    gui::IVivorDialog* window = findVivorDialog(makeTableWindowName(isMultiSeatTable(table), tableId, false, 0), false);
    if (dynamic_cast<forms::ITableDialogCommon*>(window) == nullptr)
        return;
    const auto* options = dynamic_cast<const gui::CGameOptionsHolder*>(window);
    if (options == nullptr)
        return;

    CSeatedGameCodes codes;
    const auto* gameData = dynamic_cast<const forms::ITableGameCodes*>(window);
    if (gameData != nullptr) {
        codes.gameType = gameData->gameTypeCode();
        codes.subType = gameData->gameSubTypeCode();
        codes.extra = gameData->gameExtraCode();
    }
    for (const std::int32_t command : seatedPlayerCommands(options->getMuckLosingHandOption(),
                                                           options->getRunItTwiceOption(),
                                                           gameData != nullptr ? &codes : nullptr))
        model->requestPlayerGameCommand(tableId, entryIndex, command, sinkFace());
}

// ---- The tables where the player already sits.

void CAppManager::onPlayerFoundTablesUpdated(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr || m_playerTablesRequestId == 0 || notification->getObjectId() != m_playerTablesRequestId)
        return;
    const cdm::CPlayerTablesLookups::Lookup found =
        model->playerTables().lookup(static_cast<std::int32_t>(m_playerTablesRequestId));
    std::int32_t openCount = limitedWindowsCount();
    const std::int32_t maximum = getMaxTableDialogsNumber();
    const CStringUtf8 playerTag = model->myPlayer().getPlayerInfo().tag;

    for (const cdm::CPlayerTablesLookups::Table& foundTable : found.m_tables) {
        const auto tableId = static_cast<std::uint32_t>(foundTable.m_tableId);
        const CTableInfoPermanent table = lookUpTable(tableId);
        if (table.tableId != tableId || tableId == 0)
            continue;

        if (table.tour != 0) {
            if (m_foundTournamentTables.find(table.tour) == m_foundTournamentTables.end())
                sendTournamentInfoRequests(table.tour, sinkFace(), false, true,
                                           common::CVivorConfiguration::instance().m_shortTournamentPlayersRequestSize);
            auto& entries = m_foundTournamentTables[table.tour];
            for (const auto& entry : foundTable.m_tableEntries)
                entries[static_cast<std::uint32_t>(entry.m_entryIndex)] = {tableId, entry.m_paymentClubId};
            continue;
        }

        for (const auto& entry : foundTable.m_tableEntries) {
            const auto entryIndex = static_cast<std::uint32_t>(entry.m_entryIndex);
            if (findVivorDialog(makeTableWindowName(isMultiSeatTable(table), tableId, false, entryIndex), true) != nullptr)
                continue;
            if (table.isPlayerTagMismatch(playerTag))
                continue;
            if (openCount >= maximum)
                continue;
            if (table.isClubTable && table.club != 0)
                noteClubTableOpened(model->tables().getTableInfo(tableId), static_cast<std::int32_t>(table.club));
            if (model->isTableRequestPending<msg::SelectTable>(tableId))
                continue;
            if (requestTableDlgShow(table, entryIndex, m_mainDialog, false))
                ++openCount;
        }
    }
}

// ---- A tournament record arrives.

void CAppManager::onTournamentUpdated(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    const std::uint32_t tournamentId = notification->getObjectId();
    const auto found = m_foundTournamentTables.find(tournamentId);
    if (model == nullptr || found == m_foundTournamentTables.end())
        return;
    const std::map<std::uint32_t, std::pair<std::uint32_t, std::int32_t>> entries = std::move(found->second);
    m_foundTournamentTables.erase(found);

    const CTournamentInfoEx tournament = model->tournaments().getTournamentInfoEx(tournamentId);
    if (!isRunning(tournament))
        return;
    if (!getDontOpenTournLobbyOnStartOption() && tournament.prizeDistribution != kSpinAndGoLottery &&
        m_appManagerHelper != nullptr)
        m_appManagerHelper->goToTournamentLobby(model, notificationPump(), tournamentId,
                                                tournament.playerRegistered ? 1 : 0, this);
    for (const auto& [entryIndex, remembered] : entries) {
        const CTableInfoPermanent table = lookUpTable(remembered.first);
        if (table.tableId == remembered.first)
            requestTableDlgShow(table, entryIndex, nullptr, true);
    }
}

} // namespace Vivor::cc
