// The local date and time operations of the text source.

#include "base/datetime/DateTimeText.h"
#include "config/common/CommonHelpers.h"
#include "config/common/QtText.h"
#include "gui/texts/LocalDateTimeFormats.h"
#include "gui/texts/SkinLSBase.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace Vivor::gui {

using qal::base::CStringUtf8;

namespace {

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
    const CStringUtf8 key = fromQString(QStringLiteral("common-format.month.full.") + dateTime.toString(QStringLiteral("M")));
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
    return fromQString(patternText.left(at) + QLatin1Char('\'') + quoted + QLatin1Char('\'') + patternText.mid(at + 4));
}

CStringUtf8 CSkinLSBase::formatLocalTime(const CStringUtf8& dateTime, const CStringUtf8& format) const
{
    const QDateTime local = common::parseUtcDateTime(dateTime);
    if (!local.isValid())
        return dateTime;
    return fromQString(trimTrailingSeparators(local.toString(adaptTimeFormat(toQString(format)))));
}

CStringUtf8 CSkinLSBase::formatLocalDate(const CStringUtf8& dateTime, const CStringUtf8& format) const
{
    const QDateTime local = common::parseUtcDateTime(dateTime);
    if (!local.isValid())
        return dateTime;
    const CStringUtf8 pattern = localizeMonthName(fromQString(adaptDateFormat(toQString(format))), local);
    return fromQString(trimTrailingSeparators(local.toString(toQString(pattern))));
}

CStringUtf8 CSkinLSBase::formatLocalDateTime(const CStringUtf8& dateTime, const CStringUtf8& dateFormat,
                                             const CStringUtf8& timeFormat) const
{
    const QDateTime local = common::parseUtcDateTime(dateTime);
    if (!local.isValid())
        return dateTime;
    const CStringUtf8 pattern =
        localizeMonthName(fromQString(combineDateTimeFormats(toQString(dateFormat), toQString(timeFormat))), local);
    return fromQString(local.toString(toQString(pattern)));
}

CStringUtf8 CSkinLSBase::formatSpecialDateTime(const CStringUtf8& dateTime) const
{
    if (isEmptyDateTime(dateTime))
        return CStringUtf8();
    const QDateTime local = common::parseUtcDateTime(dateTime);
    if (!local.isValid())
        return dateTime;

    static const CStringUtf8 dateTimeKey("common-format.date-time.special");
    if (hasString(dateTimeKey)) {
        const QString pattern = toQString(getString(dateTimeKey));
        // A locale without day-period texts would drop them: such patterns
        // are written in US English instead.
        if (pattern.toLower().contains(QLatin1String("ap")) && local.toString(QStringLiteral("ap")).isEmpty())
            return fromQString(QLocale(QLocale::English, QLocale::UnitedStates).toString(local, pattern));
        return fromQString(local.toString(pattern));
    }

    static const CStringUtf8 dateKey("common-format.date.special");
    static const CStringUtf8 timeKey("common-format.time.special");
    const QString dateFormat = hasString(dateKey) ? toQString(getString(dateKey)) : QStringLiteral("d/MMM");
    const QString timeFormat = hasString(timeKey) ? toQString(getString(timeKey)) : QStringLiteral("h:mm");
    return fromQString(local.toString(combineDateTimeFormats(dateFormat, timeFormat)));
}

CStringUtf8 CSkinLSBase::formatSpecialTime(const CStringUtf8& dateTime) const
{
    if (isEmptyDateTime(dateTime))
        return CStringUtf8();
    const QDateTime local = common::parseUtcDateTime(dateTime);
    if (!local.isValid())
        return dateTime;
    static const CStringUtf8 timeKey("common-format.time.special");
    const QString timeFormat = hasString(timeKey) ? toQString(getString(timeKey)) : QStringLiteral("h:mm");
    return fromQString(local.time().toString(adaptTimeFormat(timeFormat)));
}

} // namespace Vivor::gui
