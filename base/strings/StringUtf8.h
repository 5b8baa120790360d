#pragma once

// The program-wide string: UTF-8 bytes, always NUL-terminated, with a 20-byte
// inline buffer used while the text and its terminator fit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qal::base {

using char32 = std::uint32_t;

class CStringUtf8
{
public:
    static constexpr std::size_t kInlineSize = 20;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // U+FFFD, the replacement character.
    static const char32 kReplacementChar = 0xFFFD;

    CStringUtf8() noexcept;
    explicit CStringUtf8(std::size_t capacity);
    CStringUtf8(const char* text);
    CStringUtf8(const char* text, std::size_t size);
    CStringUtf8(const char* base, std::size_t offset, std::size_t size);
    CStringUtf8(const char* begin, const char* end);
    CStringUtf8(const char16_t* text);
    CStringUtf8(const wchar_t* text);
    CStringUtf8(const std::string& text); // validated, like the counted form
    CStringUtf8(const CStringUtf8& other);
    CStringUtf8(CStringUtf8&& other) noexcept;
    ~CStringUtf8();

    CStringUtf8& operator=(const char* text);
    CStringUtf8& operator=(const CStringUtf8& other);
    CStringUtf8& operator=(CStringUtf8&& other) noexcept;
    CStringUtf8& assign(const char* text, std::size_t size);
    CStringUtf8& assign(const wchar_t* text);
    CStringUtf8& assign(std::size_t count, char32 codePoint);
    void initFromUTF8Range(const char* begin, const char* end);

    // Raw appends: the caller passes text that is already valid UTF-8.
    CStringUtf8& append(const char* text);
    CStringUtf8& append(const CStringUtf8& other);
    CStringUtf8& append(const char* begin, const char* end);
    // Converting appends.
    CStringUtf8& append(const char16_t* text);
    CStringUtf8& append(const wchar_t* text);
    CStringUtf8& appendChar(const char* leadByte);
    CStringUtf8& appendCodePoint(char32 codePoint);
    CStringUtf8& appendAnsiChar(char c);

    CStringUtf8& operator+=(const char* text) { return append(text); }
    CStringUtf8& operator+=(const CStringUtf8& other) { return append(other); }

    // Read-only access.
    const char* c_str() const noexcept { return m_begin ? m_begin : ""; }
    const char* data() const noexcept { return c_str(); }
    const char* begin() const noexcept { return m_begin; }
    const char* end() const noexcept { return m_end; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(m_end - m_begin); }
    std::size_t capacity() const noexcept { return static_cast<std::size_t>(m_capEnd - m_begin); }
    bool empty() const noexcept { return m_begin == m_end; }
    bool isInline() const noexcept { return m_begin == m_inline; }
    bool isMovedFrom() const noexcept { return m_begin == nullptr; }

    std::size_t length() const noexcept;
    bool isAscii() const noexcept;
    bool startsWith(const CStringUtf8& other) const noexcept;
    bool endsWith(const CStringUtf8& other) const noexcept;
    const char* find(const CStringUtf8& needle, const char* from) const;
    const char* find(const CStringUtf8& needle) const { return find(needle, m_begin); }
    const char* findChar(char32 codePoint, const char* from) const;
    const char* findChar(char32 codePoint) const { return findChar(codePoint, m_begin); }
    std::uint64_t hash() const noexcept;

    static char32 decodeChar(const char* p);
    // Length of the sequence that a lead byte starts (0 when it cannot start one).
    static int sequenceLength(unsigned char leadByte) noexcept;
    // Pointer to the next character after the one at p (always advances).
    static const char* nextChar(const char* p) noexcept;
    static bool isValidUtf8(const char* begin, const char* end) noexcept;
    static bool isValidUtf8(const char* text) noexcept;
    static bool isValidUtf8Char(const char* p) noexcept;

    CStringUtf8 substr(std::size_t skipChars, std::size_t count = npos) const;
    CStringUtf8 substr(const char* from, std::size_t count = npos) const;
    CStringUtf8 right(std::size_t count) const;
    CStringUtf8 trim() const;
    CStringUtf8 toLower() const;
    CStringUtf8 toUpper() const;
    CStringUtf8 replace(char32 from, char32 to) const;
    std::vector<CStringUtf8> split(const CStringUtf8& separator) const;

    void reserve(std::size_t capacity);
    void clear() noexcept;
    void clear(std::size_t capacity);

