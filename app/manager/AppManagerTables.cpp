#include "app/manager/AppManager.h"

#include "gui/dialogs/VivorDialog.h"

#include <QRect>

namespace Vivor::cc {

using qal::base::CStringUtf8;

bool CAppManager::requestTableDlgShow(const CTableInfoPermanent&, std::uint32_t, gui::IVivorDialog*, bool)
{
    return false;
}

void CAppManager::openTable(std::uint32_t, gui::IVivorDialog*, bool, const CTableInfoPermanent&, const CStringUtf8&)
{
}

gui::IVivorDialog* CAppManager::createTableWindow(const CTableInfoPermanent&, std::uint32_t, bool, std::int32_t,
                                                  const QRect*, const void*, std::int32_t)
{
    return nullptr;
}

gui::IVivorDialog* CAppManager::openCasinoGameWindow(const CStringUtf8&, const CStringUtf8&, bool, const CStringUtf8&)
{
    return nullptr;
}

void CAppManager::fitWindowIntoLayout(gui::IVivorDialog*) {}

std::int32_t CAppManager::tableWindowsCount(bool)
{
    return 0;
}

std::int32_t CAppManager::cashTableWindowsCount()
{
    return 0;
}

std::int32_t CAppManager::tournamentTableWindowsCount()
{
    return 0;
}

std::int32_t CAppManager::casinoWindowsCount()
{
    return 0;
}

std::int32_t CAppManager::tournamentWindowsCount(std::uint32_t)
{
    return 0;
}

std::vector<std::uint32_t> CAppManager::tableWindowTableIds(bool)
{
    return {};
}

std::vector<CTableWindowEntry> CAppManager::tableWindowEntries(bool)
{
    return {};
}

std::vector<std::uint32_t> CAppManager::seatedTableIds(bool)
{
    return {};
}

std::vector<std::pair<CStringUtf8, CStringUtf8>> CAppManager::casinoWindows()
{
    return {};
}

std::vector<CTableWindowEntry> CAppManager::tableWindowsInOpenOrder()
{
    return {};
}

void CAppManager::setTableWindowsVisible(bool) {}

bool CAppManager::hasSeatedTableWithSitOutChecked()
{
    return false;
}

bool CAppManager::hasSeatedActiveTable()
{
    return false;
}

bool CAppManager::hasSeatedAwayTable()
{
    return false;
}

void CAppManager::setSitOutOnSeatedTables(bool) {}

void CAppManager::setAwayOnSeatedTables() {}

void CAppManager::clearAwayOnSeatedTables() {}

void CAppManager::unregisterVivorDialog(gui::IVivorDialog* dialog, const CStringUtf8& id, int result)
{
    gui::CVivorDialogsHolder::unregisterVivorDialog(dialog, id, result);
}

} // namespace Vivor::cc
