#pragma once

// Fake forms of the later subsystems over the real dialog bases: each
// implements the narrow interface the application layer calls and writes
// what it is asked into a journal. registerFakeForms fills the form
// factories with them. The forms are built without a window; the factory's
// caller creates one as it would for the real form.

#include "app/bridge/FormFactories.h"
#include "app/forms/ClubsMainLobby.h"
#include "app/forms/InitialScreen.h"
#include "app/forms/TableDialog.h"
#include "app/forms/TableDialogCommon.h"
#include "app/forms/TournamentLobbyPanel.h"
#include "gui/dialogs/VivorDialogsHolder.h"
#include "gui/dialogs/WidgetVivorDialog.h"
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
                         public Vivor::forms::ITableDialog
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

// The fakes of the factories this file knows; each built form is noted in
// the journal ("built <slot> ...").
void registerFakeForms(Journal& journal);

} // namespace fakeforms
