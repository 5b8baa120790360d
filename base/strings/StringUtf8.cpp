// Buffer management, construction, assignment and appending.

#include "base/strings/StringUtf8.h"

#include "base/errors/Exception.h"
#include "base/strings/Utf8Codec.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>

namespace qal::base {

namespace {

constexpr std::size_t kMaxCapacity = std::numeric_limits<std::size_t>::max() / 2;

// Sizes beyond half the address space cannot be allocated; fail the same way
// the allocator would.
void checkSize(std::size_t size)
{
    if (size >= kMaxCapacity) {
        throw std::bad_alloc();
    }
}

} // namespace

// ---- buffer management ----

void CStringUtf8::reallocate(std::size_t capacity, bool mayUseInline, const char* text, std::size_t size)
{
    if (mayUseInline && capacity <= kInlineSize) {
        if (size) {
            std::memmove(m_inline, text, size);
        }
        std::memset(m_inline + size, 0, kInlineSize - size);
        if (m_begin != m_inline) {
            delete[] m_begin;
        }
        m_begin = m_inline;
        capacity = kInlineSize;
    } else {
        char* block = new char[capacity]();
        if (size) {
            std::memcpy(block, text, size);
        }
        if (m_begin != m_inline) {
            delete[] m_begin;
        }
        m_begin = block;
    }
    m_end = m_begin + size;
    m_capEnd = m_begin + capacity;
}

void CStringUtf8::setEnd(char* newEnd) noexcept
{
    if (m_end > newEnd) {
        std::memset(newEnd, 0, static_cast<std::size_t>(m_end - newEnd));
    } else {
        *newEnd = 0;
    }
    m_end = newEnd;
}

void CStringUtf8::assignBytes(const char* text, std::size_t size)
{
    if (capacity() > size) {
        if (size) {
            std::memmove(m_begin, text, size);
        }
        setEnd(m_begin + size);
    } else {
        checkSize(size);
        reallocate(size + 1, true, text, size);
    }
}

char* CStringUtf8::prepareExact(std::size_t size)
{
    if (capacity() > size) {
        setEnd(m_begin + size);
    } else {
        checkSize(size);
        reallocate(size + 1, true, nullptr, 0);
        m_end = m_begin + size;
    }
    return m_begin;
}

char* CStringUtf8::growFor(std::size_t extra)
{
    const std::size_t used = size();
    checkSize(extra);
    checkSize(used + extra);
    const std::size_t needed = used + extra + 1;
    std::size_t newCapacity = capacity() < kInlineSize ? kInlineSize : capacity();
    while (newCapacity < needed) {
        newCapacity *= 2;
    }
    if (newCapacity > capacity()) {
        reallocate(newCapacity, false, m_begin, used);
    }
    return m_end;
}

void CStringUtf8::appendBytes(const char* text, std::size_t size)
{
    if (size == 0) {
        return;
    }
    // The source may lie inside this string's own buffer (s.append(s)).
    const std::less<const char*> before;
    const bool ownBytes = m_begin && !before(text, m_begin) && before(text, m_capEnd);
    const std::size_t offset = ownBytes ? static_cast<std::size_t>(text - m_begin) : 0;
    growFor(size);
    if (ownBytes) {
        text = m_begin + offset;
    }
    std::memmove(m_end, text, size);
    m_end += size;
    *m_end = 0;
}

void CStringUtf8::takeBuffer(CStringUtf8& other) noexcept
{
    if (other.isInline()) {
        std::memcpy(m_inline, other.m_inline, kInlineSize);
        m_begin = m_inline;
        m_end = m_inline + other.size();
        m_capEnd = m_inline + kInlineSize;
    } else {
        m_begin = other.m_begin;
        m_end = other.m_end;
        m_capEnd = other.m_capEnd;
    }
    other.m_begin = other.m_end = other.m_capEnd = nullptr;
}

// The whole input is measured (and checked) before the buffer is touched, so a
// conversion error leaves the old text and the buffer is allocated once.
template <typename Unit>
CStringUtf8& CStringUtf8::assignUnits(const Unit* text)
{
    const std::size_t size = text ? utf8::measure(text) : 0;
    char* out = prepareExact(size);
    if (text) {
        utf8::encodeAll(text, out);
    }
    return *this;
}

template <typename Unit>
CStringUtf8& CStringUtf8::appendUnits(const Unit* text)
{
    if (text) {
        const std::size_t size = utf8::measure(text);
        m_end = utf8::encodeAll(text, growFor(size));
        *m_end = 0;
    }
    return *this;
}

CStringUtf8 CStringUtf8::fromBytes(const char* text, std::size_t size)
{
    CStringUtf8 result;
    result.assignBytes(text, size);
    return result;
}

// ---- construction ----

CStringUtf8::CStringUtf8() noexcept : m_begin(m_inline), m_end(m_inline), m_capEnd(m_inline + kInlineSize), m_inline{}
{
}

CStringUtf8::CStringUtf8(std::size_t capacity) : CStringUtf8()
{
    if (capacity > kInlineSize) {
        reallocate(capacity, false, nullptr, 0);
    }
}

CStringUtf8::CStringUtf8(const char* text) : CStringUtf8()
{
    *this = text;
}

CStringUtf8::CStringUtf8(const char* text, std::size_t size) : CStringUtf8()
{
    assign(text, size);
}

CStringUtf8::CStringUtf8(const char* base, std::size_t offset, std::size_t size) : CStringUtf8()
{
    assign(base + offset, size);
}

CStringUtf8::CStringUtf8(const char* begin, const char* end) : CStringUtf8()
{
    initFromUTF8Range(begin, end);
}

CStringUtf8::CStringUtf8(const char16_t* text) : CStringUtf8()
{
    assignUnits(text);
}

CStringUtf8::CStringUtf8(const wchar_t* text) : CStringUtf8()
{
    assignUnits(text);
}

CStringUtf8::CStringUtf8(const std::string& text) : CStringUtf8()
{
    assign(text.data(), text.size());
}

CStringUtf8::CStringUtf8(const CStringUtf8& other) : CStringUtf8()
{
    assignBytes(other.c_str(), other.size());
}

CStringUtf8::CStringUtf8(CStringUtf8&& other) noexcept : CStringUtf8()
{
    takeBuffer(other);
}

CStringUtf8::~CStringUtf8()
{
    if (m_begin != m_inline) {
        delete[] m_begin;
    }
    m_begin = m_end = m_capEnd = nullptr;
}

// ---- assignment ----

CStringUtf8& CStringUtf8::operator=(const char* text)
{
    if (!text) {
        text = "";
    } else if (text == m_begin) {
        return *this;
    }
    assignBytes(text, utf8::validatedLength(text));
    return *this;
}

CStringUtf8& CStringUtf8::operator=(const CStringUtf8& other)
{
    if (this != &other) {
        assignBytes(other.c_str(), other.size());
    }
    return *this;
}

CStringUtf8& CStringUtf8::operator=(CStringUtf8&& other) noexcept
{
    if (this != &other) {
        if (m_begin != m_inline) {
            delete[] m_begin;
        }
        takeBuffer(other);
    }
    return *this;
}

CStringUtf8& CStringUtf8::assign(const char* text, std::size_t size)
{
    utf8::validateRange(text, text + size);
    assignBytes(text, size);
    return *this;
}

CStringUtf8& CStringUtf8::assign(const wchar_t* text)
{
    return assignUnits(text);
}

CStringUtf8& CStringUtf8::assign(std::size_t count, char32 codePoint)
{
    char sequence[6];
    const std::size_t length = static_cast<std::size_t>(utf8::encode(codePoint, sequence) - sequence);
    if (count >= kMaxCapacity / length) {
        throw std::bad_alloc();
    }
    const std::size_t total = count * length;
    if (capacity() <= total) {
        reallocate(total + 1, false, nullptr, 0);
    }
    char* out = m_begin;
    for (std::size_t i = 0; i < count; ++i, out += length) {
        std::memcpy(out, sequence, length);
    }
    setEnd(out);
    return *this;
}

void CStringUtf8::initFromUTF8Range(const char* begin, const char* end)
{
    if (std::less<const char*>()(end, begin)) {
        throw EInvalidArgument("CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    }
    const std::size_t size = static_cast<std::size_t>(end - begin);
    const void* nul = size ? std::memchr(begin, 0, size) : nullptr;
    assign(begin, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - begin) : size);
}

// ---- appending ----

CStringUtf8& CStringUtf8::append(const char* text)
{
    if (text) {
        appendBytes(text, std::strlen(text));
    }
    return *this;
}

CStringUtf8& CStringUtf8::append(const CStringUtf8& other)
{
    appendBytes(other.c_str(), other.size());
    return *this;
}

CStringUtf8& CStringUtf8::append(const char* begin, const char* end)
{
    if (begin && std::less<const char*>()(begin, end)) {
        appendBytes(begin, static_cast<std::size_t>(end - begin));
    }
    return *this;
}

CStringUtf8& CStringUtf8::append(const char16_t* text)
{
    return appendUnits(text);
}

CStringUtf8& CStringUtf8::append(const wchar_t* text)
{
    return appendUnits(text);
}

CStringUtf8& CStringUtf8::appendChar(const char* leadByte)
{
    appendBytes(leadByte, static_cast<std::size_t>(utf8::leadLength(*leadByte)));
    return *this;
}

CStringUtf8& CStringUtf8::appendCodePoint(char32 codePoint)
{
    char sequence[6];
    appendBytes(sequence, static_cast<std::size_t>(utf8::encode(codePoint, sequence) - sequence));
    return *this;
}

CStringUtf8& CStringUtf8::appendAnsiChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0 || byte > 0x7F) {
        throw EAnsiEncodingException();
    }
    appendBytes(&c, 1);
    return *this;
}

