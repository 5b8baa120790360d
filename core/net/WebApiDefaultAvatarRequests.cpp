#include "core/net/WebApiDefaultAvatarRequests.h"

#include "core/net/WebServicesRequestor.h"

#include <algorithm>

namespace Vivor::cc {

CWebApiDefaultAvatarRequests::CWebApiDefaultAvatarRequests(CWebServicesRequestor& requestor)
    : m_requestor(requestor)
{
    m_requestor.addEventsListener(this);
}

CWebApiDefaultAvatarRequests::~CWebApiDefaultAvatarRequests()
{
    m_requestor.removeEventsListener(this);
}

std::uint32_t CWebApiDefaultAvatarRequests::requestDefaultAvatar(qal::base::CStringUtf8& errorText)
{
    const WebServiceSendResult result = m_requestor.sendRequest(wsrDefaultAvatar, 0, 0);
    errorText = result.m_error;
    return result.m_requestId;
}

void CWebApiDefaultAvatarRequests::addListener(IDefaultAvatarRequestEvents* listener)
{
    if (listener != nullptr && !isListed(listener))
        m_listeners.push_back(listener);
}

void CWebApiDefaultAvatarRequests::removeListener(IDefaultAvatarRequestEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool CWebApiDefaultAvatarRequests::isListed(IDefaultAvatarRequestEvents* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

void CWebApiDefaultAvatarRequests::webServiceRequestDidFinish(CWebServicesRequestor* requestor,
                                                              WebServiceRequestType type, unsigned int requestId,
                                                              bool succeeded, CWebServicesDataItem& reply)
{
    if (requestor != &m_requestor || type != wsrDefaultAvatar)
        return;
    const CWebServicesDataItem* data = reply.child("data");
    const qal::base::CStringUtf8 dataId = data != nullptr ? data->getString("id") : qal::base::CStringUtf8();
    const std::vector<IDefaultAvatarRequestEvents*> listeners = m_listeners;
    for (IDefaultAvatarRequestEvents* listener : listeners)
        if (isListed(listener))
            listener->defaultAvatarRequestFinished(requestId, succeeded, dataId);
}

} // namespace Vivor::cc
