#include "app/support/FakeForms.h"

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QUrl>
#include <QUrlQuery>

namespace fakeforms {

using Vivor::main::CFormFactories;
using Vivor::main::FormModel;
using Vivor::main::FormPump;

CFakeDialog::CFakeDialog(FormModel model, FormPump pump, Vivor::gui::CVivorDialogsHolder* holder,
                         CStringUtf8 skinPath, CStringUtf8 dialogId, Journal* journal)
    : CWidgetVivorDialog(model, pump, holder, 1),
      m_skinPath(std::move(skinPath)),
      m_dialogId(std::move(dialogId)),
      m_journal(journal)
{
}

CFakeDialog::~CFakeDialog()
{
    note("destroyed " + m_dialogId.toStdString<char>());
}

bool CFakeDialog::open(bool show)
{
    if (!dialogForm()->createTopLevelForm(nullptr))
        return false;
    if (show)
        dialogWindow()->setVisible(true);
    return true;
}

void CFakeDialog::note(const std::string& line) const
{
    if (m_journal != nullptr)
        m_journal->push_back(line);
}

CFakeTableWindow::CFakeTableWindow(FormModel model, FormPump pump, Vivor::gui::CVivorDialogsHolder* owner,
                                   std::string kind, const Vivor::CTableInfoPermanent& table,
                                   std::uint32_t entryIndex, Journal* journal)
    : CFakeDialog(model, pump, owner, "/fake_table", Vivor::gui::intToString(static_cast<std::int32_t>(table.tableId)),
                  journal),
      m_kind(std::move(kind))
{
    m_data.table = table;
    m_data.entryIndex = entryIndex;
}

void CFakeTableWindow::setTableData(const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex)
{
    m_data.table = table;
    m_data.entryIndex = entryIndex;
    note("table data " + std::to_string(table.tableId) + " entry " + std::to_string(entryIndex));
}

void CFakeTableWindow::rotateSeats(std::int32_t rotation, bool animated)
{
    note("rotate " + std::to_string(rotation) + (animated ? " animated" : ""));
}

void CFakeTableWindow::takeSeat(std::int32_t seatIndex, bool flag)
{
    note("take seat " + std::to_string(seatIndex) + (flag ? " flag" : ""));
}

void CFakeTableWindow::switchToPlayerEntry(std::uint32_t entryIndex)
{
    m_data.entryIndex = entryIndex;
    note("switch entry " + std::to_string(entryIndex));
}

void CFakeTableWindow::setPreventLeaveOnClose(bool prevent)
{
    note(std::string("prevent leave ") + (prevent ? "1" : "0"));
}

void CFakeTableWindow::showSpinAndGoSlotMachinePanel(std::int64_t drawnPrize, const std::vector<std::int64_t>& prizes)
{
    std::string line = "slot machine " + std::to_string(drawnPrize);
    for (const std::int64_t prize : prizes)
        line += " " + std::to_string(prize);
    note(line);
}

void CFakeTableWindow::sendCardsCommand(std::int32_t value)
{
    m_sitOut = true;
    note("cards command " + std::to_string(value));
}

void CFakeTableWindow::resetCardsCommand()
{
    m_sitOut = false;
    note("cards command reset");
}

void CFakeTableWindow::setPendingPlayerCommand(const void*)
{
    note("pending command");
}

void CFakeTableWindow::setFrameColor(std::uint32_t color)
{
    note("frame " + std::to_string(color));
}

void CFakeTableWindow::showTournamentFinishMessage(const CStringUtf8& text, bool proposeRematch)
{
    note("finish message " + text.toStdString<char>() + (proposeRematch ? " rematch" : ""));
}

void CFakeTableWindow::setCashSitOutChecked(bool checked)
{
    m_cashSitOut = checked;
    note(checked ? "cash sit-out on" : "cash sit-out off");
}

Vivor::gui::IVivorDialog* CFakeClubsMainLobby::goToTournamentLobby(std::uint32_t tournamentId)
{
    note("lobby of tournament " + std::to_string(tournamentId));
    return tournamentLobby;
}

CFakeTournamentLobbyPanel::CFakeTournamentLobbyPanel(FormModel model, FormPump pump,
                                                     Vivor::gui::CVivorDialogsHolder* holder,
                                                     std::uint32_t tournamentId, Journal* journal)
    : CFakeDialog(model, pump, holder, "/fake_panel", "tournament-lobby-" + std::to_string(tournamentId), journal),
      m_tournamentId(tournamentId)
{
}

void registerFakeForms(Journal& journal)
{
    CFormFactories& factories = CFormFactories::instance();
    Journal* notes = &journal;
    factories.clubsMainLobby = [notes](FormModel model, FormPump pump, QEventLoop*) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built clubsMainLobby");
        return new CFakeClubsMainLobby(model, pump, nullptr, "/fake_lobby", "lobby", notes);
    };
    factories.initialScreen = [notes](FormModel model, FormPump pump, QEventLoop*) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built initialScreen");
        return new CFakeInitialScreen(model, pump, nullptr, "/fake_screen", "initial-screen", notes);
    };
    factories.pokerTableWindow = [notes](FormModel model, FormPump pump, const Vivor::CTableInfoPermanent& table,
                                         std::uint32_t entryIndex,
                                         Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built pokerTableWindow " + std::to_string(table.tableId) + " entry "
                         + std::to_string(entryIndex));
        return new CFakeTableWindow(model, pump, owner, "poker", table, entryIndex, notes);
    };
    factories.rummyTableWindow = [notes](FormModel model, FormPump pump, const Vivor::CTableInfoPermanent& table,
                                         Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built rummyTableWindow " + std::to_string(table.tableId));
        return new CFakeTableWindow(model, pump, owner, "rummy", table, 0, notes);
    };
}

