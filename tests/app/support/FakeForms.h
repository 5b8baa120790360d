#pragma once

// Fake forms of the later subsystems over the real dialog bases: each
// implements the narrow interface the application layer calls and writes
// what it is asked into a journal. registerFakeForms fills the form
// factories with them. The forms are built without a window; the factory's
// caller creates one as it would for the real form.

#include "app/bridge/FormFactories.h"
#include "app/forms/ClubsMainLobby.h"
#include "app/forms/InitialScreen.h"
#include "app/forms/PasswordForms.h"
#include "app/forms/TableDialog.h"
#include "app/forms/TableDialogCommon.h"
#include "app/forms/TableGameCodes.h"
#include "app/forms/TournamentLobbyPanel.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/dialogs/WidgetVivorDialog.h"
#include "gui/dialogs/WidgetVivorPanel.h"
#include "gui/options/GameOptionsHolder.h"
#include "gui/table/ITableDialogBase.h"

#include <string>
#include <vector>

namespace fakeforms {

using qal::base::CStringUtf8;
using Journal = std::vector<std::string>;

// A form over the widget dialog base with the skin element and id given.
class CFakeDialog : public Vivor::gui::CWidgetVivorDialog
{
public:
    CFakeDialog(Vivor::main::FormModel model, Vivor::main::FormPump pump, Vivor::gui::CVivorDialogsHolder* holder,
                CStringUtf8 skinPath, CStringUtf8 dialogId, Journal* journal);
    ~CFakeDialog() override;

    CStringUtf8 skinPath() const override { return m_skinPath; }
    CStringUtf8 dialogId() const override { return m_dialogId; }

    // Creates the form's top-level window (which registers it with its
    // holder) and shows it.
    bool open(bool show = true);
    void note(const std::string& line) const;
    // The form's notification sink, as the manager's busy cursor takes it.
    QObject* sinkObject() { return &m_notificationSink; }

private:
    CStringUtf8 m_skinPath;
    CStringUtf8 m_dialogId;
    Journal* m_journal;
};

// A dialog that holds game options.
class CFakeOptionsDialog : public CFakeDialog, public Vivor::gui::CGameOptionsHolder
{
public:
    using CFakeDialog::CFakeDialog;
};

// A poker or rummy table window, or a hand-replay window.
class CFakeTableWindow : public CFakeDialog,
                         public Vivor::gui::CGameOptionsHolder,
                         public Vivor::gui::ITableDialogBase,
                         public Vivor::forms::ITableDialogCommon,
                         public Vivor::forms::ITableDialog,
                         public Vivor::forms::ITableGameCodes
{
public:
    CFakeTableWindow(Vivor::main::FormModel model, Vivor::main::FormPump pump, Vivor::gui::CVivorDialogsHolder* owner,
                     std::string kind, const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex,
                     Journal* journal);

    const std::string& kind() const { return m_kind; }

    Vivor::gui::CTableDialogData& tableData() override { return m_data; }
    const Vivor::gui::CTableDialogData& tableData() const override { return m_data; }
    void setTableData(const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex) override;
    void rotateSeats(std::int32_t rotation, bool animated) override;

    std::uint32_t shownTableId() const override { return m_data.table.tableId; }
    void takeSeat(std::int32_t seatIndex, bool flag) override;
    void sendCardsCommand(std::int32_t value) override;
    void resetCardsCommand() override;
    bool isSitOutChecked() const override { return m_sitOut; }
    void setPendingPlayerCommand(const void* command) override;
    void setFrameColor(std::uint32_t color) override;

    bool isCashSitOutChecked() const override { return m_cashSitOut; }
    void setCashSitOutChecked(bool checked) override;

    // ---- Seating: noted as "switch entry <n>", "prevent leave <0|1>",
    // "slot machine <drawn> <prizes...>"; the action state is the window's
    // own marker.
    void switchToPlayerEntry(std::uint32_t entryIndex) override;
    void setPreventLeaveOnClose(bool prevent) override;
    const void* collectActionState() override { return &actionState; }
    void showSpinAndGoSlotMachinePanel(std::int64_t drawnPrize, const std::vector<std::int64_t>& prizes) override;
    std::int32_t gameTypeCode() const override { return gameCodes[0]; }
    std::int32_t gameSubTypeCode() const override { return gameCodes[1]; }
    std::int32_t gameExtraCode() const override { return gameCodes[2]; }

    int actionState = 0;
    std::int32_t gameCodes[3] = {'H', 'F', '_'};
    // ---- Tournaments: the finish message is noted ("finish message <text>",
    // " rematch" with the offer); the grant tickets are the test's.
    void showTournamentFinishMessage(const CStringUtf8& text, bool proposeRematch) override;
    std::vector<Vivor::CGrantTicketInfo> playerGrantTickets() const override { return grantTickets; }
    std::vector<Vivor::CGrantTicketInfo> grantTickets;

private:
    std::string m_kind;
    Vivor::gui::CTableDialogData m_data;
    bool m_sitOut = false;
    bool m_cashSitOut = false;
};

class CFakeClubsMainLobby : public CFakeDialog, public Vivor::forms::IClubsMainLobby_xPhone
{
public:
    using CFakeDialog::CFakeDialog;

