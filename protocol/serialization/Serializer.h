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

} // namespace Vivor
