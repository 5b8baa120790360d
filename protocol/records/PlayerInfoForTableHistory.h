#pragma once

// One player's row in a table's history: what the player brought to the
// table and took from it, when, rake and hands, how the player left, and the
// insurance amounts.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// From this version table histories carry the insurance sums.
constexpr std::uint32_t kTableHistoryInsuranceSinceVersion = 202;

class CPlayerInfoForTableHistory : public ISerializable
{
public:
    // 64-bit counts travel as their low 32 bits.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    qal::base::CStringUtf8 playerNick;
    long long toTable = 0;
    long long fromTable = 0;
    qal::base::CStringUtf8 startedStamp;
    qal::base::CStringUtf8 endedStamp;
    std::uint32_t avatarId = 0;
    qal::base::CStringUtf8 displayName;
    long long sumRake = 0;
    std::uint64_t sumHands = 0;
    // How the player left the table.
    char leaveMethod = '_';
    long long leaveAmount = 0;
    long long maxPot = 0;
    long long sumOnTable = 0;
    long long sumInsuranceFee = 0;
    long long sumInsuranceClaimback = 0;
    std::uint32_t playerOnTableId = 0;
};

} // namespace Vivor
