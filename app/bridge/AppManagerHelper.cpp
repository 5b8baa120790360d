#include "app/bridge/AppManagerHelper.h"

#include "app/bridge/FormFactories.h"
#include "app/forms/ClubsMainLobby.h"
#include "app/forms/PasswordForms.h"
#include "app/forms/TournamentLobbyPanel.h"
#include "app/manager/AppManager.h"
#include "app/manager/AppManagerPointers.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/TablesStore.h"
#include "config/common/VivorConfiguration.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/ResLoader.h"
#include "gui/table/ITableDialogBase.h"
#include "protocol/money/CurrencyInfo.h"
#include "protocol/records/TableInfoPermanent.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace Vivor::main {

using qal::base::CStringUtf8;

namespace {

// The intParam of a go-to-table notification that a link or a request of
// the player started.
constexpr std::int32_t kGoToFromLink = -666;

bool isRummyGameType(std::int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

bool requiresInitialLogin()
{
    return common::CVivorConfiguration::instance().m_requireMobileInitialLogin;
}

scl::IForm* formOf(gui::IVivorDialog* dialog)
{
    return dialog != nullptr && gui::IVivorDialog::isVivorDialog(dialog) ? dialog->dialogForm() : nullptr;
}

// The table id of the link's query item "table"; 0 when it has none or it
// is no unsigned decimal number.
std::uint32_t linkTableId(const CStringUtf8& link)
{
    const QUrl url(QString::fromUtf8(link.c_str(), static_cast<int>(link.size())));
    const QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("table")))
        return 0;
    bool valid = false;
    const uint id = query.queryItemValue(QStringLiteral("table")).toUInt(&valid, 10);
    return valid ? static_cast<std::uint32_t>(id) : 0;
}

// The requester address of a form's requests: its notification sink side,
// as the core passes it on to the data model.
cc::IVivorDialog* requesterOf(gui::IVivorDialog* dialog)
{
    if (dialog == nullptr || !gui::IVivorDialog::isVivorDialog(dialog))
        return nullptr;
    return reinterpret_cast<cc::IVivorDialog*>(static_cast<cc::IQueuedNotificationSink*>(dialog));
}

bool isLoggedIn()
{
    cc::CAppManager* manager = cc::appManager();
    return manager != nullptr && manager->dataModel() != nullptr && manager->dataModel()->lobbyStore().isLoggedIn();
}

// Sends the player to a table of a link: the go-to-table handling opens its
// window once the table is known.
void goToLinkedTable(std::uint32_t tableId)
{
    cc::CAppManager* manager = cc::appManager();
    cdm::CClientDataModel* model = manager != nullptr ? manager->dataModel() : nullptr;
    if (model == nullptr || model->tables().getTableInfoPermanent(tableId).tableId != tableId)
        return;
    auto notification = std::make_unique<cdm::CNotification>(cdm::ntTableGoto, tableId);
    notification->setUIntParamValue(0);
    notification->setIntParamValue(kGoToFromLink);
    model->postNotification(std::move(notification));
}

} // namespace

gui::IVivorDialog* CAppManagerHelper::createTableDialog(cdm::CClientDataModel* dataModel,
                                                        cc::CNotificationPumpBase* pump,
                                                        const CTableInfoPermanent& table, std::uint32_t entryIndex,
                                                        gui::CVivorDialogsHolder* owner)
{
    const CFormFactories& factories = CFormFactories::instance();
    if (isRummyGameType(table.GT)) {
        gui::IVivorDialog* window =
            buildForm(factories.rummyTableWindow, "rummy table window", dataModel, pump, table, owner);
        if (auto* tableBase = dynamic_cast<gui::ITableDialogBase*>(window))
            tableBase->setTableData(table, entryIndex);
        return window;
    }
    return buildForm(factories.pokerTableWindow, "poker table window", dataModel, pump, table, entryIndex, owner);
}

