#pragma once

// A player who carries a bounty in a tournament.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CBountyPlayerInfo : public ISerializable
{
public:
    // id, playerId and tournamentId as u32.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Without the id.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CBountyPlayerInfo& other) const;
    bool operator!=(const CBountyPlayerInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t playerId = 0;
    std::uint32_t tournamentId = 0;
};

} // namespace Vivor
