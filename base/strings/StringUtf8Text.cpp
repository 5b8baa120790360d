// Queries, search, pieces and character-wise transformations.

#include "base/strings/StringUtf8.h"

#include "base/strings/Utf8Codec.h"

#include <cstring>

namespace qal::base {

namespace {

bool isTrimSpace(char c) noexcept
{
    // Form feed is deliberately not white space here.
    return c == '\t' || c == '\n' || c == '\v' || c == '\r' || c == ' ';
}

const char* skipChars(const char* p, const char* end, std::size_t count) noexcept
{
    for (; count > 0 && p < end; --count) {
        p = CStringUtf8::nextChar(p);
    }
    return p < end ? p : end;
}

std::size_t countChars(const char* p, const char* end) noexcept
{
    std::size_t count = 0;
    for (; p < end; p = CStringUtf8::nextChar(p)) {
        ++count;
    }
    return count;
}

} // namespace

// ---- queries ----

std::size_t CStringUtf8::length() const noexcept
{
    std::size_t count = 0;
    for (const char* p = c_str(); *p; ++p) {
        count += utf8::isContinuation(*p) ? 0 : 1;
    }
    return count;
}

bool CStringUtf8::isAscii() const noexcept
{
    for (const char* p = c_str(); *p; ++p) {
        if (static_cast<unsigned char>(*p) > 0x7F) {
            return false;
        }
    }
    return true;
}

bool CStringUtf8::startsWith(const CStringUtf8& other) const noexcept
{
    return other.size() <= size() && std::memcmp(c_str(), other.c_str(), other.size()) == 0;
}

bool CStringUtf8::endsWith(const CStringUtf8& other) const noexcept
{
    return other.size() <= size() && std::memcmp(c_str() + size() - other.size(), other.c_str(), other.size()) == 0;
}

const char* CStringUtf8::find(const CStringUtf8& needle, const char* from) const
{
    if (needle.empty()) {
        return m_end;
    }
    // Compared by code point, so the search follows the text's own characters.
    for (const char* candidate = from; candidate < m_end; candidate = nextChar(candidate)) {
        const char* p = candidate;
        const char* q = needle.m_begin;
        while (q < needle.m_end && p < m_end && decodeChar(p) == decodeChar(q)) {
            p = nextChar(p);
            q = nextChar(q);
        }
        if (q >= needle.m_end) {
            return candidate;
        }
        if (p >= m_end) {
            break; // fewer characters remain than the needle holds
        }
    }
    return m_end;
}

const char* CStringUtf8::findChar(char32 codePoint, const char* from) const
{
    for (const char* p = from; p < m_end; p = nextChar(p)) {
        if (decodeChar(p) == codePoint) {
            return p;
        }
    }
    return m_end;
}

std::uint64_t CStringUtf8::hash() const noexcept
{
    const std::size_t half = size() / 2;
    std::uint32_t state = 0xFFFFFFFF;
    const std::uint64_t high = crc32Update(state, c_str(), half);
    const std::uint64_t low = crc32Update(state, c_str() + half, size() - half);
    return (high << 32) | low;
}

// ---- pieces ----

CStringUtf8 CStringUtf8::substr(std::size_t skipCount, std::size_t count) const
{
    return substr(skipChars(m_begin, m_end, skipCount), count);
}

CStringUtf8 CStringUtf8::substr(const char* from, std::size_t count) const
{
    const char* last = skipChars(from, m_end, count);
    return fromBytes(from, static_cast<std::size_t>(last - from));
}

CStringUtf8 CStringUtf8::right(std::size_t count) const
{
    const std::size_t chars = countChars(m_begin, m_end);
    if (count >= chars) {
        return *this;
    }
    return substr(chars - count);
}

CStringUtf8 CStringUtf8::trim() const
{
    const char* first = m_begin;
    while (first < m_end && isTrimSpace(*first)) {
        first = nextChar(first);
    }
    const char* last = m_end;
    while (last > first && isTrimSpace(last[-1])) {
        --last;
    }
    return fromBytes(first, static_cast<std::size_t>(last - first));
}

// ---- transformations ----

namespace {

// Copies [begin, end) character by character; mapCodePoint(codePoint, replacement)
// returns true to write the replacement in place of the character's own bytes.
template <typename Map>
std::string mapCodePoints(const char* begin, const char* end, Map mapCodePoint)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(end - begin));
    char sequence[6];
    for (const char* p = begin; p < end;) {
        const char* next = CStringUtf8::nextChar(p);
        char32 replacement = 0;
        if (mapCodePoint(CStringUtf8::decodeChar(p), replacement)) {
            out.append(sequence, utf8::encode(replacement, sequence));
        } else {
            out.append(p, next);
        }
        p = next;
    }
    return out;
}

} // namespace

CStringUtf8 CStringUtf8::toLower() const
{
    const std::string text = mapCodePoints(m_begin, m_end, [](char32 cp, char32& out) {
        out = cp + 32;
        return cp >= 'A' && cp <= 'Z';
    });
    return fromBytes(text.data(), text.size());
}

CStringUtf8 CStringUtf8::toUpper() const
{
    const std::string text = mapCodePoints(m_begin, m_end, [](char32 cp, char32& out) {
        out = cp - 32;
        return cp >= 'a' && cp <= 'z';
    });
    return fromBytes(text.data(), text.size());
}

CStringUtf8 CStringUtf8::replace(char32 from, char32 to) const
{
    const std::string text = mapCodePoints(m_begin, m_end, [from, to](char32 cp, char32& out) {
        out = to;
        return cp == from;
    });
    return fromBytes(text.data(), text.size());
}

std::vector<CStringUtf8> CStringUtf8::split(const CStringUtf8& separator) const
{
    std::vector<CStringUtf8> pieces;
    if (separator.empty()) {
        if (!empty()) {
            pieces.push_back(*this);
        }
        return pieces;
    }
    const std::size_t separatorChars = countChars(separator.m_begin, separator.m_end);
    const char* start = m_begin;
    for (const char* match = find(separator, start); match != m_end; match = find(separator, start)) {
        pieces.push_back(fromBytes(start, static_cast<std::size_t>(match - start)));
        start = skipChars(match, m_end, separatorChars);
    }
    if (start != m_end) {
        pieces.push_back(fromBytes(start, static_cast<std::size_t>(m_end - start)));
    }
    return pieces;
}

} // namespace qal::base
