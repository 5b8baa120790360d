#pragma once

// The element serializers of plain-value list fields: the same bytes as the
// value's own serializer, under a type of their own.

#include "protocol/serialization/Serializer.h"

namespace Vivor {

template <typename T>
class CListSpecificSerializer : public CSerializer<T>
{
public:
    constexpr CListSpecificSerializer() noexcept = default;
};

} // namespace Vivor