    Vivor::gui::IVivorDialog* goToTournamentLobby(std::uint32_t tournamentId) override;

    // What goToTournamentLobby answers.
    Vivor::gui::IVivorDialog* tournamentLobby = nullptr;
};

class CFakeInitialScreen : public CFakeDialog, public Vivor::forms::IInitialScreen
{
public:
    using CFakeDialog::CFakeDialog;
};

class CFakeTournamentLobbyPanel : public CFakeDialog, public Vivor::forms::ITournamentLobbyPanel
{
public:
    CFakeTournamentLobbyPanel(Vivor::main::FormModel model, Vivor::main::FormPump pump,
                              Vivor::gui::CVivorDialogsHolder* holder, std::uint32_t tournamentId, Journal* journal);

    std::uint32_t tournamentId() const override { return m_tournamentId; }

private:
    std::uint32_t m_tournamentId;
};

// ---- Dialogs the forms bridge runs over a parent.

// The change of password, holding the two passwords a player typed.
class CFakeChangePasswordDialog : public CFakeDialog, public Vivor::forms::IChangePasswordDialog
{
public:
    using CFakeDialog::CFakeDialog;

    CStringUtf8 oldPassword() const override { return oldText; }
    CStringUtf8 newPassword() const override { return newText; }

    CStringUtf8 oldText;
    CStringUtf8 newText;
};

// The account activation, telling whether the account was activated.
class CFakeActivationDialog : public CFakeDialog, public Vivor::forms::IAccountActivationDialog
{
public:
    using CFakeDialog::CFakeDialog;

    bool accountActivated() const override { return activated; }

    bool activated = false;
};

// A panel over the widget panel base, noting its activation.
class CFakePanel : public Vivor::gui::CWidgetVivorPanel
{
public:
    CFakePanel(Vivor::main::FormModel model, Vivor::main::FormPump pump, CStringUtf8 skinPath, Journal* journal)
        : CWidgetVivorPanel(model, pump, nullptr, 1), m_skinPath(std::move(skinPath)), m_journal(journal)
    {
    }
    ~CFakePanel() override { m_journal->push_back("panel destroyed"); }

    CStringUtf8 skinPath() const override { return m_skinPath; }
    CStringUtf8 dialogId() const override { return m_skinPath; }
    void activatePanel() override
    {
        m_journal->push_back("panel activated");
        CWidgetVivorPanel::activatePanel();
    }

private:
    CStringUtf8 m_skinPath;
    Journal* m_journal;
};

// The fakes of the factories this file knows; each built form is noted in
// the journal ("built <slot> ...").
void registerFakeForms(Journal& journal);

// ---- Login outcomes: a form that made a request, and the OAuth sign-in.

// A form whose message boxes are noted ("box <icon>|<text>|<caption>")
// instead of shown; each box is answered at once with 1.
class CFakeRequestingForm : public CFakeDialog
{
public:
    using CFakeDialog::CFakeDialog;

