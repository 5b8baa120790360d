#pragma once

// One player's line inside a club owner's table row of the club game results.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubOwnerHistoryPlayerInfoForTable : public ISerializable
{
public:
    // Counts travel as their low 32 bits.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    qal::base::CStringUtf8 playerNick;
    long long toTable = 0;
    long long commission = 0;
    long long fromTable = 0;
    qal::base::CStringUtf8 startedStamp;
    qal::base::CStringUtf8 endedStamp;
    std::uint32_t avatarId = 0;
    qal::base::CStringUtf8 displayName;
    long long sumRake = 0;
    std::uint64_t sumHands = 0;
    long long sumIns = 0;
    long long sumOnTable = 0;
    long long sumBuyIn = 0;
    // Hands in which the player put money into the pot by choice.
    std::uint64_t sumIsVpip = 0;
};

} // namespace Vivor
