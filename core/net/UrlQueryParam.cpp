#include "core/net/UrlQueryParam.h"

#include <QUrlQuery>

namespace Vivor::cc {

namespace {

QString decoded(const qal::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

// The text with everything but the unreserved characters percent-encoded.
// QUrlQuery keeps an encoded text as it is; given the raw text it would
// leave "+" (a blank to form decoders) and take "%2B" for an encoded "+".
QString encoded(const qal::base::CStringUtf8& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(decoded(text)));
}

} // namespace

void setUrlQueryParam(QUrl& url, const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value)
{
    const QString key = decoded(name);
    QList<QPair<QString, QString>> items;
    for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyEncoded))
        if (QUrl::fromPercentEncoding(item.first.toLatin1()) != key)
            items.append(item);
    items.append({encoded(name), encoded(value)});
    QUrlQuery query;
    query.setQueryItems(items);
    url.setQuery(query);
}

} // namespace Vivor::cc
