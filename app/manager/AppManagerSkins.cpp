#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::loadSkins()
{
    CCoreAppManager::loadSkins();
}

} // namespace Vivor::cc
