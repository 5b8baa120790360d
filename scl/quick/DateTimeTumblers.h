#pragma once

// The texts of the quick date-time picker's wheels, made from the picker's
// display formats and the locales, and the rows of the hour and day-half
// wheels for a time of day. No item is needed: the picker's wrapper caches
// what these give and hands it to its tumblers.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace Vivor::scl {

// A clock is a 12-hour clock when the time format shows a day half ("AP" in
// any letter case).
bool isTwelveHourClock(const QString& timeFormat);

// The locale of the picker's month names, dates and labels: the program's
// language, English when it has none.
QLocale pickerLanguageLocale(const QString& languageCode);

// The day numbers 1 to the length of the month's month, in as many "d" as
// the locale's date format of the date format's length (short below three
// "M") shows once the weekday names are gone.
QStringList tumblerDays(const QString& dateFormat, const QDate& month, const QLocale& locale);
// The twelve month names ("MMMM") of the year in the language's locale.
QStringList tumblerMonths(const QLocale& language, int year);
// `count` years from `firstYear`, in as many "y" as the locale's date
// format shows, widened to the date format's four digits.
QStringList tumblerYears(const QString& dateFormat, int firstYear, int count, const QLocale& locale);
// 365 days from the first, each "ddd d MMM" in the language's locale.
QStringList tumblerDates(const QDate& first, const QLocale& language);
// 0 to 23, or 1 to 12 on a 12-hour clock, in as many "h" as the format has.
QStringList tumblerHours(const QString& timeFormat);
// 0 to 59 in as many "m" as the format has.
QStringList tumblerMinutes(const QString& timeFormat);
// The texts before and after noon: upper case when the format says "AP".
QStringList tumblerDayHalves(const QString& timeFormat, const QLocale& locale);

// The hour wheel's row of an hour: the hour itself on a 24-hour clock; on a
// 12-hour clock hours 1 to 12 are rows 0 to 11, 13 to 23 rows 0 to 10, and
// midnight row 11.
int hourRow(int hour, bool twelveHour);
// The day-half wheel's row: 1 after noon.
int dayHalfRow(int hour);
// The hour the wheels show; row 11 of a 12-hour clock is noon after noon and
// midnight before it.
int hourOfRows(int hourRow, int dayHalfRow, bool twelveHour);

} // namespace Vivor::scl