    std::int32_t toInt32(int radix = 10) const;
    std::int64_t toInt64(int radix = 10) const;
    std::uint32_t toUInt32(int radix = 10) const;
    std::uint64_t toUInt64(int radix = 10) const;
    double toFloat() const;
    static CStringUtf8 fromInt32(std::int32_t value, int radix = 10);
    static CStringUtf8 fromInt64(std::int64_t value, int radix = 10);
    static CStringUtf8 fromUInt32(std::uint32_t value, int radix = 10);
    static CStringUtf8 fromUInt64(std::uint64_t value, int radix = 10);
    static CStringUtf8 fromDouble(double value);
    static CStringUtf8 fromDouble(double value, int precision);

    // Same bytes for 1-byte code units, UTF-16 (with surrogate pairs) for 2-byte
    // units, UCS-4 for 4-byte units; any other unit size throws EConversionException.
    template <typename CharType = char>
    std::basic_string<CharType> toStdString() const;

private:
    // Text bytes copied without validation into a buffer of exactly size + 1.
    static CStringUtf8 fromBytes(const char* text, std::size_t size);
    // Moves the text to a new buffer of `capacity` bytes (the inline buffer when
    // allowed and large enough, else a zero-filled heap block).
    void reallocate(std::size_t capacity, bool mayUseInline, const char* text, std::size_t size);
    // Exact-size assignment of unchecked bytes (text may point into this string).
    void assignBytes(const char* text, std::size_t size);
    // Makes room for exactly `size` text bytes, discarding the text; returns begin.
    char* prepareExact(std::size_t size);
    // Moves the terminator, zeroing whatever old text lay beyond it.
    void setEnd(char* newEnd) noexcept;
    // Grows by the append rule so that `extra` more bytes fit; returns end.
    char* growFor(std::size_t extra);
    void appendBytes(const char* text, std::size_t size);
    // Conversions from NUL-terminated UTF-16 (char16_t) or UCS-4 (wchar_t) text.
    template <typename Unit>
    CStringUtf8& assignUnits(const Unit* text);
    template <typename Unit>
    CStringUtf8& appendUnits(const Unit* text);
    // Takes other's text (copying an inline buffer) and leaves other moved-from;
    // this string's own buffer must already be released.
    void takeBuffer(CStringUtf8& other) noexcept;
    std::u16string utf16Units() const;
    std::u32string ucs4Units() const;
    [[noreturn]] static void throwUnsupportedCharSize();

    char* m_begin;
    char* m_end;
    char* m_capEnd;
    char m_inline[kInlineSize];
};

template <typename CharType>
std::basic_string<CharType> CStringUtf8::toStdString() const
{
    if constexpr (sizeof(CharType) == 1) {
        const auto* first = reinterpret_cast<const CharType*>(c_str());
        return std::basic_string<CharType>(first, first + size());
    } else if constexpr (sizeof(CharType) == 2) {
        const std::u16string units = utf16Units();
        return std::basic_string<CharType>(units.begin(), units.end());
    } else if constexpr (sizeof(CharType) == 4) {
        const std::u32string units = ucs4Units();
        return std::basic_string<CharType>(units.begin(), units.end());
    } else {
        throwUnsupportedCharSize();
    }
}

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator==(const CStringUtf8& a, const char* b) noexcept;
inline bool operator==(const char* a, const CStringUtf8& b) noexcept { return b == a; }
inline bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept { return !(a == b); }
inline bool operator!=(const CStringUtf8& a, const char* b) noexcept { return !(a == b); }
// Byte-wise ordering.
bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept;

CStringUtf8 concat(const CStringUtf8& first, const char* second);
CStringUtf8 concat(const CStringUtf8& first, const CStringUtf8& second);
CStringUtf8 concatenate(const char* first, const CStringUtf8& second);

// Replaces encoded lone surrogates in a UTF-8 buffer; returns the new length.
std::size_t replaceUnpairedSurrogates(char* text, std::size_t length, std::size_t capacity,
                                      const CStringUtf8& replacement);

// CRC-32 (reflected, polynomial 0xEDB88320). Start the state at 0xFFFFFFFF.
std::uint32_t crc32Update(std::uint32_t& state, const void* data, std::size_t length);
inline std::uint32_t crc32Value(std::uint32_t state) { return ~state; }

struct CStringUtf8Hash
{
    std::size_t operator()(const CStringUtf8& s) const noexcept { return static_cast<std::size_t>(s.hash()); }
};

} // namespace qal::base
