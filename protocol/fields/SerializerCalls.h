#pragma once

// Uniform calls into the shared serializers for the holders: the size and the
// text of a value take the protocol version only where the serializer's form
// depends on it (nested records).

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/SharedSerializers.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Vivor::fields {

template <typename TSerializer, typename T, typename = void>
struct CHasVersionedSize : std::false_type {};
template <typename TSerializer, typename T>
struct CHasVersionedSize<TSerializer, T,
                         std::void_t<decltype(std::declval<const TSerializer&>().size(
                             std::declval<const T&>(), std::uint32_t{}))>> : std::true_type {};

template <typename TSerializer, typename T, typename = void>
struct CHasVersionedDump : std::false_type {};
template <typename TSerializer, typename T>
struct CHasVersionedDump<TSerializer, T,
                         std::void_t<decltype(std::declval<const TSerializer&>().dump(
                             std::declval<const T&>(), std::uint32_t{}))>> : std::true_type {};

template <typename TSerializer, typename T>
std::uint64_t valueSize(const T& value, std::uint32_t version)
{
    const TSerializer& serializer = sharedSerializer<TSerializer>;
    if constexpr (CHasVersionedSize<TSerializer, T>::value)
        return serializer.size(value, version);
    else
        return serializer.size(value);
}

template <typename TSerializer, typename T>
qal::base::CStringUtf8 valueDump(const T& value, std::uint32_t version)
{
    const TSerializer& serializer = sharedSerializer<TSerializer>;
    if constexpr (CHasVersionedDump<TSerializer, T>::value)
        return serializer.dump(value, version);
    else
        return serializer.dump(value);
}

} // namespace Vivor::fields
