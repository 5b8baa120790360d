// Placeholders of the session handling while it is being built in parallel;
// each goes when its real definition lands.
#include "core/app/CoreAppManager.h"

#include "scl/timers/Timer.h"

namespace Vivor::cc {

// ---- notifications
void CCoreAppManager::handleNotification(const cdm::CNotification*) {}

std::uint32_t CCoreAppManager::getNotificationMask()
{
    return 0;
}

bool CCoreAppManager::isLoginFailed(const cdm::CNotification*)
{
    return false;
}

bool CCoreAppManager::isLoginFailedActivationRequired(const cdm::CNotification*)
{
    return false;
}

bool CCoreAppManager::isLoginFailedTfaRequired(const cdm::CNotification*)
{
    return false;
}

bool CCoreAppManager::isLoginFailedPasswordResetRequired(const cdm::CNotification*)
{
    return false;
}

bool CCoreAppManager::isLoginFailedPasswordValidityExpired(const cdm::CNotification*)
{
    return false;
}

bool CCoreAppManager::isLoginFailedRegistrationRequired(const cdm::CNotification*)
{
    return false;
}

void CCoreAppManager::onLoginFailed(const cdm::CNotification*) {}

void CCoreAppManager::clearWebPageParams() {}

void CCoreAppManager::webServiceRequestDidFinish(CWebServicesRequestor*, WebServiceRequestType, unsigned int, bool,
                                                 CWebServicesDataItem&)
{
}

void CCoreAppManager::requestBannerPlaces() {}

void CCoreAppManager::requestCasinoGameCategories() {}

void CCoreAppManager::onTimerFired(scl::CTimer&) {}

void CCoreAppManager::networkRequestComplete(CNetworkClient*, CNetworkRequest*, bool, const qal::base::CStringUtf8&) {}

// ---- session
void CCoreAppManager::onNTReady(const cdm::CNotification*) {}

void CCoreAppManager::onNTAuthorizationStateUpdated(const cdm::CNotification*) {}

void CCoreAppManager::onNTAccountUpdated(const cdm::CNotification*) {}

void CCoreAppManager::setDisplayMoneyType(std::int32_t) {}

void CCoreAppManager::requestPlayerOptions() {}

void CCoreAppManager::sendApnsDeviceToken() {}

void CCoreAppManager::sendPushNotificationIds() {}

void CCoreAppManager::sendAppsFlyerId() {}

// ---- options
void CCoreAppManager::onNTPlayerOptionsResponse(const cdm::CNotification*) {}

void CCoreAppManager::loadPlayerSpecificOptions() {}

std::vector<qal::base::CStringUtf8> CCoreAppManager::getPlayerSpecificOptionNames()
{
    return {};
}

void CCoreAppManager::setVipStatusLevel(std::int32_t) {}

void CCoreAppManager::applyPlayerLimitChange(const cdm::CNotification*) {}

} // namespace Vivor::cc
