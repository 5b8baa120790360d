#pragma once

// The Qt Quick back end's date-time picker: a button (QtQuickDateTimePicker.qml)
// labelled with the value, whose click opens a modal popup of wheels - day,
// month and year for a date; a calendar day, hour, minute and, on a 12-hour
// clock, a day half for a date and time; hour, minute and day half for a
// time. Closing the popup makes the wheels' value the picker's; the month
// and year wheels already move the date while the popup is open.
//
// The value is the item's "date", a JavaScript date whose UTC fields are the
// picker's wall-clock fields in the picker zone (PickerTimeZone.h), so that
// no time zone of the machine shifts them. Writes of the owner are silent;
// what the player changes reaches the listener once the popup has closed
// and its signal handlers have returned (the listener may destroy the
// picker).

#include "scl/datetime/DateTimePickerImpl.h"
#include "scl/quick/QtQuickControl.h"
#include "scl/quick/QuickControl.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

namespace Vivor::scl {

class CQuickDateTimePicker;

// The picker item's wrapper: the wheels' texts (built on first request and
// cached until refreshTumblers; the days also until the date changes), the
// popup's size and place, and the wheels' rows in and out of the value.
class QtQuickDateTimePicker : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickDateTimePicker(CQuickDateTimePicker* owner);
    ~QtQuickDateTimePicker() override;

    // Empties the caches before the item is made.
    bool createItem(QObject* parent) override;
    // The state image in the background, the disabled look by opacity
    // unless the strip has a disabled row; nothing while the picker draws
    // the toolkit's button.
    void updateItem() override;

    // Empties every cache; with an item, gives each wheel its list (an
    // empty one when hidden) and its visibility for the mode and formats.
    void refreshTumblers();
    // The value's date changed: the days are made again for its month, and
    // a day wheel whose length no longer fits gets them.
    void dateWritten();
    // The wheel of that object name in the item; none without one.
    QQuickItem* tumbler(const char* objectName) const;
    // The popup object of the item; none without one.
    QObject* popup() const;

    Q_INVOKABLE bool isDayVisible() const;
    Q_INVOKABLE QStringList daysList();
    Q_INVOKABLE bool isMonthVisible() const;
    Q_INVOKABLE QStringList monthsList();
    Q_INVOKABLE bool isYearVisible() const;
    Q_INVOKABLE QStringList yearsList();
    Q_INVOKABLE bool isDateVisible() const;
    Q_INVOKABLE QStringList datesList();
    Q_INVOKABLE bool isHourVisible() const;
    Q_INVOKABLE QStringList hoursList();
    Q_INVOKABLE bool isMinsVisible() const;
    Q_INVOKABLE QStringList minsList();
    Q_INVOKABLE bool isAmPmVisible();
    Q_INVOKABLE QStringList amPmList();
    // The popup is about to show: wheels sized, popup placed over the
    // picker inside its window, wheels turned to the value.
    Q_INVOKABLE void preparePopup(QObject* popup);
    // The wheels' rows written into the value; an index outside its list
    // writes nothing for that part.
    Q_INVOKABLE void updateSelectedDate(int dayIndex, int monthIndex, int yearIndex, int dateIndex);
    Q_INVOKABLE void updateSelectedTime(int hourIndex, int minuteIndex, int dayHalfIndex);
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

private slots:
    void onPopupClosed();

private:
    bool isTwelveHour();
    void setTumbler(const char* objectName, const QStringList& list, bool visible);
    void sizeTumblers();
    void sizeTumbler(QQuickItem* wheel, const QStringList& list);
    void placePopup(QObject* popup);
    void selectCurrentValue();
    // Queues one report of the player's change to the owner; while the
    // popup shows, the report waits for it to close.
    void scheduleReport();
    void report();

    CQuickDateTimePicker* m_picker;
    QStringList m_days;
    QStringList m_months;
    QStringList m_years;
    std::vector<int> m_yearNumbers;
    QStringList m_dates;
    std::vector<QDate> m_dateValues;
    QStringList m_hours;
    QStringList m_minutes;
    QStringList m_dayHalves;
    bool m_reportQueued = false;
    bool m_selectingValue = false;
};

class CQuickDateTimePicker : public CDateTimePickerImpl<CQuickControl>
{
public:
    CQuickDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode);
    ~CQuickDateTimePicker() override;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    // The value's texts; empty without an item.
    qal::base::CStringUtf8 dateText(const qal::base::CStringUtf8& format) const override;
    qal::base::CStringUtf8 dateTextIso() const override;
    qal::base::CStringUtf8 timeText(const qal::base::CStringUtf8& format) const override;
    qal::base::CStringUtf8 timeTextIso() const override;
    qal::base::CStringUtf8 dateTimeText(const qal::base::CStringUtf8& format) const override;
    qal::base::CStringUtf8 dateTimeTextIso() const override;
    qal::base::CStringUtf8 dateTimeTextUtc() const override;

    // A date picker's value is the date at midnight; otherwise the date
    // keeps the time of day, and the time the date. Seconds are the finest
    // part kept.
    void setDate(const QDate& date) override;
    void setTime(const QTime& time) override;
    void setDateTime(const QDateTime& dateTime) override;
    // The label's format; the popup flag means nothing here. The wheels are
    // made again.
    void setCalendarPopup(bool popup, const qal::base::CStringUtf8& format) override;

    // The larger of the left padding and a quarter of the height leads the
    // text; the label takes the item's text colour.
    void applyTextStyle() override;

    // The value's wall-clock fields, whole seconds; invalid without an item.
    QDateTime value() const;
    QLocale languageLocale() const;

    // Around the wrapper's writes of the wheels' rows: what changes then is
    // the player's.
    void setPlayerWriting(bool writing) { m_playerWriting = writing; }
    bool isPlayerWriting() const { return m_playerWriting; }
    // Tells the listener what changed since the owner last knew the value:
    // dateTimeChanged, then dateChanged and timeChanged for the parts that
    // changed. Stops when the listener destroys or re-creates the picker.
    void reportPlayerChange();

private:
    void writeValue(const QDate& date, const QTime& time);

    qal::base::CStringUtf8 m_labelFormat;
    // The value as the owner last knew it: after its own writes and after
    // each report.
    QDateTime m_ownerValue;
    bool m_playerWriting = false;
};

} // namespace Vivor::scl
