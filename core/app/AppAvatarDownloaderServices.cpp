#include "core/app/AppAvatarDownloaderServices.h"

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "config/mini/MiniConfig.h"
#include "core/net/IWebServicesHost.h"

namespace Vivor::cc {

CAppAvatarDownloaderServices::CAppAvatarDownloaderServices(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                                                           IDefaultAvatarRequests& defaultAvatarRequests)
    : m_dataModel(dataModel), m_host(host), m_defaultAvatarRequests(defaultAvatarRequests)
{
}

void CAppAvatarDownloaderServices::postNotification(std::unique_ptr<cdm::CNotification> notification)
{
    m_dataModel.postNotification(std::move(notification));
}

qal::base::CStringUtf8 CAppAvatarDownloaderServices::avatarBaseUrl()
{
    return m_dataModel.miniConfig().avatarUrl();
}

qal::base::CStringUtf8 CAppAvatarDownloaderServices::text(const qal::base::CStringUtf8& key)
{
    return m_host.getText(key);
}

void CAppAvatarDownloaderServices::dropCachedImages(const qal::base::CStringUtf8& /*keyPrefix*/)
{
}

} // namespace Vivor::cc
