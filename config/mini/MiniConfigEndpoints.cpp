#include "config/mini/MiniConfig.h"

#include "base/errors/Exception.h"
#include "config/mini/MiniConfigLog.h"
#include "base/xml/XmlAttr.h"
#include "base/xml/XmlElem.h"
#include "config/common/CommonHelpers.h"
#include "config/mini/EndpointUrl.h"

#include <algorithm>
#include <map>

// HTTP endpoint groups and reserved endpoints: reading, status updates,
// selection, option URLs and the trusted-host tests.

namespace Vivor {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

// The platform word of this client in endpoint documents.
constexpr const char* kPlatform = "macosx";

CStringUtf8 fromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

bool CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* itemName,
                             std::vector<CStringUtf8>& endpoints)
{
    endpoints.clear();
    CXmlElem element;
    for (const CStringUtf8& name : {concat(CStringUtf8(elementName), "-macosx"), CStringUtf8(elementName)}) {
        try {
            element = root.child(name);
            break;
        } catch (const qal::base::xml::EElementNotFound& e) {
            QAL_LOG_WARN(miniConfigLogger(), concatenate("CMiniConfig::loadVector ", e.message()));
        }
    }
    if (element.isNull())
        return false;
    for (const CXmlElem& item : element.children(itemName))
        endpoints.push_back(item.attribute("value").asString());
    std::sort(endpoints.begin(), endpoints.end());
    return true;
}

bool CMiniConfig::loadHttpEndpoints(const CXmlElem& root, std::vector<HttpEndpointGroup>& groups)
{
    groups.clear();
    std::map<CStringUtf8, HttpEndpointGroup> platformGroups;
    std::map<CStringUtf8, HttpEndpointGroup> anyPlatformGroups;
    try {
        for (const CXmlElem& element : root.child("reserved-endpoints").children("endpoints")) {
            std::map<CStringUtf8, HttpEndpointGroup>* target = &anyPlatformGroups;
            const qal::base::xml::CXmlAttr platform = element.findAttribute("platform");
            if (!platform.isNull()) {
                const CStringUtf8 word = platform.asString();
                if (word == kPlatform)
                    target = &platformGroups;
                else if (word != "any")
                    continue;
            }
            HttpEndpointGroup group;
            group.m_type = element.attribute("type").asString();
            for (const CXmlElem& item : element.children("endpoint")) {
                HttpEndpoint endpoint;
                endpoint.m_url = item.attribute("value").asString();
                const qal::base::xml::CXmlAttr ping = item.findAttribute("ping");
                if (!ping.isNull())
                    endpoint.m_pingUrl = ping.asString();
                if (!endpoint.m_url.empty())
                    group.m_endpoints.push_back(std::move(endpoint));
            }
            if (!group.m_type.empty() && !group.m_endpoints.empty())
                (*target)[group.m_type] = std::move(group);
        }
    } catch (const qal::base::xml::EXmlException& e) {
        QAL_LOG_WARN(miniConfigLogger(), concatenate("CMiniConfig::loadHttpEndpoints ", e.message()));
        return false;
    }
    for (auto& entry : platformGroups)
        groups.push_back(std::move(entry.second));
    for (auto& entry : anyPlatformGroups) {
        if (platformGroups.count(entry.first) == 0)
            groups.push_back(std::move(entry.second));
    }
    return true;
}

const CMiniConfig::HttpEndpointGroup* CMiniConfig::findGroup(const CStringUtf8& type) const
{
    for (const HttpEndpointGroup& group : m_httpEndpoints) {
        if (group.m_type == type)
            return &group;
    }
    return nullptr;
}

std::vector<CMiniConfig::HttpEndpointGroup> CMiniConfig::httpEndpoints() const
{
    return qal::base::lockedCopy(m_mutex, m_httpEndpoints);
}

CMiniConfig::HttpEndpointGroup CMiniConfig::httpEndpointGroup(const CStringUtf8& type) const
{
    CMutexLock lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(type);
    return group != nullptr ? *group : HttpEndpointGroup();
}

CMiniConfig::HttpEndpoint CMiniConfig::selectHttpEndpoint(const CStringUtf8& type) const
{
    CMutexLock lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(type);
    if (group == nullptr)
        return HttpEndpoint();
    for (const HttpEndpoint& endpoint : group->m_endpoints) {
        if (endpoint.m_checked && endpoint.m_available)
            return endpoint;
    }
    for (const HttpEndpoint& endpoint : group->m_endpoints) {
        if (!endpoint.m_checked)
            return endpoint;
    }
    return HttpEndpoint();
}

CStringUtf8 CMiniConfig::httpEndpointUrl(const CStringUtf8& type, bool onlyAvailable) const
{
    CMutexLock lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(type);
    if (group == nullptr)
        return CStringUtf8();
    for (const HttpEndpoint& endpoint : group->m_endpoints) {
        if (!onlyAvailable || endpoint.m_available)
            return endpoint.m_url;
    }
    return CStringUtf8();
}

