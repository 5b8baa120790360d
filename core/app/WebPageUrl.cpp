#include "core/app/WebPageUrl.h"

#include "config/common/QtText.h"

#include <QUrlQuery>

#include <algorithm>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

bool isClientPageScheme(const QString& scheme)
{
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("vivor");
}

void appendPair(CStringUtf8& url, const CStringUtf8& name, const CStringUtf8& value)
{
    if (!name.empty() && !value.empty())
        url = appendUrlQueryParam(url, name, value);
}

void appendPairs(CStringUtf8& url, const TUrlParams& pairs)
{
    for (const TUrlParam& pair : pairs)
        appendPair(url, pair.first, pair.second);
}

const char* designWord(std::int32_t idiom)
{
    if (idiom == 3)
        return "phone";
    if (idiom == 2)
        return "tablet";
    return "desktop";
}

} // namespace

CStringUtf8 appendUrlQueryParam(const CStringUtf8& url, const CStringUtf8& name, const CStringUtf8& value)
{
    const QString text = toQString(url);
    const int mark = text.indexOf(QLatin1Char('?'));
    if (mark < 0) {
        CStringUtf8 result = url;
        result += "?";
        result += name;
        result += "=";
        result += value;
        return result;
    }
    QUrlQuery query(text.mid(mark + 1));
    const QString key = toQString(name);
    if (query.hasQueryItem(key))
        query.removeQueryItem(key);
    query.addQueryItem(key, toQString(value));
    // Encoded as it came: decoding would turn an escaped "#" or "&" of an
    // earlier value back into a delimiter.
    return fromQString(text.left(mark + 1) + query.toString(QUrl::FullyEncoded));
}

bool isOwnWebPage(const QUrl& url, const std::vector<CStringUtf8>& ownHosts)
{
    if (isClientPageScheme(url.scheme()))
        return true;
    const CStringUtf8 host = fromQString(url.host(QUrl::FullyDecoded).toLower());
    if (host.empty())
        return false;
    return std::any_of(ownHosts.begin(), ownHosts.end(),
                       [&host](const CStringUtf8& own) { return own.toLower() == host; });
}

bool mayCarrySessionAuth(const QUrl& url, const std::vector<CStringUtf8>& ownHosts)
{
    if (!isOwnWebPage(url, ownHosts))
        return false;
    return isClientPageScheme(url.scheme()) || url.scheme() == QLatin1String("https");
}

CStringUtf8 buildWebPageUrl(const CStringUtf8& url, const TUrlParams& extra, const CWebPageContext& context)
{
    CStringUtf8 result = url.empty() ? CStringUtf8("http://localhost") : url;
    const QUrl parsed(toQString(result), QUrl::TolerantMode);

    if (isOwnWebPage(parsed, context.ownHosts)) {
        if (mayCarrySessionAuth(parsed, context.ownHosts))
            appendPair(result, "auth", context.auth);
        appendPair(result, "channel", "clients");
        appendPair(result, "tz", CStringUtf8(std::to_string(context.utcOffsetMinutes)));
        appendPair(result, "skin", context.skin);
        appendPair(result, "locale", context.locale.empty() ? CStringUtf8("en") : context.locale);
        appendPair(result, "client", context.platformWord);
        if (result.find(CStringUtf8("widgetType=")) != nullptr)
            appendPair(result, "webApiUrl", context.webApiUrl);
        appendPair(result, "design", designWord(context.idiom));
        appendPairs(result, context.authParams);
    }

    const QString scheme = parsed.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc")) {
        result = appendUrlQueryParam(result, "playerId", CStringUtf8(std::to_string(context.playerId)));
        if (!context.servicesUrl.empty())
            result = appendUrlQueryParam(result, "services-url", context.servicesUrl);
    }

    appendPairs(result, extra);
    appendPairs(result, context.params);

    const QUrl finished(toQString(result));
    if (!finished.isValid())
        return result;
    QString encoded = finished.toString(QUrl::FullyEncoded);
    encoded.replace(QLatin1Char('@'), QLatin1String("%40"));
    return fromQString(encoded);
}

bool isWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isBrowserLink(const QUrl& url)
{
    return isWebLink(url) || url.scheme().toLower() == QLatin1String("mailto");
}

} // namespace Vivor::cc
