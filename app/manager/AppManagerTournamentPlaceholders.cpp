// Stand-ins for two operations of the tournament registration's handling,
// which lives on its own branch: the re-entry does nothing and no replay
// window opens. Delete this file when that handling is merged.

#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::registerReentry(std::uint32_t, gui::IVivorDialog*) {}

gui::IVivorDialog* CAppManager::showReplayDialog(std::uint32_t, std::uint32_t, std::uint32_t)
{
    return nullptr;
}

} // namespace Vivor::cc
