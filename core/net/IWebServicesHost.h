#pragma once

// What a web services requestor needs of the application core around it:
// the decoration of the operator's web addresses, the client id of the web
// API, the default strings bundle and the store of the banner places text.

#include "base/strings/StringUtf8.h"

#include <QUrl>

namespace Vivor::cc {

class IWebServicesHost
{
public:
    // The URL with the standard query parameters of the operator's own web
    // pages added, fully percent-encoded.
    virtual QUrl getWebPageUrl(const QUrl& url) = 0;
    // The client configuration's web API client id; empty when unset.
    virtual qal::base::CStringUtf8 webApiClientId() = 0;
    // The text of a key in the default strings bundle.
    virtual qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) = 0;
    // Keeps the escaped text of the last banner places answer for the banner page.
    virtual void setBannerPlacesJson(const qal::base::CStringUtf8& text) = 0;

protected:
    ~IWebServicesHost() = default;
};

} // namespace Vivor::cc
