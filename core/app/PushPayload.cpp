#include "core/app/PushPayload.h"

#include "config/common/QtText.h"

#include <QRegularExpression>

namespace Vivor::cc {

using qal::base::CStringUtf8;

std::map<CStringUtf8, CStringUtf8> parsePushPayload(const CStringUtf8& payload)
{
    // A fixed pattern: the payload is only searched, never part of it. Qt's
    // engine bounds the work of one search, so a hostile payload ends the
    // loop as "no match" rather than running away.
    static const QRegularExpression itemPattern(
        QStringLiteral(R"re((["|\"]\w["|\"]):(["|\"][^"]*["|\"])|(\w*)=([^{,]\w*))re"));
    static const QRegularExpression quotesAndSlashes(QStringLiteral(R"re("|\/)re"));

    std::map<CStringUtf8, CStringUtf8> items;
    const QString text = toQString(payload);
    int position = 0;
    while (position <= text.size()) {
        const QRegularExpressionMatch match = itemPattern.match(text, position);
        if (!match.hasMatch())
            break;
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
        // Every item is at least two characters long; the guard keeps the
        // loop moving whatever the pattern.
        position = match.capturedEnd() > position ? match.capturedEnd() : position + 1;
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
