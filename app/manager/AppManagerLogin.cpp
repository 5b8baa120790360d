#include "app/manager/AppManager.h"

namespace Vivor::cc {

void CAppManager::onLoginFailed(const cdm::CNotification* notification)
{
    CCoreAppManager::onLoginFailed(notification);
}

void CAppManager::onLoginFailedActivationRequired(const cdm::CNotification*) {}

void CAppManager::onLoginFailedTfaRequired(const cdm::CNotification*) {}

void CAppManager::onLoginFailedPasswordResetRequired(const cdm::CNotification*) {}

void CAppManager::onLoginFailedPasswordValidityExpired(const cdm::CNotification*) {}

void CAppManager::onLoginFailedRegistrationRequired(const cdm::CNotification*) {}

void CAppManager::onAuthorizationStateChanged(const cdm::CNotification*) {}

void CAppManager::onAccountChanged(const cdm::CNotification*) {}

void CAppManager::onContextBannerCheck(const cdm::CNotification*) {}

} // namespace Vivor::cc
