#include "config/common/QtText.h"
#include "scl/datetime/IDateTimePicker.h"
#include "scl/datetime/PickerTimeZone.h"
#include "scl/widgets/QtCustomDateTimePicker.h"
#include "scl/widgets/WidgetDateTimePicker.h"

#include "scl/datetime/PickerFixture.h"

#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace datetimepickertest {

using pickerfixture::CPickerFixture;

std::string str(const CStringUtf8& text)
{
    return text.c_str();
}

class DateTimePickerTest : public CPickerFixture
{
};

} // namespace datetimepickertest

using namespace datetimepickertest;

TEST_F(DateTimePickerTest, TheFactoryBuildsTheWidgetPickerOnly)
{
    std::unique_ptr<IDateTimePicker> widgetPicker(IDateTimePicker::createInstance(wsWidgets, &m_counts, dtmDate));
    ASSERT_NE(dynamic_cast<CWidgetDateTimePicker*>(widgetPicker.get()), nullptr);
    EXPECT_EQ(widgetPicker->mode(), dtmDate);
    EXPECT_EQ(IDateTimePicker::createInstance(7, &m_counts, dtmDate), nullptr);
}

TEST_F(DateTimePickerTest, ServerTextsShowInLocalTime)
{
    struct Row
    {
        const char* name;
        int mode;
        const char* text;
        bool accepted;
        const char* local;
    };
    // The picker starts at the fixed clock, 2024-06-01 12:00:00 UTC, shown as 13:00: a date
    // picker takes its date only, a time picker its time only.
    const Row rows[] = {
        {"date picker, late evening", dtmDate, "2023-03-15T23:30:00", true, "2023-03-16 00:00:00"},
        {"date-time picker", dtmDateTime, "2023-03-15T23:30:00", true, "2023-03-16 00:30:00"},
        {"time picker keeps its date", dtmTime, "2023-03-15T23:30:00", true, "2000-01-01 00:30:00"},
        {"a blank for the T", dtmDateTime, "2023-03-15 10:00:00", true, "2023-03-15 11:00:00"},
        {"an offset of its own", dtmDateTime, "2023-03-15T10:00:00+05:00", true, "2023-03-15 06:00:00"},
        {"not a date", dtmDateTime, "tomorrow", false, "2024-06-01 13:00:00"},
        {"no such day", dtmDate, "2023-02-30T10:00:00", false, "2024-06-01 00:00:00"},
        {"empty", dtmTime, "", false, "2000-01-01 13:00:00"},
    };
    for (const Row& row : rows) {
        auto picker = makePicker(row.mode);
        EXPECT_EQ(picker->setFromIsoText(CStringUtf8(row.text)), row.accepted) << row.name;
        EXPECT_EQ(str(picker->dateTimeTextIso()), row.local) << row.name;
    }
    EXPECT_EQ(m_counts.total(), 0);
}

TEST_F(DateTimePickerTest, TheLocalValueGoesBackToTheServerInUtc)
{
    auto picker = makePicker(dtmDateTime);
    ASSERT_TRUE(picker->setFromIsoText(CStringUtf8("2023-03-15T23:30:00")));
    EXPECT_EQ(str(picker->dateTextIso()), "2023-03-16");
    EXPECT_EQ(str(picker->timeTextIso()), "00:30:00");
    EXPECT_EQ(str(picker->dateTimeTextUtc()), "2023-03-15 23:30:00");
    EXPECT_EQ(str(picker->dateText(CStringUtf8("d MMMM yyyy"))), "16 March 2023");
    EXPECT_EQ(str(picker->timeText(CStringUtf8("HH.mm"))), "00.30");
    EXPECT_EQ(str(picker->dateTimeText(CStringUtf8("dd/MM HH:mm"))), "16/03 00:30");

    // The date part and the time part alone, whatever the mode.
    ASSERT_TRUE(picker->setDateFromIso(CStringUtf8("2023-07-01T22:59:00")));
    EXPECT_EQ(str(picker->dateTimeTextIso()), "2023-07-01 00:30:00");
    ASSERT_TRUE(picker->setTimeFromIso(CStringUtf8("2023-07-01T22:59:00")));
    EXPECT_EQ(str(picker->dateTimeTextIso()), "2023-07-01 23:59:00");
    EXPECT_FALSE(picker->setTimeFromIso(CStringUtf8("23:59")));
}

