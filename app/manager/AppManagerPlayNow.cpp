// The application manager's reactions to the answer of its own play-now
// request, to the responsible-gaming options it asked for, to a refused
// table selection, to the server's game report, to a hand to replay, to
// changed custom sounds and to an avatar that could not be obtained.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/bridge/IAppManagerHelper.h"
#include "app/forms/TableDialogCommon.h"
#include "app/manager/PlayNowStrategy.h"
#include "app/manager/TableWindowNames.h"
#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "config/common/CommonHelpers.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/CoreAppServices.h"
#include "core/settings/CacheFolder.h"
#include "core/sound/SoundProvider.h"
#include "core/tracking/SessionDurationManager.h"
#include "game/text/StringBundle.h"
#include "game/text/ValueTextConverter.h"
#include "game/text/ValueTextConverters.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/table/ITableDialogBase.h"
#include "protocol/records/PlayerOptionInfo.h"
#include "protocol/records/TableSeat.h"
#include "scl/images/ImageCaches.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QFile>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kAnySeat = 255;
constexpr std::int32_t kPlayNowTableKind = 'P';
constexpr int kForcedClose = -1;
constexpr int kClosedByManager = 7;

CStringUtf8 translated(const char* key)
{
    return defaultStringBundle().getText(key);
}


// A registered table window (not a replay or casino window).
forms::ITableDialogCommon* asTableWindow(gui::IVivorDialog* dialog)
{
    return dynamic_cast<forms::ITableDialogCommon*>(dialog);
}

bool isKnownGameTypeKey(const CStringUtf8& key)
{
    const CValueTextConverter* converter = findValueTextConverter(converter_names::kGameType);
    return converter != nullptr && converter->getItemByKey(key).key == key;
}

// A 32-bit number in base 10, or nothing.
bool readNumber(const CStringUtf8& text, std::int32_t& value)
{
    try {
        value = text.toInt32(10);
        return true;
    } catch (const qal::base::EException&) {
        return false;
    }
}

bool isDateTime(const CStringUtf8& text)
{
    try {
        qal::base::parseDateTime(text);
        return true;
    } catch (const qal::base::EException&) {
        return false;
    }
}

bool hasStartTime(const CSessionDurationManager& session)
{
    const CStringUtf8& start = session.sessionStartingTime();
    return !start.empty() && start != qal::base::zeroDateTimeString();
}

// One option of the responsible-gaming answer into the session timer.
void applySessionOption(CSessionDurationManager& session, const CStringUtf8& name, const CStringUtf8& value)
{
    std::int32_t number = 0;
    if (name == "MaxSessionSeconds") {
        if (readNumber(value, number) && number >= 1)
            session.setMaxSessionSeconds(number);
    } else if (name == "ScheduledMaxSessionSeconds") {
        if (readNumber(value, number) && number >= 1)
            session.setScheduledMaxSessionSeconds(number);
    } else if (name == "ScheduledMaxSessionSecondsChangeTime") {
        if (isDateTime(value))
            session.setScheduledChangeTime(value);
    } else if (name == "MaxSessionSecondsChangeTime") {
        if (isDateTime(value))
            session.setMaxSessionSecondsChangeTime(value);
    } else if (name == "SessionSeconds") {
        if (!readNumber(value, number))
            session.setSessionSeconds(0);
        else if (number >= 0)
            session.setSessionSeconds(number);
    } else if (name == "SessionStartingTime") {
        session.setSessionStartingTime(isDateTime(value) ? value : qal::base::currentTimeString());
    }
}

} // namespace

// ---- The play-now answer.

void CAppManager::onNTPlayNowResponse(const cdm::CNotification* notification)
{
    if (notification == nullptr || !notification->reply()
        || !msg::is<msg::ClientPlayNowResponse>(*notification->reply()))
        return;
    const CMessage& reply = *notification->reply();
    const CStringUtf8 caption = translated("common-string.server");

    try {
        if (!msg::get(reply, msg::ClientPlayNowResponse::success)) {
            const CStringUtf8 text = msg::get(reply, msg::ClientPlayNowResponse::text);
            sendAnalyticsException(text, false);
            sendEventTrackingApplicationFailure(text);
            if (msg::get(reply, msg::ClientPlayNowResponse::isLowCash)) {
                IAppManagerHelper* helper = m_appManagerHelper;
                showYesNoQuestionDialog(
                    text, caption,
                    [helper](bool addCash) {
                        if (addCash && helper != nullptr)
                            helper->unusedHook17();
                    },
                    translated("dlg.play-now.add-cash"), translated("common-string.button.close"), true);
            } else {
                showWarningAlertMessage(text, caption, AnswerCallback(), true);
            }
            return;
        }
        takePlayNowSeats(*notification);
    } catch (const qal::base::EException& error) {
        showErrorAlertMessage(qal::base::formatText(translated("error-message.play-now.unknown-error"),
                                                    CStringUtf8(error.what())),
                              caption, AnswerCallback(), true);
    }
}

