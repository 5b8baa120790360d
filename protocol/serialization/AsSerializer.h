#pragma once

// Narrowed forms: a value held in memory as T travels as the low bytes of
// wire type W and is widened again on read (sign-extended from a signed W,
// zero-extended from an unsigned one).

#include "protocol/serialization/Serializer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Vivor {

template <typename T, typename W>
class CAsSerializer : public CSerializer<T>
{
    static_assert(std::is_integral_v<T> && std::is_integral_v<W> && sizeof(W) < sizeof(T),
                  "a narrowed form is a narrower integer");

    // A char on the wire is the signed byte i8, whatever the platform's char is.
    using TWire = std::conditional_t<std::is_same_v<W, char>, signed char, W>;

public:
    constexpr CAsSerializer() noexcept = default;

    void write(CBinaryOutStream& out, const T& value) const override
    {
        const TWire wire = static_cast<TWire>(value);
        out.write(&wire, sizeof wire);
    }

    // A short input keeps the value's missing low bytes.
    void read(CBinaryInStream& in, T& value) const override
    {
        TWire wire = static_cast<TWire>(value);
        in.read(&wire, sizeof wire);
        value = static_cast<T>(wire);
    }

    std::uint64_t size(const T& /*value*/) const override { return sizeof(TWire); }

protected:
    // A count must come back as it was written: a one-byte count cannot carry
    // more than 255.
    std::uint64_t writableCountLimit() const noexcept override
    {
        if constexpr (std::is_unsigned_v<TWire>)
            return std::min<std::uint64_t>(kMaxElementCount, std::numeric_limits<TWire>::max());
        else
            return kMaxElementCount;
    }
};

// A flag as the byte 1 or 0; any non-zero byte reads as true.
template <>
class CAsSerializer<bool, char> : public CSerializer<bool>
{
public:
    constexpr CAsSerializer() noexcept = default;

    void write(CBinaryOutStream& out, const bool& value) const override
    {
        const signed char wire = value ? 1 : 0;
        out.write(&wire, 1);
    }

    void read(CBinaryInStream& in, bool& value) const override
    {
        signed char wire = value ? 1 : 0;
        in.read(&wire, 1);
        value = wire != 0;
    }
};

} // namespace Vivor
