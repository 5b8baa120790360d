#pragma once

// Helpers over date-time texts (see DateTimeText.h) for records, stores and
// log appenders: the empty moment, millisecond durations and the current time.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace qal::base {

// A new string holding the empty moment "0000-00-00 00:00:00".
CStringUtf8 initZeroDateTime();

// Makes an existing string the empty moment, reusing its buffer when it is
// large enough.
void setZeroDateTime(CStringUtf8& text);

// a minus b in milliseconds. Throws as timeDiff does.
std::int64_t timeDiffMs(const CStringUtf8& a, const CStringUtf8& b);

// Move a date-time text in place by the whole seconds of a duration in
// milliseconds (truncated toward zero). The empty moment stays empty.
void addMilliseconds(CStringUtf8& text, std::int64_t milliseconds);
void subtractMilliseconds(CStringUtf8& text, std::int64_t milliseconds);

// The current moment: the installed time source's text when there is one,
// else the system's UTC clock.
CStringUtf8 currentDateTime();

} // namespace qal::base
