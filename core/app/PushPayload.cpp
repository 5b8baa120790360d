#include "core/app/PushPayload.h"

#include "config/common/QtText.h"

#include <QRegularExpression>

namespace Vivor::cc {

using qal::base::CStringUtf8;

std::map<CStringUtf8, CStringUtf8> parsePushPayload(const CStringUtf8& payload)
{
    // A fixed pattern: the payload is only searched, never part of it. One
    // global search walks the payload once, each search going on where the
    // previous match ended (a fresh search per item would check the whole
    // payload again each time, quadratic in a payload of many short items).
    static const QRegularExpression itemPattern(
        QStringLiteral(R"re((["|\"]\w["|\"]):(["|\"][^"]*["|\"])|(\w*)=([^{,]\w*))re"));
    static const QRegularExpression quotesAndSlashes(QStringLiteral(R"re("|\/)re"));

    std::map<CStringUtf8, CStringUtf8> items;
    QRegularExpressionMatchIterator matches = itemPattern.globalMatch(toQString(payload));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString key;
        QString value;
        if (!match.captured(1).isEmpty() && !match.captured(2).isEmpty()) {
            key = match.captured(1).remove(QLatin1Char('"'));
            value = match.captured(2).remove(quotesAndSlashes);
        } else if (!match.captured(3).isEmpty() && !match.captured(4).isEmpty()) {
            key = match.captured(3);
            value = match.captured(4);
        }
        items.emplace(fromQString(key), fromQString(value));
    }
    return items;
}

CStringUtf8 pushNotificationId(const CStringUtf8& payload)
{
    const std::map<CStringUtf8, CStringUtf8> items = parsePushPayload(payload);
    const auto found = items.find(CStringUtf8("i"));
    return found != items.end() ? found->second : CStringUtf8();
}

} // namespace Vivor::cc
