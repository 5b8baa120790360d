#include "app/manager/WebPageCommandTexts.h"

#include "config/common/QtText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrlQuery>

#include <array>
#include <utility>

namespace Vivor::cc {

namespace {

TUrlParam pair(const QString& name, const QString& value)
{
    return TUrlParam(fromQString(name), fromQString(value));
}

// A JSON string as a base-10 32-bit integer (-1 when it does not parse);
// any other value as a number (0 when it is none).
std::int32_t jsonId(const QJsonValue& value)
{
    if (value.isString()) {
        bool ok = false;
        const std::int32_t id = value.toString().toInt(&ok, 10);
        return ok ? id : -1;
    }
    return value.toInt();
}

} // namespace

std::optional<QString> pageCommandQuery(const QString& command)
{
    const int mark = command.indexOf(QLatin1Char('?'));
    if (mark < 0)
        return std::nullopt;
    return command.mid(mark + 1);
}

QStringList pageCommandParts(const QString& command)
{
    QStringList parts;
    for (const QString& part : command.split(QLatin1Char('/'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.push_back(trimmed);
    }
    return parts;
}

std::optional<CPageLink> pageLinkFromQuery(const QString& query)
{
    QUrlQuery items(query);
    if (!items.hasQueryItem(QStringLiteral("url")))
        return std::nullopt;
    CPageLink link;
    link.address = items.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded);
    const int mark = link.address.indexOf(QLatin1Char('?'));
    if (mark >= 0) {
        const QUrlQuery own(link.address.mid(mark + 1));
        for (const auto& item : own.queryItems(QUrl::FullyDecoded))
            link.params.push_back(pair(item.first, item.second));
        link.address.truncate(mark);
    }
    if (link.address.isEmpty())
        return std::nullopt;
    items.removeAllQueryItems(QStringLiteral("url"));
    items.removeAllQueryItems(QStringLiteral("target"));
    for (const auto& item : items.queryItems(QUrl::FullyDecoded))
        link.params.push_back(pair(item.first, item.second));
    // A scheme-relative address goes over https, never in the clear.
    if (link.address.startsWith(QLatin1String("//")))
        link.address.prepend(QLatin1String("https:"));
    return link;
}

std::int32_t cashierPageNumber(const QString& name)
{
    static const std::array<const char*, 7> pages = {"status",   "deposit", "cashout",     "transfer",
                                                     "exchange", "history", "redeem-codes"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (name == QLatin1String(pages[i]))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

CApplicationPageRequest applicationPageFromQuery(const QString& query)
{
    const QUrlQuery items(query);
    CApplicationPageRequest request;
    request.pageType = items.queryItemValue(QStringLiteral("pageType"), QUrl::FullyDecoded);
    if (!items.hasQueryItem(QStringLiteral("opt")))
        return request;
    const QJsonDocument document =
        QJsonDocument::fromJson(items.queryItemValue(QStringLiteral("opt"), QUrl::FullyDecoded).toUtf8());
    if (!document.isObject())
        return request;
    const QJsonObject opt = document.object();
    if (opt.contains(QLatin1String("tableId"))) {
        request.objectId = jsonId(opt.value(QLatin1String("tableId")));
    } else if (opt.contains(QLatin1String("tournamentId"))) {
        request.objectId = jsonId(opt.value(QLatin1String("tournamentId")));
    } else if (opt.contains(QLatin1String("cashierPage"))) {
        const QJsonValue page = opt.value(QLatin1String("cashierPage"));
        request.objectId = page.isString() ? cashierPageNumber(page.toString()) : -1;
    } else if (request.pageType == QLatin1String("openPromoItem") && opt.contains(QLatin1String("promotionId"))) {
        request.hasPromotion = true;
        request.promotionId = jsonId(opt.value(QLatin1String("promotionId")));
        const QJsonValue name = opt.value(QLatin1String("promotionName"));
        request.promotionName = name.isString() ? name.toString() : QString();
        request.objectId = request.promotionId;
    }
    return request;
}

QString scriptStringLiteral(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

bool isDecimalDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString storageItemScript(const QString& key, const QString& value)
{
    return QStringLiteral("vivorWidgets.send( 'storage-item', { key: %1, value: %2 } );")
        .arg(scriptStringLiteral(key), scriptStringLiteral(value));
}

QString storageItemNullScript(const QString& key)
{
    return QStringLiteral("vivorWidgets.send( 'storage-item', { key: %1, value: null } );")
        .arg(scriptStringLiteral(key));
}

QString confirmScript(const QString& id, bool accepted)
{
    return QStringLiteral("vivorWidgets.send( 'confirm', { id: %1, value: %2} );")
        .arg(id, accepted ? QStringLiteral("1") : QStringLiteral("2"));
}

QString yesNoAlertResultScript(bool yes)
{
    return QStringLiteral("window.processYesNoAlertResult( %1 );")
        .arg(yes ? QStringLiteral("true") : QStringLiteral("false"));
}

QString bannerInfoScript(const QString& info)
{
    return QStringLiteral(
               "vivorWidgets.send( 'set-props', { widgetType: 'banner', widgetProps: {bannerInfoJson: %1 } } );")
        .arg(scriptStringLiteral(info));
}

} // namespace Vivor::cc
