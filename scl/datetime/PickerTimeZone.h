#pragma once

// The local time of the date-time pickers. The server speaks UTC; pickers
// show the player's wall-clock time in this zone, which is the system's zone
// unless the program (or a test) chose another.

#include <QDateTime>
#include <QTimeZone>

namespace Vivor::scl {

QTimeZone pickerTimeZone();
// An invalid zone goes back to the system's zone.
void setPickerTimeZone(const QTimeZone& zone);
// True while the pickers follow the system's zone.
bool isPickerTimeZoneSystem();

// The wall-clock fields in the picker zone of a moment; a value without a
// zone or offset of its own is read as UTC.
QDateTime utcToPickerLocal(const QDateTime& value);
// The UTC moment of wall-clock fields read in the picker zone.
QDateTime pickerLocalToUtc(const QDate& date, const QTime& time);

} // namespace Vivor::scl
