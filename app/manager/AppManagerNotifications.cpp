#include "app/manager/AppManager.h"

#include "core/flags/CountryIcons.h"

namespace Vivor::cc {

void CAppManager::handleNotification(const cdm::CNotification* notification)
{
    CCoreAppManager::handleNotification(notification);
}

std::uint32_t CAppManager::getNotificationMask()
{
    return CCoreAppManager::getNotificationMask() | kAppNotificationMask;
}

void CAppManager::dropCountryFlags()
{
    m_countryFlags.reset();
}

void CAppManager::onCurrenciesUpdated(const cdm::CNotification*) {}

} // namespace Vivor::cc
