// The application manager's tournament invitations and finish messages: the
// question that asks the player to take part in a tournament that starts,
// the server's invitation, and the message that a tournament has ended for
// the player, shown at the right table window, in a skinned message box or
// in a plain one, or turned into a re-entry offer.

#include "app/manager/AppManager.h"

#include "app/bridge/FormFactories.h"
#include "app/bridge/IAppManagerHelper.h"
#include "app/forms/TableDialogCommon.h"
#include "app/manager/DialogAnswers.h"
#include "app/manager/TournamentStartQuestion.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "core/app/UiIdiom.h"
#include "game/text/StringBundle.h"
#include "game/text/ValueTextConverter.h"
#include "game/text/ValueTextConverters.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/table/ITableDialogBase.h"
#include "protocol/money/FundsText.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "scl/window/IForm.h"

#include <algorithm>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kSpinAndGoLottery = 80;

// The address the data model knows a requesting dialog by.
void* requesterOf(gui::IVivorDialog* dialog)
{
    return static_cast<IQueuedNotificationSink*>(dialog);
}

// The translated name of a money type.
CStringUtf8 moneyTypeName(std::int32_t moneyType)
{
    CValueTextConverter* converter = findValueTextConverter(converter_names::kMoneyType);
    if (converter == nullptr)
        return CStringUtf8();
    const CStringUtf8 text = converter->getItemByValue(moneyType).text;
    return CValueTextConverter::isEnumKey(text) ? defaultStringBundle().getText(text) : text;
}

std::vector<CPlayerInTournamentInfo> playerEntries(const cdm::CClientDataModel& model, std::uint32_t tournamentId)
{
    std::vector<CPlayerInTournamentInfo> entries;
    model.tournaments().getPlayerEntries(tournamentId, model.myPlayer().getPlayerId(), entries);
    return entries;
}

} // namespace

void CAppManager::onNotification51(std::uint32_t objectId)
{
    showTournamentInvitation(objectId);
}

void CAppManager::showTournamentInvitation(std::uint32_t tournamentId)
{
    const auto pending = std::find_if(m_pendingTournamentInvitations.begin(), m_pendingTournamentInvitations.end(),
                                      [tournamentId](const CTournamentInfoEx& t) { return t.id == tournamentId; });
    if (pending == m_pendingTournamentInvitations.end())
        return;
    const CTournamentInfoEx tournament = *pending;
    m_pendingTournamentInvitations.erase(pending);

    cdm::CClientDataModel* model = dataModel();
    if (model == nullptr)
        return;
    const std::vector<CPlayerInTournamentInfo> entries = playerEntries(*model, tournamentId);
    if (entries.empty())
        return;

    CTournamentStartFacts facts;
    facts.name = tournament.name;
    facts.tournamentId = tournamentId;
    facts.entries = model->getMyTournamentEntriesCount(tournamentId);
    facts.withTicket = entries.front().withTicket;
    facts.buyIn = formatFunds(tournament.buyIn, tournament.MT, true, true, false, tournament.MT);
    facts.moneyTypeName = moneyTypeName(tournament.MT);
    const CStringBundle& strings = defaultStringBundle();
    const CStringUtf8 text = formatTournamentStartQuestion(
        strings.getText(tournamentStartQuestionKey(facts.entries, facts.withTicket)), facts);

    gui::IVivorDialog* owner = findVivorDialog(gui::intToString(static_cast<std::int32_t>(tournamentId)), false);
    if (owner == nullptr)
        owner = m_mainDialog;
    scl::IForm* form = owner != nullptr ? owner->dialogForm() : nullptr;
    if (form == nullptr)
        return;
    form->raiseOverParent();
    form->showQuestionBox(text, strings.getText("dlg.messagebox-caption.tournament-start"),
                          [this, owner, tournamentId](int result, bool) {
                              if (!isAccepted(result) || !gui::IVivorDialog::isVivorDialog(owner) || !owner->isWindow())
                                  return;
                              cdm::CClientDataModel* current = dataModel();
                              if (current == nullptr)
                                  return;
                              gui::IVivorDialog* lobby = m_appManagerHelper->goToTournamentLobby(
                                  current, notificationPump(), tournamentId, 1, this);
                              void* requester = lobby != nullptr ? requesterOf(lobby) : sinkFace();
                              for (const CPlayerInTournamentInfo& entry : playerEntries(*current, tournamentId)) {
                                  if (entry.outLevel == -1)
                                      current->requestTournamentConfirm(
                                          tournamentId, static_cast<std::uint32_t>(entry.plEntryIdx), requester);
                              }
                          });
}

