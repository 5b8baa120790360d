#include "config/mini/EndpointUrl.h"

#include "config/common/CommonHelpers.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr const char* kOptionPathMarker = "%option-path%";

bool contains(const CStringUtf8& text, char c)
{
    return text.findChar(static_cast<qal::base::char32>(c)) != text.end();
}

} // namespace

void appendUrlPart(CStringUtf8& url, const CStringUtf8& part)
{
    if (part == "/")
        return;
    if (part.startsWith("/")) {
        if (url.endsWith("/"))
            url = CStringUtf8(url.c_str(), url.size() - 1);
    } else if (!part.startsWith("?") && !part.startsWith("&") && !url.endsWith("/") && !contains(url, '?')) {
        url += "/";
    }
    if (contains(url, '?') && part.startsWith("?")) {
        url += "&";
        url.append(part.c_str() + 1, part.c_str() + part.size());
        return;
    }
    url += part;
}

CStringUtf8 buildEndpointUrl(const CStringUtf8& base, const CStringUtf8& value)
{
    if (!common::urlScheme(value).empty())
        return value;
    if (base.empty())
        return CStringUtf8();
    CStringUtf8 url = base;
    CStringUtf8 suffix;
    if (const char* marker = base.find(kOptionPathMarker); marker != base.end()) {
        url = CStringUtf8(base.c_str(), static_cast<std::size_t>(marker - base.c_str()));
        const char* after = marker + std::char_traits<char>::length(kOptionPathMarker);
        suffix = CStringUtf8(after, static_cast<std::size_t>(base.c_str() + base.size() - after));
    }
    appendUrlPart(url, value);
    if (!suffix.empty())
        appendUrlPart(url, suffix);
    if (common::urlScheme(url).empty())
        url = concatenate("http://", url);
    return url;
}

} // namespace Vivor
