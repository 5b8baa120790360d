#pragma once

// Small text helpers for XML values.

#include "base/strings/StringUtf8.h"

namespace qal::base::xml {

// True when no byte of the text is below 32 (tab, line feed and carriage return
// count as control characters); the empty text gives true.
bool hasNoControlChars(const CStringUtf8& text) noexcept;

// A copy with line feed, carriage return, '"', '&', '<' and '>' replaced by
// "&#10;", "&#13;", "&quot;", "&amp;", "&lt;" and "&gt;"; the apostrophe and
// every other character are copied unchanged.
CStringUtf8 xmlEscaped(const CStringUtf8& text);

} // namespace qal::base::xml
