#pragma once

// One row of the table that tells how many prize places and ticket places a
// tournament will have for a given number of entrants.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTournamentFuturePrizeDistribution : public ISerializable
{
public:
    // No upper bound of playersTo and numTicketPlacesTo.
    static constexpr std::uint32_t kUnbounded = 4294967295u;

    // The five fields as u32, 20 bytes at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playersFrom = 0;
    std::uint32_t playersTo = 0;
    std::uint32_t numPrizePlaces = 0;
    std::uint32_t numTicketPlacesFrom = 0;
    std::uint32_t numTicketPlacesTo = 0;
};

} // namespace Vivor