    void messageBoxAsync(int icon, const CStringUtf8& text, const CStringUtf8& caption, bool question,
                         bool showWithoutActivating, const CStringUtf8& checkBoxText, bool checkState,
                         Vivor::scl::IForm::ModalCallback callback, const CStringUtf8& positiveText,
                         const CStringUtf8& negativeText) override;
};

// Fills the slots of the forms a refused login or a sign-in opens: the
// account activation, the registration, the change of password, the
// password restore page, the second-factor code flow and the OAuth sign-in.
// Each is noted ("built <slot> <values> over <parent's id>", "tfaCodeFlow
// over <parent's id>"; the restore page with its address's nick and mode);
// the dialogs built are added to shown when it is given.
void registerFakeLoginForms(Journal& journal, std::vector<CFakeDialog*>* shown = nullptr);

} // namespace fakeforms

// ---- Table windows, casino windows and the dialogs of opening a table.

#include "app/forms/CasinoGameHTMLDialog.h"
#include "app/forms/PasswordForms.h"
#include "cdm/core/Notification.h"

#include <memory>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace fakeforms {

// A table window registered under its table window name, as the real ones
// are; it notes when its form is raised.
class CFakeNamedTableWindow : public CFakeTableWindow
{
public:
    CFakeNamedTableWindow(Vivor::main::FormModel model, Vivor::main::FormPump pump,
                          Vivor::gui::CVivorDialogsHolder* owner, const Vivor::CTableInfoPermanent& table,
                          std::uint32_t entryIndex, Journal* journal);

    CStringUtf8 dialogId() const override;
    void raiseOverParent() override;
    void closeForm(int result) override;
};

// A hand-replay window: a table-base window that is no table window.
class CFakeReplayWindow : public CFakeDialog, public Vivor::gui::ITableDialogBase
{
public:
    CFakeReplayWindow(Vivor::main::FormModel model, Vivor::main::FormPump pump,
                      Vivor::gui::CVivorDialogsHolder* owner, const Vivor::CTableInfoPermanent& table,
                      std::uint32_t entryIndex, Journal* journal);

    Vivor::gui::CTableDialogData& tableData() override { return m_data; }
    const Vivor::gui::CTableDialogData& tableData() const override { return m_data; }
    void setTableData(const Vivor::CTableInfoPermanent& table, std::uint32_t entryIndex) override;
    void rotateSeats(std::int32_t, bool) override {}

private:
    Vivor::gui::CTableDialogData m_data;
};

class CFakeCasinoWindow : public CFakeDialog, public Vivor::forms::ICasinoGameHTMLDialog
{
public:
    CFakeCasinoWindow(Vivor::main::FormModel model, Vivor::main::FormPump pump,
                      Vivor::gui::CVivorDialogsHolder* owner, const CStringUtf8& game, const CStringUtf8& data,
                      Journal* journal);

    CStringUtf8 casinoWindowId() const override { return dialogId(); }
    CStringUtf8 secondText() const override { return m_data; }
    void setFlag(bool flag) override;

private:
    CStringUtf8 m_data;
};

// The play-now confirmation and the table password dialog: the password
// text is the one the test gives.
class CFakePasswordForm : public CFakeDialog,
                          public Vivor::forms::IPlayNowConfirmDialog,
                          public Vivor::forms::ITablePasswordDialog
{
public:
    CFakePasswordForm(Vivor::main::FormModel model, Vivor::main::FormPump pump, CStringUtf8 dialogId,
                      CStringUtf8 password, Journal* journal);

    CStringUtf8 passwordText() const override { return m_password; }

private:
    CStringUtf8 m_password;
};

// A dialog whose form refuses to close.
class CFakeStubbornDialog : public CFakeDialog
{
public:
    using CFakeDialog::CFakeDialog;
    void closeForm(int result) override;
};

// The table windows by their names, the replay window, the casino game
// window and the two password dialogs (whose password is *password, read
// when the dialog is built) into the form factories.
void registerTableOpeningForms(Journal& journal, const CStringUtf8* password = nullptr);

// The notifications queued into the data model since the last call.
std::vector<std::shared_ptr<Vivor::cdm::CNotification>> drainQueuedNotifications(Vivor::cdm::CClientDataModel& model);

} // namespace fakeforms