void CAppManager::takePlayNowSeats(const cdm::CNotification& notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    const CMessage& reply = *notification.reply();

    CStringUtf8 strategyText;
    bool withSitdown = false;
    if (const std::shared_ptr<CMessage>& request = notification.request()) {
        strategyText = msg::get(*request, msg::ClientPlayNowRequest::strategy);
        withSitdown = msg::get(*request, msg::ClientPlayNowRequest::withSitdown);
    }
    const CPlayNowStrategy strategy = parsePlayNowStrategy(strategyText);

    // A template table that wants a password gets the one the player chose,
    // so that the tables made from it open with it.
    if (strategy.templateTableId != 0 && !strategy.password.empty()) {
        const CTableInfoPermanent templateTable = model->tables().getTableInfoPermanent(strategy.templateTableId);
        if (templateTable.tableId == strategy.templateTableId
            && templateTable.hasTableFlags(CTableFlagsMixin::kFlagP)
            && model->tables().getTablePassword(strategy.templateTableId).empty())
            model->setTablePassword(strategy.templateTableId, strategy.password);
    }

    for (const CTableSeat& seat : msg::get(reply, msg::ClientPlayNowResponse::tableSeats)) {
        const std::int32_t seatIndex = withSitdown ? kAnySeat : static_cast<std::int32_t>(seat.seatIdx);
        const CTableInfoPermanent table = model->tables().getTableInfoPermanent(seat.tableId);

        if (seat.tableId == 0 || table.tableId != seat.tableId) {
            // Not listed yet: its window comes with the tables list.
            pendingSeats()[seat.tableId] = seatIndex;
            bool requested = false;
            for (const CStringUtf8& key : strategy.gameTypeKeys) {
                if (!isKnownGameTypeKey(key))
                    continue;
                const CValueTextConverter& converter = valueTextConverter(converter_names::kGameType);
                model->requestTablesList(converter.getItemByKey(key).value, true, sinkFace());
                requested = true;
            }
            if (!requested)
                model->requestTablesList(0, true, sinkFace());
            continue;
        }

        gui::IVivorDialog* window =
            findVivorDialog(makeTableWindowName(isMultiSeatTable(table), table.tableId, false, 0), false);
        if (forms::ITableDialogCommon* tableWindow = asTableWindow(window)) {
            const CTableInfoPermanent parent = model->tables().getTableInfoPermanent(table.templateTableId);
            if (table.templateTableId != 0 && parent.tableId == table.templateTableId
                && parent.balancedMode == kPlayNowTableKind) {
                pendingSeats()[table.tableId] = seatIndex;
                model->requestSelectTable(table.tableId, 0, CStringUtf8(), sinkFace());
                return;
            }
            tableWindow->takeSeat(seatIndex, false);
            continue;
        }

        pendingSeats()[table.tableId] = seatIndex;
        requestTableDlgShow(table, 0, m_mainDialog, false);
        if (IAppEventTrackingSender* tracking = eventTrackingForPlayer()) {
            const auto players = static_cast<std::int32_t>(model->tables().getTablePlayers(table.tableId).size());
            tracking->sendCashGameRegisterEvent(model->myPlayer().getPlayerId(), table, seat.buyInAmount, players);
        }
    }
}

// ---- The responsible-gaming options.

