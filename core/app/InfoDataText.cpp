#include "core/app/InfoDataText.h"

#include "config/mini/EndpointUrl.h"
#include "config/mini/MiniConfig.h"
#include "core/settings/SettingsSession.h"

#include <vector>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kInfoDataKey = "InfoData";

void appendPair(CStringUtf8& text, const CStringUtf8& first, const CStringUtf8& second)
{
    text.append(first).append("\n").append(second).append("|");
}

} // namespace

CStringUtf8 buildInfoDataText(const CMiniConfig& config)
{
    CStringUtf8 text;
    const std::vector<CMiniConfig::TUrlPair> pairs = config.getUrlValues("UpdateURL");
    if (!pairs.empty()) {
        for (const CMiniConfig::TUrlPair& pair : pairs)
            appendPair(text, pair.first, pair.second);
        return text;
    }
    const CMiniConfig::HttpEndpointGroup group = config.httpEndpointGroup("update");
    if (!group.m_endpoints.empty()) {
        // An endpoint carries its address template and its own option path.
        for (const CMiniConfig::HttpEndpoint& endpoint : group.m_endpoints)
            appendPair(text, buildEndpointUrl(endpoint.m_url, CStringUtf8()),
                       buildEndpointUrl(endpoint.m_url, endpoint.m_pingUrl));
        return text;
    }
    for (const CStringUtf8& address : config.reservedEndpoints())
        text.append(address).append("|");
    return text;
}

void storeInfoData(CSettingsSession& session, const CStringUtf8& text, const CStringUtf8& passText,
                   const CStringUtf8& saltText)
{
    if (text.empty()) {
        settingsRemove(session, kInfoDataKey);
        return;
    }
    // A cipher failure removes the key as well: nothing is kept in the clear.
    settingsSetEncrypted(session, kInfoDataKey, text, passText.c_str(), saltText.c_str());
}

} // namespace Vivor::cc
