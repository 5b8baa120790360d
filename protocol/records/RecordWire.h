#pragma once

// Short names for the shared serializers that record code writes its fields
// with, one per wire form.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/SharedSerializers.h"

namespace Vivor::wire {

// Fixed-width numbers.
inline const CSerializer<unsigned char>& u8() { return sharedSerializer<CSerializer<unsigned char>>; }
inline const CSerializer<unsigned int>& u32() { return sharedSerializer<CSerializer<unsigned int>>; }
inline const CSerializer<int>& i32() { return sharedSerializer<CSerializer<int>>; }
inline const CSerializer<double>& f64() { return sharedSerializer<CSerializer<double>>; }

// One byte: a plain character, a flag.
inline const CSerializer<char>& character() { return sharedSerializer<CSerializer<char>>; }
inline const CSerializer<bool>& flag() { return sharedSerializer<CSerializer<bool>>; }

inline const CSerializer<long long>& money() { return sharedSerializer<CSerializer<long long>>; }
inline const CSerializer<qal::base::CStringUtf8>& text()
{
    return sharedSerializer<CSerializer<qal::base::CStringUtf8>>;
}

inline const CVarUIntMSBSerializer<unsigned int>& varU32()
{
    return sharedSerializer<CVarUIntMSBSerializer<unsigned int>>;
}

// Narrowed forms: a one-character code held in 32 bits, sign-extended on read;
// unsigned values widened without sign.
inline const CAsSerializer<int, char>& i32AsI8() { return sharedSerializer<CAsSerializer<int, char>>; }
inline const CAsSerializer<unsigned int, unsigned char>& u32AsU8()
{
    return sharedSerializer<CAsSerializer<unsigned int, unsigned char>>;
}
inline const CAsSerializer<unsigned long, unsigned char>& u64AsU8()
{
    return sharedSerializer<CAsSerializer<unsigned long, unsigned char>>;
}
inline const CAsSerializer<unsigned long, unsigned int>& u64AsU32()
{
    return sharedSerializer<CAsSerializer<unsigned long, unsigned int>>;
}

} // namespace Vivor::wire