gui::IVivorDialog* CAppManagerHelper::goToTournamentLobby(cdm::CClientDataModel*, cc::CNotificationPumpBase*,
                                                          std::uint32_t tournamentId, std::int32_t,
                                                          gui::CVivorDialogsHolder*)
{
    cc::CAppManager* manager = cc::appManager();
    gui::IVivorDialog* main = manager != nullptr ? manager->mainDialog() : nullptr;
    auto* lobby = dynamic_cast<forms::IClubsMainLobby_xPhone*>(main);
    if (lobby == nullptr)
        return nullptr;
    if (scl::IForm* form = formOf(main))
        form->raiseOverParent();
    return lobby->goToTournamentLobby(tournamentId);
}

std::vector<gui::IVivorDialog*> CAppManagerHelper::tournamentLobbies(std::uint32_t tournamentId,
                                                                     gui::CVivorDialogsHolder* registry)
{
    std::vector<gui::IVivorDialog*> lobbies;
    if (registry == nullptr)
        return lobbies;
    for (const auto& entry : registry->vivorDialogs()) {
        const auto* panel = dynamic_cast<const forms::ITournamentLobbyPanel*>(entry.second);
        if (panel != nullptr && (tournamentId == 0 || panel->tournamentId() == tournamentId))
            lobbies.push_back(entry.second);
    }
    gui::CVivorDialogsHolder::sortVivorDialogsByWindowOrder(lobbies);
    return lobbies;
}

void CAppManagerHelper::performLogin(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                     CompletionCallback completion, gui::IVivorDialog* parent)
{
    // With an initial login required, the initial screen logs in.
    if (requiresInitialLogin())
        return;
    const CFormFactories& factories = CFormFactories::instance();
    if (!factories.loginFlow) {
        logFormNotBuilt("login flow");
        return;
    }
    factories.loginFlow(dataModel, pump, parent, std::move(completion));
}

void CAppManagerHelper::unusedHook6(std::int32_t, std::int32_t, std::int32_t) {}

void CAppManagerHelper::confirmTournamentRegistration(cdm::CClientDataModel*, cc::CNotificationPumpBase*,
                                                      const CTournamentInfo*, std::int32_t,
                                                      CompletionCallback completion)
{
    // Registration needs no further confirmation: 5 is a step run without asking.
    if (completion)
        completion(5, false);
}

void CAppManagerHelper::showActivateAccountDialog(cdm::CClientDataModel* dataModel,
                                                  cc::CNotificationPumpBase* pump, gui::IVivorDialog* parent)
{
    gui::IVivorDialog* dialog = buildForm(CFormFactories::instance().accountActivationDialog,
                                          "account activation dialog", dataModel, pump, parent);
    if (dialog == nullptr)
        return;
    dialog->dialogForm()->doModalAsync(formOf(parent), [dialog, dataModel, parent](int, bool) {
        const auto* activation = dynamic_cast<const forms::IAccountActivationDialog*>(dialog);
        if (!gui::IVivorDialog::isVivorDialog(dialog) || activation == nullptr || !activation->accountActivated())
            return;
        cc::CAppManager* manager = cc::appManager();
        if (manager == nullptr || dataModel == nullptr)
            return;
        manager->login(dataModel->loginName(), dataModel->loginPassword(), CStringUtf8(), '_', requesterOf(parent));
    });
}

void CAppManagerHelper::showRegistrationDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                               gui::IVivorDialog* parent, const CStringUtf8& value1,
                                               const CStringUtf8& value2, std::int32_t, std::int32_t, std::int32_t,
                                               bool)
{
    gui::IVivorDialog* dialog = buildForm(CFormFactories::instance().registrationDialog, "registration dialog",
                                          dataModel, pump, parent, value1, value2);
    if (dialog != nullptr)
        dialog->dialogForm()->doModalAsync(formOf(parent), [](int, bool) {});
}

