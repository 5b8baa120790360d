#pragma once

// The listener of a web services requestor. Every listener hears of every
// call of the requestor and tells its own calls apart by the request id that
// sendRequest returned.

#include "core/net/WebServiceRequestType.h"
#include "core/net/WebServicesDataItem.h"

#include <QJsonObject>

namespace Vivor::cc {

class CWebServicesRequestor;

class IWebServicesRequestorEvents
{
public:
    // True when the listener takes finished calls as the JSON answer
    // (webServiceRequestDidFinishWithJson) instead of the reply item.
    virtual bool wantsJsonReply() { return false; }

    virtual void webServiceRequestDidStart(CWebServicesRequestor* /*requestor*/, WebServiceRequestType /*type*/,
                                           unsigned int /*requestId*/)
    {
    }

    virtual void webServiceRequestDidFinish(CWebServicesRequestor* requestor, WebServiceRequestType type,
                                            unsigned int requestId, bool succeeded, CWebServicesDataItem& reply) = 0;

    virtual void webServiceRequestDidFinishWithJson(CWebServicesRequestor* /*requestor*/,
                                                    WebServiceRequestType /*type*/, unsigned int /*requestId*/,
                                                    bool /*succeeded*/, QJsonObject& /*reply*/)
    {
    }

protected:
    // Listeners are never deleted through this interface.
    ~IWebServicesRequestorEvents() = default;
};

} // namespace Vivor::cc
