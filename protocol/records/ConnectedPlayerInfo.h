#pragma once

// One connected player found by a player search.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CConnectedPlayerInfo : public ISerializable
{
public:
    // id as u32, nick and ip as texts; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    qal::base::CStringUtf8 nick;
    // Network address as text.
    qal::base::CStringUtf8 ip;
};

} // namespace Vivor
