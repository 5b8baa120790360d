#include "scl/quick/DateTimeTumblers.h"

#include <QTime>

namespace Vivor::scl {

namespace {

constexpr int kDatesCount = 365;

// The locale's date format of the sample's length: short for fewer than
// three "M".
QString localeDateFormat(const QString& sample, const QLocale& locale)
{
    return locale.dateFormat(sample.count(QLatin1Char('M')) < 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

// The first run of the letter in the text; empty when there is none.
QString firstRun(const QString& text, QChar letter)
{
    const int start = text.indexOf(letter);
    if (start < 0)
        return QString();
    int end = start;
    while (end < text.size() && text.at(end) == letter)
        ++end;
    return text.mid(start, end - start);
}

} // namespace

bool isTwelveHourClock(const QString& timeFormat)
{
    return timeFormat.contains(QLatin1String("AP"), Qt::CaseInsensitive);
}

QLocale pickerLanguageLocale(const QString& languageCode)
{
    return QLocale(languageCode.isEmpty() ? QStringLiteral("en") : languageCode);
}

QStringList tumblerDays(const QString& dateFormat, const QDate& month, const QLocale& locale)
{
    const QString sample = dateFormat.contains(QLatin1Char('d')) ? dateFormat : QStringLiteral("d");
    QString format = localeDateFormat(sample, locale);
    format.remove(QStringLiteral("dddd"));
    format.remove(QStringLiteral("ddd"));
    const QString dayFormat(qMax(1, format.count(QLatin1Char('d'))), QLatin1Char('d'));
    QStringList days;
    const QDate first(month.year(), month.month(), 1);
    for (int day = 1; day <= first.daysInMonth(); ++day)
        days.append(locale.toString(QDate(month.year(), month.month(), day), dayFormat));
    return days;
}

QStringList tumblerMonths(const QLocale& language, int year)
{
    QString format = language.dateFormat(QLocale::LongFormat);
    const QString run = firstRun(format, QLatin1Char('M'));
    if (!run.isEmpty() && run.size() != 4)
        format.replace(run, QStringLiteral("MMMM"));
    const QString monthFormat(qMax(1, format.count(QLatin1Char('M'))), QLatin1Char('M'));
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months.append(language.toString(QDate(year, month, 1), monthFormat));
    return months;
}

QStringList tumblerYears(const QString& dateFormat, int firstYear, int count, const QLocale& locale)
{
    const QString sample = dateFormat.contains(QLatin1Char('y')) ? dateFormat : QStringLiteral("yyyy");
    QString format = localeDateFormat(sample, locale);
    const int sampleYears = sample.count(QLatin1Char('y'));
    const QString localeRun = firstRun(format, QLatin1Char('y'));
    if (sampleYears >= 4 && format.count(QLatin1Char('y')) <= 3) {
        if (!localeRun.isEmpty())
            format.replace(localeRun, firstRun(sample, QLatin1Char('y')));
        format.replace(QStringLiteral("yyyyy"), QStringLiteral("yyyy"));
    }
    const QString yearFormat(qMax(1, format.count(QLatin1Char('y'))), QLatin1Char('y'));
    QStringList years;
    for (int row = 0; row < count; ++row)
        years.append(locale.toString(QDate(firstYear + row, 1, 1), yearFormat));
    return years;
}

QStringList tumblerDates(const QDate& first, const QLocale& language)
{
    QStringList dates;
    for (int row = 0; row < kDatesCount; ++row)
        dates.append(language.toString(first.addDays(row), QStringLiteral("ddd d MMM")));
    return dates;
}

QStringList tumblerHours(const QString& timeFormat)
{
    const int letters = timeFormat.count(QLatin1Char('h'), Qt::CaseInsensitive);
    const QString hourFormat(letters >= 2 ? 2 : 1, QLatin1Char('h'));
    const bool twelveHour = isTwelveHourClock(timeFormat);
    QStringList hours;
    for (int hour = twelveHour ? 1 : 0; hour <= (twelveHour ? 12 : 23); ++hour)
        hours.append(QTime(hour, 0).toString(hourFormat));
    return hours;
}

QStringList tumblerMinutes(const QString& timeFormat)
{
    const QString minuteFormat(timeFormat.count(QLatin1Char('m')) >= 2 ? 2 : 1, QLatin1Char('m'));
    QStringList minutes;
    for (int minute = 0; minute < 60; ++minute)
        minutes.append(QTime(0, minute).toString(minuteFormat));
    return minutes;
}

QStringList tumblerDayHalves(const QString& timeFormat, const QLocale& locale)
{
    const QString format = timeFormat.contains(QLatin1String("AP")) ? QStringLiteral("AP") : QStringLiteral("ap");
    return {locale.toString(QTime(1, 0), format), locale.toString(QTime(13, 0), format)};
}

int hourRow(int hour, bool twelveHour)
{
    if (!twelveHour)
        return hour;
    if (hour == 0)
        return 11;
    return hour <= 12 ? hour - 1 : hour - 13;
}

int dayHalfRow(int hour)
{
    return hour > 11 ? 1 : 0;
}

int hourOfRows(int hourRow, int dayHalfRow, bool twelveHour)
{
    if (!twelveHour)
        return hourRow;
    if (hourRow == 11)
        return dayHalfRow != 0 ? 12 : 0;
    return hourRow + 1 + (dayHalfRow > 0 ? 12 : 0);
}

} // namespace Vivor::scl
