#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::onGameReport(const cdm::CNotification*) {}

void CAppManager::onNTPlayNowResponse(const cdm::CNotification*) {}

void CAppManager::onResponsibleGamingOptionsReply(const cdm::CNotification*) {}

void CAppManager::onFailedTableSelection(const cdm::CNotification*) {}

void CAppManager::onTournamentInvite(const cdm::CNotification*) {}

void CAppManager::onNotification51(std::uint32_t) {}

void CAppManager::onNotification57(const cdm::CNotification*) {}

void CAppManager::onNotification75(const cdm::CNotification*) {}

void CAppManager::onNotification82(const cdm::CNotification*) {}

void CAppManager::onTournamentFinishMessage(const cdm::CNotification*) {}

bool CAppManager::webViewCustomCommandIssued(scl::IBanner*, const qal::base::CStringUtf8&)
{
    return false;
}

void CAppManager::showContextBanner(gui::IVivorDialog*, std::int32_t) {}

void CAppManager::tileTableWindows() {}

void CAppManager::cascadeTableWindows() {}

void CAppManager::applyTablesLayout(const qal::base::CStringUtf8&) {}

void CAppManager::checkTablesLayout(gui::IVivorDialog*) {}

} // namespace Vivor::cc
