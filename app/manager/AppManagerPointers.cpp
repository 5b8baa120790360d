#include "app/manager/AppManagerPointers.h"

#include "app/manager/AppManager.h"

namespace Vivor::cc {

namespace {
CAppManager* s_appManager = nullptr;
}

CAppManager* appManager() noexcept
{
    return s_appManager;
}

void setAppManager(CAppManager* manager) noexcept
{
    s_appManager = manager;
}

void publishAppManager(CAppManager* manager) noexcept
{
    setSimpleAppManager(manager);
    setCoreAppManager(manager);
    setAppManager(manager);
}

void clearAppManagerPointers() noexcept
{
    setAppManager(nullptr);
    setCoreAppManager(nullptr);
    setSimpleAppManager(nullptr);
}

} // namespace Vivor::cc
