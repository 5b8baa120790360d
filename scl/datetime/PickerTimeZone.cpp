#include "scl/datetime/PickerTimeZone.h"

namespace Vivor::scl {

namespace {

QTimeZone& chosenZone()
{
    static QTimeZone s_zone;
    return s_zone;
}

} // namespace

QTimeZone pickerTimeZone()
{
    const QTimeZone& chosen = chosenZone();
    return chosen.isValid() ? chosen : QTimeZone::systemTimeZone();
}

void setPickerTimeZone(const QTimeZone& zone)
{
    chosenZone() = zone;
}

bool isPickerTimeZoneSystem()
{
    return !chosenZone().isValid();
}

QDateTime utcToPickerLocal(const QDateTime& value)
{
    QDateTime moment = value;
    if (moment.timeSpec() == Qt::LocalTime)
        moment = QDateTime(value.date(), value.time(), Qt::UTC);
    const QDateTime local = moment.toTimeZone(pickerTimeZone());
    return QDateTime(local.date(), local.time());
}

QDateTime pickerLocalToUtc(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, pickerTimeZone()).toUTC();
}

} // namespace Vivor::scl
