#pragma once

// What the seating tests share: a started application manager over a real
// data model, the player logged in, a main dialog, the fake table windows
// registered under their table window names, the waiting-list confirmation
// as a fake dialog, the tables and tournaments stored as the server's
// answers would store them, and the manager's log captured.

#include "app/manager/TableWindowNames.h"
#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"
#include "app/support/TopWindows.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ModelStores.h"
#include "cdm/core/Notification.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/PlayerTablesLookups.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "game/text/StringBundle.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "support/LogCapture.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"
#include "support/ModelTestAccess.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace seatingfixture {

using appfixture::CStringUtf8;
using fakeforms::CFakeDialog;
using fakeforms::CFakeTableWindow;
using fakeforms::Journal;
using Vivor::CTableInfoPermanent;

constexpr std::uint32_t kPlayerId = 4242;

using appfixture::closeBoxes;
using appfixture::visibleBoxes;

// The main dialog, noting when the application asks for the user's
// attention over it ("attention 1").
class CAttentionNotingDialog : public CFakeDialog
{
public:
    using CFakeDialog::CFakeDialog;
    void requestAttention(bool request) override { note(std::string("attention ") + (request ? "1" : "0")); }
};

class CSeatingFixture : public appfixture::CAppFixture
{
protected:
    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        Vivor::defaultStringBundle().loadFromFile(CLIENT_TESTS_DIR "/../resources/content/strings.txt");
        fakeforms::registerFakeForms(m_journal);
        fakeforms::registerTableOpeningForms(m_journal);
        Journal* notes = &m_journal;
        Vivor::main::CFormFactories::instance().waitListConfirmationDialog =
            [notes](Vivor::main::FormModel model, Vivor::main::FormPump pump, std::int32_t timeout,
                    std::uint32_t tableId, std::int32_t seat) -> Vivor::gui::IVivorDialog* {
            notes->push_back("built wait list confirmation " + std::to_string(timeout) + " " +
                             std::to_string(tableId) + " " + std::to_string(seat));
            return new CFakeDialog(model, pump, nullptr, "/fake_dialog", "wait-list", notes);
        };
        stores().lobby().markLoggedIn();
        stores().myPlayer().setPlayerId(kPlayerId);
        m_main = new CAttentionNotingDialog(model(), pump(), m_manager.get(), "/fake_dialog", "main", &m_journal);
        ASSERT_TRUE(m_main->open());
        m_manager->setMainDialog(m_main);
        m_manager->setMaxTableDialogsNumber(2);
        fakeforms::drainQueuedNotifications(*model());
        qal::test::CLogCapture::configureAll();
        m_journal.clear();
    }

    void TearDown() override
    {
        closeBoxes();
        // The waiting-list confirmations belong to no registry.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<Vivor::gui::IVivorDialog*>(Vivor::scl::IWindow::fromQObject(top));
            if (dialog != nullptr && dialog->dialogId() == CStringUtf8("wait-list"))
                dialog->dialogForm()->closeForm(0);
        }
        m_manager->setMainDialog(nullptr);
        m_manager->closeAllDialogs();
        appfixture::drainEvents();
        qal::test::CLogCapture::clear();
        appfixture::CAppFixture::TearDown();
    }

    Vivor::cdm::CModelStores& stores() { return testsupport::CModelTestAccess::stores(*model()); }

    // A table as the server describes it, stored in the tables store.
    CTableInfoPermanent storeTable(std::uint32_t tableId, std::uint32_t tournamentId = 0, std::uint64_t seats = 6,
                                   std::uint32_t flags = Vivor::CTableFlagsMixin::kDefaultTableFlags)
    {
        Vivor::CTableInfo info;
        info.tableId = tableId;
        info.tour = tournamentId;
        info.seats = seats;
        info.m_tableFlags = flags;
        stores().tables().applyTableInfo(info);
        return stores().tables().getTableInfoPermanent(tableId);
    }

    void storeTournament(std::uint32_t tournamentId, std::int32_t state, std::int32_t prizeDistribution = 'T',
                         const char* name = "Sunday Million")
    {
        Vivor::CTournamentInfoEx record;
        record.id = tournamentId;
        record.state = state;
        record.prizeDistribution = prizeDistribution;
        record.name = name;
        stores().tournaments().updateTournamentEx(record);
    }

    // The notification as the data model posts it, through the manager's
    // dispatch.
    void deliver(int type, std::uint32_t objectId, std::int32_t intParam = 0, std::uint32_t uintParam = 0,
                 const char* tag = nullptr)
    {
        Vivor::cdm::CNotification notification(type, objectId);
        notification.setIntParamValue(intParam);
        notification.setUIntParamValue(uintParam);
        if (tag != nullptr)
            notification.setTag(tag);
        m_manager->handleNotification(&notification);
    }

    CFakeTableWindow* window(std::uint32_t tableId, std::uint32_t entry = 0, bool multiSeat = false)
    {
        return dynamic_cast<CFakeTableWindow*>(
            m_manager->findVivorDialog(Vivor::cc::makeTableWindowName(multiSeat, tableId, false, entry), false));
    }

    CFakeTableWindow* openWindow(const CTableInfoPermanent& table, std::uint32_t entry = 0)
    {
        return dynamic_cast<CFakeTableWindow*>(
            m_manager->createTableWindow(table, entry, false, 255, nullptr, nullptr, 0));
    }

    // The requests of a message type waiting for their answer, in the order
    // they were made.
    std::vector<std::shared_ptr<Vivor::CMessage>> requests(int type)
    {
        std::vector<std::shared_ptr<Vivor::CMessage>> found;
        model()->getPendingRequests(type, found);
        std::sort(found.begin(), found.end(),
                  [](const auto& left, const auto& right) { return left->messageId() < right->messageId(); });
        return found;
    }

    // The journal lines that start with the prefix.
    std::vector<std::string> lines(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : m_journal)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }

    static std::vector<std::string> managerLog()
    {
        return qal::test::CLogCapture::messages("CC.AppManager");
    }

    Journal m_journal;
    CFakeDialog* m_main = nullptr;
};

} // namespace seatingfixture
