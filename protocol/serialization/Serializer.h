#pragma once

// The serializer of each in-memory value type. Fixed-width numbers travel as
// their little-endian bytes; char, bool, texts, money amounts and nested
// records have serializers of their own below.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"
#include "protocol/serialization/ValueSerializer.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <type_traits>

namespace Vivor {

template <typename T>
constexpr bool kIsFixedWidthWireType = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> ||
    std::is_same_v<T, short> || std::is_same_v<T, unsigned short> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, double>;

// i32, u32, i16, u16, u8 and f64: the value's bytes.
template <typename T>
class CSerializer : public CValueSerializer<T>
{
    static_assert(kIsFixedWidthWireType<T>, "no serializer for this type");

public:
    constexpr CSerializer() noexcept = default;

    void write(CBinaryOutStream& out, const T& value) const override { out.write(&value, sizeof(T)); }
    // A short input leaves the missing bytes of the value as they were.
    void read(CBinaryInStream& in, T& value) const override { in.read(&value, sizeof(T)); }
    std::uint64_t size(const T& /*value*/) const override { return sizeof(T); }
};

// The unsigned 64-bit types travel only narrowed or as variable-length integers:
// these carry the shared operations of those serializers and are never used alone.
template <>
class CSerializer<unsigned long> : public CValueSerializer<unsigned long>
{
public:
    constexpr CSerializer() noexcept = default;
};

template <>
class CSerializer<unsigned long long> : public CValueSerializer<unsigned long long>
{
public:
    constexpr CSerializer() noexcept = default;
};

// One byte holding a one-character code.
template <>
class CSerializer<char>
{
public:
    constexpr CSerializer() noexcept = default;
    virtual ~CSerializer() = default;

    virtual void write(CBinaryOutStream& out, const char& value) const;
    virtual void read(CBinaryInStream& in, char& value) const;
    virtual std::uint64_t size(const char& value) const;
    // The character itself; the code 0 as "\0". A code of 128 or more throws
    // qal::base::EAnsiEncodingException, as every character text does.
    virtual qal::base::CStringUtf8 dump(const char& value) const;
    virtual void writeSince(CBinaryOutStream& out, char value, std::uint32_t sinceVersion) const;
    virtual void readSince(CBinaryInStream& in, char& value, char defaultValue, std::uint32_t sinceVersion) const;
};

// One byte, 1 or 0; any non-zero byte reads as true.
template <>
class CSerializer<bool>
{
public:
    constexpr CSerializer() noexcept = default;
    virtual ~CSerializer() = default;

    virtual void write(CBinaryOutStream& out, const bool& value) const;
    virtual void read(CBinaryInStream& in, bool& value) const;
    virtual std::uint64_t size(const bool& value) const;
    virtual qal::base::CStringUtf8 dump(const bool& value) const;
    virtual void writeSince(CBinaryOutStream& out, bool value, std::uint32_t sinceVersion) const;
    virtual void readSince(CBinaryInStream& in, bool& value, bool defaultValue, std::uint32_t sinceVersion) const;
};

// The longest text a read accepts.
constexpr std::uint64_t kMaxStringLength = 2000000;

// The byte length in a 16-bit word (two words from 0x8000 bytes on), then the
// UTF-8 bytes without a terminator.
template <>
class CSerializer<qal::base::CStringUtf8>
{
public:
    constexpr CSerializer() noexcept = default;
    virtual ~CSerializer() = default;

    virtual void write(CBinaryOutStream& out, const qal::base::CStringUtf8& value) const;
    // The text ends at its first zero byte; invalid UTF-8 throws the base
    // library's encoding exception, a length above kMaxStringLength ELogicError.
    virtual void read(CBinaryInStream& in, qal::base::CStringUtf8& value) const;
    virtual std::uint64_t size(const qal::base::CStringUtf8& value) const;
    virtual qal::base::CStringUtf8 dump(const qal::base::CStringUtf8& value) const;
    virtual void writeSince(CBinaryOutStream& out, const qal::base::CStringUtf8& value,
                            std::uint32_t sinceVersion) const;
    virtual void readSince(CBinaryInStream& in, qal::base::CStringUtf8& value,
                           const qal::base::CStringUtf8& defaultValue, std::uint32_t sinceVersion) const;
};

// Money: the compact sign-magnitude form of a signed 64-bit amount, 1, 3, 5 or 9 bytes.
template <>
class CSerializer<long long>
{
public:
    constexpr CSerializer() noexcept = default;
    virtual ~CSerializer() = default;

