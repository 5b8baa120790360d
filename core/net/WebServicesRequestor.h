#pragma once

// Typed calls of the web API over the program's HTTP client. A requestor
// serves one server-sent URL option: "ServicesURL" (the nickname and
// treasure-chest calls) or "webApiUrl" (everything else, each call carrying
// the client id). It keeps its calls in flight, reads each answer into a
// reply item and a JSON object, and tells its listeners of every start and
// finish. A call is known to its listeners by the id sendRequest returned.
//
// Everything runs on the GUI thread, the HTTP client's thread.

#include "base/strings/StringUtf8.h"
#include "core/net/IWebServicesRequestorEvents.h"
#include "core/net/NetworkClientEvents.h"
#include "core/net/WebServiceRequestType.h"
#include "core/net/WebServicesDataItem.h"
#include "core/notifications/QueuedNotificationSink.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {

class CNetworkClient;
class CNetworkRequest;
class CNotificationPumpBase;
class CNotificationSinkBase;
class IWebServicesHost;

// The result of sendRequest: the call's id, or 0 and a display text when
// nothing was sent.
struct WebServiceSendResult
{
    unsigned int m_requestId = 0;
    qal::base::CStringUtf8 m_error;
};

class CWebServicesRequestor : public IQueuedNotificationSink, public INetworkClientEvents
{
public:
    // Attaches a notification sink to the pump and resolves the base URL.
    CWebServicesRequestor(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump, CNetworkClient* client,
                          const qal::base::CStringUtf8& urlOptionName, IWebServicesHost& host);
    // Ends the calls still in flight without telling the listeners.
    ~CWebServicesRequestor() override;

    CWebServicesRequestor(const CWebServicesRequestor&) = delete;
    CWebServicesRequestor& operator=(const CWebServicesRequestor&) = delete;

    // Reads the base URL again from the server-sent configuration.
    void updateServiceUrl();
    const qal::base::CStringUtf8& baseUrl() const noexcept { return m_baseUrl; }
    const qal::base::CStringUtf8& urlOptionName() const noexcept { return m_urlOptionName; }

    // Each listener is listed at most once.
    void addEventsListener(IWebServicesRequestorEvents* listener);
    void removeEventsListener(IWebServicesRequestorEvents* listener);

    // Sends a call; a and b are the path arguments of the types that take
    // them (a club id, a flag, a tournament id or the method; a union id).
    WebServiceSendResult sendRequest(WebServiceRequestType type, const CWebServicesDataItem& params, int a = 0,
                                     int b = 0);
    WebServiceSendResult sendRequest(WebServiceRequestType type, int a, int b);

    std::size_t pendingCount() const noexcept { return m_pendingRequests.size(); }

    // IQueuedNotificationSink: the server configuration's arrival moves the base URL.
    void handleNotification(const cdm::CNotification* notification) override;
    std::uint32_t getNotificationMask() override { return 0; }

    // INetworkClientEvents.
    bool networkResponseSucceeded(CNetworkClient* client, CNetworkRequest* request,
                                  const qal::base::CStringUtf8& text) override;
    void networkRequestStarted(CNetworkClient* client, CNetworkRequest* request) override;
    void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                const qal::base::CStringUtf8& text) override;

private:
    struct PendingCall
    {
        WebServiceRequestType type;
        unsigned int id;
    };

    WebServiceSendResult failure(const qal::base::CStringUtf8& text) const;
    // The listeners as they are now, for one walk.
    std::vector<IWebServicesRequestorEvents*> listenersSnapshot() const { return m_listeners; }
    // Whether the listener is still listed; one removed during a walk is not told.
    bool isListed(IWebServicesRequestorEvents* listener) const;

    cdm::CClientDataModel* m_dataModel;
    CNetworkClient* m_networkClient;
    IWebServicesHost& m_host;
    std::unique_ptr<CNotificationSinkBase> m_sink;
    qal::base::CStringUtf8 m_urlOptionName;
    qal::base::CStringUtf8 m_baseUrl;
    std::uint32_t m_lastRequestId = 0;
    std::vector<IWebServicesRequestorEvents*> m_listeners;
    std::map<const CNetworkRequest*, PendingCall> m_pendingRequests;
};

} // namespace Vivor::cc
