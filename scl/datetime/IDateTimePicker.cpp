#include "scl/datetime/IDateTimePicker.h"

#include "base/errors/Exception.h"
#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/datetime/PickerTimeZone.h"
#include "scl/window/IWindow.h"

#include <QLocale>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// A decimal number, or false for any other text.
bool readNumber(const CStringUtf8& text, int& number)
{
    try {
        number = text.toInt32(10);
        return true;
    } catch (const qal::base::EConversionException&) {
        return false;
    }
}

// A picker's own ISO text read back; a blank may stand for the "T".
QDateTime readIsoDateTime(const CStringUtf8& text)
{
    return QDateTime::fromString(toQString(text), Qt::ISODate);
}

// The server's text as local wall-clock fields; invalid for any other text.
QDateTime localFromServerText(const CStringUtf8& text)
{
    const QDateTime parsed = readIsoDateTime(text);
    return parsed.isValid() ? utcToPickerLocal(parsed) : QDateTime();
}

// Replaces every run of `from` letters `letter` by `to` of them; nothing
// when the format has none.
void replaceRun(QString& format, QChar letter, int from, int to)
{
    if (from > 0)
        format.replace(QString(from, letter), QString(to, letter));
}

} // namespace

IDateTimePicker::IDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode)
    : m_mode(mode),
      m_eventProcessor(eventProcessor),
      m_dateFormat(fromQString(QLocale().dateFormat(QLocale::ShortFormat))),
      m_timeFormat(fromQString(QLocale().timeFormat(QLocale::LongFormat)))
{
    if (m_eventProcessor == nullptr)
        qt_assert_x("IDateTimePicker", "m_eventProcessor != NULL", __FILE__, __LINE__);
    rebuildDateTimeFormat();
}

IDateTimePicker::~IDateTimePicker() = default;

IDateTimePicker* IDateTimePicker::createInstance(int windowingSubsystem, IDateTimePickerEvents* eventProcessor,
                                                 int mode)
{
    return Factory::create(windowingSubsystem, eventProcessor, mode);
}

void IDateTimePicker::create(IWindow* /*parent*/, const CPosition& position, const CFont& font,
                             std::uint32_t /*style*/, int /*dlgCtrlID*/)
{
    IWindow* window = WIN(this);
    // The post-creation step already gave the new picker its display
    // format.
    if (!window->isWindow())
        return;
    window->setFont(font);
    CTRL(this)->setPosition(position);
}

void IDateTimePicker::setMode(int mode)
{
    m_mode = mode;
    applyDisplayFormat();
}

void IDateTimePicker::applyDisplayFormat()
{
    if (!WIN(this)->isWindow())
        return;
    switch (m_mode) {
    case dtmTime:
        setCalendarPopup(false, m_timeFormat);
        break;
    case dtmDate:
        setCalendarPopup(true, m_dateFormat);
        break;
    case dtmDateTime:
        setCalendarPopup(true, m_dateTimeFormat);
        break;
    default:
        setCalendarPopup(true, CStringUtf8());
        break;
    }
}

bool IDateTimePicker::setFromIsoText(const CStringUtf8& text)
{
    const QDateTime local = localFromServerText(text);
    if (!local.isValid())
        return false;
    if (m_mode == dtmTime)
        setTime(local.time());
    else if (m_mode == dtmDate)
        setDate(local.date());
    else
        setDateTime(local);
    return true;
}

bool IDateTimePicker::setDateFromIso(const CStringUtf8& text)
{
    const QDateTime local = localFromServerText(text);
    if (!local.isValid())
        return false;
    setDate(local.date());
    return true;
}

bool IDateTimePicker::setTimeFromIso(const CStringUtf8& text)
{
    const QDateTime local = localFromServerText(text);
    if (!local.isValid())
        return false;
    setTime(local.time());
    return true;
}

bool IDateTimePicker::setDateField(DateField field, int value)
{
    QDateTime current;
    if (m_mode == dtmDateTime)
        current = readIsoDateTime(dateTimeTextIso());
    else if (m_mode == dtmDate)
        current = QDateTime(QDate::fromString(toQString(dateTextIso()), Qt::ISODate), QTime(0, 0));
    else
        return false;
    if (!current.isValid())
        return false;
    const QDate date = current.date();
    int year = date.year();
    int month = date.month();
    int day = date.day();
    switch (field) {
    case DateField::Year:
        year = value;
        break;
    case DateField::Month:
        month = value;
        break;
    case DateField::Day:
        day = value;
        break;
    }
    const QDate changed(year, month, day);
    if (!changed.isValid())
        return false;
    if (m_mode == dtmDateTime)
        setDateTime(QDateTime(changed, current.time()));
    else
        setDate(changed);
    return true;
}

