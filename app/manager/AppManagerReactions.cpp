#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::onGameReport(const cdm::CNotification*) {}

void CAppManager::onNTPlayNowResponse(const cdm::CNotification*) {}

void CAppManager::onResponsibleGamingOptionsReply(const cdm::CNotification*) {}

void CAppManager::onFailedTableSelection(const cdm::CNotification*) {}

void CAppManager::onNTGoToTable(const cdm::CNotification*) {}

void CAppManager::onTablesListUpdated(const cdm::CNotification*) {}

void CAppManager::onTableSeatReserved(const cdm::CNotification*) {}

void CAppManager::onTournamentUpdated(const cdm::CNotification*) {}

void CAppManager::onTournamentInvite(const cdm::CNotification*) {}

void CAppManager::onNTTournamentSitDown(const cdm::CNotification*) {}

void CAppManager::onPlayerFoundTablesUpdated(const cdm::CNotification*) {}

void CAppManager::onNotification49(const cdm::CNotification*) {}

void CAppManager::onNotification51(std::uint32_t) {}

void CAppManager::onNotification57(const cdm::CNotification*) {}

void CAppManager::onNotification61(const cdm::CNotification*) {}

void CAppManager::onNotification75(const cdm::CNotification*) {}

void CAppManager::onNotification82(const cdm::CNotification*) {}

void CAppManager::onTournamentFinishMessage(const cdm::CNotification*) {}

void CAppManager::showContextBanner(gui::IVivorDialog*, std::int32_t) {}

void CAppManager::tileTableWindows() {}

void CAppManager::cascadeTableWindows() {}

void CAppManager::applyTablesLayout(const qal::base::CStringUtf8&) {}

void CAppManager::checkTablesLayout(gui::IVivorDialog*) {}

} // namespace Vivor::cc
