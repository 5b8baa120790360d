#pragma once

// A player as search results show one: id, avatar and nick.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerInfoLight : public ISerializable
{
public:
    // id u32, avatar varuint32, nick; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t avatar = 0;
    qal::base::CStringUtf8 nick;
};

} // namespace Vivor
