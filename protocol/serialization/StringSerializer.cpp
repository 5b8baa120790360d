// Texts: the byte length L in one 16-bit word while it is at most 0x7FFF;
// from 0x8000 on, two words, (L & 0x7FFF) | 0x8000 and then L >> 15. The bytes
// follow without a terminator. The write is inline in Serializer.h.

#include "protocol/serialization/Serializer.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

#include <cstring>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The length of the leading bytes from 1 to 127: a text's ASCII part before
// its first zero byte or first byte of a longer sequence. Eight bytes are
// tested at a time: no byte of a word is 0 or above 127 exactly when neither
// the word nor the word less 1 in every byte has a top bit set.
std::size_t asciiPrefixLength(const char* bytes, std::size_t count) noexcept
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTopBits = 0x8080808080808080u;
    std::size_t length = 0;
    for (; count - length >= 8; length += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + length, sizeof word);
        if (((word - kOnes) | word) & kTopBits)
            break;
    }
    while (length != count && static_cast<unsigned char>(bytes[length]) - 1u < 0x7Fu)
        ++length;
    return length;
}

} // namespace

void CSerializer<CStringUtf8>::read(CBinaryInStream& in, CStringUtf8& value) const
{
    // A missing length reads as an empty text.
    std::uint16_t first = 0;
    in.read(&first, sizeof first);
    std::uint64_t length = first;
    if (length & textform::kLongFormFlag) {
        std::uint16_t second = 0;
        in.read(&second, sizeof second);
        length = (length & textform::kShortFormMax) | (std::uint64_t(second) << 15);
    }
    // Taking only part of a longer text would leave its remaining bytes to be
    // misread as the fields that follow.
    if (length > kMaxStringLength)
        throw qal::base::ELogicError(qal::base::formatText(
            "CSerializer<CStringUtf8>::read: string is too long: length=%1, max=%2", length, kMaxStringLength));

    // The bytes are checked and copied once, from where they lie. The text
    // ends at its first zero byte, or where a short input stops.
    std::size_t delivered = 0;
    const char* bytes = in.readInPlace(static_cast<std::size_t>(length), delivered);
    const std::size_t ascii = asciiPrefixLength(bytes, delivered);
    if (ascii == delivered || bytes[ascii] == '\0') {
        // Plain ASCII needs no further check.
        value.clear(ascii + 1);
        if (ascii != 0)
            value.append(bytes, bytes + ascii);
        return;
    }
    const auto* zero = static_cast<const char*>(std::memchr(bytes + ascii, 0, delivered - ascii));
    value.assign(bytes, zero != nullptr ? static_cast<std::size_t>(zero - bytes) : delivered);
}

CStringUtf8 CSerializer<CStringUtf8>::dump(const CStringUtf8& value) const
{
    return value;
}

void CSerializer<CStringUtf8>::readSince(CBinaryInStream& in, CStringUtf8& value, const CStringUtf8& defaultValue,
                                         std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
}

} // namespace Vivor