// ---- capacity ----

void CStringUtf8::reserve(std::size_t capacity)
{
    if (this->capacity() < capacity) {
        reallocate(capacity, false, m_begin, size());
    }
}

void CStringUtf8::clear() noexcept
{
    if (m_begin) {
        setEnd(m_begin);
    }
}

void CStringUtf8::clear(std::size_t capacity)
{
    // A moved-from string has no buffer at all, so it always gets one.
    if (m_begin && this->capacity() >= capacity) {
        setEnd(m_begin);
    } else {
        reallocate(capacity == 0 ? 1 : capacity, true, nullptr, 0);
    }
}

// ---- conversion out ----

std::u16string CStringUtf8::utf16Units() const
{
    std::u16string units;
    units.reserve(size());
    for (const char* p = m_begin; p < m_end; p = nextChar(p)) {
        const char32 codePoint = decodeChar(p);
        if (codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else if (codePoint <= 0x10FFFF) {
            units.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
        } else {
            // No UTF-16 form exists beyond U+10FFFF.
            throw EUcs2EncodingException();
        }
    }
    return units;
}

std::u32string CStringUtf8::ucs4Units() const
{
    std::u32string units;
    units.reserve(size());
    for (const char* p = m_begin; p < m_end; p = nextChar(p)) {
        units.push_back(decodeChar(p));
    }
    return units;
}

void CStringUtf8::throwUnsupportedCharSize()
{
    throw EConversionException("CStringUtf8::toStdString: Unsupported size of CharType");
}

// ---- comparison and concatenation ----

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return a.size() == b.size() && std::memcmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool operator==(const CStringUtf8& a, const char* b) noexcept
{
    if (!b) {
        b = "";
    }
    const std::size_t size = std::strlen(b);
    return a.size() == size && std::memcmp(a.c_str(), b, size) == 0;
}

bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    const std::size_t common = std::min(a.size(), b.size());
    const int order = std::memcmp(a.c_str(), b.c_str(), common);
    return order < 0 || (order == 0 && a.size() < b.size());
}

CStringUtf8 concat(const CStringUtf8& first, const char* second)
{
    CStringUtf8 result(first);
    result.append(second);
    return result;
}

CStringUtf8 concat(const CStringUtf8& first, const CStringUtf8& second)
{
    CStringUtf8 result(first);
    result.append(second);
    return result;
}

CStringUtf8 concatenate(const char* first, const CStringUtf8& second)
{
    CStringUtf8 result(first);
    result.append(second);
    return result;
}

} // namespace qal::base
