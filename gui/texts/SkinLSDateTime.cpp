// The local date and time operations of the text source.

#include "base/datetime/DateTimeText.h"
#include "gui/texts/LocalDateTimeFormats.h"
#include "gui/texts/SkinLSBase.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

QString toQString(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

CStringUtf8 toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The universal date-time text as local time; none when it does not parse.
std::optional<QDateTime> parseToLocal(const CStringUtf8& text)
{
    QDateTime parsed = QDateTime::fromString(toQString(text), Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    parsed.setTimeSpec(Qt::UTC);
    return parsed.toLocalTime();
}

bool isEmptyDateTime(const CStringUtf8& text)
{
    return text.empty() || text == qal::base::zeroDateTimeString();
}

} // namespace

CStringUtf8 CSkinLSBase::localizeMonthName(const CStringUtf8& pattern, const QDateTime& dateTime) const
{
    const QString patternText = toQString(pattern);
    const int at = patternText.indexOf(QLatin1String("MMMM"));
    if (at < 0)
        return pattern;
    const CStringUtf8 key = toUtf8(QStringLiteral("common-format.month.full.") + dateTime.toString(QStringLiteral("M")));
    if (!hasString(key))
        return pattern;
    const QString name = toQString(getString(key));
    const QString systemName = dateTime.toString(QStringLiteral("MMMM"));
    const bool sameScript =
        std::any_of(name.begin(), name.end(), [&systemName](QChar c) { return systemName.contains(c); });
    if (!sameScript)
        return pattern;
    // Inside a quoted literal a quote is written twice.
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return toUtf8(patternText.left(at) + QLatin1Char('\'') + quoted + QLatin1Char('\'') + patternText.mid(at + 4));
}

CStringUtf8 CSkinLSBase::formatLocalTime(const CStringUtf8& dateTime, const CStringUtf8& format) const
{
    const auto local = parseToLocal(dateTime);
    if (!local)
        return dateTime;
    return toUtf8(trimTrailingSeparators(local->toString(adaptTimeFormat(toQString(format)))));
}

CStringUtf8 CSkinLSBase::formatLocalDate(const CStringUtf8& dateTime, const CStringUtf8& format) const
{
    const auto local = parseToLocal(dateTime);
    if (!local)
        return dateTime;
    const CStringUtf8 pattern = localizeMonthName(toUtf8(adaptDateFormat(toQString(format))), *local);
    return toUtf8(trimTrailingSeparators(local->toString(toQString(pattern))));
}

CStringUtf8 CSkinLSBase::formatLocalDateTime(const CStringUtf8& dateTime, const CStringUtf8& dateFormat,
                                             const CStringUtf8& timeFormat) const
{
    const auto local = parseToLocal(dateTime);
    if (!local)
        return dateTime;
    const CStringUtf8 pattern =
        localizeMonthName(toUtf8(combineDateTimeFormats(toQString(dateFormat), toQString(timeFormat))), *local);
    return toUtf8(local->toString(toQString(pattern)));
}

CStringUtf8 CSkinLSBase::formatSpecialDateTime(const CStringUtf8& dateTime) const
{
    if (isEmptyDateTime(dateTime))
        return CStringUtf8();
    const auto local = parseToLocal(dateTime);
    if (!local)
        return dateTime;

    static const CStringUtf8 dateTimeKey("common-format.date-time.special");
    if (hasString(dateTimeKey)) {
        const QString pattern = toQString(getString(dateTimeKey));
        // A locale without day-period texts would drop them: such patterns
        // are written in US English instead.
        if (pattern.toLower().contains(QLatin1String("ap")) && local->toString(QStringLiteral("ap")).isEmpty())
            return toUtf8(QLocale(QLocale::English, QLocale::UnitedStates).toString(*local, pattern));
        return toUtf8(local->toString(pattern));
    }

    static const CStringUtf8 dateKey("common-format.date.special");
    static const CStringUtf8 timeKey("common-format.time.special");
    const QString dateFormat = hasString(dateKey) ? toQString(getString(dateKey)) : QStringLiteral("d/MMM");
    const QString timeFormat = hasString(timeKey) ? toQString(getString(timeKey)) : QStringLiteral("h:mm");
    return toUtf8(local->toString(combineDateTimeFormats(dateFormat, timeFormat)));
}

CStringUtf8 CSkinLSBase::formatSpecialTime(const CStringUtf8& dateTime) const
{
    if (isEmptyDateTime(dateTime))
        return CStringUtf8();
    const auto local = parseToLocal(dateTime);
    if (!local)
        return dateTime;
    static const CStringUtf8 timeKey("common-format.time.special");
    const QString timeFormat = hasString(timeKey) ? toQString(getString(timeKey)) : QStringLiteral("h:mm");
    return toUtf8(local->time().toString(adaptTimeFormat(timeFormat)));
}

} // namespace Vivor::gui