TEST_F(DateTimePickerTest, SingleFieldsChangeOnlyIntoValidValues)
{
    struct Row
    {
        const char* name;
        int mode;
        std::function<bool(IDateTimePicker&)> change;
        bool accepted;
        const char* after;
    };
    const Row rows[] = {
        {"day 31 in April", dtmDate, [](IDateTimePicker& p) { return p.setDay(31); }, false, "2023-04-15 00:00:00"},
        {"day 30 in April", dtmDate, [](IDateTimePicker& p) { return p.setDay(30); }, true, "2023-04-30 00:00:00"},
        {"29 February of a common year", dtmDate,
         [](IDateTimePicker& p) { return p.setMonth(2) && p.setDay(29); }, false, "2023-02-15 00:00:00"},
        {"a year as text", dtmDateTime, [](IDateTimePicker& p) { return p.setYear(CStringUtf8("2025")); }, true,
         "2025-04-15 10:20:30"},
        {"a year that is no number", dtmDateTime,
         [](IDateTimePicker& p) { return p.setYear(CStringUtf8("20x3")); }, false, "2023-04-15 10:20:30"},
        {"month 13", dtmDateTime, [](IDateTimePicker& p) { return p.setMonth(13); }, false, "2023-04-15 10:20:30"},
        {"hour of a date-time", dtmDateTime, [](IDateTimePicker& p) { return p.setHour(5); }, true,
         "2023-04-15 05:20:30"},
        {"minute 60", dtmDateTime, [](IDateTimePicker& p) { return p.setMinute(60); }, false,
         "2023-04-15 10:20:30"},
        {"second as text", dtmTime, [](IDateTimePicker& p) { return p.setSecond(CStringUtf8("59")); }, true,
         "2000-01-01 10:20:59"},
        {"hour of a date picker", dtmDate, [](IDateTimePicker& p) { return p.setHour(5); }, false,
         "2023-04-15 00:00:00"},
        {"year of a time picker", dtmTime, [](IDateTimePicker& p) { return p.setYear(2030); }, false,
         "2000-01-01 10:20:30"},
        {"day, month and year past the month's end", dtmDate,
         [](IDateTimePicker& p) { return p.setDayMonthYear(31, 4, 2023); }, true, "2023-04-30 00:00:00"},
        {"29 February lowered to 28", dtmDateTime,
         [](IDateTimePicker& p) { return p.setDayMonthYear(29, 2, 2023); }, true, "2023-02-28 10:20:30"},
        {"no month 13", dtmDate, [](IDateTimePicker& p) { return p.setDayMonthYear(1, 13, 2023); }, false,
         "2023-04-15 00:00:00"},
        {"day, month and year of a time picker", dtmTime,
         [](IDateTimePicker& p) { return p.setDayMonthYear(1, 1, 2023); }, false, "2000-01-01 10:20:30"},
    };
    for (const Row& row : rows) {
        auto picker = makePicker(row.mode);
        // A known start: 15 April 2023, 10:20:30 where the mode shows it.
        QtCustomDateTimePicker* edit = picker->edit();
        edit->setDateTime(QDateTime(QDate(row.mode == dtmTime ? 2000 : 2023, row.mode == dtmTime ? 1 : 4,
                                          row.mode == dtmTime ? 1 : 15),
                                    row.mode == dtmDate ? QTime(0, 0) : QTime(10, 20, 30), edit->timeSpec()));
        m_counts = {};
        EXPECT_EQ(row.change(*picker), row.accepted) << row.name;
        EXPECT_EQ(str(picker->dateTimeTextIso()), row.after) << row.name;
        EXPECT_EQ(m_counts.total(), 0) << row.name;
    }
}

TEST_F(DateTimePickerTest, TheListenerHearsThePlayerOnly)
{
    auto picker = makePicker(dtmDateTime);
    picker->setDate(QDate(2023, 5, 1));
    picker->setTime(QTime(8, 0));
    picker->setDateTime(QDateTime(QDate(2023, 5, 2), QTime(9, 0)));
    EXPECT_EQ(m_counts.total(), 0);

    // The player steps the day with the arrow keys.
    QtCustomDateTimePicker* edit = picker->edit();
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    edit->stepBy(1);
    EXPECT_EQ(m_counts.dates, 1);
    EXPECT_EQ(m_counts.dateTimes, 1);
    EXPECT_EQ(m_counts.times, 0);
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    edit->stepBy(1);
    EXPECT_EQ(m_counts.times, 1);
    EXPECT_EQ(m_counts.dateTimes, 2);
    EXPECT_EQ(str(picker->dateTimeTextIso()), "2023-05-03 10:00:00");
}

