#pragma once

// The avatar downloader's default avatar call made on a web services
// requestor: sends "avatars/0" and hands the finished call's "data" -> "id"
// to the downloader's listeners.

#include "core/net/AvatarDownloaderServices.h"
#include "core/net/IWebServicesRequestorEvents.h"

#include <vector>

namespace Vivor::cc {

class CWebApiDefaultAvatarRequests : public IDefaultAvatarRequests, public IWebServicesRequestorEvents
{
public:
    // Listens to the requestor until destroyed; the requestor must outlive it.
    explicit CWebApiDefaultAvatarRequests(CWebServicesRequestor& requestor);
    ~CWebApiDefaultAvatarRequests() override;

    CWebApiDefaultAvatarRequests(const CWebApiDefaultAvatarRequests&) = delete;
    CWebApiDefaultAvatarRequests& operator=(const CWebApiDefaultAvatarRequests&) = delete;

    // IDefaultAvatarRequests.
    std::uint32_t requestDefaultAvatar(qal::base::CStringUtf8& errorText) override;
    void addListener(IDefaultAvatarRequestEvents* listener) override;
    void removeListener(IDefaultAvatarRequestEvents* listener) override;

    // IWebServicesRequestorEvents.
    void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                    unsigned int requestId, bool succeeded, CWebServicesDataItem& reply) override;

private:
    bool isListed(IDefaultAvatarRequestEvents* listener) const;

    CWebServicesRequestor& m_requestor;
    std::vector<IDefaultAvatarRequestEvents*> m_listeners;
};

} // namespace Vivor::cc
