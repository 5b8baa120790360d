#include "core/app/AppAvatarDownloader.h"

namespace Vivor::cc {

CAppAvatarDownloader::CAppAvatarDownloader(IWebServicesHost& host, cdm::CClientDataModel& dataModel,
                                           CNotificationPumpBase& pump, CNetworkClient& networkClient,
                                           const qal::base::CStringUtf8& avatarsFolder)
    : m_webApiRequestor(&dataModel, &pump, &networkClient, "webApiUrl", host),
      m_defaultAvatarRequests(m_webApiRequestor),
      m_services(dataModel, host, m_defaultAvatarRequests),
      m_downloader(&dataModel, &pump, networkClient, avatarsFolder, m_services)
{
}

} // namespace Vivor::cc
