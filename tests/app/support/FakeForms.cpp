#include "app/support/FakeForms.h"

#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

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

} // namespace fakeforms
