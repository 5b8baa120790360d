#include "app/manager/AppManager.h"

namespace Vivor::cc {

bool CAppManager::webViewCustomCommandIssued(scl::IBanner*, const qal::base::CStringUtf8&)
{
    return false;
}

} // namespace Vivor::cc
