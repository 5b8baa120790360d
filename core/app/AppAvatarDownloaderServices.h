#pragma once

// What the avatar downloader needs, taken from the manager's surroundings:
// the data model's notification queue and mini configuration, the manager's
// strings, and the default avatar call on a web API requestor.

#include "core/net/AvatarDownloaderServices.h"

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class IWebServicesHost;

class CAppAvatarDownloaderServices : public IAvatarDownloaderServices
{
public:
    // All three must outlive the services.
    CAppAvatarDownloaderServices(cdm::CClientDataModel& dataModel, IWebServicesHost& host,
                                 IDefaultAvatarRequests& defaultAvatarRequests);

    void postNotification(std::unique_ptr<cdm::CNotification> notification) override;
    qal::base::CStringUtf8 avatarBaseUrl() override;
    qal::base::CStringUtf8 text(const qal::base::CStringUtf8& key) override;
    // The decoded image caches belong to the windowing layer, which plugs in
    // its own services; at this level no image is cached, so nothing is dropped.
    void dropCachedImages(const qal::base::CStringUtf8& keyPrefix) override;
    IDefaultAvatarRequests& defaultAvatarRequests() override { return m_defaultAvatarRequests; }

private:
    cdm::CClientDataModel& m_dataModel;
    IWebServicesHost& m_host;
    IDefaultAvatarRequests& m_defaultAvatarRequests;
};

} // namespace Vivor::cc
