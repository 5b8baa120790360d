#pragma once

// Small helpers shared across the client: texts and URLs, rounding, avatar
// paths, the platform's folders, date-time texts, a seat's rating index and
// the pin-to-top mark of a tournament. They keep no state. The helpers that
// need Qt's GUI services (opening a link, a window's screen) are in
// core/common/DesktopHelpers.h.

#include "base/strings/StringUtf8.h"

#include <QDateTime>

#include <cstdint>

namespace Vivor {
class CClientSeat;
class CTournamentInfo;
}

namespace Vivor::common {

// The text with a line feed appended, unless it is empty or ends with one.
qal::base::CStringUtf8 withTrailingNewline(const qal::base::CStringUtf8& text);

// Replaces every occurrence of from by to, left to right; an inserted text is
// never searched again. An empty from changes nothing.
void replaceAll(qal::base::CStringUtf8& text, const qal::base::CStringUtf8& from, const qal::base::CStringUtf8& to);

// The scheme of the text parsed as a URL in tolerant mode, when it is made of
// letters only; otherwise (no scheme, a digit, "+", "-", ".") the empty text.
qal::base::CStringUtf8 urlScheme(const qal::base::CStringUtf8& text);

// Halves round away from zero; 0.49999999999999994 rounds to 0.
int roundToInt(double value);
bool toBool(int value);

// "<id % 1000>/<id>.png".
qal::base::CStringUtf8 avatarImagePath(std::uint32_t avatarId);
// The base with "/" and "avatars/" made sure of, then the image path.
qal::base::CStringUtf8 avatarUrl(const qal::base::CStringUtf8& base, std::uint32_t avatarId);

// The first documents location of the platform; false, leaving folder as it
// is, when the platform lists none.
bool documentsFolder(qal::base::CStringUtf8& folder);
// The last pictures location of the platform; false when there is none.
bool picturesFolder(qal::base::CStringUtf8& folder);

// An ISO 8601 text taken as UTC, in local time; invalid for an empty text,
// the zero date-time text or a text that does not parse.
QDateTime parseUtcDateTime(const qal::base::CStringUtf8& text);
// The date-time moved by minus the C library's time-zone offset, in ISO 8601
// form with "T" replaced by a blank.
qal::base::CStringUtf8 formatDateTimeText(const QDateTime& dateTime);

// The index of the rating image for the seat: the player's level plus 1 when
// the configuration shows levels as ratings, else the seat's rating.
int seatRatingIndex(const CClientSeat& seat);

// True when the tournament's attribute "pinToTop" is the number 1.
bool isPinnedToTop(const CTournamentInfo& tournament);

} // namespace Vivor::common
