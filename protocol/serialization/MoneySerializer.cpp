// The compact form of money amounts. The first byte holds the low five bits of
// the magnitude, 0x20 for a negative amount and, in its top two bits, how many
// bytes of the magnitude shifted right by five follow: none, 2, 4 or 8.

#include "protocol/serialization/Serializer.h"

namespace Vivor {

namespace {

constexpr std::uint8_t kNegativeBit = 0x20;
constexpr std::uint8_t kLowBitsMask = 0x1F;
constexpr unsigned kFurtherByteCounts[4] = {0, 2, 4, 8};

// Magnitude in unsigned arithmetic, so that the most negative amount has one.
std::uint64_t magnitudeOf(long long value) noexcept
{
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

unsigned lengthCodeOf(std::uint64_t magnitude) noexcept
{
    if (magnitude <= 0x1F)
        return 0;
    if (magnitude <= 0x1FFFFF)
        return 1;
    if (magnitude < (std::uint64_t(1) << 37))
        return 2;
    return 3;
}

} // namespace

void CSerializer<long long>::write(CBinaryOutStream& out, const long long& value) const
{
    const std::uint64_t magnitude = magnitudeOf(value);
    const unsigned code = lengthCodeOf(magnitude);
    std::uint8_t bytes[9];
    bytes[0] = static_cast<std::uint8_t>((magnitude & kLowBitsMask) | (value < 0 ? kNegativeBit : 0) | (code << 6));
    const std::uint64_t rest = magnitude >> 5;
    const unsigned further = kFurtherByteCounts[code];
    for (unsigned i = 0; i < further; ++i)
        bytes[1 + i] = static_cast<std::uint8_t>(rest >> (8 * i));
    out.write(bytes, 1 + further);
}

// Any length code is accepted for any magnitude. A short input reads as zero bits.
void CSerializer<long long>::read(CBinaryInStream& in, long long& value) const
{
    std::uint8_t first = 0;
    in.read(first);
    std::uint8_t bytes[8] = {};
    const unsigned further = kFurtherByteCounts[first >> 6];
    if (further > 0)
        in.read(bytes, further);
    std::uint64_t rest = 0;
    for (unsigned i = 0; i < further; ++i)
        rest |= std::uint64_t(bytes[i]) << (8 * i);
    std::uint64_t magnitude = (first & kLowBitsMask) | (rest << 5);
    if (first & kNegativeBit)
        magnitude = 0 - magnitude;
    value = static_cast<long long>(magnitude);
}

std::uint64_t CSerializer<long long>::size(const long long& value) const
{
    return 1 + kFurtherByteCounts[lengthCodeOf(magnitudeOf(value))];
}

void CSerializer<long long>::writeSince(CBinaryOutStream& out, long long value, std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

void CSerializer<long long>::readSince(CBinaryInStream& in, long long& value, long long defaultValue,
                                       std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
}

qal::base::CStringUtf8 CSerializer<long long>::dump(const long long& value) const
{
    return qal::base::CStringUtf8::fromInt64(value);
}

} // namespace Vivor
