// The texts of the quick date-time picker's wheels and the rows of its hour
// and day-half wheels, without any item.

#include "scl/quick/DateTimeTumblers.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace datetimetumblerstest {
namespace {

using namespace Vivor::scl;

std::string first(const QStringList& list)
{
    return list.isEmpty() ? std::string() : list.first().toStdString();
}

std::string last(const QStringList& list)
{
    return list.isEmpty() ? std::string() : list.last().toStdString();
}

TEST(DateTimeTumblersTest, TwelveHourRowsGoBackToTheSameHour)
{
    struct SRow
    {
        int hour;
        int hourRow;
        int dayHalf;
    };
    // Midnight and noon share row 11; the day half tells them apart.
    const SRow rows[] = {
        {0, 11, 0}, {1, 0, 0}, {11, 10, 0}, {12, 11, 1}, {13, 0, 1}, {23, 10, 1},
    };
    for (const SRow& row : rows) {
        EXPECT_EQ(hourRow(row.hour, true), row.hourRow) << row.hour;
        EXPECT_EQ(dayHalfRow(row.hour), row.dayHalf) << row.hour;
    }
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(hourOfRows(hourRow(hour, true), dayHalfRow(hour), true), hour) << "12-hour clock, " << hour;
        EXPECT_EQ(hourOfRows(hourRow(hour, false), 0, false), hour) << "24-hour clock, " << hour;
    }
}

TEST(DateTimeTumblersTest, TheTimeFormatChoosesTheClockAndItsTexts)
{
    const QLocale english(QStringLiteral("en_US"));
    struct SRow
    {
        const char* format;
        bool twelveHour;
        const char* firstHour;
        const char* lastHour;
        const char* firstMinute;
        const char* am;
        const char* pm;
    };
    const SRow rows[] = {
        {"h:mm:ss AP", true, "1", "12", "00", "AM", "PM"},
        {"hh:mm ap", true, "01", "12", "00", "am", "pm"},
        // Mixed case is a 12-hour clock with the lower-case texts.
        {"h:m Ap", true, "1", "12", "0", "am", "pm"},
        {"HH:mm:ss", false, "00", "23", "00", "am", "pm"},
        {"H:mm", false, "0", "23", "00", "am", "pm"},
    };
    for (const SRow& row : rows) {
        const QString format = QString::fromLatin1(row.format);
        SCOPED_TRACE(row.format);
        EXPECT_EQ(isTwelveHourClock(format), row.twelveHour);
        const QStringList hours = tumblerHours(format);
        EXPECT_EQ(hours.size(), row.twelveHour ? 12 : 24);
        EXPECT_EQ(first(hours), row.firstHour);
        EXPECT_EQ(last(hours), row.lastHour);
        const QStringList minutes = tumblerMinutes(format);
        EXPECT_EQ(minutes.size(), 60);
        EXPECT_EQ(first(minutes), row.firstMinute);
        EXPECT_EQ(last(minutes), "59");
        EXPECT_EQ(tumblerDayHalves(format, english), (QStringList{row.am, row.pm}));
    }
}

TEST(DateTimeTumblersTest, DaysAndYearsFollowTheLocaleInTheDateFormatsLength)
{
    const QLocale australian(QStringLiteral("en_AU"));
    const QLocale german(QStringLiteral("de_DE"));
    struct SRow
    {
        const char* name;
        const char* dateFormat;
        QLocale locale;
        QDate month;
        int days;
        const char* firstDay;
        const char* firstYear;
    };
    const SRow rows[] = {
        {"short, leap February", "d/M/yy", australian, QDate(2024, 2, 10), 29, "1", "24"},
        {"short, common February", "d/M/yy", australian, QDate(2023, 2, 1), 28, "1", "24"},
        // Four year digits widen the locale's two; its leading zero stays.
        {"four-digit year", "dd.MM.yyyy", german, QDate(2024, 4, 30), 30, "01", "2024"},
        // The long format's weekday is no day number.
        {"long format", "d MMMM yyyy", australian, QDate(2024, 1, 1), 31, "1", "2024"},
        {"no day or year in the format", "MMMM", australian, QDate(2024, 6, 1), 30, "1", "2024"},
        {"empty format", "", australian, QDate(2024, 6, 1), 30, "1", "2024"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList days = tumblerDays(QString::fromLatin1(row.dateFormat), row.month, row.locale);
        EXPECT_EQ(days.size(), row.days);
        EXPECT_EQ(first(days), row.firstDay);
        EXPECT_EQ(last(days), std::to_string(row.days));
        const QStringList years = tumblerYears(QString::fromLatin1(row.dateFormat), 2024, 20, row.locale);
        EXPECT_EQ(years.size(), 20);
        EXPECT_EQ(first(years), row.firstYear);
    }
}

TEST(DateTimeTumblersTest, MonthsAndDatesSpeakThePickersLanguage)
{
    const QStringList english = tumblerMonths(pickerLanguageLocale(QString()), 2024);
    ASSERT_EQ(english.size(), 12);
    EXPECT_EQ(first(english), "January");
    EXPECT_EQ(last(english), "December");
    const QStringList german = tumblerMonths(pickerLanguageLocale(QStringLiteral("de")), 2024);
    ASSERT_EQ(german.size(), 12);
    EXPECT_EQ(german.at(2).toStdString(), "März");

    const QStringList dates = tumblerDates(QDate(2024, 6, 1), pickerLanguageLocale(QString()));
    ASSERT_EQ(dates.size(), 365);
    EXPECT_EQ(first(dates), "Sat 1 Jun");
    EXPECT_EQ(last(dates), "Sat 31 May");
}

} // namespace
} // namespace datetimetumblerstest
