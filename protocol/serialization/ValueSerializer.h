#pragma once

// Operations shared by the serializers of numbers: the version-gated forms, the
// checked element counts and the "[code] value" log text. The wire form itself
// (write, read, size) is each concrete serializer's.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/ElementCount.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <type_traits>

namespace Vivor {

// The one-letter type code that opens the log text of a number.
template <typename T>
constexpr char valueTypeCode() noexcept
{
    if constexpr (std::is_same_v<T, int>)
        return 'i';
    else if constexpr (std::is_same_v<T, unsigned int>)
        return 'j';
    else if constexpr (std::is_same_v<T, short>)
        return 's';
    else if constexpr (std::is_same_v<T, unsigned short>)
        return 't';
    else if constexpr (std::is_same_v<T, unsigned char>)
        return 'h';
    else if constexpr (std::is_same_v<T, double>)
        return 'd';
    else if constexpr (std::is_same_v<T, unsigned long>)
        return 'm';
    else {
        static_assert(std::is_same_v<T, unsigned long long>, "no type code for this type");
        return 'y';
    }
}

qal::base::CStringUtf8 dumpTypedValue(char typeCode, long long value);
qal::base::CStringUtf8 dumpTypedValue(char typeCode, unsigned long long value);
qal::base::CStringUtf8 dumpTypedValue(char typeCode, double value);

template <typename T>
class CValueSerializer
{
public:
    constexpr CValueSerializer() noexcept = default;
    virtual ~CValueSerializer() = default;

    virtual void write(CBinaryOutStream& out, const T& value) const = 0;
    virtual void read(CBinaryInStream& in, T& value) const = 0;

    // Writes only when the stream's version is at least sinceVersion.
    virtual void writeSince(CBinaryOutStream& out, const T& value, std::uint32_t sinceVersion) const
    {
        if (out.version() >= sinceVersion)
            write(out, value);
    }

    // Reads only when the stream's version is at least sinceVersion; otherwise the
    // value takes the default and nothing is consumed.
    virtual void readSince(CBinaryInStream& in, T& value, const T& defaultValue, std::uint32_t sinceVersion) const
    {
        if (in.version() >= sinceVersion)
            read(in, value);
        else
            value = defaultValue;
    }

    // The element count of a list: refused, with nothing written, when it is above
    // the limit or cannot travel in this serializer's form.
    virtual void writeCount(CBinaryOutStream& out, const T& count, std::uint32_t sinceVersion) const
    {
        const std::uint64_t limit = writableCountLimit();
        if (countExceeds(count, limit))
            throwCountTooLongOnWrite(countText(count), limit);
        writeSince(out, count, sinceVersion);
    }

    // The count has been consumed when a count above the limit is refused.
    virtual void readCount(CBinaryInStream& in, T& count, const T& defaultCount, std::uint32_t sinceVersion) const
    {
        readSince(in, count, defaultCount, sinceVersion);
        if (countExceeds(count, kMaxElementCount))
            throwCountTooLongOnRead(countText(count), kMaxElementCount);
    }

    virtual std::uint64_t size(const T& value) const = 0;

    // "[" type code "] " and the value in decimal: "[j] 7".
    virtual qal::base::CStringUtf8 dump(const T& value, std::uint32_t /*version*/) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return dumpTypedValue(valueTypeCode<T>(), static_cast<double>(value));
        else if constexpr (std::is_signed_v<T>)
            return dumpTypedValue(valueTypeCode<T>(), static_cast<long long>(value));
        else
            return dumpTypedValue(valueTypeCode<T>(), static_cast<unsigned long long>(value));
    }

protected:
    // The largest count writeCount lets through; a narrowed form lowers it to
    // what its wire width can carry back.
    virtual std::uint64_t writableCountLimit() const noexcept { return kMaxElementCount; }
};

} // namespace Vivor