// ---- Login outcomes

void CFakeRequestingForm::messageBoxAsync(int icon, const CStringUtf8& text, const CStringUtf8& caption, bool,
                                          bool, const CStringUtf8&, bool, Vivor::scl::IForm::ModalCallback callback,
                                          const CStringUtf8&, const CStringUtf8&)
{
    note("box " + std::to_string(icon) + "|" + text.toStdString<char>() + "|" + caption.toStdString<char>());
    if (callback)
        callback(1, false);
}

void registerFakeLoginForms(Journal& journal, std::vector<CFakeDialog*>* shown)
{
    Journal* notes = &journal;
    const auto over = [](Vivor::gui::IVivorDialog* parent) {
        return " over " + (parent != nullptr ? parent->dialogId().toStdString<char>() : std::string("none"));
    };
    const auto keep = [shown](CFakeDialog* dialog) {
        if (shown != nullptr)
            shown->push_back(dialog);
        return dialog;
    };
    CFormFactories& factories = CFormFactories::instance();
    factories.accountActivationDialog = [notes, over, keep](FormModel model, FormPump pump,
                                                            Vivor::gui::IVivorDialog* parent)
        -> Vivor::gui::IVivorDialog* {
        notes->push_back("built accountActivationDialog" + over(parent));
        return keep(new CFakeActivationDialog(model, pump, nullptr, "/fake_dialog", "activation", notes));
    };
    factories.registrationDialog = [notes, over, keep](FormModel model, FormPump pump,
                                                       Vivor::gui::IVivorDialog* parent, const CStringUtf8& value1,
                                                       const CStringUtf8& value2) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built registrationDialog " + value1.toStdString<char>() + " " + value2.toStdString<char>()
                         + over(parent));
        return keep(new CFakeDialog(model, pump, nullptr, "/fake_dialog", "registration", notes));
    };
    factories.changePasswordDialog = [notes, over, keep](FormModel model, FormPump pump,
                                                         Vivor::gui::IVivorDialog* parent, std::int32_t mode,
                                                         const CStringUtf8& text) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built changePasswordDialog " + std::to_string(mode) + " " + text.toStdString<char>()
                         + over(parent));
        return keep(new CFakeChangePasswordDialog(model, pump, nullptr, "/fake_dialog", "change-password", notes));
    };
    factories.passwordRestorePage = [notes, keep](FormModel model, FormPump pump, const CStringUtf8&,
                                                  const CStringUtf8& address) -> Vivor::gui::IVivorDialog* {
        std::string line = "built passwordRestorePage";
        const QUrlQuery query(QUrl(QString::fromUtf8(address.c_str())));
        for (const auto& item : query.queryItems(QUrl::FullyDecoded)) {
            if (item.first.startsWith(QLatin1String("widget-forgot-password")))
                line += " " + item.first.toStdString() + "=" + item.second.toStdString();
        }
        notes->push_back(line);
        return keep(new CFakeDialog(model, pump, nullptr, "/fake_dialog", "restore-page", notes));
    };
    factories.tfaCodeFlow = [notes, over](FormModel, FormPump, Vivor::gui::IVivorDialog* parent) {
        notes->push_back("tfaCodeFlow" + over(parent));
    };
    factories.oauthAuthenticationDialog =
        [notes, over](FormModel, FormPump, Vivor::gui::IVivorDialog* parent, const CStringUtf8& provider,
                      const CStringUtf8& token) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built oauthAuthenticationDialog " + provider.toStdString<char>() + " "
                         + token.toStdString<char>() + over(parent));
        // The sign-in runs in its own dialog, which the tests do not need.
        return nullptr;
    };
}

} // namespace fakeforms

// ---- Table windows, casino windows and the dialogs of opening a table.

#include "app/manager/TableWindowNames.h"
#include "cdm/core/ClientDataModel.h"

