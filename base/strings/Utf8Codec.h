#pragma once

// Byte-level UTF-8 rules shared by the string's source files: the lead-byte
// table, the lax well-formedness check, and encoding of code points.

#include "base/strings/StringUtf8.h"

#include <array>
#include <cstddef>

namespace qal::base::utf8 {

// Length of the sequence each byte starts; 0 for bytes that cannot start one.
// Overlong forms, surrogates and the 5- and 6-byte forms are deliberately allowed.
inline constexpr std::array<unsigned char, 256> kLeadLength = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = b < 0x80 ? 1 : b < 0xC0 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : b < 0xFC ? 5 : b < 0xFE ? 6 : 0;
    }
    return table;
}();

inline int leadLength(char c) noexcept
{
    return kLeadLength[static_cast<unsigned char>(c)];
}

inline bool isContinuation(char c) noexcept
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// End of the well-formed sequence at p, or nullptr when it is malformed or would
// run past limit. With a null limit the text is NUL-terminated: the terminator
// fails the continuation test, so the check never reads past it.
inline const char* sequenceEnd(const char* p, const char* limit) noexcept
{
    const int n = leadLength(*p);
    if (n == 0 || (limit && limit - p < n)) {
        return nullptr;
    }
    for (int i = 1; i < n; ++i) {
        if (!isContinuation(p[i])) {
            return nullptr;
        }
    }
    return p + n;
}

// Byte length of the NUL-terminated text; throws EUtf8EncodingException when malformed.
std::size_t validatedLength(const char* text);
// Throws EUtf8EncodingException unless [begin, end) is only well-formed sequences.
void validateRange(const char* begin, const char* end);

// Bytes needed for one code point; throws EUcs4EncodingException from 0x80000000 on.
std::size_t encodedLength(char32 codePoint);
// Writes the encoded code point and returns the end; throws like encodedLength.
char* encode(char32 codePoint, char* out);

[[noreturn]] void throwUcs2Error();

// Calls f with every code point of a NUL-terminated UTF-16 text, joining
// surrogate pairs; a broken pair throws EUcs2EncodingException.
template <typename F>
void forEachCodePoint(const char16_t* text, F&& f)
{
    for (const char16_t* p = text; *p; ++p) {
        const char32 unit = *p;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const char32 low = p[1];
            if (low < 0xDC00 || low > 0xDFFF) {
                throwUcs2Error();
            }
            f((((unit & 0x3FF) << 10) | (low & 0x3FF)) + 0x10000);
            ++p;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            throwUcs2Error();
        } else {
            f(unit);
        }
    }
}

// Calls f with every unit of a NUL-terminated UCS-4 text.
template <typename F>
void forEachCodePoint(const wchar_t* text, F&& f)
{
    for (const wchar_t* p = text; *p; ++p) {
        f(static_cast<char32>(*p));
    }
}

template <typename Unit>
std::size_t measure(const Unit* text)
{
    std::size_t size = 0;
    forEachCodePoint(text, [&size](char32 cp) { size += encodedLength(cp); });
    return size;
}

// Encodes a text already checked by measure().
template <typename Unit>
char* encodeAll(const Unit* text, char* out)
{
    forEachCodePoint(text, [&out](char32 cp) { out = encode(cp, out); });
    return out;
}

} // namespace qal::base::utf8