void CAppManager::onResponsibleGamingOptionsReply(const cdm::CNotification* notification)
{
    if (notification == nullptr || !notification->reply() || !msg::is<msg::CustomOptionsList>(*notification->reply()))
        return;
    if (!common::CVivorConfiguration::instance().m_useResponsibleGaming || !m_sessionDuration)
        return;
    CSessionDurationManager& session = *m_sessionDuration;
    for (const CPlayerOptionInfo& option : msg::get(*notification->reply(), msg::CustomOptionsList::optionsList))
        applySessionOption(session, option.key, option.value);

    if (!hasStartTime(session)) {
        const CStringUtf8 now = qal::base::currentTimeString();
        session.setSessionStartingTime(now);
        if (cdm::CClientDataModel* model = dataModel())
            model->requestSetPlayerOptions({{CStringUtf8("SessionStartingTime"), now}}, sinkFace());
    }
    // Counting starts again from the values the server keeps.
    session.stop();
    session.start();
}

// ---- A table selection the server refused.

void CAppManager::onFailedTableSelection(const cdm::CNotification* notification)
{
    if (notification == nullptr || !notification->request() || !notification->reply())
        return;
    const CMessage& request = *notification->request();
    const CMessage& reply = *notification->reply();
    if (!msg::is<msg::SelectTable>(request) || !msg::is<msg::Result>(reply)
        || msg::get(reply, msg::Result::resultCode) == 0)
        return;

    const std::uint32_t tableId = msg::get(request, msg::SelectTable::tableId);
    const auto entryIndex = static_cast<std::uint32_t>(msg::get(request, msg::SelectTable::playerEntryIdx));
    const CTableInfoPermanent table =
        dataModel() != nullptr ? dataModel()->tables().getTableInfoPermanent(tableId) : CTableInfoPermanent();

    gui::IVivorDialog* entryWindow =
        findVivorDialog(makeTableWindowName(isMultiSeatTable(table), tableId, false, entryIndex), false);
    if (asTableWindow(entryWindow) != nullptr)
        entryWindow->closeDialog(kForcedClose);

    gui::IVivorDialog* tableWindow = findVivorDialog(gui::intToString(static_cast<std::int32_t>(tableId)), false);
    if (tableWindow != entryWindow && asTableWindow(tableWindow) != nullptr)
        tableWindow->closeDialog(kClosedByManager);
}

// ---- The server's game report.

void CAppManager::onGameReport(const cdm::CNotification* notification)
{
    if (notification == nullptr || !notification->reply())
        return;
    gui::IVivorDialog* report = main::buildForm(main::CFormFactories::instance().gameReportDialog, "game report",
                                                dataModel(), notificationPump(), notification->reply());
    if (report == nullptr)
        return;
    report->dialogForm()->createTopLevelForm(nullptr);
    if (gui::IVivorDialog::isVivorDialog(report) && report->hasLiveWindow())
        report->dialogWindow()->showWindow(true);
}

// ---- A hand to replay: "tag" the table, "objectId" the hand.

void CAppManager::onNotification82(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    std::uint32_t tableId = 0;
    try {
        tableId = notification->getTag().toUInt32(10);
    } catch (const qal::base::EException&) {
        tableId = 0;
    }
    gui::IVivorDialog* replay = showReplayDialog(tableId, 0, notification->getObjectId());
    if (auto* replayWindow = dynamic_cast<gui::ITableDialogBase*>(replay))
        replayWindow->rotateSeats(0, false);
}

// ---- The custom sounds changed.

void CAppManager::onNotification75(const cdm::CNotification*)
{
    CSoundProvider& provider = getSoundProvider();
    for (const CCustomSound& sound : provider.customSounds()) {
        if (CCustomSound* custom = provider.findCustomSound(sound.type))
            custom->load();
    }
}

// ---- The player's own avatar could not be obtained: the cached picture
// goes, so that the next display downloads it again.

void CAppManager::onNotification57(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (notification == nullptr || model == nullptr || !isLoggedIn() || avatarsFolder() == nullptr)
        return;
    const std::int32_t avatar = model->myPlayer().getPlayerInfo().avatar;
    if (avatar <= 0 || static_cast<std::uint32_t>(avatar) != notification->getObjectId())
        return;

    CStringUtf8 path;
    try {
        path = avatarsFolder()->getCacheFilePath(common::avatarImagePath(notification->getObjectId()), false);
    } catch (const qal::base::EException&) {
        return;
    }
    QFile::remove(QString::fromUtf8(path.c_str(), static_cast<int>(path.size())));
    scl::CImageCaches::instance().removeStartingWith(path);
}

} // namespace Vivor::cc
