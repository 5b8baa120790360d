#pragma once

// The control for entering a date, a time or both, as every form sees it
// whatever the toolkit. It keeps the picker's mode and its display formats,
// which come from the system locale, turns the server's UTC texts into
// values in local time (see PickerTimeZone.h), changes single fields of the
// value with validity checks, and tells its listener what the player
// changed. The back ends keep the value in their own control.

#include "base/strings/StringUtf8.h"
#include "scl/control/ControlFactory.h"
#include "scl/geometry/Position.h"
#include "scl/static/ControlBitmap.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>

namespace Vivor::scl {

class CFont;
class IDateTimePicker;
class IWindow;

// Hears the player's changes, each without the new value: the listener reads
// it from the picker.
class IDateTimePickerEvents
{
public:
    virtual void dateTimeChanged(IDateTimePicker* /*picker*/) {}
    virtual void dateChanged(IDateTimePicker* /*picker*/) {}
    virtual void timeChanged(IDateTimePicker* /*picker*/) {}

protected:
    ~IDateTimePickerEvents() = default;
};

enum DateTimePickerMode : int { dtmTime = 0, dtmDate = 1, dtmDateTime = 2 };

class IDateTimePicker : public CControlBitmap
{
public:
    using Factory = CControlFactory<IDateTimePicker, IDateTimePickerEvents*, int>;

    // The listener is not owned and must outlive the picker; none is a
    // programming error.
    IDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode);
    ~IDateTimePicker() override;

    IDateTimePicker(const IDateTimePicker&) = delete;
    IDateTimePicker& operator=(const IDateTimePicker&) = delete;

    // A widget (0) or Qt Quick (1) picker the caller owns; none for any
    // other subsystem.
    static IDateTimePicker* createInstance(int windowingSubsystem, IDateTimePickerEvents* eventProcessor, int mode);

    // The back end builds its control, then calls this shared part: a live
    // picker takes its display format, the font and the position.
    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                        int dlgCtrlID);

    // The value as text in a Qt date-time pattern, or in ISO form.
    virtual qal::base::CStringUtf8 dateText(const qal::base::CStringUtf8& format) const = 0;
    // yyyy-MM-dd
    virtual qal::base::CStringUtf8 dateTextIso() const = 0;
    virtual qal::base::CStringUtf8 timeText(const qal::base::CStringUtf8& format) const = 0;
    // HH:mm:ss
    virtual qal::base::CStringUtf8 timeTextIso() const = 0;
    virtual qal::base::CStringUtf8 dateTimeText(const qal::base::CStringUtf8& format) const = 0;
    // The local value, "yyyy-MM-dd HH:mm:ss".
    virtual qal::base::CStringUtf8 dateTimeTextIso() const = 0;
    // The local value as a UTC moment, "yyyy-MM-dd HH:mm:ss".
    virtual qal::base::CStringUtf8 dateTimeTextUtc() const = 0;

    // Set by code: the listener hears nothing. Values are local wall-clock
    // fields; a value that carries a zone or offset is moved to local time.
    virtual void setDate(const QDate& date) = 0;
    virtual void setTime(const QTime& time) = 0;
    virtual void setDateTime(const QDateTime& dateTime) = 0;
    // Shows the value in the format, with or without the month calendar
    // (a back end may have no calendar).
    virtual void setCalendarPopup(bool popup, const qal::base::CStringUtf8& format) = 0;

    int mode() const { return m_mode; }
    void setMode(int mode);
    // Time: the time format without calendar; date: the date format with
    // it; date and time: both formats with it; any other mode: an empty
    // format with the calendar. Nothing without a window.
    void applyDisplayFormat();

    // A server text (ISO date-time in UTC, "T" or a blank between date and
    // time) shown in local time: the time part in time mode, the date part in
    // date mode, all of it otherwise. False, and nothing changes, when the
    // text is not an ISO date-time.
    bool setFromIsoText(const qal::base::CStringUtf8& text);
    // The same, always setting the date part, or the time part.
    bool setDateFromIso(const qal::base::CStringUtf8& text);
    bool setTimeFromIso(const qal::base::CStringUtf8& text);

    // One field of the date (not in time mode) or of the time (not in date
    // mode); false, and nothing changes, when the result is not a valid date
    // or time or the text is not a decimal number.
    bool setYear(int year);
    bool setMonth(int month);
    bool setDay(int day);
    bool setHour(int hour);
    bool setMinute(int minute);
    bool setSecond(int second);
    bool setYear(const qal::base::CStringUtf8& text);
    bool setMonth(const qal::base::CStringUtf8& text);
    bool setDay(const qal::base::CStringUtf8& text);
    bool setHour(const qal::base::CStringUtf8& text);
    bool setMinute(const qal::base::CStringUtf8& text);
    bool setSecond(const qal::base::CStringUtf8& text);
    // The day is lowered to the month's last day where it is larger; false
    // for a month that does not exist and in time mode.
    bool setDayMonthYear(int day, int month, int year);

    // Display formats of the locale that resemble a sample pattern such as
    // one a caption shows: as many "M" and (past three) "y" as the sample.
    void setDateFormatLike(const qal::base::CStringUtf8& pattern);
    // The locale's short time format unless the sample shows seconds.
    void setTimeFormatLike(const qal::base::CStringUtf8& pattern);

    const qal::base::CStringUtf8& dateFormat() const { return m_dateFormat; }
    const qal::base::CStringUtf8& timeFormat() const { return m_timeFormat; }
    const qal::base::CStringUtf8& dateTimeFormat() const { return m_dateTimeFormat; }
    IDateTimePickerEvents* eventProcessor() const { return m_eventProcessor; }

protected:
    int m_mode;
    IDateTimePickerEvents* m_eventProcessor;
    qal::base::CStringUtf8 m_dateFormat;
    qal::base::CStringUtf8 m_timeFormat;
    qal::base::CStringUtf8 m_dateTimeFormat;

private:
    enum class DateField { Year, Month, Day };
    enum class TimeField { Hour, Minute, Second };

    bool setDateField(DateField field, int value);
    bool setTimeField(TimeField field, int value);
    void rebuildDateTimeFormat();
};

} // namespace Vivor::scl
