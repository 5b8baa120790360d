#include "core/net/WebServicesRequestor.h"

#include "base/format/FormatText.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "config/mini/MiniConfig.h"
#include "core/net/IWebServicesHost.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"
#include "core/net/UrlQueryParam.h"
#include "core/net/WebApiReplyReader.h"
#include "core/net/WebServiceCall.h"
#include "core/notifications/NotificationSinkBase.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

const char* const kWebApiUrl = "webApiUrl";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

// The text without leading and trailing blanks starts with "{" and ends with "}".
bool looksLikeJsonObject(const CStringUtf8& text)
{
    const char* begin = text.begin();
    const char* end = text.end();
    while (begin != end && isBlank(*begin))
        ++begin;
    while (end != begin && isBlank(end[-1]))
        --end;
    return end - begin >= 2 && *begin == '{' && end[-1] == '}';
}

CStringUtf8 urlText(const QUrl& url)
{
    const QByteArray encoded = url.toString(QUrl::FullyEncoded).toUtf8();
    return CStringUtf8(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

} // namespace

CWebServicesRequestor::CWebServicesRequestor(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                             CNetworkClient* client, const CStringUtf8& urlOptionName,
                                             IWebServicesHost& host)
    : m_dataModel(dataModel),
      m_networkClient(client),
      m_host(host),
      m_sink(std::make_unique<CNotificationSinkBase>(dataModel, pump, false)),
      m_urlOptionName(urlOptionName)
{
    m_sink->attachNotifications(this);
    updateServiceUrl();
}

CWebServicesRequestor::~CWebServicesRequestor()
{
    m_sink->detachNotifications();
    // The client ends every call of this requestor before returning; the
    // calls leave the pending list first, so their ends are not reported.
    m_pendingRequests.clear();
    m_listeners.clear();
    if (m_networkClient != nullptr)
        m_networkClient->cancelRequests(this);
}

void CWebServicesRequestor::updateServiceUrl()
{
    CStringUtf8 url = m_dataModel != nullptr ? m_dataModel->miniConfig().getUrlValue(m_urlOptionName, false)
                                             : CStringUtf8();
    if (!url.empty() && !url.endsWith("/"))
        url.append("/");
    m_baseUrl = url;
}

void CWebServicesRequestor::addEventsListener(IWebServicesRequestorEvents* listener)
{
    if (listener != nullptr && !isListed(listener))
        m_listeners.push_back(listener);
}

void CWebServicesRequestor::removeEventsListener(IWebServicesRequestorEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool CWebServicesRequestor::isListed(IWebServicesRequestorEvents* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

WebServiceSendResult CWebServicesRequestor::failure(const CStringUtf8& text) const
{
    WebServiceSendResult result;
    result.m_error = text;
    return result;
}

WebServiceSendResult CWebServicesRequestor::sendRequest(WebServiceRequestType type, int a, int b)
{
    return sendRequest(type, CWebServicesDataItem(), a, b);
}

WebServiceSendResult CWebServicesRequestor::sendRequest(WebServiceRequestType type,
                                                        const CWebServicesDataItem& params, int a, int b)
{
    if (m_baseUrl.empty())
        return failure(qal::base::formatText(m_host.getText("error-message.url-not-configured"), "ServicesURL"));

    CWebServiceCall call;
    if (!buildWebServiceCall(type, params, a, b, call))
        return failure(qal::base::formatText(m_host.getText("error-message.web-service.unknown-request-type"),
                                             static_cast<int>(type)));

    CStringUtf8 address = m_baseUrl;
    address.append(call.m_path);
    QUrl url(QString::fromUtf8(address.c_str(), static_cast<int>(address.size())), QUrl::TolerantMode);
    for (const auto& [name, value] : call.m_pathQuery)
        setUrlQueryParam(url, name, value);
    url = m_host.getWebPageUrl(url);

    if (m_urlOptionName == kWebApiUrl) {
        const CStringUtf8 clientId = m_host.webApiClientId();
        if (clientId.empty())
            return failure(m_host.getText("error-message.web-service.clientId-not-found"));
        setUrlQueryParam(url, "clientId", clientId);
    }
    for (const auto& [name, value] : call.m_urlQuery)
        setUrlQueryParam(url, name, value);

    auto request = std::make_unique<CNetworkRequest>(call.m_method, urlText(url));
    request->m_ifModifiedSince = false;
    for (const auto& [name, value] : call.m_formFields)
        request->addFormDataPart(name, QByteArray(value.c_str(), static_cast<int>(value.size())));
    // A form that must go as multipart but has no field goes as an empty
    // POST: the HTTP client refuses a multipart post without a form.
    const bool isMultiPart = request->multiPart() != nullptr;

    m_lastRequestId = m_lastRequestId == UINT32_MAX ? 1u : m_lastRequestId + 1u;
    const unsigned int id = m_lastRequestId;
    CNetworkRequest* submitted = request.release();
    m_pendingRequests[submitted] = PendingCall{type, id};
    m_networkClient->executeRequest(submitted, this, isMultiPart, false, true);

    WebServiceSendResult result;
    result.m_requestId = id;
    return result;
}

void CWebServicesRequestor::handleNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr && notification->type() == cdm::ntReady)
        updateServiceUrl();
}

bool CWebServicesRequestor::networkResponseSucceeded(CNetworkClient* client, CNetworkRequest* request,
                                                     const CStringUtf8& text)
{
    const auto pending = client == m_networkClient ? m_pendingRequests.find(request) : m_pendingRequests.end();
    if (client != m_networkClient || (pending != m_pendingRequests.end() && pending->second.type == wsrGameEnvironmentSettings))
        return text.toLower() == "ok:0:success";
    return looksLikeJsonObject(text);
}

void CWebServicesRequestor::networkRequestStarted(CNetworkClient* client, CNetworkRequest* request)
{
    if (client != m_networkClient)
        return;
    const auto pending = m_pendingRequests.find(request);
    if (pending == m_pendingRequests.end())
        return;
    const PendingCall call = pending->second;
    for (IWebServicesRequestorEvents* listener : listenersSnapshot())
        if (isListed(listener))
            listener->webServiceRequestDidStart(this, call.type, call.id);
}

void CWebServicesRequestor::networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                                   const CStringUtf8& text)
{
    if (client != m_networkClient)
        return;
    const auto pending = m_pendingRequests.find(request);
    if (pending == m_pendingRequests.end())
        return;
    const PendingCall call = pending->second;
    m_pendingRequests.erase(pending);

    CWebApiReply reply = readWebApiReply(call.type, succeeded, text,
                                         [this](const CStringUtf8& key) { return m_host.getText(key); });
    if (reply.m_hasBannerPlacesJson)
        m_host.setBannerPlacesJson(reply.m_bannerPlacesJson);

    for (IWebServicesRequestorEvents* listener : listenersSnapshot()) {
        if (!isListed(listener))
            continue;
        // Each listener gets its own copy: one may change what it was given.
        if (call.type == wsrGeneric || listener->wantsJsonReply()) {
            QJsonObject json = reply.m_json;
            listener->webServiceRequestDidFinishWithJson(this, call.type, call.id, reply.m_succeeded, json);
        } else {
            CWebServicesDataItem item = reply.m_item;
            listener->webServiceRequestDidFinish(this, call.type, call.id, reply.m_succeeded, item);
        }
    }
}

} // namespace Vivor::cc
