#pragma once

// Small text and number helpers shared across the client: a flag as "1"/"0",
// the CRC-32 checksum, a suffix put before a file name's extension, the red
// and blue swap of a colour, the splitting of a list text into trimmed items,
// backslash escaping, the handling of characters outside the Basic
// Multilingual Plane (four bytes in UTF-8) and the masking of a span of
// characters. Texts are walked code point by code point; a malformed UTF-8
// sequence throws qal::base::EUtf8EncodingException.

#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor {

// Refusal of a text that the system cannot store.
QAL_DECLARE_EXCEPTION(DataValidationException, qal::base::EException)

// "1" or "0".
qal::base::CStringUtf8 boolText(bool flag);

// The IEEE 802.3 CRC-32; 0 for no bytes.
std::uint32_t crc32(const void* bytes, std::size_t length);

// "a.b.png" with "2x" gives "a.b.2x.png", "noext" gives "noext.2x"; an empty
// suffix leaves the name as it is.
qal::base::CStringUtf8 insertSuffixBeforeExtension(const qal::base::CStringUtf8& fileName,
                                                   const qal::base::CStringUtf8& suffix);

// Red and blue exchanged, alpha forced to opaque: 0x00112233 gives 0xFF332211.
std::uint32_t swapRedBlue(std::uint32_t colour) noexcept;

// The pieces between the separators, each trimmed of white space, empty ones
// dropped.
std::vector<qal::base::CStringUtf8> splitAndTrim(const qal::base::CStringUtf8& text, qal::base::char32 separator);

// Every character of text that also occurs in characters preceded by a backslash.
qal::base::CStringUtf8 escapeChars(const qal::base::CStringUtf8& text, const qal::base::CStringUtf8& characters);

// True when the text holds a code point above 0xFFFF.
bool hasFourByteChars(const qal::base::CStringUtf8& text);
// Throws DataValidationException "4-byte char strings not avaliable" when the
// text holds a code point above 0xFFFF.
void checkNoFourByteChars(const qal::base::CStringUtf8& text);
// The text with every code point above 0xFFFF replaced by '#'.
qal::base::CStringUtf8 replaceFourByteChars(const qal::base::CStringUtf8& text);

// The text with the characters from start, count of them (as far as the text
// goes), replaced by one '*' each: ("abcdef", 2, 3) gives "ab***f".
qal::base::CStringUtf8 maskText(const qal::base::CStringUtf8& text, std::uint64_t start, std::uint64_t count);

} // namespace Vivor