void CAppManagerHelper::requestCreateTable(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                           gui::IVivorDialog* parent, char gameType)
{
    cc::CAppManager* manager = cc::appManager();
    gui::IVivorDialog* main = manager != nullptr ? manager->mainDialog() : nullptr;
    if (main == nullptr || parent == nullptr || !gui::IVivorDialog::isVivorDialog(parent))
        return;
    // The panel goes into the outermost window of the parent when that
    // window is a form's own.
    scl::IWindow* parentWindow = parent->dialogWindow();
    if (parentWindow != nullptr && parentWindow->isWindow()) {
        scl::IWindow* outermost = parentWindow->topLevelParent();
        if (outermost != nullptr && outermost != parentWindow) {
            for (const auto& entry : manager->vivorDialogs()) {
                if (entry.second->dialogWindow() == outermost) {
                    parent = entry.second;
                    parentWindow = outermost;
                    break;
                }
            }
        }
    }
    if (parentWindow == nullptr || !parentWindow->isWindow())
        return;
    const int subsystem = static_cast<int>(parentWindow->windowingSubsystem());
    gui::IVivorPanel* panel = main->createPanel(
        parentWindow,
        [subsystem, dataModel, pump, gameType]() -> gui::IVivorPanel* {
            return buildForm(CFormFactories::instance().tableCreationPanel, "table creation panel", subsystem,
                             dataModel, pump, gameType);
        },
        true, true);
    if (panel != nullptr)
        panel->activatePanel();
}

bool CAppManagerHelper::isTfaFormMissing(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump)
{
    const CFormFactories& factories = CFormFactories::instance();
    std::unique_ptr<gui::IVivorDialog> form(
        requiresInitialLogin()
            ? buildForm(factories.tfaCodePanel, "second-factor code panel", dataModel, pump, nullptr, CStringUtf8())
            : buildForm(factories.tfaCodeDialog, "second-factor code dialog", dataModel, pump, nullptr));
    // A form that cannot be built is as missing as its skin element.
    if (!form)
        return true;
    return !form->resLoader().hasNode(form->skinPath());
}

void CAppManagerHelper::sendTfaCode(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                    gui::IVivorDialog* parent)
{
    const CFormFactories& factories = CFormFactories::instance();
    if (!factories.tfaCodeFlow) {
        logFormNotBuilt("second-factor code form");
        return;
    }
    factories.tfaCodeFlow(dataModel, pump, parent);
}

bool CAppManagerHelper::isMoneyTypeUsable(cdm::CClientDataModel* dataModel, std::int32_t moneyType)
{
    if (dataModel == nullptr)
        return true;
    // A money type without a currency has no flags set.
    const cdm::CCurrencies& currencies = dataModel->currencies();
    if (currencies.getCurrencyIdByMoneyType(moneyType) == 0)
        return true;
    return (currencies.getCurrencyInfoByMoneyType(moneyType).flags & 0x2u) == 0;
}

void CAppManagerHelper::showChangePasswordDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                                                 gui::IVivorDialog* parent, const CStringUtf8& text)
{
    gui::IVivorDialog* dialog = buildForm(CFormFactories::instance().changePasswordDialog, "change-password dialog",
                                          dataModel, pump, parent, 1, text);
    if (dialog == nullptr)
        return;
    dialog->dialogForm()->doModalAsync(formOf(parent), [dialog, dataModel](int result, bool) {
        if (result != 1 || dataModel == nullptr || !gui::IVivorDialog::isVivorDialog(dialog))
            return;
        const auto* passwords = dynamic_cast<const forms::IChangePasswordDialog*>(dialog);
        cc::CAppManager* manager = cc::appManager();
        void* requester = manager != nullptr ? static_cast<void*>(manager->notificationSink()) : nullptr;
        dataModel->requestChangePassword(passwords != nullptr ? passwords->oldPassword() : CStringUtf8(),
                                         passwords != nullptr ? passwords->newPassword() : CStringUtf8(), requester);
    });
}

void CAppManagerHelper::showRegistrationCompletion(cdm::CClientDataModel*, cc::CNotificationPumpBase*,
                                                   gui::IVivorDialog*, std::int32_t, std::int32_t)
{
}

void CAppManagerHelper::unusedHook17() {}

void CAppManagerHelper::handleDeepLink(const CStringUtf8& link)
{
    m_deepLinkTableId = 0;
    const std::uint32_t tableId = linkTableId(link);
    if (tableId == 0)
        return;
    if (isLoggedIn())
        goToLinkedTable(tableId);
    else
        m_deepLinkTableId = tableId;
}

void CAppManagerHelper::followDeepLink()
{
    if (m_deepLinkTableId == 0)
        return;
    goToLinkedTable(m_deepLinkTableId);
    m_deepLinkTableId = 0;
}

} // namespace Vivor::main
