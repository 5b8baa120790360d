#pragma once

// Variable-length integers: seven data bits per byte, the lowest group first,
// the marker bit 0x80 set on every byte but the last. Signed values are mapped
// by zigzag first, so that small magnitudes of either sign take one byte.

#include "protocol/serialization/Serializer.h"

#include <cstdint>
#include <limits>
#include <type_traits>

namespace Vivor {

// Throws ELogicError "CVarUIntMSBSerializer::read: offset is too large: offset=%1, value=%2".
[[noreturn]] void throwVarIntTooLong(std::uint64_t offset, std::uint64_t value);

template <typename T>
class CVarUIntMSBSerializer : public CSerializer<T>
{
    static_assert(std::is_unsigned_v<T>, "the variable-length form is unsigned");

    // Bytes of the longest encoding: 5 for 32 bits, 10 for 64 bits.
    static constexpr unsigned kMaxBytes = (std::numeric_limits<T>::digits + 6) / 7;

public:
    constexpr CVarUIntMSBSerializer() noexcept = default;

    // Byte by byte: a range too short for the value stores the bytes that fit,
    // as one write of the whole encoding would.
    void write(CBinaryOutStream& out, const T& value) const override
    {
        T rest = value;
        while (rest >= m_marker) {
            out.write(static_cast<std::uint8_t>(rest | m_marker));
            rest >>= 7;
        }
        out.write(static_cast<std::uint8_t>(rest));
    }

    // Bits beyond the type's width are dropped; a byte after the longest
    // encoding's last one is refused. A short input ends the value.
    void read(CBinaryInStream& in, T& value) const override
    {
        const std::uint8_t dataMask = static_cast<std::uint8_t>(m_marker - 1);
        T result = 0;
        unsigned shift = 0;
        for (unsigned i = 0; i < kMaxBytes; ++i) {
            std::uint8_t byte = 0;
            in.read(byte);
            result |= static_cast<T>(static_cast<T>(byte & dataMask) << shift);
            shift += 7;
            if ((byte & m_marker) == 0) {
                value = result;
                return;
            }
        }
        throwVarIntTooLong(shift, result);
    }

    std::uint64_t size(const T& value) const override
    {
        std::uint64_t count = 1;
        for (T rest = value; rest >= m_marker; rest >>= 7)
            ++count;
        return count;
    }

private:
    std::uint8_t m_marker = 0x80;
};

// T signed, U its unsigned partner.
template <typename T, typename U>
class CVarSignIntMSBSerializer : public CSerializer<T>
{
    static_assert(std::is_signed_v<T> && std::is_unsigned_v<U> && sizeof(T) == sizeof(U),
                  "a signed type and its unsigned partner");

public:
    constexpr CVarSignIntMSBSerializer() noexcept = default;

    void write(CBinaryOutStream& out, const T& value) const override { m_unsigned.write(out, toZigzag(value)); }

    void read(CBinaryInStream& in, T& value) const override
    {
        U zigzag = 0;
        m_unsigned.read(in, zigzag);
        value = fromZigzag(zigzag);
    }

    std::uint64_t size(const T& value) const override { return m_unsigned.size(toZigzag(value)); }

    // 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
    static constexpr U toZigzag(T value) noexcept
    {
        return static_cast<U>(static_cast<U>(value) << 1) ^
            static_cast<U>(value >> (std::numeric_limits<U>::digits - 1));
    }

    static constexpr T fromZigzag(U value) noexcept
    {
        return static_cast<T>((value >> 1) ^ (U(0) - (value & 1)));
    }

private:
    CVarUIntMSBSerializer<U> m_unsigned;
};

} // namespace Vivor
