// The device identifiers reported to the web API: the push device token, the
// opened push notifications and the AppsFlyer identifier.
#include "core/app/CoreAppManager.h"

#include "base/logging/Logger.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/device/DeviceDescription.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/ICorePlatform.h"
#include "core/app/PushPayload.h"
#include "core/net/WebServicesDataItem.h"
#include "core/net/WebServicesRequestor.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.CoreAppManager");

// Through the "webApiUrl" requestor, with the login flag as its first number.
WebServiceSendResult sendToWebApi(IAppWebServicesRequestor* requestor, bool loggedIn, WebServiceRequestType type,
                                  const CWebServicesDataItem& params, const CStringUtf8& noRequestorText)
{
    if (requestor == nullptr || requestor->webServices() == nullptr) {
        WebServiceSendResult refused;
        refused.m_error = noRequestorText;
        return refused;
    }
    return requestor->webServices()->sendRequest(type, params, loggedIn ? 1 : 0, 0);
}

} // namespace

WebServiceSendResult CCoreAppManager::sendWebApiRequest(WebServiceRequestType type, const CWebServicesDataItem& params)
{
    return sendToWebApi(getWebServicesRequestor(), isLoggedIn(), type, params,
                        getText("error-message.operation-failed"));
}


void CCoreAppManager::sendApnsDeviceToken()
{
    if (!common::CVivorConfiguration::instance().m_useRemotePushNotifications)
        return;
    const CStringUtf8 deviceType = platform().pushDeviceType();
    if (deviceType.empty() || m_deviceToken.empty())
        return;
    CWebServicesDataItem params;
    params.set("deviceType", deviceType);
    params.set("deviceToken", m_deviceToken);
    const WebServiceSendResult sent = sendWebApiRequest(wsrOneSignalDevice, params);
    if (sent.m_requestId == 0)
        QAL_LOG_ERROR(s_logger, qal::base::concat("Error sending APNS Device Token. Web API error: ", sent.m_error));
}

void CCoreAppManager::sendPushNotificationIds()
{
    for (const CStringUtf8& payload : pendingPushMessages()) {
        const CStringUtf8 id = pushNotificationId(payload);
        if (id.empty()) {
            QAL_LOG_ERROR(s_logger, "ID push notification has empty value");
            return;
        }
        CWebServicesDataItem params;
        params.set("deviceId", cdm::platformUuid());
        params.set("id", id);
        const WebServiceSendResult sent = sendWebApiRequest(wsrPushNotificationOpened, params);
        if (sent.m_requestId == 0)
            QAL_LOG_ERROR(s_logger, qal::base::concat("Error sending notification ID. Web API error: ", sent.m_error));
    }
}

void CCoreAppManager::sendAppsFlyerId()
{
    if (!common::CVivorConfiguration::instance().enableAppsFlyer() || m_appsFlyerIdSent)
        return;
    const CStringUtf8 deviceId = cdm::platformUuid();
    const CStringUtf8 appsFlyer = appsFlyerId();
    CStringUtf8 line("Sending of AppsFlyer ID: ");
    line.append(appsFlyer).append(" for Device ID: ").append(deviceId);
    QAL_LOG_INFO(s_logger, line);
    if (deviceId.empty() || appsFlyer.empty()) {
        QAL_LOG_ERROR(s_logger, "Cannot send AppsFlyer ID: an empty value");
        return;
    }
    CWebServicesDataItem params;
    params.set("deviceId", deviceId);
    params.set("appsflyer_id", appsFlyer);
    params.set("appsflyerId", appsFlyer);
    const WebServiceSendResult sent = sendWebApiRequest(wsrAppsFlyerBind, params);
    if (sent.m_requestId == 0)
        QAL_LOG_ERROR(s_logger, qal::base::concat("Error sending AppsFlyer ID. Web API error: ", sent.m_error));
}

} // namespace Vivor::cc