bool IDateTimePicker::setTimeField(TimeField field, int value)
{
    QTime current;
    if (m_mode == dtmDateTime)
        current = readIsoDateTime(dateTimeTextIso()).time();
    else if (m_mode == dtmTime)
        current = QTime::fromString(toQString(timeTextIso()), Qt::ISODate);
    else
        return false;
    if (!current.isValid())
        return false;
    int hour = current.hour();
    int minute = current.minute();
    int second = current.second();
    switch (field) {
    case TimeField::Hour:
        hour = value;
        break;
    case TimeField::Minute:
        minute = value;
        break;
    case TimeField::Second:
        second = value;
        break;
    }
    if (!QTime::isValid(hour, minute, second))
        return false;
    const QTime changed(hour, minute, second);
    if (m_mode == dtmDateTime) {
        const QDateTime currentDateTime = readIsoDateTime(dateTimeTextIso());
        setDateTime(QDateTime(currentDateTime.date(), changed));
    } else {
        setTime(changed);
    }
    return true;
}

bool IDateTimePicker::setYear(int year)
{
    return setDateField(DateField::Year, year);
}

bool IDateTimePicker::setMonth(int month)
{
    return setDateField(DateField::Month, month);
}

bool IDateTimePicker::setDay(int day)
{
    return setDateField(DateField::Day, day);
}

bool IDateTimePicker::setHour(int hour)
{
    return setTimeField(TimeField::Hour, hour);
}

bool IDateTimePicker::setMinute(int minute)
{
    return setTimeField(TimeField::Minute, minute);
}

bool IDateTimePicker::setSecond(int second)
{
    return setTimeField(TimeField::Second, second);
}

bool IDateTimePicker::setYear(const CStringUtf8& text)
{
    int number = 0;
    return readNumber(text, number) && setYear(number);
}

bool IDateTimePicker::setMonth(const CStringUtf8& text)
{
    int number = 0;
    return readNumber(text, number) && setMonth(number);
}

bool IDateTimePicker::setDay(const CStringUtf8& text)
{
    int number = 0;
    return readNumber(text, number) && setDay(number);
}

bool IDateTimePicker::setHour(const CStringUtf8& text)
{
    int number = 0;
    return readNumber(text, number) && setHour(number);
}

bool IDateTimePicker::setMinute(const CStringUtf8& text)
{
    int number = 0;
    return readNumber(text, number) && setMinute(number);
}

bool IDateTimePicker::setSecond(const CStringUtf8& text)
{
    int number = 0;
    return readNumber(text, number) && setSecond(number);
}

bool IDateTimePicker::setDayMonthYear(int day, int month, int year)
{
    const QDate firstOfMonth(year, month, 1);
    if (!firstOfMonth.isValid() || m_mode == dtmTime)
        return false;
    const QDate date(year, month, std::min(day, firstOfMonth.daysInMonth()));
    if (!date.isValid())
        return false;
    if (m_mode == dtmDateTime) {
        const QDateTime current = readIsoDateTime(dateTimeTextIso());
        if (!current.isValid())
            return false;
        setDateTime(QDateTime(date, current.time()));
    } else if (m_mode == dtmDate) {
        setDate(date);
    } else {
        return false;
    }
    return true;
}

void IDateTimePicker::setDateFormatLike(const CStringUtf8& pattern)
{
    const QString sample = toQString(pattern);
    const int sampleMonths = sample.count(QLatin1Char('M'));
    QString format = QLocale().dateFormat(sampleMonths >= 3 ? QLocale::LongFormat : QLocale::ShortFormat);
    if (!sample.isEmpty()) {
        const int sampleYears = sample.count(QLatin1Char('y'));
        const int formatYears = format.count(QLatin1Char('y'));
        if (sampleYears > 3 && formatYears <= 3) {
            replaceRun(format, QLatin1Char('y'), formatYears, sampleYears);
            format.replace(QStringLiteral("yyyyy"), QStringLiteral("yyyy"));
        }
        const int formatMonths = format.count(QLatin1Char('M'));
        if (formatMonths != sampleMonths)
            replaceRun(format, QLatin1Char('M'), formatMonths, sampleMonths);
    }
    m_dateFormat = fromQString(format);
    rebuildDateTimeFormat();
    applyDisplayFormat();
}

void IDateTimePicker::setTimeFormatLike(const CStringUtf8& pattern)
{
    const QString sample = toQString(pattern);
    const bool shortForm = !sample.isEmpty() && !sample.contains(QStringLiteral("ss"));
    m_timeFormat = fromQString(QLocale().timeFormat(shortForm ? QLocale::ShortFormat : QLocale::LongFormat));
    rebuildDateTimeFormat();
    applyDisplayFormat();
}

void IDateTimePicker::rebuildDateTimeFormat()
{
    m_dateTimeFormat = m_dateFormat;
    m_dateTimeFormat.append(" ");
    m_dateTimeFormat.append(m_timeFormat);
}

} // namespace Vivor::scl
