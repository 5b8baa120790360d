#pragma once

// The widgets back end's date-time picker: a QtCustomDateTimePicker that
// holds the value as local wall-clock fields, draws itself from the skin's
// state images when it has them, and opens a month calendar for dates whose
// look the skin may restyle.

#include "scl/datetime/DateTimePickerImpl.h"
#include "scl/widgets/QtOwnerLink.h"
#include "scl/widgets/WidgetControl.h"

class QCalendarWidget;

namespace Vivor::scl {

class QtCustomDateTimePicker;

class CWidgetDateTimePicker : public CDateTimePickerImpl<CWidgetControl>
{
public:
    CWidgetDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode);
    ~CWidgetDateTimePicker() override;

    // Builds the edit under the parent's widget in place of any earlier one,
    // in the program's language (English when it has none).
    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                int dlgCtrlID) override;

    qal::base::CStringUtf8 dateText(const qal::base::CStringUtf8& format) const override;
    qal::base::CStringUtf8 dateTextIso() const override;
    qal::base::CStringUtf8 timeText(const qal::base::CStringUtf8& format) const override;
    qal::base::CStringUtf8 timeTextIso() const override;
    qal::base::CStringUtf8 dateTimeText(const qal::base::CStringUtf8& format) const override;
    qal::base::CStringUtf8 dateTimeTextIso() const override;
    qal::base::CStringUtf8 dateTimeTextUtc() const override;
    void setDate(const QDate& date) override;
    void setTime(const QTime& time) override;
    void setDateTime(const QDateTime& dateTime) override;
    void setCalendarPopup(bool popup, const qal::base::CStringUtf8& format) override;

    // The skin's "calendar-style-sheet"; only for a picker with its calendar.
    void setCalendarStyleSheet(const qal::base::CStringUtf8& styleSheet);

    // The pop-up calendar also takes the font.
    void setFont(const CFont& font) override;
    // The window's rule with a transparent background.
    QString textColorStyleSheet() const override;

    QtCustomDateTimePicker* edit() const;
    // The pop-up calendar, when the picker has one; made on first use.
    QCalendarWidget* popupCalendar() const;

private:
    CQtOwnerLink<QtCustomDateTimePicker> m_ownerLink;
};

} // namespace Vivor::scl