std::vector<CMiniConfig::TUrlPair> CMiniConfig::httpEndpointPairs(const CStringUtf8& type) const
{
    CMutexLock lock(m_mutex);
    std::vector<TUrlPair> pairs;
    if (const HttpEndpointGroup* group = findGroup(type)) {
        for (const HttpEndpoint& endpoint : group->m_endpoints)
            pairs.emplace_back(endpoint.m_url, endpoint.m_pingUrl);
    }
    return pairs;
}

CStringUtf8 CMiniConfig::endpointTypeOf(const CStringUtf8& optionName) const
{
    return m_customOptions.optionAttribute(optionName, "endpoint");
}

CMiniConfig::HttpEndpointGroup CMiniConfig::httpEndpointGroupForOption(const CStringUtf8& optionName) const
{
    CMutexLock lock(m_mutex);
    return httpEndpointGroup(endpointTypeOf(optionName));
}

CMiniConfig::HttpEndpoint CMiniConfig::selectHttpEndpointForOption(const CStringUtf8& optionName) const
{
    CMutexLock lock(m_mutex);
    return selectHttpEndpoint(endpointTypeOf(optionName));
}

CStringUtf8 CMiniConfig::getUrlValue(const CStringUtf8& optionName, bool onlyAvailable) const
{
    CMutexLock lock(m_mutex);
    const CStringUtf8 value = m_customOptions.optionValue(optionName);
    if (!common::urlScheme(value).empty())
        return value;
    return buildEndpointUrl(httpEndpointUrl(endpointTypeOf(optionName), onlyAvailable), value);
}

std::vector<CMiniConfig::TUrlPair> CMiniConfig::getUrlValues(const CStringUtf8& optionName) const
{
    CMutexLock lock(m_mutex);
    const CStringUtf8 value = m_customOptions.optionValue(optionName);
    if (!common::urlScheme(value).empty())
        return {TUrlPair(value, CStringUtf8())};
    std::vector<TUrlPair> urls;
    for (const TUrlPair& endpoint : httpEndpointPairs(endpointTypeOf(optionName))) {
        CStringUtf8 url = buildEndpointUrl(endpoint.first, value);
        if (!url.empty())
            urls.emplace_back(std::move(url), buildEndpointUrl(endpoint.first, endpoint.second));
    }
    return urls;
}

CStringUtf8 CMiniConfig::avatarUrl() const
{
    CMutexLock lock(m_mutex);
    const CStringUtf8 url = getUrlValue("AvatarURL", false);
    return url.empty() ? m_options.m_AvatarUrl : url;
}

void CMiniConfig::updateEndpointStatus(const HttpEndpointGroup& group, const HttpEndpoint& endpoint)
{
    CMutexLock lock(m_mutex);
    for (HttpEndpointGroup& own : m_httpEndpoints) {
        if (own.m_type != group.m_type)
            continue;
        for (HttpEndpoint& candidate : own.m_endpoints) {
            if (candidate.m_url == endpoint.m_url && candidate.m_pingUrl == endpoint.m_pingUrl) {
                candidate.m_checked = endpoint.m_checked;
                candidate.m_available = endpoint.m_available;
                return;
            }
        }
        return;
    }
}

void CMiniConfig::updateEndpointGroupStatuses(const HttpEndpointGroup& group)
{
    CMutexLock lock(m_mutex);
    for (const HttpEndpoint& endpoint : group.m_endpoints)
        updateEndpointStatus(group, endpoint);
}

void CMiniConfig::updateEndpointStatuses(const std::vector<HttpEndpointGroup>& groups)
{
    CMutexLock lock(m_mutex);
    for (const HttpEndpointGroup& group : groups)
        updateEndpointGroupStatuses(group);
}

bool CMiniConfig::isTrustedHost(const CStringUtf8& host) const
{
    const CStringUtf8 lower = host.toLower();
    if (lower == "127.0.0.1" || lower == "localhost")
        return true;
    CMutexLock lock(m_mutex);
    const auto& hosts = m_options.m_ClientTrustedHosts;
    return std::find(hosts.begin(), hosts.end(), lower) != hosts.end();
}

bool CMiniConfig::isTrustedUrl(const QUrl& url) const
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("vivor"))
        return true;
    const CStringUtf8 host = fromQString(url.host(QUrl::FullyDecoded));
    if (!isTrustedHost(host))
        return false;
    // The session's "auth" text travels only encrypted, local hosts included.
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme == QLatin1String("http")) {
        CMutexLock lock(m_mutex);
        if (!m_plainHttpWarned) {
            m_plainHttpWarned = true;
            QAL_LOG_WARN(miniConfigLogger(),
                         concatenate("CMiniConfig::isTrustedUrl: no auth for a plain http URL of trusted host ", host));
        }
    }
    return false;
}

} // namespace Vivor
