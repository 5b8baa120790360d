#pragma once

// Adapting a skin's date and time formats (the toolkit's date-time
// patterns) to the system locale's own: the skin's format says which parts
// to show (seconds, weekday, year, a long or short month), the locale's
// format gives their order, separators, clock and names.

#include <QString>

namespace Vivor::gui {

// The system's long time format when the format is empty or shows seconds,
// else its short one; a time-zone letter ("t") becomes a space and the ends
// are trimmed.
QString adaptTimeFormat(const QString& format);
// The system's date format (long when the format has three or more "M")
// with the format's weekday, year and month letters. A non-empty format
// without a "d" or an "M" is used unchanged; an empty one gives the short
// system format.
QString adaptDateFormat(const QString& format);
// The adapted date format, a space and the adapted time format.
QString combineDateTimeFormats(const QString& dateFormat, const QString& timeFormat);
// Takes the day-name token out of the locale pattern when the given pattern
// lacks it, or puts it in front when only the given pattern has it.
void syncDayNameToken(const QString& format, QString& localePattern, const QString& token);
// Drops trailing white space, commas and periods; keeps the first character.
QString trimTrailingSeparators(const QString& text);

} // namespace Vivor::gui
