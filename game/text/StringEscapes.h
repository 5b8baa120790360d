#pragma once

// The text rules of a strings file: the byte-order mark of its first line and
// the backslash escapes of its texts.

#include "base/strings/StringUtf8.h"

namespace Vivor {

// The line without a leading byte-order mark (EF BB BF, FF FE, FE FF or
// 00 00 FE FF); any other line unchanged.
qal::base::CStringUtf8 stripByteOrderMark(const qal::base::CStringUtf8& line);

// Resolves the escapes of a stored text: \= \\ \n \r \t \v; a backslash before
// any other character gives that character and a backslash at the end is
// dropped. Throws EUtf8EncodingException when the text is not valid UTF-8.
qal::base::CStringUtf8 unescapeText(const qal::base::CStringUtf8& text);

// The written form of a text: TAB, LF, CR, VT, "=" and the backslash escaped
// (CR is written as \n, like LF).
qal::base::CStringUtf8 escapeText(const qal::base::CStringUtf8& text);

} // namespace Vivor
