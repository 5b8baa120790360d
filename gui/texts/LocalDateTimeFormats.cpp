#include "gui/texts/LocalDateTimeFormats.h"

#include <QLocale>

namespace Vivor::gui {

namespace {

QString letters(QChar letter, int count)
{
    return QString(count, letter);
}

// Drops quoted literals ('...') one pair at a time from the start; a quote
// without a partner stays with what follows it.
void removeQuotedLiterals(QString& pattern)
{
    for (;;) {
        const int open = pattern.indexOf(QLatin1Char('\''));
        if (open < 0)
            return;
        const int close = pattern.indexOf(QLatin1Char('\''), open + 1);
        if (close < 0)
            return;
        pattern.remove(open, close - open + 1);
        pattern = pattern.trimmed();
    }
}

} // namespace

QString adaptTimeFormat(const QString& format)
{
    const bool shortFormat = !format.isEmpty() && !format.contains(QLatin1String("ss"));
    QString pattern = QLocale::system().timeFormat(shortFormat ? QLocale::ShortFormat : QLocale::LongFormat);
    if (pattern.contains(QLatin1Char('t'))) {
        pattern.replace(QLatin1Char('t'), QLatin1Char(' '));
        pattern = pattern.trimmed();
    }
    return pattern;
}

void syncDayNameToken(const QString& format, QString& localePattern, const QString& token)
{
    const bool inFormat = format.contains(token);
    const bool inLocale = localePattern.contains(token);
    if (!inFormat && inLocale) {
        localePattern.remove(token);
        localePattern = localePattern.trimmed();
        localePattern.replace(QLatin1String("  "), QLatin1String(" "));
        if (localePattern.endsWith(QLatin1String(", ")))
            localePattern.chop(2);
        else if (localePattern.startsWith(QLatin1String(", ")))
            localePattern.remove(0, 2);
    } else if (inFormat && !inLocale) {
        localePattern = token + QLatin1Char(' ') + localePattern;
    }
}

QString adaptDateFormat(const QString& format)
{
    if (!format.isEmpty() && (!format.contains(QLatin1Char('d')) || !format.contains(QLatin1Char('M'))))
        return format;
    const int formatMonths = format.count(QLatin1Char('M'));
    QString pattern =
        QLocale::system().dateFormat(formatMonths >= 3 ? QLocale::LongFormat : QLocale::ShortFormat);
    if (format.isEmpty())
        return pattern;

    syncDayNameToken(format, pattern, QStringLiteral("dddd"));
    syncDayNameToken(format, pattern, QStringLiteral("ddd"));

    const QChar y(QLatin1Char('y'));
    const int formatYears = format.count(y);
    const int patternYears = pattern.count(y);
    if (formatYears <= 3 && patternYears >= 4)
        pattern.replace(letters(y, patternYears), QLatin1String("yy"));
    if (formatYears >= 4 && patternYears >= 1 && patternYears <= 3) {
        pattern.replace(letters(y, patternYears), letters(y, formatYears));
        pattern.replace(QLatin1String("yyyyy"), QLatin1String("yyyy"));
    }

    const QChar m(QLatin1Char('M'));
    const int patternMonths = pattern.count(m);
    if (patternMonths >= 1 && patternMonths != formatMonths)
        pattern.replace(letters(m, patternMonths), letters(m, formatMonths));

    if (formatYears == 0 && pattern.contains(y)) {
        pattern.remove(y);
        pattern = pattern.trimmed();
        removeQuotedLiterals(pattern);
        pattern.replace(QLatin1String("  "), QLatin1String(" "));
        if (pattern.endsWith(QLatin1Char('.')))
            pattern.chop(1);
        else if (pattern.startsWith(QLatin1Char('.')))
            pattern.remove(0, 1);
        else if (pattern.endsWith(QLatin1Char('/')))
            pattern.chop(1);
    }
    return pattern;
}

QString combineDateTimeFormats(const QString& dateFormat, const QString& timeFormat)
{
    return adaptDateFormat(dateFormat) + QLatin1Char(' ') + adaptTimeFormat(timeFormat);
}

QString trimTrailingSeparators(const QString& text)
{
    int end = text.size();
    while (end > 1) {
        const QChar c = text.at(end - 1);
        const bool separator = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
                               || c == QLatin1Char('\v') || c == QLatin1Char('\r') || c == QLatin1Char(',')
                               || c == QLatin1Char('.');
        if (!separator)
            break;
        --end;
    }
    return text.left(end);
}

} // namespace Vivor::gui
