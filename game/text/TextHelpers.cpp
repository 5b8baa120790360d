#include "game/text/TextHelpers.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Vivor {

using qal::base::char32;
using qal::base::CStringUtf8;

namespace {

constexpr char32 kLastTwoByteOrThreeByteCodePoint = 0xFFFF;

// Calls visit(codePoint) for every code point of the text, in order.
template <typename TVisit>
void forEachCodePoint(const CStringUtf8& text, TVisit&& visit)
{
    const char* p = text.begin();
    const char* const end = text.end();
    while (p != nullptr && p < end) {
        const char32 codePoint = CStringUtf8::decodeChar(p);
        visit(codePoint);
        p += CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
    }
}

} // namespace

CStringUtf8 boolText(bool flag)
{
    return CStringUtf8(flag ? "1" : "0");
}

std::uint32_t crc32(const void* bytes, std::size_t length)
{
    if (length == 0)
        return 0;
    std::uint32_t state = 0xFFFFFFFFu;
    qal::base::crc32Update(state, bytes, length);
    return qal::base::crc32Value(state);
}

CStringUtf8 insertSuffixBeforeExtension(const CStringUtf8& fileName, const CStringUtf8& suffix)
{
    if (suffix.empty())
        return fileName;
    const char* const begin = fileName.c_str();
    const char* const dot = std::strrchr(begin, '.');
    CStringUtf8 result(fileName.size() + suffix.size() + 1);
    if (dot == nullptr) {
        result.append(fileName);
        result.append(".");
        result.append(suffix);
        return result;
    }
    result.append(begin, dot);
    result.append(".");
    result.append(suffix);
    result.append(dot, fileName.end());
    return result;
}

std::uint32_t swapRedBlue(std::uint32_t colour) noexcept
{
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

std::vector<CStringUtf8> splitAndTrim(const CStringUtf8& text, char32 separator)
{
    std::vector<CStringUtf8> items;
    if (text.empty())
        return items;
    const char* pieceBegin = text.begin();
    while (true) {
        const char* const pieceEnd = text.findChar(separator, pieceBegin);
        CStringUtf8 item = CStringUtf8(pieceBegin, pieceEnd).trim();
        if (!item.empty())
            items.push_back(std::move(item));
        if (pieceEnd == text.end())
            break;
        pieceBegin = CStringUtf8::nextChar(pieceEnd);
    }
    return items;
}

CStringUtf8 escapeChars(const CStringUtf8& text, const CStringUtf8& characters)
{
    CStringUtf8 result(text.size());
    forEachCodePoint(text, [&](char32 codePoint) {
        if (characters.findChar(codePoint) != characters.end())
            result.appendCodePoint('\\');
        result.appendCodePoint(codePoint);
    });
    return result;
}

bool hasFourByteChars(const CStringUtf8& text)
{
    bool found = false;
    forEachCodePoint(text, [&](char32 codePoint) { found = found || codePoint > kLastTwoByteOrThreeByteCodePoint; });
    return found;
}

void checkNoFourByteChars(const CStringUtf8& text)
{
    if (hasFourByteChars(text))
        throw DataValidationException("4-byte char strings not avaliable");
}

CStringUtf8 replaceFourByteChars(const CStringUtf8& text)
{
    if (!hasFourByteChars(text))
        return text;
    CStringUtf8 result(text.size());
    forEachCodePoint(text, [&](char32 codePoint) {
        result.appendCodePoint(codePoint > kLastTwoByteOrThreeByteCodePoint ? char32('#') : codePoint);
    });
    return result;
}

CStringUtf8 maskText(const CStringUtf8& text, std::uint64_t start, std::uint64_t count)
{
    const std::uint64_t length = text.length();
    if (start >= length || count == 0)
        return text;
    const std::uint64_t masked = std::min(count, length - start);
    CStringUtf8 result = text.substr(std::size_t{0}, static_cast<std::size_t>(start));
    for (std::uint64_t i = 0; i < masked; ++i)
        result.append("*");
    result.append(text.substr(static_cast<std::size_t>(start + masked)));
    return result;
}

} // namespace Vivor
