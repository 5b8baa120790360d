// Texts: the byte length L in one 16-bit word while it is at most 0x7FFF;
// from 0x8000 on, two words, (L & 0x7FFF) | 0x8000 and then L >> 15. The bytes
// follow without a terminator.

#include "protocol/serialization/Serializer.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

#include <algorithm>
#include <memory>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint64_t kLongFormFlag = 0x8000;
constexpr std::uint64_t kShortFormMax = 0x7FFF;
// Short texts are gathered on the stack, longer ones in a buffer of their size.
constexpr std::size_t kStackBufferSize = 256;

} // namespace

void CSerializer<CStringUtf8>::write(CBinaryOutStream& out, const CStringUtf8& value) const
{
    const std::uint64_t length = value.size();
    if (length <= kShortFormMax) {
        const std::uint16_t word = static_cast<std::uint16_t>(length);
        out.write(&word, sizeof word);
    } else {
        const std::uint16_t words[2] = {static_cast<std::uint16_t>((length & kShortFormMax) | kLongFormFlag),
                                        static_cast<std::uint16_t>(length >> 15)};
        out.write(words, sizeof words);
    }
    out.write(value.data(), value.size());
}

void CSerializer<CStringUtf8>::read(CBinaryInStream& in, CStringUtf8& value) const
{
    // A missing length reads as an empty text.
    std::uint16_t first = 0;
    in.read(&first, sizeof first);
    std::uint64_t length = first;
    if (length & kLongFormFlag) {
        std::uint16_t second = 0;
        in.read(&second, sizeof second);
        length = (length & kShortFormMax) | (std::uint64_t(second) << 15);
    }
    // Taking only part of a longer text would leave its remaining bytes to be
    // misread as the fields that follow.
    if (length > kMaxStringLength)
        throw qal::base::ELogicError(qal::base::formatText(
            "CSerializer<CStringUtf8>::read: string is too long: length=%1, max=%2", length, kMaxStringLength));

    // Zero-filled, so that a short input ends the text where the bytes stop.
    char stackBuffer[kStackBufferSize];
    std::unique_ptr<char[]> heapBuffer;
    char* buffer = stackBuffer;
    if (length + 1 > kStackBufferSize) {
        heapBuffer.reset(new char[length + 1]);
        buffer = heapBuffer.get();
    }
    std::fill(buffer, buffer + length + 1, '\0');
    in.read(buffer, length);
    value = buffer;
}

std::uint64_t CSerializer<CStringUtf8>::size(const CStringUtf8& value) const
{
    const std::uint64_t length = value.size();
    return length + (length <= kShortFormMax ? 2 : 4);
}

CStringUtf8 CSerializer<CStringUtf8>::dump(const CStringUtf8& value) const
{
    return value;
}

void CSerializer<CStringUtf8>::writeSince(CBinaryOutStream& out, const CStringUtf8& value,
                                          std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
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
