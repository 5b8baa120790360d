#pragma once

// The URLs of the web pages the client opens: the standard query parameters
// that tell the operator's own pages who is asking (the session's "auth" text,
// channel, time zone, skin, language, platform and design), and the choice of
// which links may be handed to the system browser.

#include "base/strings/StringUtf8.h"

#include <QUrl>

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::cc {

using TUrlParam = std::pair<qal::base::CStringUtf8, qal::base::CStringUtf8>;
using TUrlParams = std::vector<TUrlParam>;

// What the standard parameters are made of, gathered by the manager.
struct CWebPageContext
{
    // The hosts of the operator's own pages, lower case, as the mini
    // configuration lists them.
    std::vector<qal::base::CStringUtf8> ownHosts;
    qal::base::CStringUtf8 auth;
    // The local time's offset from UTC in minutes, positive east of UTC.
    std::int32_t utcOffsetMinutes = 0;
    qal::base::CStringUtf8 skin;
    // Empty stands for "en".
    qal::base::CStringUtf8 locale;
    qal::base::CStringUtf8 platformWord;
    qal::base::CStringUtf8 webApiUrl;
    qal::base::CStringUtf8 servicesUrl;
    // 1 desktop, 2 tablet, 3 phone.
    std::int32_t idiom = 1;
    // 0 before login.
    std::uint32_t playerId = 0;
    TUrlParams authParams;
    TUrlParams params;
};

// The URL with the pair in its query: appended after "?" unencoded when the
// URL has no query, else replacing the first item of that name and put last.
qal::base::CStringUtf8 appendUrlQueryParam(const qal::base::CStringUtf8& url, const qal::base::CStringUtf8& name,
                                           const qal::base::CStringUtf8& value);

// The client's own pages ("file", "qrc" and "vivor") and the pages of the
// hosts the mini configuration lists; "localhost" and "127.0.0.1" only when
// listed.
bool isOwnWebPage(const QUrl& url, const std::vector<qal::base::CStringUtf8>& ownHosts);
// Whether an own page may carry the session's "auth" text: the client's own
// pages, and own hosts over https only.
bool mayCarrySessionAuth(const QUrl& url, const std::vector<qal::base::CStringUtf8>& ownHosts);

// The URL ("http://localhost" for an empty one) with the standard parameters
// for an own page, the player and services parameters for "file" and "qrc"
// pages, then the caller's pairs and the context's pairs; a valid URL comes
// back fully encoded, with every "@" as "%40".
qal::base::CStringUtf8 buildWebPageUrl(const qal::base::CStringUtf8& url, const TUrlParams& extra,
                                       const CWebPageContext& context);

// An http or https address with a host.
bool isWebLink(const QUrl& url);
// Links that came from the server or from a page go to the system browser
// only as web links or mailto; anything else could start a local program.
bool isBrowserLink(const QUrl& url);

} // namespace Vivor::cc
