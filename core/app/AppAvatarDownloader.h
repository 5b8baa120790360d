#pragma once

// The manager's hold on the real avatar downloader, with what it stands on:
// a "webApiUrl" requestor of its own for the default avatar call and the
// services taken from the manager's surroundings. They are deleted in the
// reverse order: the downloader first, the requestor last.

#include "core/app/AppAvatarDownloaderServices.h"
#include "core/app/CoreAppServices.h"
#include "core/net/AvatarDownloader.h"
#include "core/net/WebApiDefaultAvatarRequests.h"
#include "core/net/WebServicesRequestor.h"

namespace Vivor::cc {

class CAppAvatarDownloader : public IAppAvatarDownloader
{
public:
    // The host, the data model, the pump and the HTTP client must outlive it;
    // the avatars folder must exist.
    CAppAvatarDownloader(IWebServicesHost& host, cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump,
                         CNetworkClient& networkClient, const qal::base::CStringUtf8& avatarsFolder);

    CAvatarDownloader* downloader() override { return &m_downloader; }
    CWebServicesRequestor& webApiRequestor() noexcept { return m_webApiRequestor; }

private:
    CWebServicesRequestor m_webApiRequestor;
    CWebApiDefaultAvatarRequests m_defaultAvatarRequests;
    CAppAvatarDownloaderServices m_services;
    CAvatarDownloader m_downloader;
};

} // namespace Vivor::cc
