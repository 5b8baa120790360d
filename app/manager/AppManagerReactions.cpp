#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::onNTGoToTable(const cdm::CNotification*) {}

void CAppManager::onTablesListUpdated(const cdm::CNotification*) {}

void CAppManager::onTableSeatReserved(const cdm::CNotification*) {}

void CAppManager::onTournamentUpdated(const cdm::CNotification*) {}

void CAppManager::onTournamentInvite(const cdm::CNotification*) {}

void CAppManager::onNTTournamentSitDown(const cdm::CNotification*) {}

void CAppManager::onPlayerFoundTablesUpdated(const cdm::CNotification*) {}

void CAppManager::onNotification49(const cdm::CNotification*) {}

void CAppManager::onNotification51(std::uint32_t) {}

void CAppManager::onNotification61(const cdm::CNotification*) {}

void CAppManager::onTournamentFinishMessage(const cdm::CNotification*) {}

bool CAppManager::webViewCustomCommandIssued(scl::IBanner*, const qal::base::CStringUtf8&)
{
    return false;
}

void CAppManager::showContextBanner(gui::IVivorDialog*, std::int32_t) {}

} // namespace Vivor::cc
