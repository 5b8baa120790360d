#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::onTournamentInvite(const cdm::CNotification*) {}

void CAppManager::onNotification51(std::uint32_t) {}

void CAppManager::onTournamentFinishMessage(const cdm::CNotification*) {}

bool CAppManager::webViewCustomCommandIssued(scl::IBanner*, const qal::base::CStringUtf8&)
{
    return false;
}

void CAppManager::showContextBanner(gui::IVivorDialog*, std::int32_t) {}

} // namespace Vivor::cc