TEST_F(DateTimePickerTest, FormatsResembleTheSample)
{
    auto picker = makePicker(dtmDate);
    ASSERT_EQ(str(picker->dateFormat()), "d/M/yy");
    EXPECT_EQ(str(picker->dateTimeFormat()), str(picker->dateFormat()) + " " + str(picker->timeFormat()));

    struct Row
    {
        const char* sample;
        const char* format;
    };
    const Row rows[] = {
        {"dd.MM.yyyy", "d/MM/yyyy"},
        {"dd MMM yyyy", "dddd, d MMM yyyy"},
        {"MMMM yyyy", "dddd, d MMMM yyyy"},
        {"d/M/yy", "d/M/yy"},
        {"", "d/M/yy"},
    };
    for (const Row& row : rows) {
        picker->setDateFormatLike(CStringUtf8(row.sample));
        EXPECT_EQ(str(picker->dateFormat()), row.format) << row.sample;
        EXPECT_EQ(picker->edit()->displayFormat(), QString::fromUtf8(row.format)) << row.sample;
        EXPECT_EQ(str(picker->dateTimeFormat()), std::string(row.format) + " " + str(picker->timeFormat()));
    }

    const QLocale locale;
    picker->setTimeFormatLike(CStringUtf8("HH:mm"));
    EXPECT_EQ(str(picker->timeFormat()), locale.timeFormat(QLocale::ShortFormat).toStdString());
    picker->setTimeFormatLike(CStringUtf8("HH:mm:ss"));
    EXPECT_EQ(str(picker->timeFormat()), locale.timeFormat(QLocale::LongFormat).toStdString());
    picker->setTimeFormatLike(CStringUtf8(""));
    EXPECT_EQ(str(picker->timeFormat()), locale.timeFormat(QLocale::LongFormat).toStdString());
}

TEST_F(DateTimePickerTest, EachModeShowsItsFormat)
{
    auto picker = makePicker(dtmTime);
    QtCustomDateTimePicker* edit = picker->edit();
    picker->setTimeFormatLike(CStringUtf8("HH:mm"));
    EXPECT_FALSE(edit->calendarPopup());
    EXPECT_EQ(edit->displayFormat(), Vivor::toQString(picker->timeFormat()));

    picker->setMode(dtmDate);
    EXPECT_TRUE(edit->calendarPopup());
    EXPECT_EQ(edit->displayFormat(), QStringLiteral("d/M/yy"));
    // The date is free again after the time-only format.
    EXPECT_TRUE(picker->setDayMonthYear(31, 4, 2023));
    EXPECT_EQ(str(picker->dateTextIso()), "2023-04-30");

    picker->setMode(dtmDateTime);
    EXPECT_TRUE(edit->calendarPopup());
    EXPECT_EQ(edit->displayFormat(), Vivor::toQString(picker->dateTimeFormat()));
}

TEST_F(DateTimePickerTest, ANewPickerStartsAtTheCurrentTime)
{
    auto picker = makePicker(dtmDateTime);
    EXPECT_EQ(str(picker->dateTimeTextUtc()), "2024-06-01 12:00:00");
    EXPECT_EQ(str(picker->dateTimeTextIso()), "2024-06-01 13:00:00");
}

TEST_F(DateTimePickerTest, ReCreationKeepsTheValueWhateverTheOffset)
{
    const QTimeZone zones[] = {QTimeZone(3600), QTimeZone(-5 * 3600), QTimeZone(QByteArrayLiteral("Europe/Berlin")),
                               QTimeZone(QByteArrayLiteral("Pacific/Auckland"))};
    for (const QTimeZone& zone : zones) {
        setPickerTimeZone(zone);
        for (const int mode : {dtmTime, dtmDate, dtmDateTime}) {
            auto picker = makePicker(mode);
            ASSERT_TRUE(picker->setFromIsoText(CStringUtf8("2023-03-26 01:30:00")));
            picker->setFont(widgetfixture::roboto(12));
            const CStringUtf8 before = picker->dateTimeTextIso();
            picker->create(m_formWindow.get(), pickerfixture::skinPosition(), widgetfixture::roboto(10), 0, 7);
            EXPECT_EQ(str(picker->dateTimeTextIso()), str(before)) << zone.id().constData() << " mode " << mode;
            EXPECT_EQ(picker->dlgCtrlID(), 7);
        }
    }
    EXPECT_EQ(m_counts.total(), 0);
}
