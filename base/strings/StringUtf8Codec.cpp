// Validation, decoding and encoding of single characters.

#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"
#include "base/strings/Utf8Codec.h"

#include <cstring>
#include <iterator>

namespace qal::base {

namespace utf8 {

std::size_t validatedLength(const char* text)
{
    const char* p = text;
    while (*p) {
        p = sequenceEnd(p, nullptr);
        if (!p) {
            throw EUtf8EncodingException();
        }
    }
    return static_cast<std::size_t>(p - text);
}

void validateRange(const char* begin, const char* end)
{
    if (!CStringUtf8::isValidUtf8(begin, end)) {
        throw EUtf8EncodingException();
    }
}

std::size_t encodedLength(char32 codePoint)
{
    // Code points below kLimits[i] take i + 1 bytes.
    static constexpr char32 kLimits[] = {0x80, 0x800, 0x10000, 0x200000, 0x4000000, 0x80000000};
    for (std::size_t i = 0; i < std::size(kLimits); ++i) {
        if (codePoint < kLimits[i]) {
            return i + 1;
        }
    }
    throw EUcs4EncodingException();
}

char* encode(char32 codePoint, char* out)
{
    static constexpr unsigned char kLeadMarks[7] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    if (codePoint < 0x80) {
        *out = static_cast<char>(codePoint);
        return out + 1;
    }
    const std::size_t n = encodedLength(codePoint);
    for (std::size_t i = n - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    out[0] = static_cast<char>(kLeadMarks[n] | codePoint);
    return out + n;
}

void throwUcs2Error()
{
    throw EUcs2EncodingException();
}

} // namespace utf8

int CStringUtf8::sequenceLength(unsigned char leadByte) noexcept
{
    return utf8::kLeadLength[leadByte];
}

char32 CStringUtf8::decodeChar(const char* p)
{
    static constexpr unsigned char kLeadBits[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
    const int n = utf8::leadLength(*p);
    if (n == 0) {
        throw EUtf8EncodingException();
    }
    if (n > 6) {
        throw EInternalEncodingException();
    }
    char32 codePoint = static_cast<unsigned char>(*p) & kLeadBits[n];
    for (int i = 1; i < n; ++i) {
        if (!utf8::isContinuation(p[i])) {
            throw EUtf8EncodingException();
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    }
    return codePoint;
}

const char* CStringUtf8::nextChar(const char* p) noexcept
{
    // Steps over the continuation bytes actually present, so a truncated
    // sequence never carries the walk past a terminator.
    const int n = utf8::leadLength(*p);
    const char* next = p + 1;
    for (int i = 1; i < n && utf8::isContinuation(*next); ++i) {
        ++next;
    }
    return next;
}

bool CStringUtf8::isValidUtf8(const char* begin, const char* end) noexcept
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (const char* p = begin; p != end;) {
        // Runs of ASCII, the usual text, are passed eight bytes at a time.
        std::uint64_t word = kHighBits;
        if (end - p >= 8) {
            std::memcpy(&word, p, sizeof word);
        }
        if ((word & kHighBits) == 0) {
            p += 8;
            continue;
        }
        p = utf8::sequenceEnd(p, end);
        if (!p) {
            return false;
        }
    }
    return true;
}

bool CStringUtf8::isValidUtf8(const char* text) noexcept
{
    if (!text) {
        return true;
    }
    for (const char* p = text; *p;) {
        p = utf8::sequenceEnd(p, nullptr);
        if (!p) {
            return false;
        }
    }
    return true;
}

bool CStringUtf8::isValidUtf8Char(const char* p) noexcept
{
    return utf8::sequenceEnd(p, nullptr) != nullptr;
}

namespace {

// The encoded surrogate at p (ED A0..BF xx) as its code point, or 0 when the
// bytes before end hold no surrogate there.
char32 encodedSurrogateAt(const char* p, const char* end)
{
    if (end - p < 3 || static_cast<unsigned char>(p[0]) != 0xED || (static_cast<unsigned char>(p[1]) & 0xE0) != 0xA0 ||
        !utf8::isContinuation(p[2])) {
        return 0;
    }
    return CStringUtf8::decodeChar(p);
}

} // namespace

std::size_t replaceUnpairedSurrogates(char* text, std::size_t length, std::size_t capacity,
                                      const CStringUtf8& replacement)
{
    constexpr std::size_t kSurrogateBytes = 3;
    const std::size_t replacementSize = replacement.size();
    char* end = text + length;
    for (char* p = text; p < end;) {
        const char32 codePoint = encodedSurrogateAt(p, end);
        if (codePoint == 0) {
            // Steps only over continuation bytes actually present, so a broken
            // sequence cannot hide a surrogate after it.
            const int expected = utf8::leadLength(*p);
            int step = 1;
            while (step < expected && p + step < end && utf8::isContinuation(p[step])) {
                ++step;
            }
            p += step;
            continue;
        }
        if (codePoint <= 0xDBFF) {
            const char32 next = encodedSurrogateAt(p + kSurrogateBytes, end);
            if (next >= 0xDC00) {
                p += 2 * kSurrogateBytes;
                continue;
            }
        }
        // The capacity counts the terminator, which is kept after the text.
        const std::size_t newLength = length - kSurrogateBytes + replacementSize;
        if (replacementSize > kSurrogateBytes && newLength >= capacity) {
            std::memset(p, '?', kSurrogateBytes);
            p += kSurrogateBytes;
            continue;
        }
        std::memmove(p + replacementSize, p + kSurrogateBytes, static_cast<std::size_t>(end - p) - kSurrogateBytes);
        std::memcpy(p, replacement.c_str(), replacementSize);
        p += replacementSize;
        length = newLength;
        end = text + length;
        if (length < capacity) {
            *end = 0;
        }
    }
    return length;
}

} // namespace qal::base