void CAppManager::onTournamentInvite(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (notification == nullptr || model == nullptr)
        return;
    const std::uint32_t tournamentId = notification->getObjectId();
    const CTournamentInfoEx tournament = model->tournaments().getTournamentInfoEx(tournamentId);
    if (tournament.id != tournamentId)
        return;
    std::uint32_t entryIndex = notification->getUIntParamValue();
    void* requester = sinkFace();
    if (!getDontOpenTournLobbyOnStartOption() && tournament.prizeDistribution != kSpinAndGoLottery && entryIndex == 0) {
        gui::IVivorDialog* lobby = m_appManagerHelper->goToTournamentLobby(
            model, notificationPump(), tournamentId, tournament.playerRegistered ? 1 : 0, this);
        if (lobby != nullptr) {
            requester = requesterOf(lobby);
            entryIndex = 0;
        }
    }
    model->requestTournamentConfirm(tournamentId, entryIndex, requester);
}

std::vector<gui::IVivorDialog*> CAppManager::tournamentTableWindows(std::uint32_t tournamentId) const
{
    std::vector<gui::IVivorDialog*> windows;
    for (const auto& entry : vivorDialogs()) {
        gui::IVivorDialog* dialog = entry.second;
        if (!gui::IVivorDialog::isVivorDialog(dialog) || dynamic_cast<forms::ITableDialogCommon*>(dialog) == nullptr)
            continue;
        const auto* base = dynamic_cast<const gui::ITableDialogBase*>(dialog);
        if (base != nullptr && base->tableData().table.tour == tournamentId)
            windows.push_back(dialog);
    }
    gui::CVivorDialogsHolder::sortVivorDialogsByWindowOrder(windows);
    return windows;
}

void CAppManager::onTournamentFinishMessage(const cdm::CNotification* notification)
{
    cdm::CClientDataModel* model = dataModel();
    if (notification == nullptr || model == nullptr)
        return;
    const std::uint32_t tournamentId = notification->getObjectId();
    const std::uint32_t tableId = notification->getUIntParam(cdm::ntparam::kTableId);
    const std::int32_t entryIndex = notification->getIntParam(cdm::ntparam::kPlayerEntryIdx);

    gui::IVivorDialog* tableWindow = nullptr;
    for (gui::IVivorDialog* window : tournamentTableWindows(tournamentId)) {
        const auto* base = dynamic_cast<const gui::ITableDialogBase*>(window);
        if ((tableId == 0 || base->tableData().table.tableId == tableId) && window->tableValue() == entryIndex) {
            tableWindow = window;
            break;
        }
    }
    gui::IVivorDialog* target = tableWindow;
    if (target == nullptr)
        target = findVivorDialog(gui::intToString(static_cast<std::int32_t>(tournamentId)), true);
    if (target == nullptr)
        target = m_mainDialog;

    if (notification->getIntParam(cdm::ntparam::kWaitingLateRegistrationEnd) == 1) {
        if (tournamentId != 0 && model->isReEntryAllowed(tournamentId) && m_mainDialog != nullptr) {
            m_mainDialog->postDeferredCall(
                [this, target, tournamentId] {
                    if (target == nullptr || gui::IVivorDialog::isVivorDialog(target))
                        showReentryDlg(target, tournamentId);
                },
                false);
        }
        return;
    }

    const CStringUtf8 text = notification->getParam(cdm::ntparam::kText);
    const bool proposeRematch = notification->getIntParam(cdm::ntparam::kProposeRematch) == 1;
    if (tableWindow != nullptr) {
        dynamic_cast<forms::ITableDialogCommon*>(tableWindow)->showTournamentFinishMessage(text, proposeRematch);
        return;
    }
    scl::IForm* form = target != nullptr ? target->dialogForm() : nullptr;
    if (form == nullptr)
        return;
    form->closeAllModalDialogs();
    const CStringBundle& strings = defaultStringBundle();
    if (notification->getIntParam(cdm::ntparam::kWithPrize) == 1) {
        const CStringUtf8 skinPath(isPhoneIdiom() ? "/tourskinmsgbox_xphone" : "/tourskinmsgbox");
        gui::IVivorDialog* box =
            main::buildForm(main::CFormFactories::instance().skinnableMessageBox, "skinnable message box", model,
                            notificationPump(), target, skinPath, text, strings.getText("dlg.tourskinmsgbox.caption"));
        if (box != nullptr)
            box->dialogForm()->doModalAsync(form, [](int, bool) {});
        return;
    }
    form->showInformationBox(text, strings.getText("common-string.gameserver"), [](int, bool) {});
}

} // namespace Vivor::cc
