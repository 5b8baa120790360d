// Placeholders of the session handling while it is being built in parallel;
// each goes when its real definition lands.
#include "core/app/CoreAppManager.h"

namespace Vivor::cc {

// ---- session
void CCoreAppManager::onNTReady(const cdm::CNotification*) {}

void CCoreAppManager::onNTAuthorizationStateUpdated(const cdm::CNotification*) {}

void CCoreAppManager::onNTAccountUpdated(const cdm::CNotification*) {}

void CCoreAppManager::setDisplayMoneyType(std::int32_t) {}

void CCoreAppManager::requestPlayerOptions() {}

void CCoreAppManager::sendApnsDeviceToken() {}

void CCoreAppManager::sendPushNotificationIds() {}

void CCoreAppManager::sendAppsFlyerId() {}

// ---- geolocation
void CCoreAppManager::geoLocationUpdated(CGeoLocationProcessor*, double, double) {}

} // namespace Vivor::cc
