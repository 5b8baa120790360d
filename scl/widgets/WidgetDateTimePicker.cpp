#include "scl/widgets/WidgetDateTimePicker.h"

#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "scl/datetime/PickerTimeZone.h"
#include "scl/widgets/QtCustomDateTimePicker.h"

#include <QCalendarWidget>
#include <QSignalBlocker>
#include <QTableView>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// The edit keeps wall-clock fields: in the machine's own time while the
// pickers follow the system's zone, else as plain fields that no time zone
// of the machine can shift.
Qt::TimeSpec fieldSpec()
{
    return isPickerTimeZoneSystem() ? Qt::LocalTime : Qt::UTC;
}

CStringUtf8 isoWithBlank(const QDateTime& value)
{
    return fromQString(value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

} // namespace

CWidgetDateTimePicker::CWidgetDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode)
    : CDateTimePickerImpl(eventProcessor, mode)
{
}

CWidgetDateTimePicker::~CWidgetDateTimePicker() = default;

void CWidgetDateTimePicker::create(IWindow* parent, const CPosition& position, const CFont& font,
                                   std::uint32_t style, int dlgCtrlID)
{
    setDefaultDrawing(m_images.isEmpty());
    SavedParams saved = destroyAndSaveParams(style);
    auto* made = new QtCustomDateTimePicker(this, widgetOf(parent));
    m_ownerLink.link(made);
    made->setTimeSpec(fieldSpec());
    const QString language = toQString(defaultStringBundle().languageCode());
    made->setLocale(QLocale(language.isEmpty() ? QStringLiteral("en") : language));
    postCreateControlAndRestoreParams(made, dlgCtrlID, saved);
    if (!isWindow())
        return;
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    IDateTimePicker::create(parent, position, font, style, dlgCtrlID);
}

QtCustomDateTimePicker* CWidgetDateTimePicker::edit() const
{
    return qobject_cast<QtCustomDateTimePicker*>(widget());
}

QCalendarWidget* CWidgetDateTimePicker::popupCalendar() const
{
    QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr && qtEdit->calendarPopup() ? qtEdit->calendarWidget() : nullptr;
}

CStringUtf8 CWidgetDateTimePicker::dateText(const CStringUtf8& format) const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr ? fromQString(qtEdit->locale().toString(qtEdit->date(), toQString(format)))
                             : CStringUtf8();
}

CStringUtf8 CWidgetDateTimePicker::dateTextIso() const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr ? fromQString(qtEdit->date().toString(Qt::ISODate)) : CStringUtf8();
}

CStringUtf8 CWidgetDateTimePicker::timeText(const CStringUtf8& format) const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr ? fromQString(qtEdit->locale().toString(qtEdit->time(), toQString(format)))
                             : CStringUtf8();
}

CStringUtf8 CWidgetDateTimePicker::timeTextIso() const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr ? fromQString(qtEdit->time().toString(Qt::ISODate)) : CStringUtf8();
}

CStringUtf8 CWidgetDateTimePicker::dateTimeText(const CStringUtf8& format) const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr ? fromQString(qtEdit->locale().toString(qtEdit->dateTime(), toQString(format)))
                             : CStringUtf8();
}

CStringUtf8 CWidgetDateTimePicker::dateTimeTextIso() const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    return qtEdit != nullptr ? isoWithBlank(qtEdit->dateTime()) : CStringUtf8();
}

CStringUtf8 CWidgetDateTimePicker::dateTimeTextUtc() const
{
    const QtCustomDateTimePicker* qtEdit = edit();
    if (qtEdit == nullptr)
        return CStringUtf8();
    const QDateTime value = qtEdit->dateTime();
    return isoWithBlank(pickerLocalToUtc(value.date(), value.time()));
}

void CWidgetDateTimePicker::setDate(const QDate& date)
{
    QtCustomDateTimePicker* qtEdit = edit();
    if (qtEdit == nullptr)
        return;
    const QSignalBlocker blocker(qtEdit);
    qtEdit->setDate(date);
}

void CWidgetDateTimePicker::setTime(const QTime& time)
{
    QtCustomDateTimePicker* qtEdit = edit();
    if (qtEdit == nullptr)
        return;
    const QSignalBlocker blocker(qtEdit);
    qtEdit->setTime(time);
}

void CWidgetDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    QtCustomDateTimePicker* qtEdit = edit();
    if (qtEdit == nullptr)
        return;
    const QDateTime local = dateTime.timeSpec() == Qt::LocalTime ? dateTime : utcToPickerLocal(dateTime);
    const QSignalBlocker blocker(qtEdit);
    qtEdit->setDateTime(QDateTime(local.date(), local.time(), qtEdit->timeSpec()));
}

void CWidgetDateTimePicker::setCalendarPopup(bool popup, const CStringUtf8& format)
{
    QtCustomDateTimePicker* qtEdit = edit();
    if (qtEdit == nullptr)
        return;
    {
        const QSignalBlocker blocker(qtEdit);
        qtEdit->setCalendarPopup(popup);
        qtEdit->setDisplayFormat(toQString(format));
        // A time-only format pins the date range to the day shown; a format
        // that shows the date again frees it.
        if ((qtEdit->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0) {
            qtEdit->clearMinimumDate();
            qtEdit->clearMaximumDate();
        }
    }
    if (!popup)
        return;
    const QCalendarWidget* calendar = qtEdit->calendarWidget();
    if (calendar != nullptr && !calendar->styleSheet().isEmpty())
        qtEdit->applyCalendarProxyStyle();
}

void CWidgetDateTimePicker::setCalendarStyleSheet(const CStringUtf8& styleSheet)
{
    QCalendarWidget* calendar = popupCalendar();
    if (calendar == nullptr)
        return;
    const QString sheet = toQString(styleSheet);
    calendar->setStyleSheet(sheet);
    if (sheet.isEmpty())
        return;
    if (auto* table = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        table->setShowGrid(sheet.contains(QStringLiteral("gridline-color:")));
    edit()->applyCalendarProxyStyle();
}

void CWidgetDateTimePicker::setFont(const CFont& font)
{
    CDateTimePickerImpl::setFont(font);
    if (QCalendarWidget* calendar = popupCalendar())
        calendar->setFont(*this->font().qFont());
}

QString CWidgetDateTimePicker::textColorStyleSheet() const
{
    return withTransparentBackground(CDateTimePickerImpl::textColorStyleSheet());
}

} // namespace Vivor::scl
