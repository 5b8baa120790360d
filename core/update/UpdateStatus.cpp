#include "core/update/UpdateStatus.h"

#include "base/format/FormatText.h"
#include "config/common/QtText.h"
#include "core/app/WebPageUrl.h"
#include "core/update/UpdateExceptions.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The status as a whole number: a decimal text, or a number without a
// fraction. False when a text is not a decimal number.
bool statusOf(const QJsonValue& value, std::int32_t& status)
{
    if (value.isString()) {
        bool ok = false;
        status = value.toString().toInt(&ok, 10);
        return ok;
    }
    const double number = value.isDouble() ? value.toDouble() : 0.0;
    status = (std::trunc(number) == number && std::abs(number) < 2147483648.0) ? static_cast<std::int32_t>(number) : 0;
    return true;
}

} // namespace

CStringUtf8 serviceStatusUrl(const CStringUtf8& statusHost, const CStringUtf8& lobbyAddress, std::int64_t nowSeconds)
{
    return qal::base::formatText("https://%1/%2/status.json?anticache=%3", statusHost, lobbyAddress,
                                 CStringUtf8::fromInt64(nowSeconds));
}

bool isServiceStatusShaped(const CStringUtf8& reply)
{
    const QString text = toQString(reply).trimmed();
    return text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'));
}

void evaluateServiceStatus(bool requestFailed, const CStringUtf8& statusText,
                           const std::function<void(const CStringUtf8&)>& openPage)
{
    if (requestFailed || statusText.empty())
        return;
    qDebug().noquote() << toQString(statusText);
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(statusText.c_str()));
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("status")))
        return;
    std::int32_t status = 0;
    if (!statusOf(object.value(QLatin1String("status")), status) || status == 0)
        return;
    const QJsonValue message = object.value(QLatin1String("message"));
    const CStringUtf8 text = message.isString() ? fromQString(message.toString()) : CStringUtf8();
    if (status == 2) {
        const QJsonValue redirect = object.value(QLatin1String("redirect-url"));
        const QString page = redirect.isString() ? redirect.toString() : QString();
        if (!page.isEmpty()) {
            if (isWebLink(QUrl(page, QUrl::StrictMode)) && openPage)
                openPage(fromQString(page));
            else
                qWarning().noquote() << QStringLiteral("The maintenance page is not a web address: ") + page;
        }
    }
    throw EServerMaintenance(text);
}

bool isCheckReplyAccepted(const CStringUtf8& reply)
{
    const QString text = toQString(reply).trimmed().toLower();
    if (text == QLatin1String("ok") || text == QLatin1String("ok:0:success"))
        return true;
    return text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'))
           && text.contains(QLatin1String("\"code\":0"));
}

} // namespace Vivor::cc