namespace fakeforms {

CFakeNamedTableWindow::CFakeNamedTableWindow(FormModel model, FormPump pump, Vivor::gui::CVivorDialogsHolder* owner,
                                             const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex,
                                             Journal* journal)
    : CFakeTableWindow(model, pump, owner, "poker", table, entryIndex, journal)
{
}

CStringUtf8 CFakeNamedTableWindow::dialogId() const
{
    const Vivor::gui::CTableDialogData& data = tableData();
    return Vivor::cc::makeTableWindowName(data.table.hasTableFlags(Vivor::CTableFlagsMixin::kFlagF),
                                          data.table.tableId, false, data.entryIndex);
}

void CFakeNamedTableWindow::closeForm(int result)
{
    note("closed " + dialogId().toStdString<char>() + " with " + std::to_string(result));
    CFakeTableWindow::closeForm(result);
}

void CFakeNamedTableWindow::raiseOverParent()
{
    CFakeTableWindow::raiseOverParent();
    note("raised " + dialogId().toStdString<char>());
}

CFakeReplayWindow::CFakeReplayWindow(FormModel model, FormPump pump, Vivor::gui::CVivorDialogsHolder* owner,
                                     const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex,
                                     Journal* journal)
    : CFakeDialog(model, pump, owner, "/fake_table",
                  Vivor::cc::makeTableWindowName(table.hasTableFlags(Vivor::CTableFlagsMixin::kFlagF), table.tableId,
                                                 true, entryIndex),
                  journal)
{
    m_data.table = table;
    m_data.entryIndex = entryIndex;
    m_data.replay = true;
}

void CFakeReplayWindow::setTableData(const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex)
{
    m_data.table = table;
    m_data.entryIndex = entryIndex;
}

CFakeCasinoWindow::CFakeCasinoWindow(FormModel model, FormPump pump, Vivor::gui::CVivorDialogsHolder* owner,
                                     const CStringUtf8& game, const CStringUtf8& data, Journal* journal)
    : CFakeDialog(model, pump, owner, "/fake_dialog", Vivor::cc::makeCasinoGameWindowName(game), journal),
      m_data(data)
{
}

void CFakeCasinoWindow::setFlag(bool flag)
{
    note(std::string("casino flag ") + (flag ? "on" : "off"));
}

CFakePasswordForm::CFakePasswordForm(FormModel model, FormPump pump, CStringUtf8 dialogId, CStringUtf8 password,
                                     Journal* journal)
    : CFakeDialog(model, pump, nullptr, "/fake_dialog", std::move(dialogId), journal), m_password(std::move(password))
{
}

void CFakeStubbornDialog::closeForm(int result)
{
    note("refused to close with " + std::to_string(result));
}

void registerTableOpeningForms(Journal& journal, const CStringUtf8* password)
{
    CFormFactories& factories = CFormFactories::instance();
    Journal* notes = &journal;
    factories.pokerTableWindow = [notes](FormModel model, FormPump pump, const Vivor::CTableInfoPermanent& table,
                                         std::uint32_t entryIndex,
                                         Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built table window " + std::to_string(table.tableId) + " entry " +
                         std::to_string(entryIndex));
        return new CFakeNamedTableWindow(model, pump, owner, table, entryIndex, notes);
    };
    factories.handReplayWindow = [notes](FormModel model, FormPump pump, const Vivor::CTableInfoPermanent& table,
                                         std::uint32_t entryIndex,
                                         Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built replay window " + std::to_string(table.tableId));
        return new CFakeReplayWindow(model, pump, owner, table, entryIndex, notes);
    };
    factories.casinoGameWindow = [notes](FormModel model, FormPump pump, const CStringUtf8& game,
                                         const CStringUtf8& data, bool flag, const CStringUtf8&,
                                         Vivor::gui::CVivorDialogsHolder* owner) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built casino window " + game.toStdString<char>() + (flag ? " flag" : ""));
        return new CFakeCasinoWindow(model, pump, owner, game, data, notes);
    };
    factories.playNowConfirmDialog = [notes, password](FormModel model, FormPump pump,
                                                       const Vivor::CTableInfoPermanent& table,
                                                       Vivor::gui::IVivorDialog*) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built play-now confirmation " + std::to_string(table.tableId));
        return new CFakePasswordForm(model, pump, "play-now-confirm", password ? *password : CStringUtf8(), notes);
    };
    factories.tablePasswordDialog = [notes, password](FormModel model, FormPump pump,
                                                      const Vivor::CTableInfoPermanent& table,
                                                      Vivor::gui::IVivorDialog*) -> Vivor::gui::IVivorDialog* {
        notes->push_back("built table password dialog " + std::to_string(table.tableId));
        return new CFakePasswordForm(model, pump, "table-password", password ? *password : CStringUtf8(), notes);
    };
}

std::vector<std::shared_ptr<Vivor::cdm::CNotification>> drainQueuedNotifications(Vivor::cdm::CClientDataModel& model)
{
    std::vector<std::shared_ptr<Vivor::cdm::CNotification>> taken;
    for (auto& notification : model.notifications().takeAll())
        taken.push_back(std::move(notification));
    return taken;
}

} // namespace fakeforms
