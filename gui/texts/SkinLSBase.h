#pragma once

// Where forms, panels, list presenters and table graphics turn a translation
// key into the text they show: an optional override bundle, then the strings
// bundle of the skin in use, then the process-wide default bundle. A key none
// of them holds is shown as the key itself. The same base formats the
// server's universal date-time texts in the user's local time, in the
// conventions of the system locale, with month names from the skin.
//
// Lookups may run on any thread: each bundle locks itself.

#include "base/strings/StringUtf8.h"

class QDateTime;

namespace Vivor {
class CStringBundle;
}

namespace Vivor::gui {

class CSkinLSBase
{
public:
    virtual ~CSkinLSBase() = default;

    // The strings bundle of the skin in use.
    virtual CStringBundle& getSkinStrings() const = 0;
    // A bundle asked before the skin's; none here.
    virtual CStringBundle* getOverrideStrings() const { return nullptr; }

    // The text of the key in the first bundle that holds it (the default
    // bundle when none does, which gives the key back).
    qal::base::CStringUtf8 getString(const qal::base::CStringUtf8& key) const;
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) const { return getString(key); }
    // Whether any of the bundles holds the key in any of its variants.
    bool hasString(const qal::base::CStringUtf8& key) const;
    bool hasText(const qal::base::CStringUtf8& key) const { return hasString(key); }

    // Date and time of a universal ISO date-time text ("2024-05-01 18:30:00"
    // or with a T) in local time. A text that does not parse comes back
    // unchanged. The formats are the toolkit's date-time patterns; they pick
    // which parts to show, the system locale decides how.

    // The system's short or long time format (long when the format is empty
    // or shows seconds); trailing separators trimmed.
    qal::base::CStringUtf8 formatLocalTime(const qal::base::CStringUtf8& dateTime,
                                           const qal::base::CStringUtf8& format) const;
    // The system's date format adapted to the format; the skin's full month
    // name; trailing separators trimmed.
    qal::base::CStringUtf8 formatLocalDate(const qal::base::CStringUtf8& dateTime,
                                           const qal::base::CStringUtf8& format) const;
    // Date and time joined by a space; the skin's full month name.
    qal::base::CStringUtf8 formatLocalDateTime(const qal::base::CStringUtf8& dateTime,
                                               const qal::base::CStringUtf8& dateFormat,
                                               const qal::base::CStringUtf8& timeFormat) const;
    // The skin's special date-time format, or its special date and time
    // formats adapted; an empty or zero date-time gives an empty text.
    qal::base::CStringUtf8 formatSpecialDateTime(const qal::base::CStringUtf8& dateTime) const;
    // The time of day in the skin's special time format adapted; an empty or
    // zero date-time gives an empty text.
    qal::base::CStringUtf8 formatSpecialTime(const qal::base::CStringUtf8& dateTime) const;

    // The pattern with its full month name ("MMMM") replaced by the skin's
    // name of the date-time's month, quoted, when the skin has one written
    // in the script of the system's name.
    qal::base::CStringUtf8 localizeMonthName(const qal::base::CStringUtf8& pattern,
                                             const QDateTime& dateTime) const;
};

} // namespace Vivor::gui