    virtual void write(CBinaryOutStream& out, const long long& value) const;
    virtual void read(CBinaryInStream& in, long long& value) const;
    virtual std::uint64_t size(const long long& value) const;
    virtual void writeSince(CBinaryOutStream& out, long long value, std::uint32_t sinceVersion) const;
    virtual void readSince(CBinaryInStream& in, long long& value, long long defaultValue,
                           std::uint32_t sinceVersion) const;
    virtual qal::base::CStringUtf8 dump(const long long& value) const;
};

// A nested record: its own wire form, with no prefix.
template <>
class CSerializer<ISerializable>
{
public:
    constexpr CSerializer() noexcept = default;
    virtual ~CSerializer() = default;

    virtual void write(CBinaryOutStream& out, const ISerializable& record) const;
    virtual void read(CBinaryInStream& in, ISerializable& record) const;
    virtual void readWithOptions(CBinaryInStream& in, ISerializable& record,
                                 const qal::base::CStringUtf8& options) const;
    virtual void writeSince(CBinaryOutStream& out, const ISerializable& record, std::uint32_t sinceVersion) const;
    // Below the bound the record is left as it was.
    virtual void readSince(CBinaryInStream& in, ISerializable& record, std::uint32_t sinceVersion) const;
    // Below the bound the record becomes a copy of the default.
    virtual void readSince(CBinaryInStream& in, ISerializable& record, const ISerializable& defaultRecord,
                           std::uint32_t sinceVersion) const;
    virtual std::uint64_t size(const ISerializable& record, std::uint32_t version) const;
    virtual qal::base::CStringUtf8 dump(const ISerializable& record, std::uint32_t version) const;
};

// The record serializer under a name of its own, for the list holders that
// carry records as plain elements.
class CSerializerAsNonObject : public CSerializer<ISerializable>
{
public:
    constexpr CSerializerAsNonObject() noexcept = default;
};

// The per-field operations are defined here, so that a call on a shared
// serializer inlines into the record's own read or write.

inline void CSerializer<char>::write(CBinaryOutStream& out, const char& value) const
{
    out.write(static_cast<std::uint8_t>(value));
}

inline void CSerializer<char>::read(CBinaryInStream& in, char& value) const
{
    in.read(&value, 1);
}

inline std::uint64_t CSerializer<char>::size(const char& /*value*/) const
{
    return 1;
}

inline void CSerializer<char>::writeSince(CBinaryOutStream& out, char value, std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

inline void CSerializer<char>::readSince(CBinaryInStream& in, char& value, char defaultValue,
                                         std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
}

inline void CSerializer<bool>::write(CBinaryOutStream& out, const bool& value) const
{
    out.write(static_cast<std::uint8_t>(value ? 1 : 0));
}

inline void CSerializer<bool>::read(CBinaryInStream& in, bool& value) const
{
    std::uint8_t byte = value ? 1 : 0;
    in.read(byte);
    value = byte != 0;
}

inline std::uint64_t CSerializer<bool>::size(const bool& /*value*/) const
{
    return 1;
}

inline void CSerializer<bool>::writeSince(CBinaryOutStream& out, bool value, std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

inline void CSerializer<bool>::readSince(CBinaryInStream& in, bool& value, bool defaultValue,
                                         std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
}

namespace textform {
constexpr std::uint64_t kLongFormFlag = 0x8000;
constexpr std::uint64_t kShortFormMax = 0x7FFF;
} // namespace textform

inline void CSerializer<qal::base::CStringUtf8>::write(CBinaryOutStream& out,
                                                       const qal::base::CStringUtf8& value) const
{
    const std::uint64_t length = value.size();
    if (length <= textform::kShortFormMax) {
        const auto word = static_cast<std::uint16_t>(length);
        out.write(&word, sizeof word);
    } else {
        const std::uint16_t words[2] = {
            static_cast<std::uint16_t>((length & textform::kShortFormMax) | textform::kLongFormFlag),
            static_cast<std::uint16_t>(length >> 15)};
        out.write(words, sizeof words);
    }
    out.write(value.data(), value.size());
}

inline std::uint64_t CSerializer<qal::base::CStringUtf8>::size(const qal::base::CStringUtf8& value) const
{
    const std::uint64_t length = value.size();
    return length + (length <= textform::kShortFormMax ? 2 : 4);
}

inline void CSerializer<qal::base::CStringUtf8>::writeSince(CBinaryOutStream& out,
                                                            const qal::base::CStringUtf8& value,
                                                            std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

// The money form: the first byte holds the low five bits of the magnitude,
// 0x20 for a negative amount and, in its top two bits, how many bytes of the
// magnitude shifted right by five follow: none, 2, 4 or 8.
namespace moneyform {

constexpr std::uint8_t kNegativeBit = 0x20;
constexpr std::uint8_t kLowBitsMask = 0x1F;
constexpr unsigned kFurtherByteCounts[4] = {0, 2, 4, 8};

// Magnitude in unsigned arithmetic, so that the most negative amount has one.
inline std::uint64_t magnitudeOf(long long value) noexcept
{
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

inline unsigned lengthCodeOf(std::uint64_t magnitude) noexcept
{
    if (magnitude <= 0x1F)
        return 0;
    if (magnitude <= 0x1FFFFF)
        return 1;
    if (magnitude < (std::uint64_t(1) << 37))
        return 2;
    return 3;
}

} // namespace moneyform

inline void CSerializer<long long>::write(CBinaryOutStream& out, const long long& value) const
{
    const std::uint64_t magnitude = moneyform::magnitudeOf(value);
    const unsigned code = moneyform::lengthCodeOf(magnitude);
    out.write(static_cast<std::uint8_t>((magnitude & moneyform::kLowBitsMask) |
                                        (value < 0 ? moneyform::kNegativeBit : 0) | (code << 6)));
    // The further bytes are the low bytes of the rest, least significant first.
    const std::uint64_t rest = magnitude >> 5;
    if (code == 1) {
        const auto bytes = static_cast<std::uint16_t>(rest);
        out.write(&bytes, sizeof bytes);
    } else if (code == 2) {
        const auto bytes = static_cast<std::uint32_t>(rest);
        out.write(&bytes, sizeof bytes);
    } else if (code == 3) {
        out.write(&rest, sizeof rest);
    }
}

// Any length code is accepted for any magnitude. A short input reads as zero bits.
inline void CSerializer<long long>::read(CBinaryInStream& in, long long& value) const
{
    std::uint8_t first = 0;
    in.read(first);
    const unsigned code = first >> 6;
    std::uint64_t rest = 0;
    if (code == 1) {
        std::uint16_t bytes = 0;
        in.read(&bytes, sizeof bytes);
        rest = bytes;
    } else if (code == 2) {
        std::uint32_t bytes = 0;
        in.read(&bytes, sizeof bytes);
        rest = bytes;
    } else if (code == 3) {
        in.read(&rest, sizeof rest);
    }
    std::uint64_t magnitude = (first & moneyform::kLowBitsMask) | (rest << 5);
    if (first & moneyform::kNegativeBit)
        magnitude = 0 - magnitude;
    value = static_cast<long long>(magnitude);
}

inline std::uint64_t CSerializer<long long>::size(const long long& value) const
{
    return 1 + moneyform::kFurtherByteCounts[moneyform::lengthCodeOf(moneyform::magnitudeOf(value))];
}

inline void CSerializer<long long>::writeSince(CBinaryOutStream& out, long long value,
                                               std::uint32_t sinceVersion) const
{
    if (out.version() >= sinceVersion)
        write(out, value);
}

inline void CSerializer<long long>::readSince(CBinaryInStream& in, long long& value, long long defaultValue,
                                              std::uint32_t sinceVersion) const
{
    if (in.version() >= sinceVersion)
        read(in, value);
    else
        value = defaultValue;
}

} // namespace Vivor
