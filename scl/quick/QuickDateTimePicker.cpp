#include "scl/quick/QuickDateTimePicker.h"

#include "base/datetime/DateTimeText.h"
#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "scl/buttons/StateImages.h"
#include "scl/datetime/PickerTimeZone.h"
#include "scl/quick/DateTimeTumblers.h"

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <algorithm>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

constexpr int kDateModeYears = 400;
constexpr int kDateModeYearsBefore = 200;
constexpr int kOtherModeYears = 20;

// The object names of the wheels, in the row's order.
constexpr const char* kDayTumbler = "dayTumbler";
constexpr const char* kMonthTumbler = "monthTumbler";
constexpr const char* kYearTumbler = "yearTumbler";
constexpr const char* kDateTumbler = "dateTumbler";
constexpr const char* kHourTumbler = "hourTumbler";
constexpr const char* kMinsTumbler = "minsTumbler";
constexpr const char* kAmPmTumbler = "amPmTumbler";

CStringUtf8 isoWithBlank(const QDateTime& value)
{
    return fromQString(value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Today in the picker zone, by the program's clock.
QDate pickerToday()
{
    const QDateTime now = QDateTime::fromString(toQString(qal::base::currentTimeString()), Qt::ISODate);
    return now.isValid() ? utcToPickerLocal(now).date() : QDate::currentDate();
}

QTime wholeSeconds(const QTime& time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

} // namespace

// ---------------------------------------------------------------------------
// The wrapper

QtQuickDateTimePicker::QtQuickDateTimePicker(CQuickDateTimePicker* owner) : QtQuickControl(owner), m_picker(owner)
{
}

QtQuickDateTimePicker::~QtQuickDateTimePicker() = default;

bool QtQuickDateTimePicker::createItem(QObject* parent)
{
    refreshTumblers();
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    // A new item starts at the program's current time, kept as the
    // wall-clock fields of the picker zone.
    const QDateTime now = QDateTime::fromString(toQString(qal::base::currentTimeString()), Qt::ISODate);
    if (now.isValid()) {
        const QDateTime local = utcToPickerLocal(now);
        item()->setProperty("date", QDateTime(local.date(), wholeSeconds(local.time()), Qt::UTC));
    }
    // What the player changed is told once the popup has closed.
    if (QObject* shown = popup())
        connect(shown, SIGNAL(closed()), this, SLOT(onPopupClosed()), Qt::QueuedConnection);
    return true;
}

void QtQuickDateTimePicker::updateItem()
{
    QQuickItem* button = item();
    const CImageMatrix& images = m_picker->m_images;
    if (button == nullptr || m_picker->isDefaultDrawing() || images.isEmpty())
        return;
    QQuickItem* background = backgroundItem();
    if (background == nullptr)
        return;
    const CStateImage shown = stateRowImage(m_picker->controlState(), m_picker->style());
    // A strip shorter than the style promises shows its first row.
    const int row = shown.row < images.rows() ? shown.row : 0;
    button->setOpacity(shown.opacity / 255.0);
    setItemImage(background, images.imageAt(0, row), QByteArray::number(row));
}

bool QtQuickDateTimePicker::isTwelveHour()
{
    return hoursList().size() <= 12;
}

bool QtQuickDateTimePicker::isDayVisible() const
{
    return m_picker->mode() == dtmDate;
}

QStringList QtQuickDateTimePicker::daysList()
{
    if (m_days.isEmpty()) {
        const QDateTime current = item() != nullptr ? m_picker->value() : QDateTime();
        const QDate month = current.isValid() ? current.date() : pickerToday();
        m_days = tumblerDays(toQString(m_picker->dateFormat()), month, QLocale());
    }
    return m_days;
}

bool QtQuickDateTimePicker::isMonthVisible() const
{
    return m_picker->mode() == dtmDate;
}

QStringList QtQuickDateTimePicker::monthsList()
{
    if (m_months.isEmpty())
        m_months = tumblerMonths(m_picker->languageLocale(), pickerToday().year());
    return m_months;
}

bool QtQuickDateTimePicker::isYearVisible() const
{
    return m_picker->mode() == dtmDate;
}

QStringList QtQuickDateTimePicker::yearsList()
{
    if (m_years.isEmpty()) {
        const bool dateMode = m_picker->mode() == dtmDate;
        const int first = pickerToday().year() - (dateMode ? kDateModeYearsBefore : 0);
        const int count = dateMode ? kDateModeYears : kOtherModeYears;
        m_years = tumblerYears(toQString(m_picker->dateFormat()), first, count, QLocale());
        m_yearNumbers.clear();
        for (int row = 0; row < count; ++row)
            m_yearNumbers.push_back(first + row);
    }
    return m_years;
}

bool QtQuickDateTimePicker::isDateVisible() const
{
    return m_picker->mode() == dtmDateTime;
}

QStringList QtQuickDateTimePicker::datesList()
{
    if (m_dates.isEmpty()) {
        const QDate today = pickerToday();
        m_dates = tumblerDates(today, m_picker->languageLocale());
        m_dateValues.clear();
        for (int row = 0; row < m_dates.size(); ++row)
            m_dateValues.push_back(today.addDays(row));
    }
    return m_dates;
}

bool QtQuickDateTimePicker::isHourVisible() const
{
    return m_picker->mode() == dtmTime || m_picker->mode() == dtmDateTime;
}

QStringList QtQuickDateTimePicker::hoursList()
{
    if (m_hours.isEmpty())
        m_hours = tumblerHours(toQString(m_picker->timeFormat()));
    return m_hours;
}

bool QtQuickDateTimePicker::isMinsVisible() const
{
    return isHourVisible();
}

QStringList QtQuickDateTimePicker::minsList()
{
    if (m_minutes.isEmpty())
        m_minutes = tumblerMinutes(toQString(m_picker->timeFormat()));
    return m_minutes;
}

bool QtQuickDateTimePicker::isAmPmVisible()
{
    return isHourVisible() && hoursList().size() < 13;
}

QStringList QtQuickDateTimePicker::amPmList()
{
    if (m_dayHalves.isEmpty())
        m_dayHalves = tumblerDayHalves(toQString(m_picker->timeFormat()), QLocale());
    return m_dayHalves;
}

void QtQuickDateTimePicker::refreshTumblers()
{
    m_days.clear();
    m_months.clear();
    m_years.clear();
    m_yearNumbers.clear();
    m_dates.clear();
    m_dateValues.clear();
    m_hours.clear();
    m_minutes.clear();
    m_dayHalves.clear();
    // The day half's visibility depends on the hours' count.
    if (isHourVisible())
        hoursList();
    if (item() == nullptr)
        return;
    setTumbler(kDayTumbler, daysList(), isDayVisible());
    setTumbler(kMonthTumbler, monthsList(), isMonthVisible());
    setTumbler(kYearTumbler, yearsList(), isYearVisible());
    setTumbler(kDateTumbler, datesList(), isDateVisible());
    setTumbler(kHourTumbler, hoursList(), isHourVisible());
    setTumbler(kMinsTumbler, minsList(), isMinsVisible());
    setTumbler(kAmPmTumbler, amPmList(), isAmPmVisible());
}

void QtQuickDateTimePicker::dateWritten()
{
    m_days.clear();
    QQuickItem* dayWheel = tumbler(kDayTumbler);
    if (dayWheel == nullptr || !isDayVisible())
        return;
    const QStringList days = daysList();
    if (dayWheel->property("count").toInt() != days.size())
        dayWheel->setProperty("model", days);
}

QQuickItem* QtQuickDateTimePicker::tumbler(const char* objectName) const
{
    if (item() == nullptr)
        return nullptr;
    // The wheels live in the popup, which is no item: look through it.
    QObject* held = popup();
    return held != nullptr ? held->findChild<QQuickItem*>(QString::fromLatin1(objectName)) : nullptr;
}

QObject* QtQuickDateTimePicker::popup() const
{
    return item() != nullptr ? item()->findChild<QObject*>(QStringLiteral("popup")) : nullptr;
}

void QtQuickDateTimePicker::setTumbler(const char* objectName, const QStringList& list, bool visible)
{
    QQuickItem* wheel = tumbler(objectName);
    if (wheel == nullptr)
        return;
    wheel->setProperty("model", visible ? list : QStringList());
    wheel->setVisible(visible);
}

void QtQuickDateTimePicker::preparePopup(QObject* popup)
{
    if (item() == nullptr || popup == nullptr)
        return;
    // The row lays the resized wheels out at once; the popup is sized from
    // the row itself, so no event needs to run inside this signal handler.
    sizeTumblers();
    placePopup(popup);
    selectCurrentValue();
}

void QtQuickDateTimePicker::sizeTumblers()
{
    const struct
    {
        const char* name;
        bool visible;
        QStringList (QtQuickDateTimePicker::*list)();
    } wheels[] = {
        {kDayTumbler, isDayVisible(), &QtQuickDateTimePicker::daysList},
        {kMonthTumbler, isMonthVisible(), &QtQuickDateTimePicker::monthsList},
        {kYearTumbler, isYearVisible(), &QtQuickDateTimePicker::yearsList},
        {kDateTumbler, isDateVisible(), &QtQuickDateTimePicker::datesList},
        {kHourTumbler, isHourVisible(), &QtQuickDateTimePicker::hoursList},
        {kMinsTumbler, isMinsVisible(), &QtQuickDateTimePicker::minsList},
        {kAmPmTumbler, isAmPmVisible(), &QtQuickDateTimePicker::amPmList},
    };
    for (const auto& wheel : wheels) {
        if (!wheel.visible)
            continue;
        if (QQuickItem* found = tumbler(wheel.name))
            sizeTumbler(found, (this->*wheel.list)());
    }
    if (QQuickItem* row = tumbler("row"))
        QMetaObject::invokeMethod(row, "forceLayout");
}

void QtQuickDateTimePicker::sizeTumbler(QQuickItem* wheel, const QStringList& list)
{
    int widest = 0;
    int tallest = 0;
    for (const QString& text : list) {
        const CSize size = m_picker->textSize(fromQString(text), 0);
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    const int visibleRows = wheel->property("visibleItemCount").toInt();
    wheel->setImplicitWidth(widest + 2 * tallest);
    wheel->setImplicitHeight(2 * tallest * visibleRows);
}

void QtQuickDateTimePicker::placePopup(QObject* popup)
{
    IWindow* topLevel = m_picker->topLevelParent();
    IWindow* parent = m_picker->parentWindow();
    if (topLevel == nullptr || parent == nullptr || !topLevel->isWindow())
        return;
    // The wheels' row and the popup's padding around it.
    const QQuickItem* row = tumbler("row");
    const qreal rowWidth = row != nullptr ? row->implicitWidth() : popup->property("width").toReal();
    const qreal rowHeight = row != nullptr ? row->implicitHeight() : popup->property("height").toReal();
    const int height = static_cast<int>(rowHeight + popup->property("topPadding").toReal()
                                        + popup->property("bottomPadding").toReal());
    const int width = std::max(static_cast<int>(rowWidth + popup->property("leftPadding").toReal()
                                                + popup->property("rightPadding").toReal()),
                               m_picker->position().width);

    const CPosition& position = m_picker->position();
    CPoint point;
    switch (position.hAlign) {
    case haLeft:
        point = position.leftCenter();
        break;
    case haCenter:
        point = position.center();
        point.x -= width / 2;
        break;
    default:
        point = position.rightCenter();
        point.x -= width;
        break;
    }
    point.y -= height / 2;
    point = parent->mapToGlobal(point);

    const CPosition client = topLevel->clientRect();
    const CPoint origin = topLevel->mapToGlobal(CPoint(client.x, client.y));
    const int top = origin.y;
    const int bottom = origin.y + client.height;
    const int left = origin.x;
    const int right = origin.x + client.width;
    if (point.y + height > bottom)
        point.y = bottom - height;
    else if (point.y < top)
        point.y = top;
    if (point.x + width > right)
        point.x = right - width;
    else if (point.x < left)
        point.x = left;

    auto* window = qobject_cast<QQuickWindow*>(topLevel->qObject());
    if (window == nullptr)
        return;
    QQuickItem* content = window->contentItem();
    const QPointF local = content->mapFromGlobal(QPointF(point.x, point.y));
    popup->setProperty("parent", QVariant::fromValue<QQuickItem*>(content));
    popup->setProperty("x", local.x());
    popup->setProperty("y", local.y());
    popup->setProperty("width", static_cast<double>(width));
}

void QtQuickDateTimePicker::selectCurrentValue()
{
    const QDateTime current = m_picker->value();
    if (!current.isValid())
        return;
    // Turning the wheels to the value writes nothing back.
    const QScopedValueRollback<bool> selecting(m_selectingValue, true);
    const QDate date = current.date();
    const QTime time = current.time();
    const int mode = m_picker->mode();
    auto select = [this](const char* name, int index) {
        if (QQuickItem* wheel = tumbler(name))
            wheel->setProperty("currentIndex", index);
    };
    if (mode == dtmDate) {
        select(kDayTumbler, date.day() - 1);
        select(kMonthTumbler, date.month() - 1);
        yearsList();
        const auto year = std::find(m_yearNumbers.begin(), m_yearNumbers.end(), date.year());
        if (year != m_yearNumbers.end())
            select(kYearTumbler, static_cast<int>(year - m_yearNumbers.begin()));
    } else if (mode == dtmDateTime) {
        datesList();
        const auto row = std::find(m_dateValues.begin(), m_dateValues.end(), date);
        if (row != m_dateValues.end())
            select(kDateTumbler, static_cast<int>(row - m_dateValues.begin()));
    }
    if (mode == dtmTime || mode == dtmDateTime) {
        const bool twelveHour = isTwelveHour();
        select(kHourTumbler, hourRow(time.hour(), twelveHour));
        select(kMinsTumbler, time.minute());
        if (twelveHour)
            select(kAmPmTumbler, dayHalfRow(time.hour()));
    }
}

void QtQuickDateTimePicker::updateSelectedDate(int dayIndex, int monthIndex, int yearIndex, int dateIndex)
{
    if (item() == nullptr || m_selectingValue)
        return;
    m_picker->setPlayerWriting(true);
    const int mode = m_picker->mode();
    if (mode == dtmDate) {
        yearsList();
        if (yearIndex >= 0 && yearIndex < static_cast<int>(m_yearNumbers.size())) {
            m_picker->setDayMonthYear(dayIndex + 1, monthIndex + 1, m_yearNumbers[static_cast<std::size_t>(yearIndex)]);
        } else {
            m_picker->setDay(dayIndex + 1);
            m_picker->setMonth(monthIndex + 1);
        }
    } else if (mode == dtmDateTime) {
        datesList();
        const QDateTime current = m_picker->value();
        if (dateIndex >= 0 && dateIndex < static_cast<int>(m_dateValues.size()) && current.isValid())
            m_picker->setDateTime(QDateTime(m_dateValues[static_cast<std::size_t>(dateIndex)], current.time()));
    }
    m_picker->setPlayerWriting(false);
    if (!m_days.isEmpty()) {
        m_days.clear();
        daysList();
    }
    scheduleReport();
}

void QtQuickDateTimePicker::updateSelectedTime(int hourIndex, int minuteIndex, int dayHalfIndex)
{
    const int mode = m_picker->mode();
    if (item() == nullptr || m_selectingValue || (mode != dtmTime && mode != dtmDateTime))
        return;
    m_picker->setPlayerWriting(true);
    m_picker->setHour(hourOfRows(hourIndex, dayHalfIndex, isTwelveHour()));
    m_picker->setMinute(minuteIndex);
    m_picker->setPlayerWriting(false);
    scheduleReport();
}

void QtQuickDateTimePicker::onMouseEnter()
{
    if (item() != nullptr)
        updateItem();
}

void QtQuickDateTimePicker::onMouseLeave()
{
    if (item() != nullptr)
        updateItem();
}

void QtQuickDateTimePicker::scheduleReport()
{
    if (m_reportQueued)
        return;
    m_reportQueued = true;
    // After the item's signal handler: the listener may destroy the picker
    // and with it the item that is still handling its signal.
    QMetaObject::invokeMethod(this, &QtQuickDateTimePicker::report, Qt::QueuedConnection);
}

void QtQuickDateTimePicker::report()
{
    m_reportQueued = false;
    if (item() == nullptr)
        return;
    // While the popup shows or closes, its closing reports: a listener must
    // not destroy the popup in the middle of its transition.
    QObject* shown = popup();
    if (shown != nullptr && shown->property("visible").toBool())
        return;
    m_picker->reportPlayerChange();
}

void QtQuickDateTimePicker::onPopupClosed()
{
    report();
}

// ---------------------------------------------------------------------------
// The picker

CQuickDateTimePicker::CQuickDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode)
    : CDateTimePickerImpl(eventProcessor, mode)
{
}

CQuickDateTimePicker::~CQuickDateTimePicker()
{
    // The item goes while the picker's own parts still exist.
    if (isWindow())
        destroyWindow();
}

void CQuickDateTimePicker::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                                  int dlgCtrlID)
{
    setDefaultDrawing(m_images.isEmpty());
    if (!createQuickItem(std::make_unique<QtQuickDateTimePicker>(this), parent, style, dlgCtrlID))
        return;
    IDateTimePicker::create(parent, position, font, style, dlgCtrlID);
    applyTextStyle();
    m_ownerValue = value();
}

QLocale CQuickDateTimePicker::languageLocale() const
{
    return pickerLanguageLocale(toQString(defaultStringBundle().languageCode()));
}

QDateTime CQuickDateTimePicker::value() const
{
    const QQuickItem* picker = item();
    if (picker == nullptr)
        return QDateTime();
    QVariant held = picker->property("date");
    if (held.userType() == qMetaTypeId<QJSValue>())
        held = held.value<QJSValue>().toVariant();
    const QDateTime moment = held.toDateTime();
    if (!moment.isValid())
        return QDateTime();
    const QDateTime fields = moment.toUTC();
    return QDateTime(fields.date(), wholeSeconds(fields.time()));
}

CStringUtf8 CQuickDateTimePicker::dateText(const CStringUtf8& format) const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(languageLocale().toString(current.date(), toQString(format)))
                             : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::dateTextIso() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(current.date().toString(Qt::ISODate)) : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::timeText(const CStringUtf8& format) const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(languageLocale().toString(current.time(), toQString(format)))
                             : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::timeTextIso() const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(current.time().toString(Qt::ISODate)) : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::dateTimeText(const CStringUtf8& format) const
{
    const QDateTime current = value();
    return current.isValid() ? fromQString(languageLocale().toString(current, toQString(format))) : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::dateTimeTextIso() const
{
    const QDateTime current = value();
    return current.isValid() ? isoWithBlank(current) : CStringUtf8();
}

CStringUtf8 CQuickDateTimePicker::dateTimeTextUtc() const
{
    const QDateTime current = value();
    return current.isValid() ? isoWithBlank(pickerLocalToUtc(current.date(), current.time())) : CStringUtf8();
}

void CQuickDateTimePicker::setDate(const QDate& date)
{
    const QDateTime current = value();
    const QTime time = m_mode == dtmDate || !current.isValid() ? QTime(0, 0) : current.time();
    writeValue(date, time);
}

void CQuickDateTimePicker::setTime(const QTime& time)
{
    const QDateTime current = value();
    writeValue(current.isValid() ? current.date() : pickerToday(), time);
}

void CQuickDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    const QDateTime local = dateTime.timeSpec() == Qt::LocalTime ? dateTime : utcToPickerLocal(dateTime);
    writeValue(local.date(), local.time());
}

void CQuickDateTimePicker::writeValue(const QDate& date, const QTime& time)
{
    QQuickItem* picker = item();
    if (picker == nullptr || !date.isValid() || !time.isValid())
        return;
    const QDate before = value().date();
    const QDateTime fields(date, wholeSeconds(time), Qt::UTC);
    picker->setProperty("date", fields);
    auto* label = qobject_cast<QQuickItem*>(picker->property("contentItem").value<QObject*>());
    QtQuickControl::setItemText(label, fromQString(languageLocale().toString(QDateTime(date, fields.time()),
                                                                              toQString(m_labelFormat))),
                                nullptr);
    auto* wrapper = quickControl<QtQuickDateTimePicker>();
    if (before != date && wrapper != nullptr && !m_playerWriting)
        wrapper->dateWritten();
    if (!m_playerWriting)
        m_ownerValue = value();
}

void CQuickDateTimePicker::setCalendarPopup(bool /*popup*/, const CStringUtf8& format)
{
    m_labelFormat = format;
    if (auto* wrapper = quickControl<QtQuickDateTimePicker>())
        wrapper->refreshTumblers();
    const QDateTime current = value();
    if (current.isValid()) {
        auto* label = qobject_cast<QQuickItem*>(item()->property("contentItem").value<QObject*>());
        QtQuickControl::setItemText(label, fromQString(languageLocale().toString(current, toQString(format))),
                                    nullptr);
    }
}

void CQuickDateTimePicker::applyTextStyle()
{
    QQuickItem* picker = item();
    if (picker == nullptr)
        return;
    CQuickControl::applyTextStyle();
    const CTextEdges paddings = textPaddings();
    picker->setProperty("leftPadding", static_cast<double>(std::max(paddings.left, m_position.height / 4)));
    picker->setProperty("topPadding", static_cast<double>(paddings.top));
    picker->setProperty("rightPadding", static_cast<double>(paddings.right));
    picker->setProperty("bottomPadding", static_cast<double>(paddings.bottom));
    repaint();
    if (auto* label = qobject_cast<QQuickItem*>(picker->property("contentItem").value<QObject*>()))
        label->setProperty("color", picker->property("color"));
}

void CQuickDateTimePicker::reportPlayerChange()
{
    const QDateTime now = value();
    const QDateTime before = m_ownerValue;
    if (!now.isValid() || (before.isValid() && before.date() == now.date() && before.time() == now.time()))
        return;
    m_ownerValue = now;
    const bool dateChanged = !before.isValid() || before.date() != now.date();
    const bool timeChanged = !before.isValid() || before.time() != now.time();
    const QPointer<QtQuickControl> wrapper(quickControl());
    IDateTimePickerEvents* listener = eventProcessor();
    listener->dateTimeChanged(this);
    if (dateChanged && !wrapper.isNull())
        listener->dateChanged(this);
    if (timeChanged && !wrapper.isNull())
        listener->timeChanged(this);
}

} // namespace Vivor::scl
